// A picture's size is read from its file once: swapping pictures in a card,
// opening a window again or redrawing its rows opens no file for a picture
// whose size is known. Played as a session at 801x481 (a scale just off 1,
// where pictures are made at sizes of their own) with the artwork: every
// menu window and the windows they open, opened, dragged and closed, twice.
#include <string>

#include "Game/Building/building_scr.h"
#include "Game/City/city_scr.h"
#include "Game/Company/more_exp.h"
#include "Game/Company/new_build.h"
#include "Game/Company/special_upgrades_scr.h"
#include "Game/Lab/Lab_scr.h"
#include "Game/Lab/spec_lab_scr.h"
#include "Game/selected_other_house.h"
#include "Logic/Lmain_scene.h"
#include "platform/renderer.h"
#include "support/artwork.h"
#include "test_workers_env.h"

namespace {

class Picture_reads : public Workers_env {
 protected:
  std::unique_ptr<pf::Renderer> r;

  Picture_reads() {
    screen_w = 801;
    screen_h = 481;
  }
  // No picture known from an earlier test: the scene is made with the
  // registry's counts from zero.
  void SetUp() override {
    Assets::clear_caches();
    Workers_env::SetUp();
  }
  // Past the first minutes: ten types open, builders and office staff
  // enough for each list to scroll, a seat free.
  void settle() {
    main_param::first_build = 1;
    main_param::total_money = 1e6;
    Lcompany::level_company = 20;
    Lmain_scene::main_text_study = 6;
    open_types(10);
    hire_builders(20);
    hire_staff(8);
    for (int i = 0; i < 8; ++i) Lworkers::office_peoples_array[std::size_t(i)].role = i % 5 + 1;
    Lworkers::total_space_in_office = 10;
    full_redraw();
  }
  // Frames of a quarter second, drawn: the economy tick redraws everything
  // each second.
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      frame(250);
      pf::tweens().advance(Main::now_date_time);
      r->draw_stage(stage);
    }
  }
  // A tap that opens a window; then a drag along its list, from the list's
  // middle as the stage shows it (or across its panel).
  void visit(const Uni_griditem& opener, const Uni_screen& window, const Uni_zone* list = nullptr) {
    tap(opener);
    ASSERT_TRUE(window.visible) << opener.g()->name;
    run(3);
    if (!list) {
      drag(300, 300, 500, 300);
    } else {
      float sx = 0, sy = 0;
      list->stage_position(sx, sy);
      const double X = (sx - Main::x800) * Main::scale + list->setup().width / 2.0;
      const double Y = sy * Main::scale + list->setup().height / 2.0;
      if (list->setup().vertical) {
        drag(X, Y + 60, X, Y - 60);
      } else {
        drag(X + 120, Y, X - 120, Y);
      }
      EXPECT_NE(list->pos, 0) << opener.g()->name << ": the list did not move";
    }
    run(3);
  }
  void close(const Uni_screen& window) {
    ASSERT_NE(window.cross, nullptr);
    tap(*window.cross);
    ASSERT_FALSE(window.visible);
    run(2);
  }

  void session() {
    run(2);
    company_scr& company = *main_scene::s_company_scr;
    visit(*scene->button_1, company);
    special_upgrades_scr& special = *company_scr::s_special_upgrades_scr;
    visit(*company.button_special, special, special.zone_object_nomer600x300);
    close(special);
    visit(*company.click_new_build, *company_scr::s_new_build);
    close(*company_scr::s_new_build);
    visit(*company.button_more_exp, *company_scr::s_more_exp);
    close(*company_scr::s_more_exp);
    visit(*company.button_office, *company_scr::s_upgrade_office);
    close(*company_scr::s_upgrade_office);
    close(company);

    building_scr& buildings = *main_scene::s_building_scr;
    visit(*scene->button_4, buildings, buildings.zone_object_nomer599x300);
    close(buildings);

    visit(*scene->button_3, staff(), builders().zone);
    visit(*staff().office_tab, office());
    visit(office().item("staff_btn"), staff_list(), staff_list().zone);
    visit(*staff_list().button_hire, hiring());
    close(hiring());
    drag_from(
        *static_cast<office_workers_zone_item*>(staff_list().zone->array_of_items[3])->button65x65,
        0, 0);
    ASSERT_TRUE(member().visible);
    run(3);
    visit(member().item("change_btn"), change());
    close(change());
    close(member());
    close(staff_list());
    visit(office().item("tech_btn"), tech(), tech().zone);
    drag_from(*static_cast<tech_zone_item*>(tech().zone->array_of_items[2])->button, 0, 0);
    ASSERT_TRUE(details().visible);
    run(3);
    close(details());
    close(tech());
    tap(*staff().builders_tab);
    close(staff());

    Lab_scr& lab = *main_scene::s_Lab_scr;
    visit(*scene->button_5, lab, Lab_scr::s_level_lab_scr->zone);
    visit(lab.item("object_nomer155x40__6"), *Lab_scr::s_spec_lab_scr);
    tap(lab.item("object_nomer155x40"));
    close(lab);

    visit(*scene->button_6, *main_scene::s_city_scr, main_scene::s_city_scr->zone);
    close(*main_scene::s_city_scr);

    selected_other_house& chooser = *main_scene::s_selected_other_house;
    visit(*scene->chose_builds, chooser, chooser.zone_object_nomer600x300);
    close(chooser);
  }
};

TEST_F(Picture_reads, ASessionReadsEachPictureSizeOnce) {
  BV_USE_ARTWORK("bg");
  settle();
  r = pf::Renderer::offscreen(Main::wid, Main::hei);
  ASSERT_NE(r, nullptr);

  session();
  if (HasFatalFailure()) return;
  int files = 0;
  for (const auto& [name, reads] : only_png_files::size_reads()) {
    EXPECT_LE(reads, 1) << name << ".png opened " << reads << " times for its size";
    files += reads > 0;
  }
  EXPECT_GT(files, 100) << "pictures whose size the session read";

  // Played again: every size is known.
  const auto known = only_png_files::size_reads();
  session();
  EXPECT_EQ(only_png_files::size_reads(), known);
}

}  // namespace
