#pragma once
// The building-type chooser: one tile per open type in a horizontal list; a
// tap on a tile makes that type the one the main screen shows and builds.
#include <cstdint>

#include "Uni_core/Other/polz_classes.h"
#include "Uni_core/Uni_screen.h"
#include "Uni_core/Uni_zone.h"

// A tile: the type's picture and build bar; shown while the type is open.
class selected_house_zone_item : public Uni_screen {
 public:
  explicit selected_house_zone_item(int32_t n);

  this_polz_polz* polz_this_polz = nullptr;
  Uni_griditem* house = nullptr;

  // The selection: closes the chooser, selects the type, redraws everything.
  void click_space_f();

 protected:
  void layout() override;
  void generate_redraw_f() override;
};

class selected_other_house_zone : public Uni_zone {
 public:
  selected_other_house_zone();
  // The content width, as last computed.
  static inline int32_t width_this_screen = 0;
  void redraw_f() override;

 protected:
  void InitScreen() override;
};

class selected_other_house : public Uni_screen {
 public:
  selected_other_house();

  selected_other_house_zone* zone_object_nomer600x300 = nullptr;

 protected:
  void layout() override;
};
