// The main scene's frame hook: the economy tick's timing, the advert bonus
// counter and the reopening of the offline-gains window.
#include "Game/Bonus_real.h"
#include "Game/Company/company_scr.h"
#include "Game/idle_scr.h"
#include "Game/info_scr.h"
#include "Game/selected_other_house.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "Logic/Lidle.h"
#include "Logic/Llab.h"
#include "Logic/Lworkers.h"
#include "game_env.h"

namespace {

class Frame_hook : public Game_env {
 protected:
  void SetUp() override {
    Game_env::SetUp();
    Lworkers::buy_new_worker();  // one builder: one point a second on type 0
  }
  double points() const { return Lbuilding::building_array[0].now_build_point; }
};

TEST_F(Frame_hook, TheFirstFrameOnlyTakesTheTime) {
  EXPECT_EQ(main_scene::timer_this_1, 0);
  full_redraws = 0;
  frame();
  EXPECT_EQ(main_scene::timer_this_1, Main::now_date_time);
  EXPECT_EQ(points(), 0);
  EXPECT_EQ(full_redraws, 0);
  EXPECT_EQ(Llab::tick2, 0);
}

TEST_F(Frame_hook, TicksOnlyAfterMoreThanASecondAndPassesTheWholeTime) {
  frame();
  const double t0 = Main::now_date_time;
  Lcity::attraction_percent = 0.5;  // so the city's one step shows
  frame(1000);
  EXPECT_EQ(points(), 0) << "exactly 1000 ms is no tick";
  EXPECT_EQ(main_scene::timer_this_1, t0);
  EXPECT_DOUBLE_EQ(Lcity::count_of_people, 10);

  full_redraws = 0;
  frame(1);  // 1001 ms since the last tick
  EXPECT_EQ(points(), 1);
  EXPECT_EQ(main_scene::timer_this_1, t0 + 1001);
  EXPECT_DOUBLE_EQ(Lcity::count_of_people, 10 * 1.01);
  EXPECT_EQ(Llab::tick2, 1);
  EXPECT_EQ(full_redraws, 1);

  // 2600 ms later: one tick, the builders count 3 s, the city one step, the
  // lab's every-second count one call.
  frame(2600);
  EXPECT_EQ(points(), 4);
  EXPECT_DOUBLE_EQ(Lcity::count_of_people, 10 * 1.01 * 1.01);
  EXPECT_EQ(Llab::tick2, 0) << "the second tick is the lab's paying one";
  EXPECT_EQ(main_scene::timer_this_1, t0 + 1001 + 2600);

  // The next period is measured from that frame.
  frame(900);
  EXPECT_EQ(points(), 4);
  frame(100);
  EXPECT_EQ(points(), 4);
  frame(1);
  EXPECT_EQ(points(), 5);
}

TEST_F(Frame_hook, AClockThatGoesBackwardsRestartsTheTimer) {
  frame();
  frame(-5000);
  EXPECT_EQ(main_scene::timer_this_1, Main::now_date_time);
  frame(1001);
  EXPECT_EQ(points(), 1) << "a tick a second after the new time, not after the old one";
}

TEST_F(Frame_hook, APauseIsPaidOnceByTheOfflinePassAndTheTickCountsOneSecond) {
  frame();
  frame(1001);
  ASSERT_EQ(points(), 1);
  frame(600000);  // ten minutes in the background
  // The pass paid 600 s of work (37 houses, 9 points over); the tick one second more.
  EXPECT_EQ(Lbuilding::building_array[0].count_in_city, 37);
  EXPECT_EQ(points(), 1 + 600 + 1 - 37 * 16);
  EXPECT_EQ(Lidle::show_idle_scr, 1);
  EXPECT_TRUE(main_scene::s_idle_scr->visible);
}

TEST_F(Frame_hook, TheAdvertCounterAsksOnlyPastThreeThousandFramesAndRestartsWhenReady) {
  frames(3000, 0);
  EXPECT_EQ(ads.asked, 0);
  EXPECT_EQ(scene->time_ads, 3000);
  frame(0);  // the 3001st: asked, no video
  EXPECT_EQ(ads.asked, 1);
  EXPECT_EQ(main_scene::can_show_ads, 0);
  frames(5, 0);
  EXPECT_EQ(ads.asked, 6) << "asked on every frame until a video is ready";
  ads.ready = true;
  frame(0);
  EXPECT_EQ(main_scene::can_show_ads, 1);
  EXPECT_EQ(scene->time_ads, 0);
  const int asked = ads.asked;
  frames(10, 0);
  EXPECT_EQ(ads.asked, asked) << "not asked again until the counter passes 3000 once more";
}

TEST_F(Frame_hook, TheAdvertButtonNeedsLevelFourAndAReadyVideo) {
  main_scene::can_show_ads = 1;
  Lcompany::level_company = 3;
  full_redraw();
  EXPECT_FALSE(scene->bonus_btn->visible());
  Lcompany::level_company = 4;
  full_redraw();
  EXPECT_TRUE(scene->bonus_btn->visible());

  // Watched to the end: the gift window opens and the button goes.
  ads.ready = true;
  tap(*scene->bonus_btn);
  ASSERT_EQ(ads.shows, 1);
  ads.reward("coins", 1);
  EXPECT_TRUE(main_scene::s_Bonus_real->visible);
  EXPECT_EQ(main_scene::can_show_ads, 0);
  EXPECT_EQ(scene_recorder().event_count("ads_main_scr"), 1);
  full_redraw();
  EXPECT_FALSE(scene->bonus_btn->visible());
}

TEST_F(Frame_hook, ANotWatchedVideoKeepsTheButtonAndTheRewardLeavesTheCounterRunning) {
  Lcompany::level_company = 4;
  ads.ready = true;
  frames(3001, 0);  // the flag is set and the counter starts again
  ASSERT_EQ(main_scene::can_show_ads, 1);
  frames(1000, 0);
  full_redraw();
  ASSERT_TRUE(scene->bonus_btn->visible());

  // Declined, failed, or no video ready: a box, and the button stays.
  info_scr& box = *main_scene::s_info_scr;
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    box.visible = false;
    ads.ready = way < 2;
    tap(*scene->bonus_btn);
    if (way == 0) ads.declined();
    if (way == 1) ads.unavailable();
    EXPECT_TRUE(box.visible);
    EXPECT_EQ(main_scene::can_show_ads, 1);
    EXPECT_FALSE(main_scene::s_Bonus_real->visible);
    full_redraw();
    EXPECT_TRUE(scene->bonus_btn->visible());
  }
  EXPECT_EQ(ads.shows, 2);
  box.visible = false;

