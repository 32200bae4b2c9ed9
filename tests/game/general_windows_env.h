#pragma once
// The real main scene with its general windows, plus what their tests watch:
// the links the rating prompts open, the purchases the shop starts, the
// analytics events sent, and short ways to open and read the windows.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Game/Bonus_real.h"
#include "Game/get_real_coins.h"
#include "Game/idle_bonus_ads.h"
#include "Game/idle_scr.h"
#include "Game/info_scr.h"
#include "Game/info_scr_not_real_money.h"
#include "Game/more_idle_bonus.h"
#include "Game/poproshaika1.h"
#include "Game/poproshaika2.h"
#include "Game/poproshaika3.h"
#include "Game/poproshaika4.h"
#include "Game/poproshaika_rate.h"
#include "Game_main.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcompany.h"
#include "Logic/Lidle.h"
#include "Logic/Lmain_scene.h"
#include "game_env.h"
#include "platform/billing.h"
#include "platform/links.h"

// A store that records the purchases asked of it; the test reports outcomes.
struct Recording_store : pf::Billing {
  std::vector<std::string> purchases, consumed;
  std::function<void(const pf::Purchase&)> success;
  std::function<void(const std::string&)> failed;

  bool is_supported() override { return true; }
  void on_service_ready(std::function<void()>) override {}
  void on_purchase_success(std::function<void(const pf::Purchase&)> h) override { success = std::move(h); }
  void on_purchase_failed(std::function<void(const std::string&)> h) override { failed = std::move(h); }
  void on_inventory_loaded(std::function<void(const std::vector<pf::Purchase>&)>) override {}
  void start(const std::string&) override {}
  void load_inventory() override {}
  void purchase(const std::string& id) override { purchases.push_back(id); }
  void consume(const std::string& id) override { consumed.push_back(id); }
};

class General_windows_env : public Game_env {
 protected:
  std::vector<std::string> opened_links;
  int saves = 0;

  void SetUp() override {
    Game_env::SetUp();
    pf::set_url_opener([this](const std::string& u) { opened_links.push_back(u); });
    Main::save_after_credit = [this] {
      ++saves;
      return true;
    };
    scene_recorder().events.clear();
  }
  void TearDown() override {
    pf::set_url_opener(nullptr);
    Game_env::TearDown();
  }

  static std::string text_of(const Uni_griditem& it) { return it.text ? it.text->text : ""; }
  static std::string text_of(const Uni_screen& w, const std::string& name) {
    return text_of(w.item(name));
  }
  static int events(const std::string& name) { return scene_recorder().event_count(name); }

  // The first n building types open, as purchases leave them.
  static void open_types(int n) {
    for (int t = 0; t < Lbuilding::type_count; ++t)
      Lbuilding::building_array[t].open = t < n ? 1 : 0;
  }
  // The main screen's menu opens the window (the level gates passed).
  void open_company() {
    main_param::first_build = 1;
    if (Lcompany::level_company < 2) Lcompany::level_company = 2;
    full_redraw();
    tap(*scene->button_1);
  }
  void open_city() {
    Lcompany::level_company = std::max(Lcompany::level_company, 10);
    Lmain_scene::main_text_study = std::max(Lmain_scene::main_text_study, 6);
    full_redraw();
    tap(*scene->button_6);
  }
  void open_lab() {
    Lcompany::level_company = std::max(Lcompany::level_company, 4);
    Lmain_scene::main_text_study = std::max(Lmain_scene::main_text_study, 5);
    full_redraw();
    tap(*scene->button_5);
  }

  // An offline result waiting, and its window opened as the frame hook opens it.
  void offline_result(double people, double money, double stars) {
    Lidle::new_calculate_people = people;
    Lidle::new_calculate_money = money;
    Lidle::new_calculate_stars = stars;
    Lidle::show_idle_scr = 1;
    scene->f_object_nomer10x10_click();
  }
  idle_scr& idle() { return *main_scene::s_idle_scr; }
  idle_bonus_ads& offers() { return *idle_scr::s_idle_bonus_ads; }
  more_idle_bonus& result() { return *main_scene::s_more_idle_bonus; }
  // The three lines of the result window as shown.
  std::vector<std::string> result_lines() {
    return {text_of(*result().count_text1), text_of(*result().count_text2),
            text_of(*result().count_text3)};
  }
};
