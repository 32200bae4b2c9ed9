#pragma once
// The city: population, attractiveness, city bonus and moving to a new city.
#include <cstdint>
#include <string>

struct Lcity {
  static inline double count_of_people = 10;
  // Stars earned since the last move or bonus taken: the base of the moving bonus.
  static inline double stars_in_this_reset = 0;
  // Housing, quality, shops, social places and jobs per person, each 0..1.
  static inline double param_1 = 0;
  static inline double param_2 = 0;
  static inline double param_3 = 0;
  static inline double param_4 = 0;
  static inline double param_5 = 0;
  // Mean of the five factors, as last worked out by calculate_attraction.
  static inline double attraction_percent = 0;

  static constexpr double not_reset_price = 650;

  static void init();
  static void calculate_attraction();
  static void sec_tic(double ms);
  // Growth per second per unit of attractiveness for a city of p people, in
  // the bands from 1000 up (0.005 below 1000); 0 from 100000000 on, or for a
  // population that is not a number. The tick has its own band below 100.
  static double growth_band(double p);
  static int32_t bonus_city(int32_t = 0);
  static std::string bonus_show(int32_t = 0);
  static int32_t bonus_stars_for_reset(int32_t = 0);
  static bool button_change_city_vision(int32_t = 0);
  static bool text_change_city_vision(int32_t = 0);
  static void reset();
  // Takes the bonus stars without moving for 650 premium coins; with fewer it
  // changes nothing.
  static void not_reset();

  static void reset_to_fresh();
};
