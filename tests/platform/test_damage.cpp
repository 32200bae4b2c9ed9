// Drawing only what changed: a renderer that keeps its frame and redraws the
// changed regions must end every frame with exactly the pixels of a full
// redraw of the same stage. One stage with every kind of object (an opaque
// backdrop, a dimming layer, a panel with transparent corners, stretched and
// faded pictures, boxes with borders, texts, a clipped scrolling list) goes
// through moves, resizes, fades, hides, text and picture changes, new objects
// on top, clip changes and tween steps, then through many random changes, and
// is compared pixel by pixel after each frame, on both of the renderer's paths.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/damage.h"
#include "platform/display.h"
#include "platform/renderer.h"
#include "platform/texture.h"
#include "platform/tween.h"
#include "support/render_paths.h"

using namespace pf;
using pf::testing::Path;
using pf::testing::Path_renderer;
using pf::testing::expect_kept_as_full;

namespace {

constexpr int W = 160, H = 120;

// A picture with a gradient, so a wrong offset or scale shows; `corner`
// pixels of its corners are transparent and its edge half transparent, and
// a `margin` all round holds no ink at all.
std::shared_ptr<Texture> picture(int w, int h, uint32_t tint, int corner = 0, int margin = 0) {
  Bitmap b = Bitmap::transparent(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t a = 255;
      const bool in_corner = (x < corner || x >= w - corner) && (y < corner || y >= h - corner);
      if (in_corner || x < margin || y < margin || x >= w - margin || y >= h - margin)
        a = 0;
      else if (corner > 0 && (x == 0 || y == 0 || x == w - 1 || y == h - 1))
        a = 128;
      const uint32_t r = (x * 255 / std::max(1, w - 1)) ^ (tint >> 16 & 255);
      const uint32_t g = (y * 255 / std::max(1, h - 1)) ^ (tint >> 8 & 255);
      const uint32_t bl = ((x + y) * 7) & 255;
      static_cast<uint32_t*>(b.surface()->pixels)[y * (b.surface()->pitch / 4) + x] =
          a << 24 | r << 16 | g << 8 | bl;
    }
  return std::make_shared<Texture>(std::move(b));
}

template <class T>
T* place(T* o, float x, float y, float w, float h) {
  o->x = x;
  o->y = y;
  o->width = w;
  o->height = h;
  return o;
}

struct Scene {
  Stage stage;
  std::shared_ptr<Texture> sky = picture(W, H, 0x204060);
  std::shared_ptr<Texture> panel_pic = picture(90, 70, 0x603020, 6);
  std::shared_ptr<Texture> icon = picture(16, 16, 0x00ff00, 2, 3);
  std::shared_ptr<Texture> other_icon = picture(12, 20, 0xff00ff);

  Image* backdrop = nullptr;
  Box* shade = nullptr;
  Container* window = nullptr;
  Image* panel = nullptr;
  Box* framed = nullptr;
  TextField* title = nullptr;
  Container* list = nullptr;  // clipped viewport
  Container* rows = nullptr;  // scrolled inside it
  std::vector<Image*> row_icons;
  std::vector<TextField*> row_texts;
  Image* stretched = nullptr;
  Image* label = nullptr;
  TextField* label_text = nullptr;
  std::vector<DisplayObject*> all;

