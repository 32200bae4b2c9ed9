#pragma once
// The office equipment list: one card per kind with its level, what it uses
// now and the two prices of its next level; a card opens the kind's details.
#include <cstdint>

#include "Uni_core/Uni_screen.h"

class Uni_zone;

class tech_scr : public Uni_screen {
 public:
  tech_scr();

  Uni_griditem* electro = nullptr;
  Uni_zone* zone = nullptr;

 protected:
  void layout() override;
  void generate_redraw_f() override;
};

class tech_zone_item : public Uni_screen {
 public:
  explicit tech_zone_item(int32_t kind);

  double price = 0;         // money for the next level, as last refreshed
  double need_electro = 0;  // electricity the kind uses now

  Uni_griditem* veil = nullptr;
  Uni_griditem* picture = nullptr;
  Uni_griditem* locked = nullptr;
  Uni_griditem* name_text = nullptr;
  Uni_griditem* level_text = nullptr;
  Uni_griditem* consumption = nullptr;
  Uni_griditem* price_text = nullptr;
  Uni_griditem* price_real_text = nullptr;
  Uni_griditem* button = nullptr;

  void f_button_down_click();

 protected:
  void layout() override;
  void generate_redraw_f() override;
};
