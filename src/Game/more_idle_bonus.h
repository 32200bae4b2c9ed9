#pragma once
// The result window of the offline flow: the extra people, money and stars
// just received. Every opener writes all three counts before showing it.
#include "Uni_core/Uni_screen.h"

class more_idle_bonus : public Uni_screen {
 public:
  more_idle_bonus();

  double count1 = 0, count2 = 0, count3 = 0;

  Uni_griditem* count_text1 = nullptr;
  Uni_griditem* count_text2 = nullptr;
  Uni_griditem* count_text3 = nullptr;

 protected:
  void layout() override;
  void generate_redraw_f() override;
};
