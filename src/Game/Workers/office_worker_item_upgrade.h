#pragma once
// One office staff member: +1 skill for free once every 4 hours (one
// cooldown for the whole office), +2 for 25 premium coins, and the way to a
// change of profession.
#include <cstdint>

#include "Logic/window_statics.h"
#include "Uni_core/Uni_screen.h"

class change_office_proffesion;

class office_worker_item_upgrade : public Uni_screen, public office_worker_item_upgrade_statics {
 public:
  office_worker_item_upgrade();

  static constexpr double timer_period = 14400000;
  static constexpr int32_t price_real = 25;
  static inline int32_t select_person = 0;
  // 1 when the latest refresh found the free raise ready.
  static inline int32_t timer_free_up_status = 0;
  static inline change_office_proffesion* s_change_office_proffesion = nullptr;

  Uni_griditem* title_p = nullptr;
  Uni_griditem* person_img = nullptr;
  Uni_griditem* skill_value_text = nullptr;
  Uni_griditem* free_up = nullptr;
  Uni_griditem* spend_real = nullptr;

  static void start_timer_free_up();
  void free_up_click();
  void spend_real_click();
  void f_object_nomer154x41_click();  // the change of profession
  void change_profession();

 protected:
  void layout() override;
  void children() override;
  void generate_redraw_f() override;
};
