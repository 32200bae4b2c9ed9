#pragma once
// The advert gift: confirms the premium coins a watched advert paid. The
// coins are credited when the reward arrives (pay_gift), so closing or losing
// the window never loses them and "Ok" never pays again.
#include <cstdint>

#include "Uni_core/Uni_screen.h"

class Bonus_real : public Uni_screen {
 public:
  Bonus_real();

  static inline int32_t count_bonus = 10;

  // Credits one gift; the main scene's reward calls it before opening the window.
  static void pay_gift();

  Uni_griditem* count_real = nullptr;

  // "Ok" and the dimming layer: closes the window (the gift is already paid).
  void click_ok();

 protected:
  void layout() override;
  void generate_redraw_f() override;
};
