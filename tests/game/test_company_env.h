#pragma once
// The company and buildings windows on the real main scene: ways to open and
// read them, and the message boxes their refusals show.
#include <string>

#include "Game/Company/company_scr.h"
#include "Game/Company/more_stars.h"
#include "Game/Company/upgrade_office.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcompany.h"
#include "Logic/Lmain_scene.h"
#include "Logic/Lworkers.h"
#include "general_windows_env.h"

class Company_env : public General_windows_env {
 protected:
  company_scr& company() { return *main_scene::s_company_scr; }
  upgrade_office& office() { return *company_scr::s_upgrade_office; }
  info_scr& box() { return *main_scene::s_info_scr; }
  info_scr_not_real_money& coins_box() { return *main_scene::s_info_scr_not_real_money; }

  std::string box_title() { return text_of(*box().title); }
  std::string box_text() { return text_of(*box().text); }
  std::string coins_box_text() { return text_of(*coins_box().text); }

  // The main screen's building-list button, shown once the tutorial has passed it.
  void open_list() {
    if (Lmain_scene::main_text_study < 4) Lmain_scene::main_text_study = 4;
    full_redraw();
    tap(*scene->button_4);
  }
};
