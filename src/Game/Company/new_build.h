#pragma once
// Opening the next building type: for stars at the normal price, for stars a
// quarter off after a watched video, or for premium coins. The model buys.
#include <cstdint>
#include <string>

#include "Uni_core/Uni_screen.h"

class new_build : public Uni_screen {
 public:
  new_build();

  Uni_griditem* button_good_price = nullptr;
  Uni_griditem* text_count_bonus = nullptr;
  Uni_griditem* button_realmoney = nullptr;
  Uni_griditem* real_money_cost = nullptr;
  Uni_griditem* button_normal_price = nullptr;
  Uni_griditem* text_count_without_bonus = nullptr;
  Uni_griditem* hause = nullptr;
  Uni_griditem* arrow = nullptr;
  Uni_griditem* arrow_text = nullptr;

  void normal_price_click();
  void good_price_click();
  void realmoney_click();
  // The video was watched to the end (both arguments are ignored).
  void get_reward(const std::string& type = "", int32_t amount = 0);

 protected:
  void layout() override;
  void generate_redraw_f() override;
};
