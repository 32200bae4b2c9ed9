#pragma once
// Builders (hired for money, working every second) and the office (staff in
// five roles, equipment, seats, electricity and the five office bonuses).
#include <array>
#include <cstdint>
#include <string>

struct worker_array_item {
  std::string name;        // random, ends in a blank
  int32_t type_image = 0;  // never read
  int32_t level = 1;       // points per second
  double have_exp = 0;
  double need_exp = 100;
  int32_t open = 0;        // 1 once hired
};

struct office_peoples_array_item {
  std::string name;        // never set or read
  int32_t type_image = 0;  // picture variant copied at hiring
  int32_t level = 0;       // never changed or read
  int32_t role = 1;        // 1..5
  double value = 1;        // skill
  int32_t open = 0;        // 1 once hired
};

struct office_tech_item {
  std::string name;        // never set or read
  int32_t type_image = 0;  // never set or read
  int32_t electro = 5;     // electricity per level
};

struct Lworkers {
  static constexpr int32_t worker_count = 200;
  static constexpr int32_t office_count = 100;
  static constexpr int32_t tech_count = 10;

  // --- builders ---
  static inline std::array<worker_array_item, worker_count> workers_array{};
  static inline int32_t open_worker = 0;
  static inline double price_for_next_worker = 5;
  static inline int32_t status_open_buton = 0;

  // --- office ---
  static inline std::array<office_peoples_array_item, office_count> office_peoples_array{};
  static inline int32_t count_office_worker = 0;
  static inline std::array<office_tech_item, tech_count> office_tech_array{};
  static inline std::array<int32_t, tech_count> office_tech_level_array{};
  static inline std::array<int32_t, 3> office_hireplace_array{};        // candidates' roles (0 = not drawn)
  static inline std::array<int32_t, 3> office_hireplace_value_array{};  // candidates' skills
  static inline std::array<int32_t, 3> office_hireplace_img_array{};    // candidates' pictures
  static inline std::array<std::string, 6> role_text_array{};           // 1..5: role names
  static inline int32_t total_space_in_office = 1;
  static inline int32_t total_electro_in_office = 25;
  static inline int32_t office_bonus_1 = 0;  // directors: stars per level, moving bonus
  static inline int32_t office_bonus_2 = 0;  // agents: money per building
  static inline int32_t office_bonus_3 = 0;  // brigadiers: builders' experience
  static inline int32_t office_bonus_4 = 0;  // PR: city bonus
  static inline int32_t office_bonus_5 = 0;  // scientists: science
  static inline double spread_office_price = 0;
  static inline double more_electro_price = 0;

  // Points one level of equipment kind k adds per staff member of role r + 1.
  static constexpr std::array<std::array<int32_t, 5>, 8> tech_role_weight{{
      {2, 1, 0, 0, 0},
      {0, 0, 2, 1, 0},
      {0, 0, 0, 2, 1},
      {0, 2, 1, 0, 0},
      {1, 0, 0, 0, 2},
      {2, 0, 0, 1, 0},
      {1, 1, 1, 1, 1},
      {1, 1, 1, 1, 1},
  }};

  static void init();

  // Builders.
  static double get_price(int32_t = 0);
  static double count_open_worker(int32_t = 0);
  // Hires the first unhired builder. False (and nothing changed) when all are
  // hired: the caller charges the price only on true.
  static bool buy_new_worker();
  static void sec_tic(double ms);
  static void calculate_exp_for_worker(int32_t i);
  static double persec(int32_t i);

  // Office.
  static void refresh_office_hirelpaces();
  // Hires candidate `slot` into the next staff place. False (and nothing
  // changed) when the hired staff already fill the seats (at most 100) or the
  // slot is not 0..2: the caller charges only on true.
  static bool add_office_people(int32_t slot);
  static double get_people_we_have_in_office(int32_t = 0);
  static double count_peoples_in_office(int32_t = 0);
  static void calculate_office_bonuses();
  static double count_use_electro(int32_t = 0);
  static double electro_need(int32_t i);
  static double price_for_up_tech(int32_t i);
  static double show_tech_items(int32_t = 0);
  static std::string text_about_tech_item(int32_t i);
  static void calculate_price_office_up();

  static void reset_to_fresh();
};
