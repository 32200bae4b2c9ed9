#pragma once
// The game's global parameters: currencies, progress flags, the once_event
// flags, the clock copy, language and font, and the storage names.
#include <cstdint>
#include <string>
#include <vector>

struct main_param {
  // Currencies.
  static inline double total_money = 4;
  static inline double real_money_coin = 99;

  // Progress flags (0 or 1).
  static inline int32_t first_build = 0;
  static inline int32_t popr = 0;

  // once_event flags.
  static inline int32_t flury_just_load = 0;
  static inline int32_t flury_first_level = 0;
  static inline int32_t flury_first_build = 0;
  static inline int32_t flury_first_open_build = 0;
  static inline int32_t flury_first_hire = 0;
  static inline int32_t flury_first_company = 0;
  static inline int32_t flury_first_window_buy_build = 0;
  static inline int32_t flury_first_worker = 0;
  static inline int32_t flury_before_open_build = 0;
  static inline int32_t flury_lab = 0;
  static inline int32_t flury_city = 0;

  // Store orders whose premium coins are credited, saved with the coins so
  // that both are kept or neither is: an order is never credited twice.
  static inline std::vector<std::string> credited_orders;

  // Clock copy and values only the save carries.
  static inline double now_time = 0;
  static inline int32_t status_study = 0;
  static inline double timer_get_free_exp = 0;

  // Language and font (not saved).
  static inline std::string this_lang = "us";
  static inline std::string font_main_name = "Verdana";

  // Storage names.
  static inline const std::string Save_store_id = "reu213ins9058obse45yu7";
  static inline const std::string file_save_air = "tqzsave1.bin";

  // Service keys: settings of the build, overridable at start; never logged or shown.
  static inline std::string Analytics_id = "BRICKVALEDESKTOP0001";
  static inline std::string google_inapp;  // filled from the billing-key setting

  // Sets now_time from the clock (Main::now_date_time).
  static void init();

  // The once_event rule: when the flag is 0 set it to 1, then send the event
  // (while analytics is on). A flag already at 1 sends nothing.
  static void once_event(int32_t& flag, const std::string& event_name);

  // Every field back to its fresh value (start of a run, and tests).
  static void reset_to_fresh();
};
