#pragma once
// The main screen's state that the model and the save share.
#include <cstdint>

struct Lmain_scene {
  // Index of the building type the main screen shows and its tap builds.
  static inline int32_t selected_house = 0;
  // Tutorial state, 0 to 7.
  static inline int32_t main_text_study = 0;

  static void reset_to_fresh() {
    selected_house = 0;
    main_text_study = 0;
  }
};
