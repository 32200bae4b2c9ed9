// The window base and contract: the redraw walk, the show sequence, closing,
// dimming layers, panels and the wide layout, all through the real touch routing.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit_env.h"

namespace {

std::vector<std::string> trail;

// A window or row that notes each refresh, and can fail halfway through one.
struct Probe : Uni_screen {
  std::string tag;
  bool fail = false;
  int refreshed_while_visible = 0;
  std::vector<Widget> table;

  Probe(std::string t, Screen_setup s = {}) : Uni_screen(std::move(s)), tag(std::move(t)) {}
  Probe(int32_t n, std::string t) : Uni_screen(n), tag(std::move(t)) {}

  void layout() override {
    for (auto& w : table) add(w);
  }
  void generate_redraw_f() override {
    trail.push_back(tag);
    if (fail) throw std::runtime_error("refresh failed");
    if (visible) ++refreshed_while_visible;
  }
  template <class W, class... A>
  W* child(bool shown, A&&... a) {
    return add_window<W>(shown, std::forward<A>(a)...);
  }
  using Uni_screen::add;
  using Uni_screen::hides;
};

// A list-like container of rows, as a drag list holds them.
struct Rows : Uni_sprite {
  std::vector<Probe*> rows;
  void InitScreen() override {
    for (int i = 0; i < 3; ++i)
      rows.push_back(addChild(std::make_unique<Probe>(i, "row" + std::to_string(i))));
  }
};

void full_redraw(Uni_screen& root) {
  root.redraw_f();
  root.redraw_line();
}

class Screen_test : public Toolkit_env {
 protected:
  void SetUp() override {
    Toolkit_env::SetUp();
    trail.clear();
  }
};

TEST_F(Screen_test, WalkRefreshesChildrenBeforeTheirOwnerAndOnlyRefreshesHiddenWindows) {
  auto* root = put<Probe>("root");
  auto* open = root->child<Probe>(true, "open");
  auto* inner = open->child<Probe>(true, "inner");
  auto* hidden = root->child<Probe>(false, "hidden");
  auto* under_hidden = hidden->child<Probe>(true, "under_hidden");
  const int under_hidden_before = under_hidden->refreshed_while_visible;
  const int inner_before = inner->refreshed_while_visible;
  trail.clear();

  full_redraw(*root);
  EXPECT_EQ(trail, (std::vector<std::string>{"root", "inner", "open", "hidden"}));
  EXPECT_EQ(hidden->refreshed_while_visible, 0);
  EXPECT_EQ(under_hidden->refreshed_while_visible, under_hidden_before);
  EXPECT_EQ(inner->refreshed_while_visible, inner_before + 1);
}

TEST_F(Screen_test, AnErrorInOneRowLeavesTheOtherRowsAndTheWindowRefreshed) {
  auto* root = put<Probe>("root");
  auto* win = root->child<Probe>(true, "win");
  Rows* rows = win->addChild(std::make_unique<Rows>());
  rows->rows[1]->fail = true;
  const int errors_before = Uni_sprite::walk_errors;
  trail.clear();

  full_redraw(*root);
  EXPECT_EQ(trail, (std::vector<std::string>{"root", "row0", "row1", "row2", "win"}));
  EXPECT_EQ(Uni_sprite::walk_errors, errors_before + 1);

  // A row that hid itself stays registered and is refreshed on every walk.
  rows->rows[2]->visible = false;
  trail.clear();
  full_redraw(*root);
  EXPECT_EQ(trail, (std::vector<std::string>{"root", "row0", "row1", "row2", "win"}));
}

TEST_F(Screen_test, LayoutRunsOnceWhenFirstOnStage) {
  pf::Container loose;  // not on any stage
  auto* w = Uni_sprite::put_on(loose, std::make_unique<Probe>("w"));
  EXPECT_FALSE(w->laid_out());
  auto* root = put<Probe>("root");
  EXPECT_TRUE(root->laid_out());
  auto* child = root->child<Probe>(false, "child");
  EXPECT_TRUE(child->laid_out());
  EXPECT_EQ(root->position_in_dictionary, 1);
  EXPECT_EQ(root->objects.at(0), child);
}

TEST_F(Screen_test, ShowSequenceHidesSiblingsOnlyWhenAskedAndRefreshesTheWindowFirst) {
  auto* owner = put<Probe>("owner");
  auto* a = owner->child<Probe>(true, "a");
  auto* b = owner->child<Probe>(false, "b");
  b->child<Probe>(true, "b_kid");
  owner->hides({a, b});
  trail.clear();

  owner->show_child(*b);  // p 0: a stays
  EXPECT_TRUE(a->visible);
  EXPECT_TRUE(b->visible);
  EXPECT_EQ(trail, (std::vector<std::string>{"b", "b_kid"}));

  b->visible = false;
  owner->show_child(*b, 1);
  EXPECT_FALSE(a->visible);
  EXPECT_TRUE(b->visible);

  b->show_nomer(7);
  EXPECT_EQ(b->nomer, 7);
}

TEST_F(Screen_test, ClosingHidesAndRedrawsEverythingAndChildrenKeepTheirState) {
  auto* owner = put<Probe>("owner");
  auto* tabs = owner->child<Probe>(false, "tabs");
  auto* tab1 = tabs->child<Probe>(true, "tab1");
  auto* tab2 = tabs->child<Probe>(false, "tab2");
  tabs->hides({tab1, tab2});
  tabs->show();
  tabs->show_child(*tab2, 1);  // the second tab chosen
  ASSERT_FALSE(tab1->visible);

  const int before = full_redraws;
  tabs->f_close_it();
  EXPECT_FALSE(tabs->visible);
  EXPECT_EQ(full_redraws, before + 1);

  tabs->show();  // reopened: the chosen tab is still chosen
  EXPECT_TRUE(tab2->visible);
  EXPECT_FALSE(tab1->visible);
}

// A window over a root whose button at (10, 10) counts taps.
class Layer_test : public Screen_test {
 protected:
  Probe* root = nullptr;
  int beneath = 0;
  void SetUp() override {
    Screen_test::SetUp();
    root = put<Probe>("root");
  }
  Probe* window(Screen_setup s) {
    root->add(Widget{.name = "beneath", .x = 0, .y = 0, .w = 60, .h = 60, .fill = 0xFFFFFF,
                     .tap = [this] { ++beneath; }});
    auto* w = root->child<Probe>(false, "w", std::move(s));
    w->show();
    return w;
  }
};

TEST_F(Layer_test, ClosingDimmingLayerClosesOnATapBesideThePanel) {
  auto* w = window({.dimming = Dimming::closes, .panel = {.w = 400, .h = 300}});
  ASSERT_NE(w->dark_fon, nullptr);
  tap(400, 240);  // on the panel: it swallows the tap
  EXPECT_TRUE(w->visible);
  tap(20, 20);  // on the layer, above the root's button
  EXPECT_FALSE(w->visible);
  EXPECT_EQ(beneath, 0);
  EXPECT_EQ(full_redraws, 1);
}

TEST_F(Layer_test, SwallowingDimmingLayerKeepsTheWindowAndBlocksWhatIsBeneath) {
  auto* w = window({.dimming = Dimming::swallows, .panel = {.w = 400, .h = 300}});
  tap(20, 20);
  EXPECT_TRUE(w->visible);
  EXPECT_EQ(beneath, 0);
  w->visible = false;
  tap(20, 20);  // with the window hidden the button works
  EXPECT_EQ(beneath, 1);
}

TEST_F(Layer_test, APlainPanelLetsTapsFallToTheDimmingLayer) {
  // As the hiring help: a tap anywhere on its panel closes it.
  auto* help = window({.dimming = Dimming::closes, .panel = {.w = 400, .h = 300, .swallows = false}});
  tap(400, 240);
  EXPECT_FALSE(help->visible);
  // As a rating prompt: the tap on its panel reaches a layer that only swallows.
  auto* prompt = root->child<Probe>(false, "prompt",
      Screen_setup{.dimming = Dimming::swallows, .panel = {.w = 400, .h = 300, .swallows = false}});
  prompt->show();
  tap(400, 240);
  EXPECT_TRUE(prompt->visible);
}

TEST_F(Layer_test, CrossClosesTheWindowAndSitsByThePanelsTopRightCorner) {
  auto* w = window({.dimming = Dimming::swallows, .panel = {.w = 632, .h = 422}, .cross = true});
  ASSERT_NE(w->cross, nullptr);
  const int cx = w->cross->x(), cy = w->cross->y();
  EXPECT_GT(cx + 45, 84 + 632 - 20);
  EXPECT_LT(cy, 29 + 30);
  tap(cx + 22, cy + 22);
  EXPECT_FALSE(w->visible);
}

TEST_F(Layer_test, DimmingLayerIsADarkBoxOverTheWholeCanvas) {
  auto* w = window({.dimming = Dimming::closes, .dim_alpha = 198});
  ASSERT_NE(w->dark_fon, nullptr);
  EXPECT_EQ(w->dark_fon->box->width, q::r(800));
  EXPECT_EQ(w->dark_fon->box->height, q::r(480));
  EXPECT_FLOAT_EQ(w->dark_fon->box->alpha, 198.0f / 255.0f);
  EXPECT_EQ(&w->item("object_nomer800x480"), w->dark_fon);
}

struct Wide_case {
  int w, h;
  bool wide;
};

class Wide_test : public Screen_test, public ::testing::WithParamInterface<Wide_case> {};

TEST_P(Wide_test, MenuWindowsShiftAndDropTheirDimmingLayerOnlyInTheWideLayout) {
  const auto c = GetParam();
  set_screen(c.w, c.h);
  const double left = Main::x800 * Main::scale;
  ASSERT_EQ(Uni_screen::wide(), c.wide);

  auto* root = put<Probe>("root");
  int menu_taps = 0;
  // The main screen's menu column sits at the canvas's left edge in the wide layout.
  const double menu_x = c.wide ? -left : 0;
  root->add(Widget{.name = "menu", .x = conv::to_int(menu_x), .y = 200, .w = 48, .h = 48,
                   .fill = 0x336699, .tap = [&] { ++menu_taps; }});
  auto* menu_win = root->child<Probe>(false, "company",
      Screen_setup{.wide_shift = true, .dimming = Dimming::menu, .panel = {.w = 632, .h = 422}});
  Probe* child = menu_win->child<Probe>(false, "more_exp",
      Screen_setup{.dimming = Dimming::swallows, .panel = {.w = 400, .h = 300}});

  EXPECT_DOUBLE_EQ(menu_win->left, c.wide ? left + 50 : left);
  EXPECT_DOUBLE_EQ(child->left, left);
  EXPECT_EQ(menu_win->panel->x(), conv::to_int(menu_win->left + 84));
  EXPECT_EQ(menu_win->item("dark_fon").x(), conv::to_int(menu_win->left));

  menu_win->show();
  EXPECT_EQ(menu_win->dark_fon->visible(), !c.wide);
  tap(menu_x + 24, 224);
  EXPECT_EQ(menu_taps, c.wide ? 1 : 0);

  // The child keeps its dimming layer over the whole canvas.
  menu_win->show_child(*child);
  EXPECT_TRUE(child->dark_fon->visible());
}

INSTANTIATE_TEST_SUITE_P(Screens, Wide_test,
                         ::testing::Values(Wide_case{800, 480, true},     // left exactly 0
                                           Wide_case{1920, 1080, true},   // left 26.67
                                           Wide_case{1280, 720, true},
                                           Wide_case{1024, 768, false},   // left -80
                                           Wide_case{1280, 1024, false}));

}  // namespace
