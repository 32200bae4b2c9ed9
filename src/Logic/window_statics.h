#pragma once
// Window-owned values that the model and the save need before any window
// exists. Each window class inherits its struct, so `more_exp::timer_free_btn`
// names the same value once the window is built.

// Cooldown start times (clock ms, 0 = never used).
struct more_exp_statics {
  static inline double timer_free_btn = 0;  // free experience offer, period 7200000
  static void reset_to_fresh() { timer_free_btn = 0; }
};

struct office_workers_hire_statics {
  static inline double timer_timer_text = 0;  // free refresh of the candidates, period 600000
  static void reset_to_fresh() { timer_timer_text = 0; }
};

struct office_worker_item_upgrade_statics {
  static inline double timer_free_up = 0;  // free skill raise, period 14400000
  static void reset_to_fresh() { timer_free_up = 0; }
};

struct attraction_scr_statics {
  static inline double timer_timer_carnaval = 0;  // carnival, period 7200000
  static void reset_to_fresh() { timer_timer_carnaval = 0; }
};

struct main_scene_statics {
  // Clock of the last economy tick; 0 until the first frame takes the time. Not saved.
  static inline double timer_this_1 = 0;
  static void reset_to_fresh() { timer_this_1 = 0; }
};
