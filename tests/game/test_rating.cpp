// The rating chain: started once per install with more than two types open,
// each answer opens its link or not and leads to one gift that pays once.
#include "Logic/Lbuilding.h"
#include "general_windows_env.h"
#include "platform/settings.h"

namespace {

// Starts the chain, answers its prompts by tapping their buttons, and follows it to the gift
// window at its end. main_param::popr is the mark that the chain has been started: start_chain
// sets it to 1 and refuses from then on, so a test that needs a second run puts it back to 0
// first. Events, opened links and saves are recorded by the environment and compared with what
// each path should leave behind.
class Rating_test : public General_windows_env {
 protected:
  // The chain started as the new-building notice starts it.
  void start() {
    open_types(3);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(poproshaika1::start_chain());
  }
};

TEST_F(Rating_test, StartsOnlyWithMoreThanTwoTypesOpenAndOnlyOnce) {
  open_types(2);
  EXPECT_FALSE(poproshaika1::start_chain());
  // A refusal for too few types leaves the mark unset, so the chain can still start later, as it
  // does below with 3.
  EXPECT_EQ(main_param::popr, 0);
  EXPECT_FALSE(main_scene::s_poproshaika1->visible);

  open_types(3);
  EXPECT_TRUE(poproshaika1::start_chain());
  EXPECT_EQ(main_param::popr, 1);
  EXPECT_TRUE(main_scene::s_poproshaika1->visible);

  main_scene::s_poproshaika1->f_close_it();
  open_types(5);
  EXPECT_FALSE(poproshaika1::start_chain());
  EXPECT_FALSE(main_scene::s_poproshaika1->visible);
}

TEST_F(Rating_test, EachPathPaysItsGiftExactlyOnce) {
  struct Path {
    const char* name;
    // The windows are taken from the scene's statics when the table is built, so the scene must
    // already exist by then.
    std::vector<std::pair<Uni_screen*, const char*>> answers;  // window, button
    Uni_screen* gift;
    const char* shown;
    double paid;
    std::vector<std::string> sent;
    std::vector<std::string> links;
  };
  const std::vector<Path> paths = {
      {"rate",
       {{main_scene::s_poproshaika1, "yes"}},
       main_scene::s_poproshaika_rate, "35", 35,
       {"popr_go_to_play_market"},
       {"https://play.google.com/store/apps/details?id=com.brickvale.game"}},
      {"write",
       {{main_scene::s_poproshaika1, "no"}, {main_scene::s_poproshaika2, "yes"}},
       main_scene::s_poproshaika3, "25", 25,
       {"popr_no_like", "popr_mail"},
       {"mailto:feedback@brickvale.example?subject=Brickvale"}},
      {"no mail",
       {{main_scene::s_poproshaika1, "no"}, {main_scene::s_poproshaika2, "no"}},
       main_scene::s_poproshaika4, "25", 25,
       {"popr_no_like", "popr_no_mail"},
       {}},
  };
  for (const Path& p : paths) {
    SCOPED_TRACE(p.name);
    // Without this reset, the second and third paths would be refused by start_chain.
    main_param::popr = 0;
    opened_links.clear();
    scene_recorder().events.clear();
    start();
    for (auto [w, button] : p.answers) {
      ASSERT_TRUE(w->visible);
      tap(40, 240);  // the dimming layer only swallows
      ASSERT_TRUE(w->visible);
      tap(w->item(button));
      EXPECT_FALSE(w->visible);
    }
    ASSERT_TRUE(p.gift->visible);
    EXPECT_EQ(text_of(*p.gift, "count"), p.shown);
    std::vector<std::string> names;
    for (const auto& e : scene_recorder().events) names.push_back(e.name);
    // Compares the whole list in order, so an extra or repeated event fails as well as a missing
    // one.
    EXPECT_EQ(names, p.sent);
    EXPECT_EQ(opened_links, p.links);

    const double coins = main_param::real_money_coin;
    // Zeroed here so that only the saving done by the gift is counted.
    saves = 0;
    tap(40, 240);
    EXPECT_EQ(main_param::real_money_coin, coins) << "only Ok pays";
    tap(p.gift->item("ok"));
    tap(p.gift->item("ok"));  // the window is gone: the second tap finds the main screen
    EXPECT_FALSE(p.gift->visible);
    EXPECT_EQ(main_param::real_money_coin, coins + p.paid);
    EXPECT_EQ(saves, 1) << "premium coins are written at once";
    static_cast<poproshaika_base*>(p.gift)->click_ok();  // nor can a hidden window pay
    EXPECT_EQ(main_param::real_money_coin, coins + p.paid);
  }
}

TEST_F(Rating_test, TheOpenMainWindowStaysBeneathThePrompt) {
  scene->f_object_nomer25x25_click();
  start();
  EXPECT_TRUE(main_scene::s_get_real_coins->visible);
  tap(400, 100);  // over the shop, but the prompt's dimming layer is on top
  EXPECT_TRUE(main_scene::s_get_real_coins->visible);
  EXPECT_TRUE(main_scene::s_poproshaika1->visible);
}

TEST_F(Rating_test, AnswersWithEmptyLinkSettingsOpenNothingAndGoOn) {
  // The settings are shared by the whole process. The copy is put back at the end, so that other
  // tests find the package and mail address again.
  pf::Settings saved = pf::settings();
  pf::settings().package_id.clear();
  pf::settings().feedback_mail.clear();
  start();
  tap(main_scene::s_poproshaika1->item("yes"));
  EXPECT_TRUE(main_scene::s_poproshaika_rate->visible);
  tap(main_scene::s_poproshaika_rate->item("ok"));
  main_param::popr = 0;
  start();
  tap(main_scene::s_poproshaika1->item("no"));
  tap(main_scene::s_poproshaika2->item("yes"));
  EXPECT_TRUE(main_scene::s_poproshaika3->visible);
  // Covers both runs: neither the rating answer nor the mail answer opened a link, yet each
  // reached its gift window.
  EXPECT_TRUE(opened_links.empty());
  pf::settings() = saved;
}

}  // namespace
