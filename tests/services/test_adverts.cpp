// Rewarded adverts: Main's side with a recording client, and the desktop
// stand-in's card driven through the real touch routing.
#include <gtest/gtest.h>

#include "Translater.h"
#include "platform/renderer.h"
#include "platform/texture.h"
#include "fakes.h"

namespace {

class Adverts : public Services_test {
 protected:
  int rewards = 0;
  Main::Reward_fn reward() {
    // Counts calls and ignores the reward's name and amount. It captures this, so it must not be
    // called after the test ends.
    return [this](const std::string&, int) { ++rewards; };
  }
  // Returns the boxes shown so far; call it again after each step to see later ones.
  std::vector<Scene_call> boxes() { return scene_recorder().of("info_scr"); }
};

TEST_F(Adverts, NoVideoReadyShowsTheBoxAndCallsNoReward) {
  EXPECT_EQ(Main::can_we_show_ads_now(), 0);
  Main::show_adver(reward());
  EXPECT_EQ(ads.shows, 0);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].a, "Ad Not Available");
  EXPECT_EQ(boxes()[0].b, Translater::tr("Реклама недоступна. Что-то пошло не так. Проверьте доступ к "
                                         "интернету и попробуйте еще раз. "));
  // Without this check the comparison above would also pass if both texts were empty.
  EXPECT_FALSE(boxes()[0].b.empty());
  EXPECT_EQ(rewards, 0);

  Main::ads = nullptr;  // no advertising client at all
  EXPECT_EQ(Main::can_we_show_ads_now(), 0);
  Main::show_adver(reward());
  // The recorder keeps adding up, so two boxes mean the missing client led to one more.
  EXPECT_EQ(boxes().size(), 2u);
  EXPECT_EQ(rewards, 0);
}

TEST_F(Adverts, AReadyVideoIsShownUnderHelperAndItsRewardRunsOnlyWhenWatched) {
  ads.ready = true;
  EXPECT_EQ(Main::can_we_show_ads_now(), 1);
  Main::show_adver(reward());
  EXPECT_EQ(ads.shows, 1);
  EXPECT_EQ(ads.shown_placement, "HELPER");
  for (const auto& p : ads.asked) EXPECT_EQ(p, "HELPER");
  EXPECT_EQ(rewards, 0);
  // Plays the end of a watched video; showing it had given no reward yet.
  ads.reward("coins", 5);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(Adverts, DeclinedAndUnavailableShowTheirErrorBoxes) {
  ads.ready = true;
  Main::show_adver(reward());
  ads.declined();
  // Each outcome gets a show of its own, since a video ends in just one way.
  Main::show_adver(reward());
  ads.unavailable();
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[0].a, "Error");
  EXPECT_EQ(boxes()[0].b, "It seems that you didn't watch the video until the end. Please try again");
  EXPECT_EQ(boxes()[1].a, "Error");
  EXPECT_EQ(boxes()[1].b, "An error occurred while loading the advertisement. Try again");
  EXPECT_EQ(rewards, 0);
}

// --- the desktop stand-in ---

struct Ad_screen {
  pf::Stage stage;
  int game_touches = 0;
  pf::Container* layer = nullptr;
  // Milliseconds, moved by hand in the tests, so no test waits for real time.
  double now = 1.7e12;
  Ad_screen() {
    auto* game = stage.add<pf::Box>();
    game->width = 1280;
    game->height = 720;
    // Counts touch events, not taps, so zero means that neither the begin nor the end of a tap
    // came through.
    game->on_touch = [this](pf::DisplayObject&, const pf::TouchEvent&) { ++game_touches; };
    // Added after the game, so it lies above it and is offered touches first.
    layer = stage.add<pf::Container>();
    layer->width = 1280;
    layer->height = 720;
  }
  std::function<double()> clock() {
    // Reads now through this: declare the screen before the adverts that use its clock, so that it
    // is destroyed after them.
    return [this] { return now; };
  }
};

struct Outcomes {
  int reward = 0, declined = 0, unavailable = 0;
  void show(pf::DesktopAds& ads, const std::string& placement = "HELPER") {
    ads.show([this](const std::string&, int) { ++reward; }, [this] { ++declined; },
             [this] { ++unavailable; }, placement);
  }
  // Sums all outcomes over every show made with this object, so a check of the total also catches
  // a callback that ran twice or beside another.
  int total() const { return reward + declined + unavailable; }
};

