// Touch routing of the display list: hit testing from the top, capture by the
// object the touch began on, bubbling to its ancestors, and what lets touches
// through.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/display_list.h"

using namespace pf;

namespace {

struct Log {
  std::vector<std::string> seen;
  void listen(DisplayObject& o) {
    o.on_touch = [this, &o](DisplayObject& target, const TouchEvent& e) {
      const char* ph = e.phase == TouchPhase::Begin  ? "begin"
                       : e.phase == TouchPhase::Move ? "move"
                       : e.phase == TouchPhase::End  ? "end"
                                                     : "cancel";
      seen.push_back(o.name + "<" + target.name + ":" + ph + "@" + std::to_string(int(e.stage_x)) +
                     "," + std::to_string(int(e.stage_y)));
    };
  }
};

Box* box(Container& parent, const char* name, float x, float y, float w, float h) {
  Box* b = parent.add<Box>();
  b->name = name;
  b->x = x;
  b->y = y;
  b->width = w;
  b->height = h;
  return b;
}

}  // namespace

TEST(Touch, AllEventsGoToTheStartingObjectThenItsAncestors) {
  Stage stage;
  stage.name = "stage";
  Container* panel = stage.add<Container>();
  panel->name = "panel";
  panel->x = 100;
  panel->y = 50;
  Box* button = box(*panel, "button", 10, 10, 20, 20);
  box(stage, "other", 0, 0, 90, 300);  // beside the panel
  Log log;
  log.listen(stage);
  log.listen(*panel);
  log.listen(*button);

  stage.touch(TouchPhase::Begin, 115, 65);
  stage.touch(TouchPhase::Move, 10, 10);  // over "other": still the button's touch
  stage.touch(TouchPhase::End, 10, 10);
  const std::vector<std::string> want = {
      "button<button:begin@115,65", "panel<button:begin@115,65", "stage<button:begin@115,65",
      "button<button:move@10,10",   "panel<button:move@10,10",   "stage<button:move@10,10",
      "button<button:end@10,10",    "panel<button:end@10,10",    "stage<button:end@10,10"};
  EXPECT_EQ(log.seen, want);

  // After the end, moves go nowhere until a new touch begins.
  log.seen.clear();
  stage.touch(TouchPhase::Move, 115, 65);
  stage.touch(TouchPhase::End, 115, 65);
  EXPECT_TRUE(log.seen.empty());
}

TEST(Touch, TopmostTakesItAndHiddenOrUntouchableLetItThrough) {
  Stage stage;
  Box* under = box(stage, "under", 0, 0, 100, 100);
  Container* layer = stage.add<Container>();
  layer->name = "layer";
  Box* middle = box(*layer, "middle", 0, 0, 100, 100);
  Box* top = box(*layer, "top", 0, 0, 100, 100);
  TextField* label = layer->add<TextField>();  // text takes no touches
  label->name = "label";
  label->width = label->height = 100;
  Log log;
  for (DisplayObject* o : {static_cast<DisplayObject*>(under), static_cast<DisplayObject*>(middle),
                           static_cast<DisplayObject*>(top)})
    log.listen(*o);

  struct Case {
    const char* what;
    std::function<void()> set;
    const char* expect;
  } cases[] = {
      {"topmost box", [] {}, "top"},
      {"top hidden", [&] { top->visible = false; }, "middle"},
      {"top untouchable", [&] { top->visible = true; top->touchable = false; }, "middle"},
      {"transparent still takes it", [&] { top->touchable = true; top->alpha = 0; }, "top"},
      {"hidden container", [&] { layer->visible = false; }, "under"},
      {"untouchable container", [&] { layer->visible = true; layer->touchable = false; }, "under"},
  };
  for (auto& c : cases) {
    c.set();
    log.seen.clear();
    stage.touch(TouchPhase::Begin, 50, 50);
    stage.touch(TouchPhase::End, 50, 50);
    ASSERT_FALSE(log.seen.empty()) << c.what;
    EXPECT_EQ(log.seen.front().substr(0, log.seen.front().find('<')), c.expect) << c.what;
  }

  // Nothing under the point: no one hears it.
  log.seen.clear();
  stage.touch(TouchPhase::Begin, 500, 500);
  stage.touch(TouchPhase::End, 500, 500);
  EXPECT_TRUE(log.seen.empty());
}

