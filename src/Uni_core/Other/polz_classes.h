#pragma once
// The thirteen progress bars of the game, each one bar of one window or list
// row. X and Y are where the owner places the bar, from its left and top.
// Names ending in _polz2 reveal their fill with a widening clip; those ending
// in _polz slide their fill in from the left.
#include "Uni_core/Uni_polz.h"

#define BV_POLZ(cls, X_, Y_, ...)                     \
  struct cls : Uni_polz {                             \
    static constexpr int32_t X = X_, Y = Y_;          \
    cls() : Uni_polz(Polz_setup{__VA_ARGS__}) {}      \
  }

// main_scene: the selected type's build points, and the company's experience.
BV_POLZ(polz_main_scr_polz2, 317, 408, true, 193, 30, "polzunok_main_bg", "polzunok_main", 14, 4);
BV_POLZ(exp_polz_mine_scr_polz2, 288, 11, true, 160, 30, "polzunok_exp_bg", "polzunok_exp", 12, 6);
// company_scr: experience toward the next level.
BV_POLZ(polz_company_polz2, 284, 107, true, 410, 34, "lvl_polzunok_bg", "lvl_polzunok", 16, 3);
// attraction_scr: the five factors and their mean, as values out of 1; the
// percentage sits inside the bar (rows stand 25 apart, no room below).
BV_POLZ(attraction_polz_1_polz, 442, 184, false, 245, 23, "factors_polzunok_total", "factors_polzunok", 12, 4);
BV_POLZ(attraction_polz_2_polz, 442, 209, false, 245, 23, "factors_polzunok_total", "factors_polzunok", 12, 4);
BV_POLZ(attraction_polz_3_polz, 442, 234, false, 245, 23, "factors_polzunok_total", "factors_polzunok", 12, 4);
BV_POLZ(attraction_polz_4_polz, 442, 259, false, 245, 23, "factors_polzunok_total", "factors_polzunok", 12, 4);
BV_POLZ(attraction_polz_5_polz, 442, 284, false, 245, 23, "factors_polzunok_total", "factors_polzunok", 12, 4);
BV_POLZ(attraction_polz_6_polz, 440, 319, false, 245, 23, "factors_polzunok_total", "factors_polzunok", 12, 4);
// building_more_info: the shown type's build points (the number inside the bar).
BV_POLZ(this_polz_more_info_polz, 137, 221, false, 150, 20, "", "build_house_polzunok", 12, 3);
// selected_house_zone_item: a chooser tile's build points.
BV_POLZ(this_polz_polz, 16, 113, false, 150, 20, "", "build_house_polzunok", 14, 0);
// building_zone_item: a building card's build points.
BV_POLZ(polz_hause_builder_zone_item_polz, 21, 203, false, 180, 31, "", "build_polzunok", 15, 5);
// builder_zone_item: a builder's experience (the number inside the bar).
BV_POLZ(polz_this2_polz, 18, 104, false, 264, 20, "", "exp_polzunok", 12, 3);

#undef BV_POLZ