  Scene() {
    backdrop = place(stage.add<Image>(sky), 0, 0, W, H);
    label = place(stage.add<Image>(icon), 20, 90, 16, 16);
    label_text = place(stage.add<TextField>(), 30, 86, 60, 20);
    label_text->text = "+12";
    label_text->color = {255, 255, 0, 255};
    label_text->size = 12;
    shade = place(stage.add<Box>(), 0, 0, W, H);
    shade->fill = {0, 0, 0, 110};
    window = place(stage.add<Container>(), 30, 15, 100, 90);
    panel = place(window->add<Image>(panel_pic), 0, 0, 90, 70);
    framed = place(window->add<Box>(), 8, 8, 40, 14);
    framed->fill = {200, 220, 90, 255};
    framed->border = {90, 40, 10, 255};
    framed->border_width = 2;
    title = place(window->add<TextField>(), 5, 5, 80, 20);
    title->text = "Staff";
    title->size = 13;
    title->color = {20, 20, 60, 255};
    list = place(window->add<Container>(), 10, 28, 70, 36);
    list->clip = Rect{0, 0, 70, 36};
    rows = list->add<Container>();
    for (int i = 0; i < 5; ++i) {
      Box* row = place(rows->add<Box>(), 0, float(i * 14), 70, 12);
      row->fill = {uint8_t(120 + i * 20), 200, 255, 200};
      // Stretched, and cut by the list's clip as it scrolls.
      row_icons.push_back(place(rows->add<Image>(icon), 2, float(i * 14) - 2, 17, 15.5f));
      TextField* t = place(rows->add<TextField>(), 20, float(i * 14), 50, 12);
      t->text = "#" + std::to_string(i + 1);
      t->size = 10;
      t->halign = HAlign::Left;
      row_texts.push_back(t);
      all.push_back(row);
    }
    // Drawn at another size than its pixels.
    stretched = place(window->add<Image>(icon), 60, 4, 23.4f, 19.6f);
    for (DisplayObject* o :
         std::initializer_list<DisplayObject*>{backdrop, label, label_text, shade, window, panel,
                                               framed, title, list, rows, stretched})
      all.push_back(o);
    for (auto* o : row_icons) all.push_back(o);
    for (auto* o : row_texts) all.push_back(o);
  }
};

// The kept frame after each step, on either path.
class Damage_test : public ::testing::TestWithParam<Path> {
 protected:
  Scene s;
  Path_renderer kept{GetParam(), W, H};

  void SetUp() override {
    ASSERT_TRUE(kept);
    pf::tweens().clear();
    kept->draw_stage(s.stage);
  }
  void TearDown() override { pf::tweens().clear(); }

