#pragma once
// The staff and office windows on the real main scene: ways to open them
// through their buttons, and where their list rows lie on the canvas.
#include <string>

#include "Game/Company/company_scr.h"
#include "Game/Company/upgrade_office.h"
#include "Game/Workers/change_office_proffesion.h"
#include "Game/Workers/office_scr.h"
#include "Game/Workers/office_worker_item_upgrade.h"
#include "Game/Workers/office_workers_control.h"
#include "Game/Workers/office_workers_hire.h"
#include "Game/Workers/tech_info.h"
#include "Game/Workers/tech_scr.h"
#include "Game/Workers/workers_scr.h"
#include "Logic/Lcompany.h"
#include "Logic/Lworkers.h"
#include "Game/nfo_scr_need_more_electro.h"
#include "Uni_core/Other/polz_classes.h"
#include "Uni_core/Other/zone_table.h"
#include "Uni_core/Uni_zone.h"
#include "general_windows_env.h"

class Workers_env : public General_windows_env {
 protected:
  workers_scr& staff() { return *main_scene::s_workers_scr; }
  workers_builders& builders() { return *workers_scr::s_workers_builders; }
  office_scr& office() { return *workers_scr::s_office_scr; }
  tech_scr& tech() { return *office_scr::s_tech_scr; }
  tech_info& details() { return *main_scene::s_tech_info; }
  office_workers_control& staff_list() { return *office_scr::s_office_workers_control; }
  office_workers_hire& hiring() { return *office_workers_control::s_office_workers_hire; }
  office_worker_item_upgrade& member() { return *main_scene::s_office_worker_item_upgrade; }
  change_office_proffesion& change() { return *office_worker_item_upgrade::s_change_office_proffesion; }
  info_scr& box() { return *main_scene::s_info_scr; }
  info_scr_not_real_money& coins_box() { return *main_scene::s_info_scr_not_real_money; }

  // A zone's design origin on the canvas (the wide layout shifts the staff tabs).
  double shift() const { return Main::x800 * Main::scale > -10 ? 50 : 0; }

  void open_staff() {
    main_param::total_money = std::max(main_param::total_money, 10.0);
    tap(*scene->button_3);
  }
  static void hire_builders(int n) {
    for (int i = 0; i < Lworkers::worker_count; ++i) Lworkers::workers_array[i].open = i < n;
    Lworkers::count_open_worker();
  }
  static void hire_staff(int n, int role = 1, double skill = 1) {
    for (int i = 0; i < Lworkers::office_count; ++i) {
      auto& p = Lworkers::office_peoples_array[i];
      p.open = i < n;
      p.role = role;
      p.value = skill;
    }
  }
  // The Office tab through the staff window (two builders, level 20).
  void open_office() {
    hire_builders(std::max(2, Lworkers::open_worker));
    Lcompany::level_company = std::max(Lcompany::level_company, 20);
    open_staff();
    tap(*staff().office_tab);
  }
  void open_tech() {
    open_office();
    tap(office().item("tech_btn"));
  }
  void open_staff_list() {
    open_office();
    tap(office().item("staff_btn"));
  }
  void open_hiring() {
    open_staff_list();
    tap(*staff_list().button_hire);
  }
  // The button of staff row i (rows at 75 below each other from the list's top).
  void tap_staff_row(int i) {
    const auto& z = zones::office_workers_control_zone;
    tap(z.x + 302 + 32, z.y + staff_list().zone->pos + 75 * i + 37);
  }
  void open_member(int i) {
    open_staff_list();
    tap_staff_row(i);
  }
  // The button of equipment card i, while it lies in the viewport.
  void tap_tech_card(int i) {
    const auto& z = zones::tech_scr_zone;
    tap(z.x + tech().zone->pos + 220 * i + 35 + 75, z.y + 230 + 18);
  }
  void tap_candidate(int slot) {
    const auto& z = zones::office_workers_hire_zone;
    tap(z.x + 160 * slot + 28 + 52, z.y + 144 + 20);
  }
  std::string box_title() { return text_of(*box().title); }
  std::string box_text() { return text_of(*box().text); }
  std::string coins_text() { return text_of(*coins_box().text); }
  static std::string need(int price) {
    return Translater::replace_first(T("Вам нужно 100"), "100", std::to_string(price));
  }
};