TEST(Touch, ClipLimitsTouchesToItsRectangle) {
  Stage stage;
  Box* back = box(stage, "back", 0, 0, 400, 400);
  Container* list = stage.add<Container>();
  list->x = 100;
  list->clip = Rect{0, 0, 50, 50};
  Box* row = box(*list, "row", 0, 0, 200, 200);  // mostly outside the clip
  Log log;
  log.listen(*back);
  log.listen(*row);
  struct {
    float x, y;
    const char* expect;
  } cases[] = {{120, 20, "row"}, {149, 49, "row"}, {150, 20, "back"}, {120, 60, "back"}, {99, 20, "back"}};
  for (auto& c : cases) {
    log.seen.clear();
    stage.touch(TouchPhase::Begin, c.x, c.y);
    stage.touch(TouchPhase::End, c.x, c.y);
    ASSERT_FALSE(log.seen.empty());
    EXPECT_EQ(log.seen.front().substr(0, log.seen.front().find('<')), c.expect) << c.x << "," << c.y;
  }
}

TEST(Touch, HandlersMayChangeTheTreeAndStoppedListsIgnoreTouches) {
  DisplayList dl;
  Stage& stage = dl.stage();
  Container* win = stage.add<Container>();
  win->name = "win";
  Box* close = box(*win, "close", 0, 0, 10, 10);
  int ended = 0;
  close->on_touch = [&](DisplayObject&, const TouchEvent& e) {
    if (e.phase == TouchPhase::End) {
      win->visible = false;  // closing the window inside its own handler
      box(stage, "added", 0, 0, 1, 1);
      ++ended;
    }
  };
  dl.start([] { return std::make_unique<Container>(); });
  dl.touch(TouchPhase::Begin, 5, 5);
  dl.touch(TouchPhase::End, 5, 5);
  EXPECT_EQ(ended, 1);

  win->visible = true;
  Log log;
  log.listen(*win);
  dl.touch(TouchPhase::Begin, 5, 5);
  dl.touch(TouchPhase::Move, 7, 6);
  dl.stop();  // the window lost focus mid-touch: that touch is cancelled
  dl.touch(TouchPhase::End, 5, 5);
  dl.restart();
  dl.touch(TouchPhase::End, 5, 5);
  EXPECT_EQ(ended, 1);
  const std::vector<std::string> want = {"win<close:begin@5,5", "win<close:move@7,6",
                                         "win<close:cancel@7,6"};
  EXPECT_EQ(log.seen, want);
}

// A touch whose object is hidden under the finger, or that never got its End
// before the next one began, ends in one Cancel: no drag, no tap after it.
TEST(Touch, ATouchThatLosesItsObjectIsCancelledOnce) {
  Stage stage;
  Container* win = stage.add<Container>();
  win->name = "win";
  box(*win, "button", 0, 0, 20, 20);
  Box* other = box(stage, "other", 30, 0, 20, 20);
  Log log;
  log.listen(*win);
  log.listen(*other);

  stage.touch(TouchPhase::Begin, 5, 5);
  win->visible = false;  // say a message box took the screen
  stage.touch(TouchPhase::Move, 6, 6);
  stage.touch(TouchPhase::Move, 8, 8);
  stage.touch(TouchPhase::End, 8, 8);
  EXPECT_EQ(log.seen, (std::vector<std::string>{"win<button:begin@5,5", "win<button:cancel@5,5"}));

  win->visible = true;
  log.seen.clear();
  stage.touch(TouchPhase::Begin, 5, 5);
  stage.touch(TouchPhase::Begin, 35, 5);  // the first touch's End was lost
  stage.touch(TouchPhase::End, 35, 5);
  stage.cancel_touch();                   // nothing running: nothing to cancel
  EXPECT_EQ(log.seen, (std::vector<std::string>{"win<button:begin@5,5", "win<button:cancel@5,5",
                                                "other<other:begin@35,5",
                                                "other<other:end@35,5"}));
}

