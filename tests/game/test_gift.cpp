// The advert gift: a watched advert pays 10 premium coins exactly once, when
// the reward arrives; the window only confirms, however it is closed or lost.
#include "general_windows_env.h"

namespace {

class Gift_test : public General_windows_env {
 protected:
  double coins0 = 0;
  // The main screen's advert button tapped and the video watched to the end.
  void watch() {
    ads.ready = true;
    coins0 = main_param::real_money_coin;
    scene->bonus_btn_click();
    ASSERT_EQ(ads.shows, 1);
    ads.reward("", 0);
  }
  Bonus_real& gift() { return *main_scene::s_Bonus_real; }
};

TEST_F(Gift_test, PaysTenOnceWhicheverWayTheWindowCloses) {
  struct Way {
    const char* name;
    double x, y;  // where the closing tap lands
  };
  for (const Way& w : {Way{"Ok", 400, 322}, Way{"dimming layer", 40, 240}, Way{"below", 400, 440}}) {
    SCOPED_TRACE(w.name);
    ads = Game_fake_ads();
    watch();
    ASSERT_TRUE(gift().visible);
    EXPECT_EQ(main_param::real_money_coin, coins0 + 10);
    EXPECT_EQ(saves, 1) << "written at once";
    EXPECT_EQ(text_of(*gift().count_real), "10");
    tap(400, 215);  // the panel swallows
    EXPECT_TRUE(gift().visible);
    tap(w.x, w.y);
    EXPECT_FALSE(gift().visible);
    tap(w.x, w.y);
    EXPECT_EQ(main_param::real_money_coin, coins0 + 10);
    EXPECT_EQ(events("ads_main_scr"), 1);
    EXPECT_EQ(saves, 1);
    scene_recorder().events.clear();
    saves = 0;
  }
}

TEST_F(Gift_test, AGiftHiddenByTheOfflineWindowIsKept) {
  watch();
  ASSERT_TRUE(gift().visible);
  Lidle::new_calculate_money = 100;
  Lidle::show_idle_scr = 1;
  frame();
  EXPECT_TRUE(main_scene::s_idle_scr->visible);
  EXPECT_FALSE(gift().visible);
  EXPECT_EQ(main_param::real_money_coin, coins0 + 10);
}

TEST_F(Gift_test, ADeclinedOrMissingVideoPaysNothing) {
  coins0 = main_param::real_money_coin;
  ads.ready = true;
  scene->bonus_btn_click();
  ads.declined();
  EXPECT_FALSE(gift().visible);
  ads.ready = false;
  scene->bonus_btn_click();
  EXPECT_EQ(ads.shows, 1);
  EXPECT_FALSE(gift().visible);
  EXPECT_EQ(main_param::real_money_coin, coins0);
  EXPECT_EQ(saves, 0);
}

}  // namespace