pf::DesktopAdsOptions quick() {
  // The three spans differ, so a test can tell which one has run out.
  pf::DesktopAdsOptions o;
  o.warmup_ms = 1000;
  o.cooldown_ms = 2000;
  o.countdown_ms = 3000;
  return o;
}

TEST(DesktopAds, ReadyAfterTheWarmUpAndAgainAfterTheCooldown) {
  Ad_screen s;
  pf::DesktopAds ads(*s.layer, s.clock(), quick());
  EXPECT_FALSE(ads.is_ready("HELPER"));
  // One millisecond short of the 1000 ms warm-up, which counts from construction; the next step
  // lands exactly on the limit, and that is enough.
  s.now += 999;
  EXPECT_FALSE(ads.is_ready("HELPER"));
  s.now += 1;
  EXPECT_TRUE(ads.is_ready("HELPER"));
  EXPECT_FALSE(ads.is_ready("OTHER"));

  Outcomes o;
  o.show(ads);
  EXPECT_FALSE(ads.is_ready("HELPER"));  // not while one is showing
  s.now += 3000;
  // The countdown's end is acted on in update, so moving the clock alone gives no reward.
  ads.update();
  EXPECT_EQ(o.reward, 1);
  EXPECT_FALSE(ads.is_ready("HELPER"));
  s.now += 2000;
  EXPECT_TRUE(ads.is_ready("HELPER"));
}

TEST(DesktopAds, SwitchedOffOrWithoutAClockItIsNeverReady) {
  Ad_screen s;
  pf::DesktopAdsOptions off = quick();
  off.enabled = false;
  pf::DesktopAds none(*s.layer, s.clock(), off);
  // Arithmetic with NaN gives NaN, so no elapsed time can be worked out from this clock, however
  // often update runs.
  pf::DesktopAds no_clock(*s.layer, [] { return std::nan(""); }, quick());
  for (int i = 0; i < 100; ++i) {
    s.now += 1000;
    none.update();
    no_clock.update();
  }
  EXPECT_FALSE(none.is_ready("HELPER"));
  EXPECT_FALSE(no_clock.is_ready("HELPER"));
  Outcomes o;
  o.show(none);
  // The refusal waits for update instead of being called from inside show.
  EXPECT_EQ(o.total(), 0);  // reported on the next frame
  none.update();
  EXPECT_EQ(o.unavailable, 1);
  EXPECT_EQ(o.total(), 1);
  EXPECT_EQ(none.card(), nullptr);  // nothing was drawn
}

TEST(DesktopAds, TheCardCoversTheScreenCountsDownAndRewardsOnce) {
  Ad_screen s;
  pf::DesktopAds ads(*s.layer, s.clock(), quick());
  s.now += 1000;
  Outcomes o;
  o.show(ads);
  ASSERT_TRUE(ads.showing());
  ASSERT_NE(ads.card(), nullptr);
  EXPECT_TRUE(ads.card()->visible_on_stage());
  const auto& shade = *ads.card()->children().front();
  EXPECT_EQ(shade.width, 1280);
  EXPECT_EQ(shade.height, 720);

  // Taps anywhere but the close button reach nothing of the game.
  tap(s.stage, 10, 10);
  tap(s.stage, 640, 360);
  EXPECT_EQ(s.game_touches, 0);
  EXPECT_TRUE(ads.showing());

  auto countdown_text = [&] {
    std::string all;
    // Looks at the card's direct children only. The bar after each text keeps two neighbouring
    // fields from joining into a false match.
    for (const auto& c : ads.card()->children())
      if (auto* t = dynamic_cast<const pf::TextField*>(c.get())) all += t->text + "|";
    return all;
  };
  ads.update();
  EXPECT_NE(countdown_text().find("Reward in 3 s"), std::string::npos) << countdown_text();
  s.now += 1500;
  ads.update();
  // 1500 ms of the 3000 are left, and the seconds shown are rounded up: 1.5 becomes 2.
  EXPECT_NE(countdown_text().find("Reward in 2 s"), std::string::npos) << countdown_text();
  EXPECT_EQ(o.total(), 0);
  s.now += 1500;
  ads.update();
  EXPECT_EQ(o.reward, 1);
  EXPECT_FALSE(ads.card()->visible);
  for (int i = 0; i < 10; ++i) ads.update();
  EXPECT_EQ(o.total(), 1);
}

