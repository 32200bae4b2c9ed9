#pragma once
// One equipment kind's details: what it uses and gives, and its next level
// for money or for premium coins while the office has electricity for it.
#include <cstdint>

#include "Uni_core/Uni_screen.h"

class tech_info : public Uni_screen {
 public:
  tech_info();

  static inline int32_t select_tech = 0;      // the kind shown
  static inline int32_t price_real_int = 20;  // premium price of its next level, as last refreshed
  double price = 0;                           // money price of its next level, as last refreshed

  Uni_griditem* picture = nullptr;
  Uni_griditem* locked = nullptr;
  Uni_griditem* name_text = nullptr;
  Uni_griditem* per_level = nullptr;
  Uni_griditem* in_use = nullptr;
  Uni_griditem* free_electro = nullptr;
  Uni_griditem* about = nullptr;
  Uni_griditem* money_btn = nullptr;
  Uni_griditem* real_btn = nullptr;

  void click_up_money();
  void click_up_real();

 protected:
  void layout() override;
  void generate_redraw_f() override;

 private:
  int32_t kind() const;
  // The electricity test both purchases start with; true when refused.
  bool refused_for_electricity();
};