  // Draws a frame and compares; returns the pixels it redrew.
  long long check(const std::string& what) {
    kept->draw_stage(s.stage);
    const long long drawn = kept->last_drawn_pixels();
    kept->present();
    expect_kept_as_full(kept, s.stage, what);
    return drawn;
  }
};

INSTANTIATE_TEST_SUITE_P(BothPaths, Damage_test,
                         ::testing::Values(Path::software, Path::accelerated),
                         [](const ::testing::TestParamInfo<Path>& i) {
                           return pf::testing::path_name(i.param);
                         });

TEST_P(Damage_test, EveryKindOfChangeEndsAsAFullRedraw) {
  const struct Step {
    const char* what;
    std::function<void(Scene&)> change;
  } steps[] = {
      {"nothing", [](Scene&) {}},
      {"label rises by a fraction", [](Scene& s) { s.label->y -= 2.6f, s.label_text->y -= 2.6f; }},
      {"label fades", [](Scene& s) { s.label->alpha = 0.45f, s.label_text->alpha = 0.3f; }},
      {"label gone", [](Scene& s) { s.label->alpha = 0, s.label_text->alpha = 0; }},
      {"label back at its start", [](Scene& s) { s.label->alpha = 1, s.label->y = 90; }},
      {"text changes", [](Scene& s) { s.label_text->alpha = 1, s.label_text->text = "+1234"; }},
      {"text colour",
       [](Scene& s) {
         s.title->color = {200, 0, 0, 255};
       }},
      {"box border thicker", [](Scene& s) { s.framed->border_width = 4; }},
      {"box moves under the list", [](Scene& s) { s.framed->y = 30; }},
      {"stretched picture resized", [](Scene& s) { s.stretched->width = 27.1f; }},
      {"stretched picture moved", [](Scene& s) { s.stretched->x = 52.5f, s.stretched->y = 9.25f; }},
      // Small changes just inside the panel's soft edge and its transparent
      // corner: what lies under the panel must show through there.
      {"a box at the panel's soft edge", [](Scene& s) { place(s.framed, 1.2f, 30, 1.5f, 3); }},
      {"and at its corner", [](Scene& s) { place(s.framed, 3, 6.3f, 1, 1); }},
      {"and back", [](Scene& s) { place(s.framed, 8, 8, 40, 14); }},
      {"list scrolls", [](Scene& s) { s.rows->y = -9; }},
      {"list scrolls on", [](Scene& s) { s.rows->y = -23.5f; }},
      {"list clip narrows", [](Scene& s) { s.list->clip->w = 41.7f; }},
      {"list clip moves", [](Scene& s) { s.list->clip->x = 6, s.list->clip->y = 3; }},
      {"row picture swapped", [](Scene& s) { s.row_icons[2]->set_texture(s.other_icon); }},
      {"row hidden", [](Scene& s) { s.row_texts[3]->visible = false; }},
      {"window fades", [](Scene& s) { s.window->alpha = 0.6f; }},
      {"window moves", [](Scene& s) { s.window->x = 41.3f, s.window->y = 8; }},
      {"window back", [](Scene& s) { s.window->alpha = 1, s.window->x = 30; }},
      {"dimming lighter", [](Scene& s) { s.shade->fill.a = 60; }},
      {"new box on top",
       [](Scene& s) {
         Box* b = place(s.stage.add<Box>(), 70, 50, 30, 30);
         b->fill = {255, 255, 255, 180};
         s.all.push_back(b);
       }},
      {"many small changes everywhere at once",
       [](Scene& s) {
         for (int i = 0; i < 70; ++i) {
           Box* b = place(s.stage.add<Box>(), float((i * 37) % (W - 4)), float((i * 23) % (H - 3)),
                          2.5f, 2);
           b->fill = {uint8_t(i * 3), 90, 200, uint8_t(120 + i)};
           s.all.push_back(b);
         }
       }},
      {"window hidden", [](Scene& s) { s.window->visible = false; }},
      {"window shown again", [](Scene& s) { s.window->visible = true; }},
      {"panel swapped for an opaque picture", [](Scene& s) { s.panel->set_texture(s.sky); }},
      {"panel stretched over the window",
       [](Scene& s) { s.panel->width = 95, s.panel->height = 77; }},
      {"backdrop stretched", [](Scene& s) { s.backdrop->width = W + 3.5f; }},
      {"off the screen", [](Scene& s) { s.window->x = W - 20.5f, s.window->y = -30; }},
  };
  for (const Step& st : steps) {
    st.change(s);
    check(st.what);
  }
}

TEST_P(Damage_test, TweenStepsDrawOnlyAroundWhatMoves) {
  s.shade->visible = false;
  s.window->visible = false;
  check("settled");
  pf::tweens().advance(0);
  pf::tweens().to(*s.label, TweenProp::Y, 20, 500);
  pf::tweens().to(*s.label_text, TweenProp::Alpha, 0, 500);
  for (int f = 1; f <= 32; ++f) {
    pf::tweens().advance(f * 1000.0 / 60);
    const long long drawn = check("tween frame " + std::to_string(f));
    EXPECT_LT(drawn, W * H / 4) << f;  // a label's surroundings, not the screen
  }
  EXPECT_EQ(check("tweens done"), 0);
}

TEST_P(Damage_test, RandomChangesEndAsAFullRedraw) {
  std::mt19937 rng(7);
  auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
  };
  for (int frame = 0; frame < 300; ++frame) {
    const int changes = int(pick(4));
    for (int c = 0; c < changes; ++c) {
      DisplayObject* o = s.all[pick(s.all.size())];
      if (o == s.backdrop && pick(4) != 0) continue;  // mostly keep the backdrop
      switch (pick(8)) {
        case 0:
          o->x += uni(-6, 6);
          break;
        case 1:
          o->y += uni(-6, 6);
          break;
        case 2:
          o->width = std::max(0.f, o->width + uni(-5, 5));
          break;
        case 3:
          o->alpha = pick(3) == 0 ? 0.f : uni(0.2f, 1);
          break;
        case 4:
          o->visible = !o->visible;
          break;
        case 5:
          if (auto* t = dynamic_cast<TextField*>(o)) t->text = std::to_string(pick(100000));
          if (auto* i = dynamic_cast<Image*>(o)) i->set_texture(pick(2) ? s.icon : s.other_icon);
          break;
        case 6:
          if (s.list->clip) s.list->clip->w = uni(10, 90);
          break;
        case 7:
          s.rows->y = uni(-60, 10);
          break;
      }
    }
    if (frame % 50 == 49) {
      // Back to a sane state now and then, so the window stays on screen.
      for (DisplayObject* o : s.all) o->visible = true;
      s.window->x = 30, s.window->y = 15, s.window->alpha = 1;
    }
    check("random frame " + std::to_string(frame));
  }
}

