#pragma once
// The city's eleven building types: constant costs and yields, one record per
// type, and the step that turns construction points into buildings.
#include <array>
#include <cstdint>
#include <string>

struct building_array_item {
  std::string name;               // never set or shown
  int32_t type_image = 0;         // never set or read
  int32_t level = 1;              // lab level
  double count_in_city = 0;       // buildings of this type in the current city
  int32_t open = 0;               // 1 once unlocked
  double now_build_point = 0;     // points toward the next building
  double need_build_point = 0;    // points per building at the current level (cache)
  int32_t build_it_with_worker = 1;  // 1 while the builders work on this type
};

struct Lbuilding {
  static constexpr int32_t type_count = 11;
  using column = std::array<double, type_count>;

  static inline std::array<building_array_item, type_count> building_array{};

  // Constant columns, rebuilt by init.
  static inline column building_array_get_money{};
  static inline column building_array_start_need_point{};
  static inline column building_array_house_point{};
  static inline column building_array_house_quality{};
  static inline column building_array_market_point{};
  static inline column building_array_social_point{};
  static inline column building_array_worker_point{};

  // Attractiveness sums over the city, set by calculate_points.
  static inline double total_house_point = 0;
  static inline double total_house_quality = 0;
  static inline double total_market_point = 0;
  static inline double total_social_point = 0;
  static inline double total_worker_point = 0;

  static inline int32_t max_builds = 11;
  // Open types with automatic building on, as last counted by how_much_open.
  static inline int32_t how_build_we_must_build = 1;

  static void init();
  static void calculate_points();
  static void broke_all_builders();
  static double get_count_money(int32_t type = 0);
  static double get_count_money_type1(int32_t type = 0);
  static int32_t how_much_open();
  static void click_build(int32_t type);
  static void build_it_calculate(int32_t type);
  static double need_point_to_build(int32_t type = 0);
  static void switch_auto_building(int32_t type);

  static bool valid_type(int32_t type) { return type >= 0 && type < type_count; }
  static void reset_to_fresh();
};
