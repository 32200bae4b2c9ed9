// Progress bars (both fill styles, texts, timing) and floating-label pools.
#include <gtest/gtest.h>

#include <cmath>

#include "Logic/Random.h"
#include "Uni_core/Other/polz_classes.h"
#include "Uni_core/Uni_float_labels.h"
#include "toolkit_env.h"

namespace {

// Re-exports place so that the fixtures can add bars to the owner directly.
struct Owner : Uni_screen {
  using Uni_screen::place;
};

class Timed_test : public Toolkit_env {
 protected:
  // Absolute clock in milliseconds, the same value that is passed to the tweens. SetUp sets the
  // tweens to it before the owner exists, so movements that bars begin when they are placed start
  // from this time and not from an older one.
  double now = 1e6;
  Owner* owner = nullptr;
  void SetUp() override {
    Toolkit_env::SetUp();
    pf::tweens().advance(now);
    owner = put<Owner>();
  }
  // Moves the clock on by a relative amount but hands the tweens the absolute time. Tests must
  // advance time through here, or now and the tweens drift apart.
  void step(double ms) {
    now += ms;
    pf::tweens().advance(now);
  }
  // Builds a bar at the position its own class declares. The unique_ptr goes to place, so the
  // returned pointer is for looking only and must not be deleted.
  template <class Bar>
  Bar* bar() {
    return owner->place(std::make_unique<Bar>(), Bar::X, Bar::Y);
  }
};

// ---- progress bars ----

TEST_F(Timed_test, MaskBarOpensItsClipToTheValueInOneSecond) {
  set_screen(1920, 1080);
  // SetUp placed its owner before the screen size changed, so a fresh one is put on stage to be
  // laid out at the new scale.
  owner = put<Owner>();
  auto* b = bar<polz_main_scr_polz2>();
  ASSERT_NE(b->rect, nullptr);
  EXPECT_DOUBLE_EQ(b->fill_now(), 434);  // q.r(193): starts full and closes
  EXPECT_EQ(b->polz_text->text->text, "текст");

  b->new_values(50, 100);
  // Halfway through the second the clip must lie strictly between the old 434 and the target 217,
  // which is 434 * 50 / 100.
  step(500);
  EXPECT_GT(b->fill_now(), 217);
  EXPECT_LT(b->fill_now(), 434);
  step(500);
  EXPECT_DOUBLE_EQ(b->fill_now(), 217);
  EXPECT_EQ(b->polz_text->text->text, "50 / 100");

  b->new_values(100, 100);
  step(1000);
  EXPECT_DOUBLE_EQ(b->fill_now(), 434);
  // The fill keeps its own size; the clip alone decides what shows.
  EXPECT_EQ(b->polz_item->g->width, Assets::get_textur("polzunok_main")->width());
  EXPECT_FLOAT_EQ(b->polz_back->g->width, 434);
  EXPECT_FLOAT_EQ(b->x, q::r(b->parent() ? owner->left + 317 : 0));
}

TEST_F(Timed_test, SlidingBarMovesItsPictureInWholeDesignPixels) {
  auto* b = bar<attraction_polz_1_polz>();
  ASSERT_TRUE(b->clip.has_value());
  EXPECT_FLOAT_EQ(b->polz_item->g->width, 245);  // stretched to the bar
  EXPECT_DOUBLE_EQ(b->fill_now(), 0);            // starts full
  // Emptying takes a 0.1 s wait and then up to a second of movement, so 1200 ms is enough for it
  // to settle.
  step(1200);
  EXPECT_DOUBLE_EQ(b->fill_now(), -245);         // emptied by itself

  // The offset is (cur - 1) * 245 rounded to the nearest whole pixel, halves upward: 0.5 gives
  // -122.5 and so -122, while 0.25 gives -183.75 and so -184. Plain truncation would fail the last
  // case. The order mixes rising and falling moves.
  const struct {
    double cur;
    int x;
    const char* text;
  } cases[] = {{0.5, -122, "50%"}, {1, 0, "100%"}, {0, -245, "0%"}, {0.25, -184, "25%"}};
  for (const auto& c : cases) {
    // The third argument switches the text from "value / maximum" to a percentage.
    b->new_values(c.cur, 1, 1);
    // 150 ms is past the 0.1 s wait of a falling bar, so falling moves are also caught on their
    // way here.
    step(150);
    EXPECT_EQ(b->fill_now(), std::trunc(b->fill_now()));  // whole design pixels on the way
    step(1000);
    EXPECT_DOUBLE_EQ(b->fill_now(), c.x) << c.cur;
    EXPECT_EQ(b->polz_text->text->text, c.text);
  }
}

TEST_F(Timed_test, SlidingBarWaitsATenthOfASecondBeforeEmptying) {
  auto* b = bar<this_polz_polz>();
  step(1200);
  b->new_values(100, 100);  // rising: at once
  // Half the length of the falling wait: a rising bar that waited as well would still stand at
  // -150.
  step(50);
  EXPECT_GT(b->fill_now(), -150);
  step(1000);
  b->new_values(0, 100);  // falling: waits 0.1 s
  // The two steps straddle the wait. At 90 ms the bar must still be full, and at 150 ms it must
  // have begun to slide.
  step(90);
  EXPECT_DOUBLE_EQ(b->fill_now(), 0);
  step(60);
  EXPECT_LT(b->fill_now(), 0);
  step(1000);
  EXPECT_DOUBLE_EQ(b->fill_now(), -150);
}

TEST_F(Timed_test, BarTexts) {
  auto* b = bar<polz_hause_builder_zone_item_polz>();
  b->new_values(1234, 5000);
  // The text changes as soon as the values are set, with no time step, and each number is
  // shortened on its own: 1234 becomes 1.23K and 5000 becomes 5K.
  EXPECT_EQ(b->polz_text->text->text, "1.23K / 5K");
  b->new_values(0.4, 1, 1);
  EXPECT_EQ(b->polz_text->text->text, "40%");
  b->new_values(7, 0);  // a maximum of 0: the text says so, the fill goes full
  EXPECT_EQ(b->polz_text->text->text, "7 / 0");
  step(1200);
  EXPECT_DOUBLE_EQ(b->fill_now(), 0);

  auto* m = bar<exp_polz_mine_scr_polz2>();
  m->new_values(7, 0);
  step(1000);
  EXPECT_DOUBLE_EQ(m->fill_now(), 0);
  EXPECT_FLOAT_EQ(m->polz_text->text->y, q::r(6));
}

TEST_F(Timed_test, ANewerMoveTakesOverFromWhereTheOlderGot) {
  auto* b = bar<polz_company_polz2>();  // 410 wide at scale 1
  // The bar closes by itself during its first second; letting that finish gives the next move a
  // known start of 0.
  step(1000);
  ASSERT_DOUBLE_EQ(b->fill_now(), 0);
  b->new_values(100, 100);
  step(300);
  const double mid = b->fill_now();
  // The movement is linear, so 300 ms of a rise to 410 gives 410 * 0.3 = 123.
  EXPECT_NEAR(mid, 123, 2);
  b->new_values(50, 100);
  // One millisecond after the new target the fill must still be near 123. A move that restarted
  // from 0 or from 410 would show up as a jump here.
  step(1);
  EXPECT_NEAR(b->fill_now(), mid, 2);
  // The new move gets its own full second, counted from the second call, and ends at 410 / 2 =
  // 205.
  step(999);
  EXPECT_DOUBLE_EQ(b->fill_now(), 205);
}

TEST_F(Timed_test, BuilderAndDetailsBarsShowTheirNumberInsideTheBar) {
  Uni_polz* bars[] = {bar<polz_this2_polz>(), bar<this_polz_more_info_polz>()};
  for (Uni_polz* b : bars) {
    b->new_values(30, 100);
    EXPECT_EQ(b->polz_text->text->text, "30 / 100");
    ASSERT_TRUE(b->clip.has_value());
    EXPECT_GT(b->polz_text->text->y, 0);
    // Both sides are device pixels: the text's top plus 16 scaled design pixels must not pass the
    // clip's lower edge.
    EXPECT_LE(b->polz_text->text->y + q::r(16), b->clip->h);
  }
}

TEST_F(Timed_test, AttractivenessBarsShowTheirPercentageInsideTheBar) {
  Uni_polz* bars[] = {bar<attraction_polz_1_polz>(), bar<attraction_polz_2_polz>(),
                      bar<attraction_polz_3_polz>(), bar<attraction_polz_4_polz>(),
                      bar<attraction_polz_5_polz>(), bar<attraction_polz_6_polz>()};
  for (Uni_polz* b : bars) {
    b->new_values(0.4, 1, 1);
    EXPECT_EQ(b->polz_text->text->text, "40%");
    ASSERT_TRUE(b->clip.has_value());
    // the 12-point line starts inside the 23-pixel bar and ends within it
    EXPECT_GT(b->polz_text->text->y, 0);
    EXPECT_LE(b->polz_text->text->y + q::r(16), b->clip->h);
  }
}

// ---- floating labels ----

class Label_test : public Timed_test {
 protected:
  Uni_float_labels pool{float_pools::zone_get_money};
  void SetUp() override {
    Timed_test::SetUp();
    // The pool has to be made after the owner is on stage, because its texts and pictures go into
    // the owner's registry and are placed relative to the owner's left.
    pool.make(*owner, owner->left);
  }
  pf::TextField* text(int s) { return pool.array_10_text[s]->text; }
  pf::Image* pic(int s) { return pool.array_10_img[s]->g; }
};

// Each slot registers its text and then its picture, so slot 0 takes indices 0 and 1 and ten slots
// take 20. Code that reads the owner's registry by index depends on this order.
TEST_F(Label_test, PoolStartsHiddenWithTenPairsInTheOwnersRegistry) {
  EXPECT_EQ(owner->position_in_dictionary, 20);
  EXPECT_EQ(owner->objects[0], text(0));
  EXPECT_EQ(owner->objects[1], pic(0));
  for (int s = 0; s < 10; ++s) {
    EXPECT_EQ(text(s)->alpha, 0);
    EXPECT_EQ(pic(s)->alpha, 0);
    EXPECT_FALSE(pic(s)->touchable);
    EXPECT_EQ(pool.array_10_img[s]->text_texture, "res1");
    EXPECT_EQ(text(s)->halign, pf::HAlign::Right);
  }
}

TEST_F(Label_test, MoneyLabelRisesFromItsFixedSpotThenFades) {
  pool.click_zone_function("+4", "coin", 0, 0);
  // One base point serves both parts of the label: the picture sits 32 to its right (655) and the
  // text 150 to its left (473).
  EXPECT_DOUBLE_EQ(pool.po_10.x, owner->left + 623);
  EXPECT_EQ(pic(0)->x, q::r(owner->left + 655));
  EXPECT_EQ(pic(0)->y, q::r(339));
  EXPECT_EQ(text(0)->x, q::r(owner->left + 473));
  EXPECT_EQ(text(0)->text, "+4");
  EXPECT_EQ(pool.array_10_img[0]->text_texture, "coin");
  EXPECT_EQ(text(0)->alpha, 1);
  EXPECT_DOUBLE_EQ(pool.pozy_10, q::r(228));

  step(1000);
  EXPECT_FLOAT_EQ(pic(0)->y, 228);
  EXPECT_FLOAT_EQ(text(0)->y, 228);
  EXPECT_FLOAT_EQ(pic(0)->alpha, 1);  // opaque through the rise
  // The fade lasts 500 ms after the one-second rise, so 250 ms in the label is partly transparent;
  // the bounds are loose on purpose of checking only that.
  step(250);
  EXPECT_GT(pic(0)->alpha, 0.2f);
  EXPECT_LT(pic(0)->alpha, 0.8f);
  step(250);
  EXPECT_FLOAT_EQ(pic(0)->alpha, 0);
  EXPECT_FLOAT_EQ(text(0)->alpha, 0);
  EXPECT_EQ(pool.nomer_of_array_10, 1);
}

TEST_F(Label_test, SlotsAreUsedInTurnAndTheEleventhTakesTheOldestBack) {
  // Ten labels at 50 ms intervals use every slot once and bring the index back to 0. Slot 0 is
  // then 500 ms into its rise.
  for (int i = 0; i < 10; ++i) {
    pool.click_zone_function(std::to_string(i), "coin", 0, 0);
    step(50);
  }
  EXPECT_EQ(pool.nomer_of_array_10, 0);
  EXPECT_LT(pic(0)->y, q::r(339));  // slot 0 is on its way up
  pool.click_zone_function("again", "coin", 0, 0);
  EXPECT_FLOAT_EQ(pic(0)->y, q::r(339));  // back at the start, fully opaque
  EXPECT_FLOAT_EQ(pic(0)->alpha, 1);
  EXPECT_EQ(text(0)->text, "again");
  // Slot 0's first label would have started fading at 1000 ms. This step reaches 1100 ms, so an
  // uncancelled old fade would already lower the alpha, while the new label is only 600 ms into
  // its opaque rise.
  step(600);  // the cut label's old fade (due now) does not come back
  EXPECT_FLOAT_EQ(pic(0)->alpha, 1);
}

TEST_F(Label_test, PictureSizeAndNameRules) {
  pool.click_zone_function("+1", "molot", 0, 0, 30, 30);
  EXPECT_FLOAT_EQ(pic(0)->width, 30);
  EXPECT_FLOAT_EQ(pic(0)->height, 30);
  // Nine more calls pass slots 1 to 9, so the next call lands on slot 0 again, whose picture and
  // size are known.
  for (int i = 0; i < 9; ++i) pool.click_zone_function("x", "", 0, 0);
  pool.click_zone_function("+1", "m", 0, 0);  // one character: the picture stays; 0 x 0 keeps the size
  EXPECT_EQ(pool.array_10_img[0]->text_texture, "molot");
  EXPECT_FLOAT_EQ(pic(0)->width, 30);
  EXPECT_EQ(pool.array_10_img[1]->text_texture, "res1");
}

TEST_F(Timed_test, HammerLabelLandsAnywhereInItsSpreadAndRisesOnFullHd) {
  set_screen(1920, 1080);
  owner = put<Owner>();
  Uni_float_labels hammer{float_pools::object_nomer356x245};
  hammer.make(*owner, owner->left);
  // A fixed seed makes the 200 random positions, and so the spread checks below, repeatable.
  rnd::seed(7);
  double lo = 1e9, hi = -1e9;
  for (int i = 0; i < 200; ++i) {
    hammer.click_zone_function("+1", "molot", 0, 1, 30, 30);
    lo = std::fmin(lo, hammer.po_10.x - owner->left);
    hi = std::fmax(hi, hammer.po_10.x - owner->left);
    // The index already points to the next slot, so the one just used is a step back; adding 9
    // instead of subtracting 1 keeps it from going negative when the index has wrapped to 0.
    const int s = (hammer.nomer_of_array_10 + 9) % 10;
    EXPECT_EQ(hammer.array_10_text[s]->text->x, q::r(hammer.po_10.x - 150));
  }
  EXPECT_GE(lo, 230);
  EXPECT_LT(hi, 511);
  EXPECT_GT(hi - lo, 200);
  // No time has passed since the calls, so the picture is still at its start: 318 * 2.25 = 715.5,
  // rounded to 716.
  EXPECT_EQ(hammer.array_10_img[0]->g->y, 716);  // q.r(318)
  EXPECT_DOUBLE_EQ(hammer.pozy_10, 342);         // q.r(152)
}

}  // namespace

namespace {

// Runs without the toolkit fixture, so neither object has an owner. The bar must not touch its
// text, which is still null, and the pool must not use up a slot.
TEST(Polz_off_stage, ValuesBeforeTheBarIsLaidOutAreIgnored) {
  polz_main_scr_polz2 b;
  b.new_values(5, 10);  // no crash, nothing to move
  EXPECT_EQ(b.polz_text, nullptr);
  Uni_float_labels pool{float_pools::sciense_move};
  pool.click_zone_function("+1", "science_point");  // before the owner made it
  EXPECT_EQ(pool.nomer_of_array_10, 0);
}

}  // namespace
