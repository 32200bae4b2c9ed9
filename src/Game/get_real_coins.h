#pragma once
// The premium-coin shop: six tiles, each starting the purchase of one coin
// pack. The store's answer comes later; the shell credits a success.
#include <array>

#include "Uni_core/Uni_screen.h"

class get_real_coins : public Uni_screen {
 public:
  get_real_coins();

  // The store's product of each tile, "buy1" to "buy6" in order.
  static constexpr std::array<const char*, 6> products{"money100",  "money250",  "money500",
                                                       "money1000", "money2500", "money5000"};

  void but_1_click();
  void but_2_click();
  void but_3_click();
  void but_4_click();
  void but_5_click();
  void but_6_click();

 protected:
  void layout() override;

 private:
  static void buy(int tile);
};