  // Watched: the flag drops, the counter runs on from where it was.
  ads.ready = true;
  tap(*scene->bonus_btn);
  ads.reward("", 0);
  EXPECT_EQ(main_scene::can_show_ads, 0);
  EXPECT_EQ(scene->time_ads, 1000);
  frames(2000, 0);
  EXPECT_EQ(main_scene::can_show_ads, 0);
  frame(0);  // 2001 frames after the reward: the button is back
  EXPECT_EQ(main_scene::can_show_ads, 1);
  EXPECT_EQ(scene->time_ads, 0);
}

TEST_F(Frame_hook, AWaitingOfflineResultReopensItsWindowOnEveryFrameItIsHidden) {
  frame();
  EXPECT_FALSE(main_scene::s_idle_scr->visible) << "a fresh game gains nothing away";

  scene->f_chose_builds_click();
  Lidle::show_idle_scr = 1;
  frame();
  EXPECT_TRUE(main_scene::s_idle_scr->visible);
  EXPECT_FALSE(main_scene::s_selected_other_house->visible) << "the main windows are hidden";

  // Anything that hides it while the flag is set is undone on the next frame.
  scene->s_Bonus_real_show(1);
  EXPECT_FALSE(main_scene::s_idle_scr->visible);
  frame();
  EXPECT_TRUE(main_scene::s_idle_scr->visible);
  EXPECT_FALSE(main_scene::s_Bonus_real->visible);

  // Its way out clears the flag, and it stays closed.
  tap(*main_scene::s_idle_scr->cross);
  EXPECT_EQ(Lidle::show_idle_scr, 0);
  EXPECT_FALSE(main_scene::s_idle_scr->visible);
  frames(3);
  EXPECT_FALSE(main_scene::s_idle_scr->visible);
}

TEST_F(Frame_hook, TheFirstFramePaysTheTimeSinceTheSaveAndOpensTheWindowForMoney) {
  Lidle::time = Main::now_date_time - 60000;  // saved a minute ago
  Lbuilding::building_array[0].now_build_point = 15;
  frame();
  EXPECT_EQ(Lidle::show_idle_scr, 1);
  EXPECT_GT(Lidle::new_calculate_money, 0);
  EXPECT_TRUE(main_scene::s_idle_scr->visible);
  EXPECT_EQ(points(), std::fmod(15 + 60, 16)) << "the tick's first frame paid nothing more";
}

}  // namespace
