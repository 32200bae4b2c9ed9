#pragma once
// The company window. Its level, stars and offers come with the company
// windows; the office enlargement is already its child, for the way there
// from the not-enough-electricity box.
#include "Game/Company/more_stars.h"
#include "Game/Company/upgrade_office.h"
#include "Uni_core/Uni_screen.h"

class company_scr : public Uni_screen {
 public:
  company_scr()
      : Uni_screen({.wide_shift = true, .dimming = Dimming::menu, .panel = {.w = 632, .h = 422},
                    .cross = true}) {}

  static inline more_stars* s_more_stars = nullptr;
  static inline upgrade_office* s_upgrade_office = nullptr;
  // The new-building window (not made yet).
  static inline Uni_screen* s_new_build = nullptr;

  // Shows the new-building notice (not made yet).
  void New_house_open_show() {}

 protected:
  void children() override {
    s_more_stars = add_window<more_stars>();
    s_upgrade_office = add_window<upgrade_office>();
    hides({s_more_stars, s_upgrade_office});
  }
};
