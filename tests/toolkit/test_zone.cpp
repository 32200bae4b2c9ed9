// Drag lists: content length, lanes, the 10-pixel threshold, clamping, and
// buttons in rows, through the real touch routing.
#include <gtest/gtest.h>

#include "Uni_core/Other/zone_table.h"
#include "Uni_core/Uni_zone.h"
#include "toolkit_env.h"

namespace {

int row_taps = 0, row_opens = 0;

// A row with a buy button over its upper part and a button that spends
// nothing (it opens something) below it.
struct Tap_row : Uni_screen {
  explicit Tap_row(int32_t n) : Uni_screen(n) {}
  void layout() override {
    add(Widget{.name = "buy", .x = 5, .y = 5, .w = 100, .h = 100, .fill = 0x88AA22,
               .tap = [] { ++row_taps; }, .cancels_after_drag = true});
    add(Widget{.name = "open", .x = 5, .y = 110, .w = 100, .h = 30, .fill = 0x2288AA,
               .tap = [] { ++row_opens; }});
  }
};

struct Owner : Uni_screen {
  using Uni_screen::add;
  using Uni_screen::place;
};

class Zone_test : public Toolkit_env {
 protected:
  double count = 0;
  Owner* owner = nullptr;
  void SetUp() override {
    Toolkit_env::SetUp();
    row_taps = row_opens = 0;
    owner = put<Owner>();
  }
  Uni_zone* list(const zones::Placed& z) {
    return owner->place(std::make_unique<Uni_zone>(z.setup, Uni_zone::rows_of<Tap_row>(),
                                                   [this] { return count; }),
                        z.x, z.y);
  }
};

TEST_F(Zone_test, ContentLengthFollowsTheCountInLanes) {
  const struct {
    const zones::Placed* z;
    double count;
    int length;
  } cases[] = {
      {&zones::office_workers_hire_zone, 3, 480},
      {&zones::spec_lab_scr_zone, 0, 0},
      {&zones::building_scr_zone, 2, 440},
      {&zones::building_scr_zone, 3, 660},
      {&zones::city_scr_zone, 7, 465},
      {&zones::city_scr_zone, 11, 620},
      {&zones::workers_builders_zone, 3, 270},
      {&zones::workers_builders_zone, 1, 135},
      {&zones::special_upgrades_scr_zone, 12, 960},
      {&zones::building_scr_zone, -4, 0},
  };
  for (const auto& c : cases) {
    count = c.count;
    Uni_zone* z = list(*c.z);
    EXPECT_EQ(z->content_length, c.length) << c.z->setup.width << " count " << c.count;
    EXPECT_EQ(static_cast<int>(z->array_of_items.size()), c.z->setup.rows);
  }
}

TEST_F(Zone_test, RowsLieInLanesAlongTheAxis) {
  count = 11;
  Uni_zone* city = list(zones::city_scr_zone);
  // Type 9 and 10 are the fourth column, in the first and second lane.
  EXPECT_FLOAT_EQ(city->array_of_items[9]->x, 465);
  EXPECT_FLOAT_EQ(city->array_of_items[9]->y, 0);
  EXPECT_FLOAT_EQ(city->array_of_items[10]->x, 465);
  EXPECT_FLOAT_EQ(city->array_of_items[10]->y, 50);
  EXPECT_FLOAT_EQ(city->x, q::r(owner->left + 115));
  ASSERT_TRUE(city->clip.has_value());
  EXPECT_FLOAT_EQ(city->clip->w, 380);

  count = 3;
  Uni_zone* builders = list(zones::workers_builders_zone);
  EXPECT_FLOAT_EQ(builders->array_of_items[1]->x, 300);
  EXPECT_FLOAT_EQ(builders->array_of_items[2]->y, 135);
  EXPECT_FLOAT_EQ(builders->array_of_items[2]->x, 0);
}

TEST_F(Zone_test, FingerMustMoveMoreThanTenPixelsThenTheListFollowsAtOnce) {
  count = 3;  // content 660 against 599
  Uni_zone* z = list(zones::building_scr_zone);
  const double y = 157 + 50;
  drag(150, y, 140, y);  // 10 pixels: nothing moves, the tap buys
  EXPECT_EQ(z->pos, 0);
  EXPECT_EQ(row_taps, 1);
  EXPECT_EQ(z->mouse_mode, 0);

  drag(150, y, 139, y, 1);  // 11 pixels in one step: the full distance at once
  EXPECT_EQ(z->pos, -11);
  EXPECT_FLOAT_EQ(z->array_of_items[1]->x, -11 + 220);
  EXPECT_EQ(row_taps, 1);  // a drag never buys
}

TEST_F(Zone_test, AfterADragOnlyButtonsThatSpendKeepTheirTapBack) {
  count = 3;  // content 660 against 599: the list scrolls
  Uni_zone* z = list(zones::building_scr_zone);
  const double buy_y = 157 + 50, open_y = 157 + 125;
  drag(400, open_y, 200, open_y);  // begins on row 1's open button, ends off it
  EXPECT_EQ(z->pos, -61);
  EXPECT_EQ(row_opens, 1) << "a button that spends nothing acts on the touch's end";
  drag(300, buy_y, 500, buy_y);  // begins on row 1's buy button
  EXPECT_EQ(z->pos, 0);
  EXPECT_EQ(row_taps, 0) << "a scroll never buys";
  // Plain taps act on both, and the drag of the last touch does not linger.
  tap(150, buy_y);
  tap(150, open_y);
  EXPECT_EQ(row_taps, 1);
  EXPECT_EQ(row_opens, 2);

  // Whether the list can scroll or not, a drag from a buy button never buys,
  // across the axis as well as along it; a touch within the threshold buys once.
  for (double c : {3.0, 2.0}) {
    SCOPED_TRACE(c);
    count = c;
    row_taps = row_opens = 0;
    drag(150, buy_y, 180, buy_y);
    drag(150, buy_y, 150, buy_y - 60);
    drag(150, buy_y, 150, open_y);
    EXPECT_EQ(row_taps, 0);
    drag(150, buy_y, 160, buy_y + 10);
    EXPECT_EQ(row_taps, 1);
    drag(150, open_y, 150, buy_y);
    EXPECT_EQ(row_opens, 1);
  }
}

TEST_F(Zone_test, DragStopsAtEitherEnd) {
  count = 3;
  Uni_zone* z = list(zones::building_scr_zone);
  drag(500, 250, 100, 250);
  EXPECT_EQ(z->pos, -61);
  drag(150, 250, 700, 250);
  EXPECT_EQ(z->pos, 0);
  count = 2;  // no longer longer than the viewport: the offset stays
  drag(500, 250, 100, 250);
  EXPECT_EQ(z->pos, 0);
}

TEST_F(Zone_test, VerticalListScrollsAlongY) {
  count = 3;  // 270 against 240
  Uni_zone* z = list(zones::workers_builders_zone);
  drag(200, 350, 200, 250);
  EXPECT_EQ(z->pos, -30);
  EXPECT_FLOAT_EQ(z->array_of_items[2]->y, -30 + 135);
}

TEST_F(Zone_test, InAListThatCannotScrollADragStillBuysNothing) {
  count = 3;
  Uni_zone* z = list(zones::office_workers_hire_zone);  // content equals the viewport
  drag(200, 220, 230, 220);
  drag(200, 220, 200, 190);
  EXPECT_EQ(z->pos, 0);
  EXPECT_EQ(row_taps, 0);
  drag(200, 220, 210, 210);
  EXPECT_EQ(row_taps, 1);
}

TEST_F(Zone_test, EmptyListsBackgroundSwallowsTouches) {
  int beneath = 0;
  owner->add(Widget{.name = "beneath", .x = 150, .y = 250, .w = 200, .h = 100, .fill = 0xFFFFFF,
                    .tap = [&] { ++beneath; }});
  count = 0;
  Uni_zone* z = list(zones::spec_lab_scr_zone);
  EXPECT_EQ(z->content_length, 0);
  ASSERT_NE(z->g_fon, nullptr);
  EXPECT_FLOAT_EQ(z->g_fon->alpha, 0.01f);
  EXPECT_TRUE(stage.hit_test(dev_x(200), dev_y(300)) == z->g_fon);
  drag(200, 300, 200, 250);
  EXPECT_EQ(z->pos, 0);
  EXPECT_EQ(beneath, 0);
}

TEST_F(Zone_test, OnAFullHdScreenTheContentStaysUnderTheFinger) {
  set_screen(1920, 1080);
  owner = put<Owner>();
  count = 11;
  Uni_zone* z = list(zones::building_scr_zone);
  drag(650, 250, 150, 250);  // scrolled on, away from both ends
  const int before = z->pos;
  const float shown_before = z->array_of_items[0]->x;
  const float x0 = dev_x(300), y = dev_y(250);
  stage.touch(pf::TouchPhase::Begin, x0, y);
  stage.touch(pf::TouchPhase::Move, x0 + 100, y);
  stage.touch(pf::TouchPhase::End, x0 + 100, y);
  // 44.4 design pixels, give or take the two cuts toward zero (the anchor's
  // and the offset's): the content stays within two design pixels of the finger.
  const int moved = z->pos - before;
  EXPECT_GE(moved, 44);
  EXPECT_LE(moved, 46);
  const float shown = z->array_of_items[0]->x - shown_before;
  EXPECT_NEAR(shown, 100, 5);
}

TEST_F(Zone_test, RedrawRecomputesTheLengthAndMovesNothing) {
  count = 11;
  Uni_zone* z = list(zones::building_scr_zone);
  drag(650, 250, 100, 250);
  const int p = z->pos;
  ASSERT_LT(p, 0);
  count = 1;
  owner->redraw_line();  // the owner's walk refreshes the rows, then the list
  EXPECT_EQ(z->content_length, 220);
  EXPECT_EQ(z->pos, p);  // kept until the next drag
}

}  // namespace