TEST(DesktopAds, ClosingEarlyDeclinesAndAClockSetBackDoesNotStallIt) {
  Ad_screen s;
  pf::DesktopAds ads(*s.layer, s.clock(), quick());
  s.now += 1000;
  Outcomes o;
  o.show(ads);
  // One millisecond before the reward is due, so closing still counts as declining.
  s.now += 2999;
  ads.update();
  tap_centre(s.stage, *ads.close_button());
  EXPECT_EQ(o.declined, 1);
  EXPECT_EQ(o.reward, 0);
  EXPECT_FALSE(ads.showing());
  EXPECT_EQ(s.game_touches, 0);

  // The clock jumps back an hour while the next video plays: it still ends.
  s.now += 2000;
  o.show(ads);
  ASSERT_TRUE(ads.showing());
  s.now -= 3600000;
  // This update runs while the clock is back, before time moves on. Measured from the old start,
  // the elapsed time after the next step would be 3000 - 3600000 ms, and the video would need
  // another hour.
  ads.update();
  s.now += 3000;
  ads.update();
  EXPECT_EQ(o.reward, 1);
  EXPECT_EQ(o.total(), 2);
}

TEST(DesktopAds, ARewardMayAskForTheNextVideoAtOnce) {
  Ad_screen s;
  pf::DesktopAdsOptions opt = quick();
  // With a cooldown, the video asked for from inside the reward would not be ready yet.
  opt.cooldown_ms = 0;
  pf::DesktopAds ads(*s.layer, s.clock(), opt);
  s.now += 1000;
  int rewards = 0, unavailable = 0;
  // A std::function because the lambda calls itself by name; only the first reward asks again, so
  // the chain stops at two videos.
  std::function<void()> again = [&] {
    ads.show([&](const std::string&, int) {
      if (++rewards == 1) again();
    }, [] {}, [&] { ++unavailable; }, "HELPER");
  };
  again();
  s.now += 3000;
  ads.update();
  EXPECT_EQ(rewards, 1);
  // The first video's ending must not close the one its own reward has just opened.
  EXPECT_TRUE(ads.showing());
  s.now += 3000;
  ads.update();
  EXPECT_EQ(rewards, 2);
  EXPECT_EQ(unavailable, 0);
}

}  // namespace

namespace {

// The card is drawn over the game: rendered in software, the game's colour
// shows nowhere.
TEST(DesktopAds, TheRenderedCardHidesTheGame) {
  auto r = pf::Renderer::offscreen(640, 360);
  ASSERT_NE(r, nullptr);
  Ad_screen s;
  s.layer->width = 640;
  s.layer->height = 360;
  pf::Box* game = dynamic_cast<pf::Box*>(s.stage.children().front().get());
  game->fill = {0, 255, 0, 255};
  auto greens = [&] {
    r->draw_stage(s.stage, true);
    const pf::Bitmap shot = r->read_pixels();
    // A failed read gives -1, which passes neither the check for 0 nor the one for more than 1000.
    if (shot.empty()) return -1;
    int n = 0;
    // Every seventh pixel both ways: 92 columns by 52 rows, 4784 samples of a 640 by 360 picture.
    for (int y = 0; y < shot.height(); y += 7)
      for (int x = 0; x < shot.width(); x += 7) {
        const uint32_t px = shot.pixel(x, y);
        const uint32_t cr = (px >> 16) & 0xFF, cg = (px >> 8) & 0xFF, cb = px & 0xFF;
        n += cg > 200 && cr < 50 && cb < 50;
      }
    return n;
  };
  pf::DesktopAds ads(*s.layer, s.clock(), quick());
  EXPECT_GT(greens(), 1000);
  s.now += 1000;
  Outcomes o;
  o.show(ads);
  EXPECT_EQ(greens(), 0);
  s.now += 3000;
  ads.update();
  // Green is back once the card is hidden, so the zero before came from the card and not from a
  // game that was no longer drawn.
  EXPECT_GT(greens(), 1000);
}

}  // namespace