// A window of another size than the stage shows it scaled to fit and
// centred: a touch at a window pixel reaches what is drawn under it, one
// that begins on the bars beside the picture reaches nothing (not even a
// layer reaching past the stage's edges, as a dimming layer does), and a
// drag that began on the picture goes on over the bars.
TEST(Touch, AWindowOfAnotherSizeMapsTouchesThroughItsFit) {
  DisplayList dl;
  dl.set_viewport(160, 120);
  dl.start([] { return std::make_unique<Container>(); });
  Stage& stage = dl.stage();
  stage.name = "stage";
  box(stage, "beyond", -500, -500, 1160, 1120);
  box(stage, "button", 40, 30, 20, 20);
  Log log;
  log.listen(stage);

  const struct Case {
    int w, h;
    IRect shown;
    float bar_x, bar_y;  // a window pixel on a bar
  } cases[] = {
      {400, 150, {100, 0, 300, 150}, 99, 60},  // wider: bars left and right
      {400, 150, {100, 0, 300, 150}, 300, 60},
      {80, 200, {0, 70, 80, 130}, 30, 69},      // taller: bars above and below
      {80, 200, {0, 70, 80, 130}, 30, 130},
      {321, 241, {0, 0, 321, 241}, -1, -1},     // larger, no bars to speak of
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    dl.show_in(c.w, c.h);
    ASSERT_EQ(dl.shown(), c.shown);
    const double k = double(c.shown.x1 - c.shown.x0) / 160;
    // The window pixel whose middle shows the stage's (45, 35).
    const float wx = float(std::floor(c.shown.x0 + 45.5 * k)),
                wy = float(std::floor(c.shown.y0 + 35.5 * k));
    log.seen.clear();
    dl.touch_window(TouchPhase::Begin, wx, wy);
    dl.touch_window(TouchPhase::End, wx, wy);
    ASSERT_EQ(log.seen.size(), 2u);
    EXPECT_EQ(log.seen[0].rfind("stage<button:begin@", 0), 0u) << log.seen[0];
    EXPECT_EQ(log.seen[1].rfind("stage<button:end@", 0), 0u) << log.seen[1];

    if (c.bar_x < 0) continue;
    log.seen.clear();
    dl.touch_window(TouchPhase::Begin, c.bar_x, c.bar_y);
    dl.touch_window(TouchPhase::Move, wx, wy);
    dl.touch_window(TouchPhase::End, wx, wy);
    EXPECT_TRUE(log.seen.empty()) << log.seen.front();
    // Begun on the button, the touch follows the finger onto the bar; a new
    // touch on the bar ends one still running.
    dl.touch_window(TouchPhase::Begin, wx, wy);
    dl.touch_window(TouchPhase::Move, c.bar_x, c.bar_y);
    dl.touch_window(TouchPhase::Begin, c.bar_x, c.bar_y);
    dl.touch_window(TouchPhase::End, c.bar_x, c.bar_y);
    ASSERT_EQ(log.seen.size(), 3u);
    EXPECT_EQ(log.seen[1].rfind("stage<button:move@", 0), 0u) << log.seen[1];
    EXPECT_EQ(log.seen[2].rfind("stage<button:cancel@", 0), 0u) << log.seen[2];
  }
  // A minimised window has no size: the last fit stands. Back at the stage's
  // own size a window pixel is a stage pixel.
  dl.show_in(0, 0);
  EXPECT_EQ(dl.shown(), (IRect{0, 0, 321, 241}));
  dl.show_in(160, 120);
  EXPECT_EQ(dl.shown(), (IRect{0, 0, 160, 120}));
  log.seen.clear();
  dl.touch_window(TouchPhase::Begin, 59, 49);
  dl.touch_window(TouchPhase::End, 60, 50);
  dl.touch_window(TouchPhase::Begin, 60, 50);
  dl.touch_window(TouchPhase::End, 60, 50);
  const std::vector<std::string> want = {"stage<button:begin@59,49", "stage<button:end@60,50",
                                         "stage<beyond:begin@60,50", "stage<beyond:end@60,50"};
  EXPECT_EQ(log.seen, want);
}
