#pragma once
// The building list: one card per open type in a horizontal drag list. A tap
// on a card adds a construction point to that type; its button opens the details.
#include <cstdint>
#include <memory>
#include <string>

#include "Uni_core/Uni_screen.h"

class Uni_zone;
class Uni_float_labels;
struct polz_hause_builder_zone_item_polz;

class building_zone_item : public Uni_screen {
 public:
  explicit building_zone_item(int32_t n);
  ~building_zone_item() override;

  Uni_griditem* img_hause = nullptr;
  Uni_griditem* level = nullptr;
  Uni_griditem* za_postroiky = nullptr;
  polz_hause_builder_zone_item_polz* polz_polz_hause_builder_zone_item = nullptr;
  Uni_griditem* click_zone = nullptr;
  Uni_griditem* down_button = nullptr;
  // The card's own floating labels (clipped by the list with it).
  std::unique_ptr<Uni_float_labels> object_nomer198x198;

  void click_zone_f();
  void f_down_button_click();
  void object_nomer198x198click_zone_function(const std::string& text = "",
                                              const std::string& picture = "", int32_t third = 0,
                                              int32_t randomX = 1, int32_t w = 0, int32_t h = 0);

 protected:
  void layout() override;
  void generate_redraw_f() override;
};

class building_scr : public Uni_screen {
 public:
  building_scr();

  Uni_zone* zone_object_nomer599x300 = nullptr;

 protected:
  void layout() override;
};
