// The stars note: its shortcut to the move, whatever the level, and its ways out.
#include "Game/City/city_scr.h"
#include "test_company_env.h"

namespace {

class Company_stars_note_test : public Company_env {
 protected:
  more_stars& note() { return *company_scr::s_more_stars; }
};

TEST_F(Company_stars_note_test, MoveButtonSwapsCompanyForCityBelowTheCityLevel) {
  Lcompany::level_company = 3;
  company().show();
  note().show(&company());
  tap(*note().button_top);
  EXPECT_FALSE(note().visible);
  EXPECT_FALSE(company().visible);
  EXPECT_TRUE(main_scene::s_city_scr->visible);
  ASSERT_NE(city_scr::s_change_city_scr, nullptr);
  EXPECT_TRUE(city_scr::s_change_city_scr->visible);
  // The move window is what a tap in the middle of the screen reaches.
  bool on_move = false;
  for (pf::DisplayObject* o = hit(400, 240); o; o = o->parent())
    on_move = on_move || o == city_scr::s_change_city_scr;
  EXPECT_TRUE(on_move);
}

TEST_F(Company_stars_note_test, CloseCrossAndDimmingLayerOnlyCloseTheNote) {
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    company().show();
    note().show(&company());
    if (way == 0) tap(note().item("close"));
    if (way == 1) tap(*note().cross);
    if (way == 2) tap(20, 20);
    EXPECT_FALSE(note().visible);
    EXPECT_TRUE(company().visible);
    EXPECT_FALSE(main_scene::s_city_scr->visible);
  }
}

}  // namespace