TEST(Frame_diff, StackingChangesDamageTheOverlap) {
  auto op = [](const void* owner, IRect b) {
    DrawOp o;
    o.owner = owner;
    o.x = float(b.x0), o.y = float(b.y0), o.w = float(b.x1 - b.x0), o.h = float(b.y1 - b.y0);
    o.bounds = b;
    return o;
  };
  int a = 0, b = 0, c = 0;
  const DrawOp oa = op(&a, {0, 0, 10, 10}), ob = op(&b, {5, 5, 20, 20}),
               oc = op(&c, {30, 0, 40, 10});
  FrameDiff diff;
  std::vector<IRect> out;
  diff.diff({oa, ob, oc}, {oa, ob, oc}, out);
  EXPECT_TRUE(out.empty());
  // b under a now: the one that moved down is damaged.
  diff.diff({oa, ob, oc}, {ob, oa, oc}, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], oa.bounds);
  // c gone, a new one on top, a changed: the old and new places of each.
  out.clear();
  DrawOp moved = oa;
  moved.x += 3, moved.bounds = {3, 0, 13, 10};
  int d = 0;
  diff.diff({oa, ob, oc}, {moved, ob, op(&d, {50, 50, 60, 60})}, out);
  std::vector<IRect> want = {oa.bounds, moved.bounds, {50, 50, 60, 60}, oc.bounds};
  EXPECT_EQ(out, want);
}

TEST(Frame_diff, RegionsMergeWhenCloseAndStayFew) {
  std::vector<IRect> r = {{0, 0, 10, 10}, {5, 5, 15, 15}, {200, 200, 210, 210}, {0, 0, 0, 5}};
  merge_regions(r);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0], (IRect{0, 0, 15, 15}));
  EXPECT_EQ(r[1], (IRect{200, 200, 210, 210}));
  std::vector<IRect> many;
  for (int i = 0; i < 40; ++i) many.push_back({i * 300, i * 300, i * 300 + 10, i * 300 + 10});
  const std::vector<IRect> given = many;
  merge_regions(many, 8);
  EXPECT_EQ(many.size(), 8u);
  // Everything is still covered.
  const auto expect_covered = [](const std::vector<IRect>& in, const std::vector<IRect>& out) {
    for (const IRect& want : in) {
      bool covered = false;
      for (const IRect& m : out) covered = covered || m.contains(want);
      EXPECT_TRUE(covered) << want.x0 << "," << want.y0;
    }
  };
  expect_covered(given, many);
  // Hundreds of them: still all covered in as few; those crowded in one
  // place stay apart from a few far away.
  std::vector<IRect> crowd;
  for (int i = 0; i < 600; ++i)
    crowd.push_back({100 + (i * 7) % 300, 100 + (i * 13) % 200, 110 + (i * 7) % 300,
                     108 + (i * 13) % 200});
  crowd.push_back({1800, 1000, 1810, 1010});
  crowd.push_back({1800, 20, 1830, 40});
  std::vector<IRect> merged = crowd;
  merge_regions(merged, 24);
  EXPECT_LE(merged.size(), 24u);
  expect_covered(crowd, merged);
  long long area = 0;
  for (const IRect& m : merged) area += m.area();
  EXPECT_LT(area, 2 * 310 * 210);
}

// Past 48 rectangles the regions are first gathered by place. Whatever the
// rectangles and the cap: at most the cap, and at most a few dozen even with
// no cap (the pair scans stay cheap), every rectangle still covered, and
// changes in a few places kept apart.
struct Gather_case {
  const char* name;
  std::vector<IRect> rects;
  bool apart = false;  // no two worth drawing as one
};

