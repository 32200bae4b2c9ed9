#pragma once
// The real main scene with the city and lab windows, and short ways to open
// them, tap what they show (also inside list rows) and read their texts.
#include <string>

#include "Game/City/attraction_scr.h"
#include "Game/City/change_city_scr.h"
#include "Game/City/city_scr.h"
#include "Game/Lab/Lab_scr.h"
#include "Game/Lab/spec_lab_scr.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "Logic/Llab.h"
#include "Logic/Lmain_scene.h"
#include "Logic/Lworkers.h"
#include "Uni_core/Uni_float_labels.h"
#include "Uni_core/Uni_polz.h"
#include "Uni_core/Uni_zone.h"
#include "general_windows_env.h"

class Citylab_env : public General_windows_env {
 protected:
  city_scr& city() { return *main_scene::s_city_scr; }
  attraction_scr& attraction() { return *city_scr::s_attraction_scr; }
  carnaval_scr& carnival() { return *attraction_scr::s_carnaval_scr; }
  change_city_scr& move() { return *city_scr::s_change_city_scr; }
  change_city& move_confirm() { return *change_city_scr::s_change_city; }
  agree_scr_spend_real& spend_confirm() { return *change_city_scr::s_agree_scr_spend_real; }
  Lab_scr& lab() { return *main_scene::s_Lab_scr; }
  level_lab_scr& level_tab() { return *Lab_scr::s_level_lab_scr; }
  spec_lab_scr& research() { return *Lab_scr::s_spec_lab_scr; }
  info_scr& box() { return *main_scene::s_info_scr; }
  info_scr_not_real_money& premium_box() { return *main_scene::s_info_scr_not_real_money; }

  city_zone_item& city_row(int i) {
    return *static_cast<city_zone_item*>(city().zone->array_of_items.at(i));
  }
  level_zone_item& lab_row(int i) {
    return *static_cast<level_zone_item*>(level_tab().zone->array_of_items.at(i));
  }

  // A tap in the middle of what an item shows, wherever it lies on the stage.
  void tap_on(const Uni_griditem& it) {
    pf::DisplayObject* g = it.g();
    float sx = 0, sy = 0;
    g->stage_position(sx, sy);
    stage.touch(pf::TouchPhase::Begin, sx + g->width / 2, sy + g->height / 2);
    stage.touch(pf::TouchPhase::End, sx + g->width / 2, sy + g->height / 2);
  }
  void tap_on(const Uni_screen& w, const std::string& name) { tap_on(w.item(name)); }
  static bool shown(const Uni_griditem& it) { return it.visible(); }
};
