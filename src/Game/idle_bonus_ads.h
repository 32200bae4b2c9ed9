#pragma once
// The offers window above the offline-gains window: +15% of all three gains
// for a watched advert, or +35% for 25 premium coins.
#include <cstdint>
#include <string>

#include "Uni_core/Uni_screen.h"

class idle_bonus_ads : public Uni_screen {
 public:
  idle_bonus_ads();

  static constexpr double price_real = 25;

  // The people, money and stars of the offer being paid.
  double bonus1 = 0, bonus2 = 0, bonus3 = 0;

  void ads_bonus();
  // The advert's reward; both arguments are ignored.
  void get_reward(const std::string& kind = "", int32_t amount = 0);
  void pay_real();

 protected:
  void layout() override;

 private:
  // The gains times share: people rounded down after the + 1, the others rounded down.
  void work_out(double share);
  // Credits the offer, ends the offline result and shows what was received.
  void pay_out();
};