std::vector<IRect> scattered(int n, int w, int h, int size, unsigned seed, int x0 = 0, int y0 = 0) {
  std::mt19937 rng(seed);
  std::vector<IRect> out;
  for (int i = 0; i < n; ++i) {
    const int x = x0 + int(rng() % unsigned(w - size)), y = y0 + int(rng() % unsigned(h - size));
    const int rw = 1 + int(rng() % unsigned(size)), rh = 1 + int(rng() % unsigned(size));
    out.push_back({x, y, x + rw, y + rh});
  }
  return out;
}
// n small rectangles, each far from the others.
std::vector<IRect> far_apart(int n) {
  std::vector<IRect> out;
  for (int i = 0; i < n; ++i) {
    const int x = (i % 10) * 3000, y = (i / 10) * 3000;
    out.push_back({x, y, x + 3, y + 3});
  }
  return out;
}
std::vector<Gather_case> gather_cases() {
  std::vector<Gather_case> c = {
      {"48 far apart (not gathered)", far_apart(48), true},
      {"49 far apart", far_apart(49), true},
      {"300 far apart", far_apart(300), true},
      {"10000 scattered on a 1920x1080 screen", scattered(10000, 1920, 1080, 12, 1)},
      {"400 of every size", scattered(400, 1920, 1080, 900, 2)},
      {"100 on one spot", std::vector<IRect>(100, IRect{10, 20, 30, 25})},
      {"200 in one row", {}},
      {"120 around one centre, nested", {}},
      {"250 half off the screen, negative corners",
       scattered(250, 3000, 2000, 40, 3, -1500, -1000)},
      {"200 far out (a span of 2^30)", {}},
      {"70 far apart with empty ones between", {}, true},
  };
  for (int i = 0; i < 200; ++i) c[6].rects.push_back({i * 9, 500, i * 9 + 4, 501});
  for (int i = 1; i <= 120; ++i) c[7].rects.push_back({1000 - i, 500 - i, 1000 + i, 500 + i});
  for (int i = 0; i < 200; ++i) {
    const int x = (i % 2 ? 1 : -1) * (1 << 29) + (i * 7919) % 100000, y = (i * 104729) % (1 << 28);
    c[9].rects.push_back({x, y, x + 50, y + 50});
  }
  for (const IRect& r : far_apart(70))
    c[10].rects.push_back(c[10].rects.size() % 3 ? r : IRect{r.x0, r.y0, r.x0, r.y1});
  return c;
}

TEST(Region_gathering, FewRegionsCoveringEveryRectangle) {
  constexpr std::size_t no_cap = std::numeric_limits<std::size_t>::max();
  for (const Gather_case& g : gather_cases()) {
    std::size_t given = 0;
    for (const IRect& r : g.rects) given += !r.empty();
    for (std::size_t cap : {std::size_t(1), std::size_t(8), std::size_t(24), no_cap}) {
      SCOPED_TRACE(std::string(g.name) + ", at most " +
                   (cap == no_cap ? "any" : std::to_string(cap)));
      std::vector<IRect> merged = g.rects;
      merge_regions(merged, cap);
      ASSERT_FALSE(merged.empty());
      EXPECT_LE(merged.size(), std::min<std::size_t>(cap, 48));
      if (g.apart && given <= 48 && cap == no_cap) {
        EXPECT_EQ(merged.size(), given) << "far apart, none merge";
      }
      for (const IRect& m : merged) EXPECT_FALSE(m.empty());
      int uncovered = 0;
      for (const IRect& r : g.rects) {
        bool covered = false;
        for (const IRect& m : merged) covered = covered || m.contains(r);
        uncovered += !covered;
      }
      EXPECT_EQ(uncovered, 0) << "of " << g.rects.size();
    }
  }
}

// Changes crowded in the four corners of the screen stay four small places,
// whatever their number: the gathering neither joins corners nor spreads.
TEST(Region_gathering, ChangesInAFewPlacesStayApart) {
  for (int per_corner : {13, 30, 500}) {
    std::vector<IRect> rects;
    for (int cx : {0, 1820})
      for (int cy : {0, 980}) {
        const auto crowd =
            scattered(per_corner, 100, 100, 8, unsigned(per_corner + cx + cy), cx, cy);
        rects.insert(rects.end(), crowd.begin(), crowd.end());
      }
    for (std::size_t cap : {std::size_t(4), std::size_t(8), std::size_t(24)}) {
      std::vector<IRect> merged = rects;
      merge_regions(merged, cap);
      long long area = 0;
      for (const IRect& m : merged) area += m.area();
      EXPECT_LE(area, 4 * 100 * 100) << per_corner << " a corner, at most " << cap;
    }
  }
}

// The renderer with more changes in a frame than it gathers past: the kept
// frame is the full redraw's, on both paths, and crowded changes draw only
// around themselves.
class Many_changes : public ::testing::TestWithParam<Path> {};

INSTANTIATE_TEST_SUITE_P(BothPaths, Many_changes,
                         ::testing::Values(Path::software, Path::accelerated),
                         [](const ::testing::TestParamInfo<Path>& i) {
                           return pf::testing::path_name(i.param);
                         });

