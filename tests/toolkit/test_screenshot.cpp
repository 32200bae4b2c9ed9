// Renders the sample window with the software renderer at 800x480 and
// 1920x1080 and checks its pixels: boxes, borders, the dimming layer,
// pictures, text, a bar's fill and a list's clip. The renders are also saved
// (with the real artwork too, when it is built) for a look by eye.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "Translater.h"
#include "support/artwork.h"
#include "platform/renderer.h"
#include "platform/texture.h"
#include "sample_window.h"
#include "support/shot_files.h"
#include "support/text_fit.h"
#include "toolkit_env.h"

namespace fs = std::filesystem;

namespace {

int red(uint32_t p) { return int((p >> 16) & 255); }
int green(uint32_t p) { return int((p >> 8) & 255); }
uint32_t rgb(uint32_t p) { return p & 0xFFFFFFu; }

constexpr uint32_t panel_c = 0xFFE8C07A, cross_c = 0xFFC0392B, title_c = 0xFF7A4A2A,
                   house_c = 0xFF2E8B57, button_c = 0xFF4A90D9, back_c = 0xFF555555,
                   fill_c = 0xFF7ED321;

// Plain single-colour pictures under the names the sample asks for.
class Flat_pictures {
 public:
  Flat_pictures() {
    root_ = fs::temp_directory_path() / ("bv_toolkit_shot_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "pictures");
    put("bg_big2", 632, 422, panel_c);
    put("close2", 45, 44, cross_c);
    put("window_title", 439, 60, title_c);
    put("but_3", 154, 41, button_c);
    put("lvl_polzunok_bg", 410, 34, back_c);
    put("lvl_polzunok", 410, 34, fill_c);
    for (int n = 1; n <= 11; ++n) put("house" + std::to_string(n) + "_110", 110, 110, house_c);
  }
  ~Flat_pictures() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  std::string path() const { return root_.string(); }

 private:
  void put(const std::string& n, int w, int h, uint32_t c) {
    ASSERT_TRUE(pf::Bitmap::solid(w, h, c).save_png((root_ / "pictures" / (n + ".png")).string()));
  }
  fs::path root_;
};

struct Shot_case {
  int w, h;
};

class Screenshot_test : public Toolkit_env, public ::testing::WithParamInterface<Shot_case> {
 protected:
  double now = 5e6;
  sample_window* win = nullptr;

  void SetUp() override {
    Toolkit_env::SetUp();
    Translater::Initialization();
    Translater::to_us();
  }
  void TearDown() override {
    Translater::Initialization();
    Toolkit_env::TearDown();
  }

  // The sample over a white screen, opened, its bar settled.
  pf::Bitmap render(const std::string& assets, const std::string& file) {
    set_screen(GetParam().w, GetParam().h);
    Assets::set_dir(assets);
    auto* white = stage.add<pf::Box>();
    white->width = float(Main::wid);
    white->height = float(Main::hei);
    white->fill = pf::Color::rgb(0xFFFFFF);
    pf::tweens().advance(now);
    win = put<sample_window>();
    win->visible = false;
    win->show();
    now += 1100;
    pf::tweens().advance(now);

    auto r = pf::Renderer::offscreen(Main::wid, Main::hei);
    EXPECT_NE(r, nullptr);
    r->draw_stage(stage, true);
    pf::Bitmap b = r->read_pixels();
    shot_files::save(b, fs::path(BV_BINARY_DIR) / "toolkit_screens", file);
    expect_texts_fit(stage);
    return b;
  }
  // The device pixel of a design point of the window (its left included).
  int px(double X) const { return q::r(win->left + X); }
  int py(double Y) const { return q::r(win->top + Y); }
  std::string size_name() const {
    return std::to_string(GetParam().w) + "x" + std::to_string(GetParam().h);
  }
};

TEST_P(Screenshot_test, SampleWindowDrawsWhereItsTableSays) {
  Flat_pictures pics;
  const pf::Bitmap b = render(pics.path(), "flat_" + size_name() + ".png");
  ASSERT_EQ(b.width(), GetParam().w);
  auto at = [&](double X, double Y) { return b.pixel(px(X), py(Y)); };

  // The dimming layer darkens white by 84% inside and by 60% on its rim.
  EXPECT_NEAR(red(at(40, 240)), 41, 3);
  EXPECT_NEAR(green(at(40, 240)), 41, 3);
  // On a screen wider than the canvas the layer reaches the screen's edges.
  const int rim_x = Main::x800 > 0 ? 0 : q::r(conv::to_int(win->left));
  EXPECT_NEAR(red(b.pixel(rim_x, py(240))), 102, 3);
  if (Main::x800 > 2) {
    EXPECT_NEAR(red(b.pixel(Main::x800 / 2, py(240))), 41, 3);  // beside the canvas
  }

  EXPECT_EQ(rgb(at(400, 250)), rgb(panel_c));      // panel
  EXPECT_EQ(rgb(at(210, 175)), 0x3366CCu);         // inside the framed box
  EXPECT_EQ(rgb(b.pixel(px(110) + q::r(3) / 2, py(175))), 0xFFFFFFu);  // its border
  EXPECT_EQ(rgb(at(395, 170)), rgb(house_c));      // picture, stretched to 110 x 110
  EXPECT_NE(rgb(at(395, 228)), rgb(house_c));      // and no further
  EXPECT_EQ(rgb(at(win->cross->x() - win->left + 22, win->cross->y() + 22)), rgb(cross_c));

  // Some of the hint's box is ink.
  int ink = 0;
  for (int y = py(125); y < py(225); ++y)
    for (int x = px(480); x < px(680); ++x)
      if (rgb(b.pixel(x, y)) != 0xFFF6E0u) ++ink;
  EXPECT_GT(ink, 100);

  // The bar at 60: fill over its first part, the back beyond (its text aside).
  EXPECT_EQ(rgb(at(110 + 410 * 0.3, 268)), rgb(fill_c));
  EXPECT_EQ(rgb(at(110 + 410 * 0.85, 268)), rgb(back_c));

  // The list: its first card shows; the fifth is cut at the viewport's edge.
  EXPECT_EQ(rgb(at(sample_window::list_x + 10, sample_window::list_y + 70)), 0xF4D9A8u);
  EXPECT_EQ(rgb(at(sample_window::list_x + 4 * 130 + 10, sample_window::list_y + 70)), 0xF4D9A8u);
  EXPECT_EQ(rgb(at(sample_window::list_x + sample_window::list_w + 8, sample_window::list_y + 70)),
            rgb(panel_c));
}

TEST_P(Screenshot_test, SampleWindowWithTheGameArtwork) {
  BV_USE_ARTWORK("bg_big2");
  render(artwork::dir(), "art_" + size_name() + ".png");
  EXPECT_TRUE(Assets::missing().empty()) << *Assets::missing().begin();
  // A tap on the close button closes the window.
  tap(win->item("close").x() - win->left + 65, 282);
  EXPECT_EQ(win->closes, 1);
  EXPECT_FALSE(win->visible);
}

INSTANTIATE_TEST_SUITE_P(Screens, Screenshot_test,
                         ::testing::Values(Shot_case{800, 480}, Shot_case{1920, 1080}),
                         [](const auto& p) {
                           return "s" + std::to_string(p.param.w) + "x" +
                                  std::to_string(p.param.h);
                         });

}  // namespace
