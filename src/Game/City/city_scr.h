#pragma once
// The city window: the city bonus, the population, the attractiveness and how
// many buildings of each open type stand in the city; it leads to the
// attractiveness window and to the move window.
#include "Game/City/attraction_scr.h"
#include "Game/City/change_city_scr.h"
#include "Uni_core/Uni_screen.h"

class Uni_zone;

class city_scr : public Uni_screen {
 public:
  city_scr();

  static inline attraction_scr* s_attraction_scr = nullptr;
  // The move window; the model hides it after a move.
  static inline change_city_scr* s_change_city_scr = nullptr;

  Uni_griditem* bonus_text = nullptr;
  Uni_griditem* count_people = nullptr;
  Uni_griditem* attraction_text = nullptr;
  Uni_zone* zone = nullptr;

  void f_object_nomer155x70_click();     // the attractiveness window
  void f_object_nomer155x70__13_click();  // the move window

 protected:
  void layout() override;
  void children() override;
  void generate_redraw_f() override;
};

// One building type in the city's list: its picture and how many stand.
class city_zone_item : public Uni_screen {
 public:
  explicit city_zone_item(int32_t type);

  Uni_griditem* fon = nullptr;
  Uni_griditem* img_hause = nullptr;
  Uni_griditem* count = nullptr;

 protected:
  void layout() override;
  void generate_redraw_f() override;
};
