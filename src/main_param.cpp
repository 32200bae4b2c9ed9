/*
 * Sets, spends and resets the shared game parameters, which are static fields that other code
 * reads and writes directly.
 */
#include "main_param.h"

#include "Logic/Analytics.h"
#include "Main.h"

void main_param::init() { now_time = Main::now_date_time; }

void main_param::once_event(int32_t& flag, const std::string& event_name) {
  if (flag != 0) return;
  flag = 1;
  analytics::log(event_name);
}

void main_param::reset_to_fresh() {
  total_money = 4;
  real_money_coin = 99;
  credited_orders.clear();
  first_build = 0;
  popr = 0;
  // Pointers let the loop clear the fields themselves; a new once_event flag must be added here or
  // it survives a reset.
  for (int32_t* f : {&flury_just_load, &flury_first_level, &flury_first_build,
                     &flury_first_open_build, &flury_first_hire, &flury_first_company,
                     &flury_first_window_buy_build, &flury_first_worker,
                     &flury_before_open_build, &flury_lab, &flury_city})
    *f = 0;
  now_time = 0;
  status_study = 0;
  timer_get_free_exp = 0;
  this_lang = "us";
  font_main_name = "Verdana";
}
