#pragma once
// The main screen's state that the model and the save share: the building
// type it shows and builds, and the tutorial. Also the build tap and the
// tutorial step.
#include <cstdint>
#include <string>

struct Lmain_scene {
  // Index of the building type the main screen shows and its tap builds.
  static inline int32_t selected_house = 0;
  // Tutorial state, 0 to 7 (2 is passed through, never kept).
  static inline int32_t main_text_study = 0;

  static void reset_to_fresh() {
    selected_house = 0;
    main_text_study = 0;
  }

  // The type the main screen shows: selected_house while it names an open
  // type; otherwise (a damaged save) the selection falls back to type 0.
  static int32_t shown_house();

  // The build tap: one point for the shown type, a full redraw, the rising
  // "+1" and the click.
  static void click();

  // Advances the tutorial state by the model and returns the text of the
  // state reached, looked up in the text table. Called once per redraw of
  // the main screen.
  static std::string main_text();

  // Menu tests (the argument is ignored): company button, building list,
  // lab and city.
  static bool vis_3(int32_t = 0);
  static bool vis_4(int32_t = 0);
  static bool vis_5(int32_t = 0);
  static bool vis_6(int32_t = 0);

  // Where the tutorial arrow points for a state (the state held before this
  // redraw's step): its design y beside the menu button, or -1 when hidden.
  static int32_t arrow_y(int32_t state);
};
