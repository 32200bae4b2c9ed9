#pragma once
// The research tab: the science points gathered, a note that research is not
// open yet, and the pool of rising labels that shows each gain.
#include <cstdint>
#include <memory>
#include <string>

#include "Uni_core/Uni_screen.h"

class Uni_float_labels;
class Uni_zone;

class spec_lab_scr : public Uni_screen {
 public:
  spec_lab_scr();
  ~spec_lab_scr() override;

  Uni_griditem* sience_points = nullptr;
  Uni_zone* zone = nullptr;
  std::unique_ptr<Uni_float_labels> sciense_move;

  // A rising label over the points box; works while the tab is hidden too.
  void sciense_moveclick_zone_function(const std::string& text = "",
                                       const std::string& picture = "", int32_t third = 0,
                                       int32_t randomX = 1, int32_t w = 0, int32_t h = 0);

 protected:
  void layout() override;
  void generate_redraw_f() override;
};

// The research list's row class; the list makes none yet.
class spec_lab_tem : public Uni_screen {
 public:
  explicit spec_lab_tem(int32_t n) : Uni_screen(n) {}
};
