// Tweens stepped by hand: linear moves, delays, takeover by a newer tween of
// the same property, cancelling, and a clock that jumps back.
#include <gtest/gtest.h>

#include <vector>

#include "platform/display.h"
#include "platform/display_list.h"
#include "platform/tween.h"

using namespace pf;

namespace {

struct Tweens : ::testing::Test {
  Tweener tw;
  Box box;
  void SetUp() override { tw.advance(1000); }  // time starts at some clock reading
};

}  // namespace

TEST_F(Tweens, MoveLinearlyAndLandExactly) {
  box.x = 10;
  box.alpha = 1;
  bool done = false;
  tw.to(box, TweenProp::X, 110, 1000, 0, [&] { done = true; });
  tw.to(box, TweenProp::Alpha, 0, 500);
  tw.advance(1250);
  EXPECT_FLOAT_EQ(box.x, 35);
  EXPECT_FLOAT_EQ(box.alpha, 0.5f);
  tw.advance(1600);
  EXPECT_FLOAT_EQ(box.alpha, 0);
  EXPECT_FALSE(done);
  tw.advance(2000.5);
  EXPECT_FLOAT_EQ(box.x, 110);
  EXPECT_TRUE(done);
  EXPECT_EQ(tw.count(), 0u);
}

TEST_F(Tweens, DelayWaitsThenStartsFromTheValueAtThatMoment) {
  box.y = 0;
  box.width = 10;
  tw.to(box, TweenProp::Y, 100, 1000, 1000);
  tw.advance(1500);
  EXPECT_FLOAT_EQ(box.y, 0);
  box.y = 50;  // changed while the tween waits
  tw.advance(2500);
  EXPECT_FLOAT_EQ(box.y, 75);
  tw.advance(3000);
  EXPECT_FLOAT_EQ(box.y, 100);
  // Zero and nonsense durations land at once.
  tw.to(box, TweenProp::Width, 40, 0);
  tw.to(box, TweenProp::X, 7, -5);
  tw.advance(3000);
  EXPECT_FLOAT_EQ(box.width, 40);
  EXPECT_FLOAT_EQ(box.x, 7);
}

TEST_F(Tweens, NewerTweenOfTheSamePropertyTakesOverFromThePresentValue) {
  box.x = 0;
  box.y = 0;
  int old_done = 0;
  tw.to(box, TweenProp::X, 100, 1000, 0, [&] { ++old_done; });
  tw.to(box, TweenProp::Y, 100, 1000);
  tw.advance(1500);  // x at 50
  tw.to(box, TweenProp::X, 0, 1000);
  tw.advance(1750);  // the newer one began at 1500 from 50
  EXPECT_FLOAT_EQ(box.x, 37.5f);
  EXPECT_FLOAT_EQ(box.y, 75);  // another property is left alone
  tw.advance(3000);
  EXPECT_FLOAT_EQ(box.x, 0);
  EXPECT_EQ(old_done, 0);  // the older one was ended, not finished

  // A newer tween that waits lets the older run until it begins.
  box.x = 0;
  tw.to(box, TweenProp::X, 100, 1000);
  tw.to(box, TweenProp::X, -100, 1000, 500);
  tw.advance(3250);
  EXPECT_FLOAT_EQ(box.x, 25);
  tw.advance(3500);  // the newer begins here from 50
  tw.advance(4000);
  EXPECT_FLOAT_EQ(box.x, -25);
  EXPECT_EQ(tw.count(), 1u);

  // A setter-driven tween under the same key takes over too.
  double kept = 0;
  tw.to(&box, TweenProp::X, [&] { return double(box.x); }, [&](double v) { kept = v; }, 10, 100);
  tw.advance(4100);
  EXPECT_DOUBLE_EQ(kept, 10);
  EXPECT_EQ(tw.count(), 0u);
}

TEST_F(Tweens, CancelStopsEveryTweenOfTheObjectWhereItIs) {
  Box other;
  box.x = 0;
  box.alpha = 1;
  other.x = 0;
  bool done = false;
  tw.to(box, TweenProp::X, 100, 1000, 0, [&] { done = true; });
  tw.to(box, TweenProp::Alpha, 0, 1000, 2000);  // still waiting
  tw.to(other, TweenProp::X, 100, 1000);
  tw.advance(1500);
  tw.cancel(&box);
  EXPECT_FALSE(tw.active(&box));
  EXPECT_TRUE(tw.active(&other, TweenProp::X));
  tw.advance(5000);
  EXPECT_FLOAT_EQ(box.x, 50);
  EXPECT_FLOAT_EQ(box.alpha, 1);
  EXPECT_FALSE(done);
  EXPECT_FLOAT_EQ(other.x, 100);
}

TEST_F(Tweens, CallbacksMayStartAndCancelTweens) {
  box.x = 0;
  box.alpha = 1;
  // The floating-label pattern: a rise, then a fade that starts when it ends.
  tw.to(box, TweenProp::Y, -100, 1000, 0, [&] { tw.to(box, TweenProp::Alpha, 0, 500); });
  tw.to(box, TweenProp::X, 100, 2000, 0, [&] { tw.cancel(&box); });
  tw.advance(2000);
  EXPECT_FLOAT_EQ(box.y, -100);
  EXPECT_FLOAT_EQ(box.alpha, 1);
  tw.advance(2250);
  EXPECT_FLOAT_EQ(box.alpha, 0.5f);
  tw.advance(3000);  // x lands, its callback cancels what is left
  EXPECT_FLOAT_EQ(box.x, 100);
  EXPECT_EQ(tw.count(), 0u);
}

TEST_F(Tweens, ClockGoingBackOrPausingDoesNotJumpOrFreeze) {
  box.x = 0;
  tw.to(box, TweenProp::X, 100, 1000);
  tw.advance(1500);
  tw.advance(-5000);  // the clock was set back: no time passes, nothing freezes
  EXPECT_FLOAT_EQ(box.x, 50);
  tw.advance(-4750);
  EXPECT_FLOAT_EQ(box.x, 75);
  tw.rebase();  // after a pause: the gap counts for nothing
  tw.advance(100000);
  EXPECT_FLOAT_EQ(box.x, 75);
  tw.advance(100250);
  EXPECT_FLOAT_EQ(box.x, 100);
}

TEST(TweensGlobal, DisplayListMovesThemOnlyWhileRunning) {
  tweens().clear();
  DisplayList dl;
  Box* b = dl.stage().add<Box>();
  dl.start([] { return std::make_unique<Container>(); });
  dl.advance(0);
  tweens().to(*b, TweenProp::X, 100, 1000);
  dl.advance(500);
  EXPECT_FLOAT_EQ(b->x, 50);
  dl.stop();
  dl.advance(700);
  EXPECT_FLOAT_EQ(b->x, 50);
  dl.restart();
  dl.advance(60000);  // the paused time is not played back
  EXPECT_FLOAT_EQ(b->x, 50);
  dl.advance(60250);
  EXPECT_FLOAT_EQ(b->x, 75);
  // An object that goes away takes its tweens with it.
  {
    Box gone;
    tweens().to(gone, TweenProp::Alpha, 0, 1000);
  }
  EXPECT_EQ(tweens().count(), 1u);
  tweens().clear();
}