TEST_P(Many_changes, AFrameOfManyChangesEndsAsAFullRedraw) {
  constexpr int w = 640, h = 360, cols = 32, rows = 18;
  Stage stage;
  place(stage.add<Image>(picture(w, h, 0x305070)), 0, 0, w, h);
  std::vector<Box*> cells;
  std::vector<Image*> icons;
  const auto icon = picture(16, 16, 0x00ff00, 2, 3), other_icon = picture(12, 20, 0xff00ff);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) {
      Box* b = place(stage.add<Box>(), x * 20 + 2.5f, y * 20 + 2.25f, 9, 7);
      b->fill = {uint8_t(x * 8), uint8_t(y * 14), 160, 200};
      cells.push_back(b);
      // Every seventh a picture drawn stretched, which regions must not cut.
      if ((x + y) % 7 == 0)
        icons.push_back(place(stage.add<Image>(icon), x * 20 + 9.5f, y * 20 + 8.75f, 10.5f, 9.25f));
    }
  Path_renderer kept(GetParam(), w, h);
  ASSERT_TRUE(kept);
  kept->draw_stage(stage);
  kept->present();

  std::mt19937 rng(11);
  int frame = 0;
  const auto change = [&](const std::vector<int>& which) {
    ++frame;
    for (int i : which) {
      Box* b = cells[std::size_t(i)];
      b->fill.r = uint8_t(b->fill.r + 97);
      b->x += (frame % 2 ? 1.5f : -1.5f);
    }
    if (frame % 3 == 0)
      for (std::size_t k = 0; k < icons.size(); k += 5)
        icons[k]->set_texture(frame % 2 ? other_icon : icon);
    kept->draw_stage(stage);
    kept->present();
    return kept->last_drawn_pixels();
  };
  const auto random_cells = [&](int n) {
    std::vector<int> all(cells.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = int(i);
    std::shuffle(all.begin(), all.end(), rng);
    return std::vector<int>(all.begin(), all.begin() + n);
  };
  for (int n : {24, 25, 48, 49, 70, 200, cols * rows}) {
    change(random_cells(n));
    expect_kept_as_full(kept, stage, std::to_string(n) + " cells changed at random");
  }
  // Two crowds of 30 changes, in opposite corners.
  std::vector<int> crowds;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) {
      crowds.push_back(y * cols + x);
      crowds.push_back((rows - 1 - y) * cols + (cols - 1 - x));
    }
  const long long drawn = change(crowds);
  expect_kept_as_full(kept, stage, "two crowds of changes");
  EXPECT_LT(drawn, w * h / 4) << "two corners, not the screen";
}

}  // namespace

namespace {

// Texts so large that one frame's pass the text cache's cap: the cache must
// keep every one the frame draws until it is drawn.
class Big_texts : public ::testing::TestWithParam<Path> {};

INSTANTIATE_TEST_SUITE_P(BothPaths, Big_texts, ::testing::Values(Path::software, Path::accelerated),
                         [](const ::testing::TestParamInfo<Path>& i) {
                           return pf::testing::path_name(i.param);
                         });

TEST_P(Big_texts, AFramePastTheTextCacheCapIsDrawnWhole) {
  // Six wrapped texts of 160 px across a 1920x1080 frame, some 12 MB each.
  constexpr int w = 1920, h = 1080;
  Stage stage;
  std::vector<TextField*> texts;
  for (int i = 0; i < 6; ++i) {
    TextField* t = place(stage.add<TextField>(), 10, float(i * 170), w - 20, 1800);
    t->wrap = true;
    t->size = 160;
    t->color = {uint8_t(80 + i * 30), 255, uint8_t(200 - i * 30), 255};
    t->halign = HAlign::Left;
    t->text = "Text " + std::to_string(i) + ":";
    for (int k = 0; k < 20; ++k) t->text += " word" + std::to_string(k);
    texts.push_back(t);
  }
  Path_renderer kept(GetParam(), w, h);
  ASSERT_TRUE(kept);
  ASSERT_TRUE(kept->draw_stage(stage));
  kept->present();
  expect_kept_as_full(kept, stage, "first frame");
  // Unchanged: nothing drawn, nothing made again.
  const uint64_t renders = kept->text_renders();
  EXPECT_FALSE(kept->draw_stage(stage));
  EXPECT_EQ(kept->text_renders(), renders);
  // One text changes: only it is made, and the old one, over the cap and
  // no longer drawn, is let go once the frame is drawn.
  texts[2]->text = "Changed";
  texts[4]->color = {255, 0, 0, 255};
  ASSERT_TRUE(kept->draw_stage(stage));
  EXPECT_EQ(kept->text_renders(), renders + 1);
  EXPECT_EQ(kept->text_cache_entries(), texts.size());
  kept->present();
  expect_kept_as_full(kept, stage, "one text changed");
}

}  // namespace
