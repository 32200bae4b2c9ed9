#pragma once
// The player's company: level, experience, stars, special upgrades and the
// opening of the next building type.
#include <array>
#include <cstdint>
#include <limits>
#include <string>

struct Lcompany {
  static inline int32_t level_company = 1;
  static inline double now_exp = 0;
  // The need last worked out by get_need_exp; the experience offers use it.
  static inline double need_exp = 100;
  static inline double you_have_stars = 9;
  // Entry 0: company-wide upgrade; entry t + 1: building type t; 12..19 unused.
  static inline std::array<int32_t, 20> array_level_upgrades{};
  // Normal star price of the next type as last worked out (NaN until then).
  static inline double price_fnb = std::numeric_limits<double>::quiet_NaN();

  static void init();
  static double get_need_exp(int32_t = 0);
  static double get_now_exp(int32_t = 0);
  static void add_exp(double x = 0);
  static void add_stars(int32_t n);
  static double how_many_get_stars(int32_t = 0);
  static double count_of_get_bonus_exp_1(int32_t = 0);
  static double count_of_get_bonus_exp_2(int32_t = 0);
  static double count_of_get_bonus_exp_3(int32_t = 0);
  static double count_of_get_bonus_exp_4(int32_t = 0);
  static double totalbonus_upgrade(int32_t n = 0);
  static double toptext_upgrade(int32_t n = 0);
  static std::string top_text_special_up_item(int32_t n = 0);
  static double get_price_special_upgrade(int32_t n = 0);
  static void level_upgrade_up(int32_t n = 0);
  static double price_for_upgrade_office(int32_t = 0);
  static double price_for_new_build(int32_t = 0);
  static int32_t get_price_new_build_from_real_money(int32_t = 0);
  static void buy_new_house();
  static void buy_new_house_bonus_price();
  static void buy_new_from_real();

  static void reset_to_fresh();
};
