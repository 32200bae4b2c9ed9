#pragma once
// Hiring office staff: three candidates (free, after a video, for premium
// coins), a free refresh of the list every 10 minutes or a paid one any time,
// and a help page on the professions.
#include <cstdint>
#include <memory>
#include <string>

#include "Logic/window_statics.h"
#include "Uni_core/Uni_float_labels.h"
#include "Uni_core/Uni_screen.h"

class office_workers_hire_help;
class Uni_zone;

class office_workers_hire : public Uni_screen, public office_workers_hire_statics {
 public:
  office_workers_hire();
  ~office_workers_hire() override;

  static constexpr double timer_period = 600000;
  // 1 when the latest refresh found the free refresh ready.
  static inline int32_t timer_timer_text_status = 0;
  static inline office_workers_hire_help* s_office_workers_hire_help = nullptr;

  Uni_griditem* timer_text = nullptr;
  Uni_griditem* pay_money_for_refresh = nullptr;
  Uni_griditem* hire_timer_button = nullptr;
  Uni_zone* zone = nullptr;
  std::unique_ptr<Uni_float_labels> spend_real_20;

  static void start_timer_timer_text();
  void f_object_nomer200x35_click();  // the help page
  void click_f_timer();
  void pay_money_for_refresh_click();
  void spend_real_20click_zone_function(const std::string& text = "",
                                        const std::string& picture = "", int32_t third = 0,
                                        int32_t randomX = 1, int32_t w = 0, int32_t h = 0);

 protected:
  void layout() override;
  void children() override;
  void generate_redraw_f() override;
};

// One candidate's card: slot 0 free, slot 1 after a video, slot 2 for 190 coins.
class office_hire_new_item : public Uni_screen {
 public:
  explicit office_hire_new_item(int32_t slot);

  static constexpr int32_t price_real = 190;

  Uni_griditem* person_img = nullptr;
  Uni_griditem* role_text = nullptr;
  Uni_griditem* skill_value_text = nullptr;
  Uni_griditem* button = nullptr;
  Uni_griditem* image_ads = nullptr;
  Uni_griditem* image_real = nullptr;
  Uni_griditem* price_real_money = nullptr;

  void click_f();
  void get_reward(const std::string& kind = "", int32_t amount = 0);

 protected:
  void layout() override;
  void generate_redraw_f() override;
};

// The five professions explained.
class office_workers_hire_help : public Uni_screen {
 public:
  office_workers_hire_help();

 protected:
  void layout() override;
};
