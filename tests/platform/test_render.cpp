// Drawing the display list with the software renderer, checked pixel by pixel.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/display.h"
#include "platform/renderer.h"
#include "platform/text.h"
#include "platform/texture.h"
#include "support/fitted.h"
#include "support/render_paths.h"

using namespace pf;

namespace {

int red(uint32_t p) { return int((p >> 16) & 255); }
int green(uint32_t p) { return int((p >> 8) & 255); }
int blue(uint32_t p) { return int(p & 255); }

Box* add_box(Container& parent, float x, float y, float w, float h, Color fill) {
  Box* b = parent.add<Box>();
  b->x = x;
  b->y = y;
  b->width = w;
  b->height = h;
  b->fill = fill;
  return b;
}

// A small stage drawn into memory.
struct Canvas {
  std::unique_ptr<Renderer> r = Renderer::offscreen(64, 48);
  Stage stage;
  Bitmap draw() {
    r->draw_stage(stage, true);
    return r->read_pixels();
  }
};

// What a raw SDL renderer drew, and how many pixels two pictures differ in.
Bitmap pixels_of(SDL_Renderer* r, int w, int h) {
  Bitmap out = Bitmap::solid(w, h, 0xFF000000u);
  EXPECT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.surface()->pixels,
                                 out.surface()->pitch),
            0);
  return out;
}
int differing(const Bitmap& a, const Bitmap& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}
// SDL's own software renderer, cleared to black, drawing the reference.
struct Sdl_reference {
  std::unique_ptr<Renderer> holder = Renderer::offscreen(64, 48);
  SDL_Renderer* r = holder->sdl();
  Sdl_reference() {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
  }
  SDL_Texture* texture(const Bitmap& b) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, b.surface());
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
  }
  Bitmap pixels() { return pixels_of(r, 64, 48); }
};

void put(Bitmap& b, int x, int y, uint32_t argb) {
  static_cast<uint32_t*>(b.surface()->pixels)[y * (b.surface()->pitch / 4) + x] = argb;
}

// Count of pixels in a rectangle that differ from the background.
int inked(const Bitmap& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (b.pixel(x, y) != 0xFF000000u) ++n;
  return n;
}

}  // namespace

TEST(Render, ContainerAlphaMultipliesIntoEachChild) {
  Canvas c;
  Container* outer = c.stage.add<Container>();
  outer->alpha = 0.5f;
  Container* inner = outer->add<Container>();
  inner->alpha = 0.5f;
  inner->x = 10;
  add_box(*inner, 0, 0, 10, 10, {255, 255, 255, 255});   // 0.25 of white over black
  add_box(*outer, 30, 0, 10, 10, {255, 255, 255, 255});  // 0.5
  Box* half = add_box(*inner, 0, 20, 10, 10, {255, 255, 255, 128});  // 0.25 * 128/255

  Bitmap b = c.draw();
  EXPECT_NEAR(red(b.pixel(15, 5)), 64, 2);
  EXPECT_NEAR(red(b.pixel(35, 5)), 128, 2);
  EXPECT_NEAR(red(b.pixel(15, 25)), 32, 2);
  // Siblings do not multiply into each other, and drawing leaves alphas alone.
  EXPECT_FLOAT_EQ(half->alpha, 1.0f);
  EXPECT_FLOAT_EQ(inner->alpha, 0.5f);
}

TEST(Render, HiddenOrTransparentSubtreesDrawNothing) {
  Canvas c;
  Container* a = c.stage.add<Container>();
  add_box(*a, 0, 0, 10, 10, {255, 0, 0, 255});
  a->visible = false;
  Container* z = c.stage.add<Container>();
  z->alpha = 0;
  add_box(*z, 20, 0, 10, 10, {255, 0, 0, 255});
  Bitmap b = c.draw();
  EXPECT_EQ(inked(b, 0, 0, 64, 48), 0);
}

TEST(Render, BoxBorderLiesInsideAndFillsTheRest) {
  Canvas c;
  Box* b = add_box(c.stage, 10, 10, 20, 10, {0, 0, 255, 255});
  b->border = {255, 0, 0, 255};
  b->border_width = 2;
  Bitmap px = c.draw();
  EXPECT_EQ(red(px.pixel(10, 10)), 255);  // corner: border
  EXPECT_EQ(red(px.pixel(11, 15)), 255);  // left edge, 2 wide
  EXPECT_EQ(blue(px.pixel(12, 15)), 255); // first fill pixel
  EXPECT_EQ(red(px.pixel(12, 15)), 0);
  EXPECT_EQ(red(px.pixel(29, 19)), 255);  // bottom right corner
  EXPECT_EQ(px.pixel(30, 15), 0xFF000000u);  // outside
}

TEST(Render, ClipLimitsDrawingAndNests) {
  Canvas c;
  Container* outer = c.stage.add<Container>();
  outer->x = 5;
  outer->clip = Rect{0, 0, 20, 20};  // stage 5..25
  Container* inner = outer->add<Container>();
  inner->clip = Rect{10, 0, 40, 40};  // stage 15..55, but the outer clip wins
  add_box(*inner, -5, 0, 60, 30, {0, 255, 0, 255});
  Bitmap b = c.draw();
  EXPECT_EQ(green(b.pixel(14, 5)), 0);
  EXPECT_EQ(green(b.pixel(15, 5)), 255);
  EXPECT_EQ(green(b.pixel(24, 19)), 255);
  EXPECT_EQ(green(b.pixel(25, 5)), 0);
  EXPECT_EQ(green(b.pixel(20, 20)), 0);
  // An empty clip draws nothing of its subtree, and siblings still draw.
  inner->clip = Rect{100, 100, 5, 5};
  add_box(c.stage, 40, 40, 4, 4, {0, 255, 0, 255});
  b = c.draw();
  EXPECT_EQ(inked(b, 0, 0, 30, 30), 0);
  EXPECT_EQ(green(b.pixel(41, 41)), 255);
}

TEST(Render, ImageDrawsItsTextureStretchedWithAlpha) {
  Canvas c;
  Bitmap bmp = Bitmap::solid(2, 2, 0xFFFF0000u);
  auto tex = std::make_shared<Texture>(std::move(bmp), 0.5f);
  EXPECT_FLOAT_EQ(tex->width(), 4.0f);  // 2 pixels at scale 0.5 report 4
  Image* img = c.stage.add<Image>(tex);
  EXPECT_FLOAT_EQ(img->width, 4.0f);
  img->x = 8;
  img->width = 16;
  img->height = 8;
  img->alpha = 0.5f;
  Bitmap b = c.draw();
  EXPECT_NEAR(red(b.pixel(9, 1)), 128, 2);
  EXPECT_NEAR(red(b.pixel(23, 7)), 128, 2);
  EXPECT_EQ(b.pixel(24, 1), 0xFF000000u);
  EXPECT_EQ(b.pixel(8, 8), 0xFF000000u);
}

TEST(Render, TextureOutlivesTheRendererThatUploadedIt) {
  auto tex = std::make_shared<Texture>(Bitmap::solid(4, 4, 0xFF00FF00u));
  for (int round = 0; round < 2; ++round) {
    Canvas c;
    Image* img = c.stage.add<Image>(tex);
    img->width = img->height = 4;
    Bitmap b = c.draw();
    EXPECT_EQ(green(b.pixel(1, 1)), 255) << "round " << round;
  }
  // An empty bitmap makes a texture that draws nothing.
  Canvas c;
  c.stage.add<Image>(std::make_shared<Texture>(Bitmap()))->width = 10;
  EXPECT_EQ(inked(c.draw(), 0, 0, 64, 48), 0);
}

TEST(Render, OnlyAChangeOnScreenIsDrawn) {
  Canvas c;
  Box* b = add_box(c.stage, 0, 0, 10, 10, {255, 255, 255, 255});
  EXPECT_TRUE(c.r->draw_stage(c.stage));
  EXPECT_EQ(c.r->last_drawn_pixels(), 64 * 48);  // the first frame is drawn whole
  EXPECT_FALSE(c.r->draw_stage(c.stage));
  b->fill = {255, 0, 0, 255};
  EXPECT_TRUE(c.r->draw_stage(c.stage));
  EXPECT_LT(c.r->last_drawn_pixels(), 64 * 48 / 4);  // about the box only
  EXPECT_FALSE(c.r->draw_stage(c.stage));
  // What draws nothing changes nothing: an empty container, a hidden one and
  // anything inside it, a transparent one.
  Container* hidden = c.stage.add<Container>();
  EXPECT_FALSE(c.r->draw_stage(c.stage));
  hidden->visible = false;
  add_box(*hidden, 0, 0, 5, 5, {1, 2, 3, 255});
  EXPECT_FALSE(c.r->draw_stage(c.stage));
  Container* clear = c.stage.add<Container>();
  clear->alpha = 0;
  add_box(*clear, 20, 20, 5, 5, {1, 2, 3, 255});
  EXPECT_FALSE(c.r->draw_stage(c.stage));
  c.r->invalidate();
  EXPECT_TRUE(c.r->draw_stage(c.stage));
  EXPECT_EQ(c.r->last_drawn_pixels(), 64 * 48);
  EXPECT_EQ(c.r->frames_drawn(), 3u);
  // What was drawn stays in the kept frame.
  EXPECT_EQ(red(c.r->read_pixels().pixel(5, 5)), 255);
}

TEST(Render, OpaqueLayersHideWhatLiesUnderThemInARegion) {
  Canvas c;
  add_box(c.stage, 0, 0, 64, 48, {0, 0, 255, 255});
  Box* under = add_box(c.stage, 10, 10, 8, 8, {0, 255, 0, 255});
  add_box(c.stage, 0, 0, 32, 48, {255, 0, 0, 255});  // opaque, over `under`
  Box* dim = add_box(c.stage, 0, 0, 64, 48, {0, 0, 0, 128});
  c.r->draw_stage(c.stage);
  under->fill.g = 200;  // a change nobody can see
  EXPECT_TRUE(c.r->draw_stage(c.stage));
  // The blue and green boxes lie under the red one there; red and the
  // dimming layer are drawn.
  EXPECT_EQ(c.r->last_ops_drawn(), 2u);
  EXPECT_EQ(c.r->last_ops_hidden(), 2u);
  EXPECT_NEAR(red(c.r->read_pixels().pixel(12, 12)), 127, 2);
  dim->visible = false;
  c.r->draw_stage(c.stage);
  EXPECT_EQ(c.r->read_pixels().pixel(12, 12), 0xFFFF0000u);
}

TEST(Render, StretchedPicturesLookAsSDLDrawsThem) {
  // A gradient with soft edges, drawn stretched whole, cut by a clip, and
  // partly off the screen, against SDL's own drawing of the whole picture:
  // a cut one shows inside its clip just what the whole one shows there (SDL
  // would resample it from a cut source, a little differently at each cut,
  // so a list's row would change as it scrolls).
  Bitmap bmp = Bitmap::transparent(20, 14);
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 20; ++x)
      put(bmp, x, y,
          uint32_t(x == 0 || y == 13 ? 90 : 255) << 24 | uint32_t(x * 12) << 16 |
              uint32_t(y * 18) << 8 | 200);
  const struct Case {
    const char* what;
    Rect dst;
    bool clipped;
    Rect clip;
    float alpha;
  } cases[] = {
      {"whole", {5.5f, 4.2f, 31.7f, 22.9f}, false, {}, 1},
      {"whole, faded", {5.5f, 4.2f, 31.7f, 22.9f}, false, {}, 0.6f},
      {"shrunk", {40, 30, 13, 9}, false, {}, 1},
      {"cut by a clip", {5, 4, 33, 25}, true, {12, 9, 30, 12}, 1},
      {"off the screen", {50, 30, 33, 25}, false, {}, 1},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // Clips cutting it at every side, in several places, shrunk and enlarged.
  for (int i = 0; i < 12; ++i) {
    const float cx = float(3 + i * 2), cy = float(2 + (i * 5) % 11);
    all.push_back({"cut here and there", {4.7f + i * 0.3f, 3.2f, i % 2 ? 13.f : 41.f, 29.6f}, true,
                   {cx, cy, 14.f + float(i), 9.f + float(i % 4)}, i % 3 ? 1.f : 0.7f});
  }
  // The same picture wholly opaque, which is copied rather than blended.
  Bitmap solid = bmp.clone();
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 20; ++x) put(solid, x, y, solid.pixel(x, y) | 0xFF000000u);
  const auto check = [](const Bitmap& pic, const Case& k) {
    auto tex = std::make_shared<Texture>(pic.clone());
    Canvas c;
    Container* holder = c.stage.add<Container>();
    if (k.clipped) holder->clip = k.clip;
    Image* img = holder->add<Image>(tex);
    img->x = k.dst.x, img->y = k.dst.y, img->width = k.dst.w, img->height = k.dst.h;
    img->alpha = k.alpha;
    const Bitmap ours = c.draw();

    Sdl_reference ref;
    SDL_Renderer* r = ref.r;
    SDL_Texture* t = ref.texture(pic);
    SDL_SetTextureAlphaMod(t, Uint8(std::lround(255 * k.alpha)));
    const SDL_FRect fr{k.dst.x, k.dst.y, k.dst.w, k.dst.h};
    SDL_RenderCopyF(r, t, nullptr, &fr);
    Bitmap want = ref.pixels();
    if (k.clipped)
      for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
          if (!k.clip.contains(float(x), float(y))) put(want, x, y, 0xFF000000u);
    EXPECT_EQ(differing(ours, want), 0);
  };
  for (const Case& k : all) {
    SCOPED_TRACE(k.what + std::string(" ") + std::to_string(k.clip.x) + "," +
                 std::to_string(k.clip.y));
    check(bmp, k);
    SCOPED_TRACE("opaque");
    check(solid, k);
  }
}

TEST(Render, TranslucentFillsAndPicturesBlendAsSDLDoes) {
  // Under them a picture of every kind of pixel, half of them translucent so
  // that the frame's own alpha is not always whole; over it fills of many
  // alphas and colours, cut by a clip, and a faded copy of the picture.
  Bitmap bmp = Bitmap::transparent(64, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      put(bmp, x, y,
          uint32_t(y < 24 ? 255 : (x * 4 + y) & 255) << 24 | uint32_t(x * 4) << 16 |
              uint32_t(y * 5) << 8 | uint32_t((x * y) & 255));
  auto tex = std::make_shared<Texture>(bmp.clone());
  const struct Fill {
    Rect r;
    Color c;
  } fills[] = {
      {{0, 0, 64, 48}, {255, 255, 255, 1}},    {{3.5f, 2.25f, 40.6f, 30.1f}, {0, 0, 0, 110}},
      {{-4, 10, 30, 0.5f}, {200, 40, 90, 254}}, {{20, -3, 50, 60}, {17, 200, 255, 77}},
      {{30, 20, 0.3f, 0.3f}, {255, 0, 0, 128}},
  };
  Canvas c;
  c.stage.add<Image>(tex);
  Container* cut = c.stage.add<Container>();
  cut->clip = Rect{5, 5, 50, 30};
  for (const Fill& f : fills) add_box(*cut, f.r.x, f.r.y, f.r.w, f.r.h, f.c);
  Image* faded = c.stage.add<Image>(tex);
  faded->x = 7;
  faded->alpha = 0.4f;
  const Bitmap ours = c.draw();

  Sdl_reference ref;
  SDL_Renderer* r = ref.r;
  SDL_Texture* t = ref.texture(bmp);
  SDL_RenderCopy(r, t, nullptr, nullptr);
  const SDL_Rect cr{5, 5, 50, 30};
  SDL_RenderSetClipRect(r, &cr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  for (const Fill& f : fills) {
    SDL_SetRenderDrawColor(r, f.c.r, f.c.g, f.c.b, f.c.a);
    const SDL_FRect fr{f.r.x, f.r.y, f.r.w, f.r.h};
    SDL_RenderFillRectF(r, &fr);
  }
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetTextureAlphaMod(t, 102);
  const SDL_Rect dst{7, 0, 64, 48};
  SDL_RenderCopy(r, t, nullptr, &dst);
  EXPECT_EQ(differing(ours, ref.pixels()), 0);
}

// A window over a screen, as SDL draws it one operation after another: a
// backdrop, a dimming fill, texts in every blend SDL has (plain white, in a
// colour, faded), a faded picture, and opaque panels with soft rims over
// them. The renderer leaves out what the panels cover and blends by itself;
// every pixel must still be SDL's.
TEST(Render, CoveredPartsAndBlendsDrawWhatSDLDraws) {
  constexpr int W = 320, H = 200;
  Bitmap back = Bitmap::transparent(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      put(back, x, y,
          uint32_t(y < H / 2 ? 255 : (x * 3 + y) & 255) << 24 | uint32_t(x & 255) << 16 |
              uint32_t(y) << 8 | uint32_t((x * y) & 255));
  // Opaque in the middle, every alpha on its rim.
  const auto panel = [](int w, int h, uint32_t rgb) {
    Bitmap b = Bitmap::transparent(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
        const uint32_t a = edge >= 6 ? 255 : uint32_t(edge * 40 + (x * 7 + y * 3) % 40);
        put(b, x, y, a << 24 | (rgb ^ (uint32_t(x * y) & 0x1F1F1F)));
      }
    return b;
  };
  const Bitmap big = panel(190, 130, 0xC08040), small = panel(90, 80, 0x3060F0);
  auto back_tex = std::make_shared<Texture>(back.clone());
  auto big_tex = std::make_shared<Texture>(big.clone());
  auto small_tex = std::make_shared<Texture>(small.clone());
  struct Words {
    const char* s;
    float x, y;
    Color c;
    float alpha;
  } const words[] = {{"Brickvale Город", 8, 6, {255, 255, 255, 255}, 1},
                     {"Строим 12345", 20, 60, {200, 40, 90, 255}, 1},
                     {"faded words", 150, 150, {10, 220, 30, 255}, 0.55f},
                     {"white, faded", 40, 120, {255, 255, 255, 255}, 0.8f}};
  constexpr int size = 26;

  std::unique_ptr<Renderer> r = Renderer::offscreen(W, H);
  Stage stage;
  stage.add<Image>(back_tex);
  add_box(stage, 10, 10, 300, 180, {0, 0, 0, 150});
  for (const Words& w : words) {
    TextField* t = stage.add<TextField>();
    t->text = w.s;
    t->size = size;
    t->color = w.c;
    t->alpha = w.alpha;
    t->x = w.x, t->y = w.y, t->width = W, t->height = 40;
    t->halign = HAlign::Left;
    t->valign = VAlign::Top;
  }
  Image* faded = stage.add<Image>(back_tex);
  faded->x = 100, faded->y = 40, faded->alpha = 0.4f;
  Image* over = stage.add<Image>(big_tex);
  over->x = 30, over->y = 25;
  Image* corner = stage.add<Image>(small_tex);
  corner->x = 180, corner->y = 100;
  add_box(stage, 0, 0, W, H, {255, 255, 255, 20});
  r->draw_stage(stage, true);
  const Bitmap ours = r->read_pixels();
  EXPECT_GT(r->last_ops_drawn(), 8u);

  std::unique_ptr<Renderer> holder = Renderer::offscreen(W, H);
  SDL_Renderer* sr = holder->sdl();
  SDL_SetRenderDrawColor(sr, 0, 0, 0, 255);
  SDL_RenderClear(sr);
  const auto texture = [sr](SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(sr, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
  };
  const auto copy = [&](SDL_Texture* t, int x, int y, int w, int h, Uint8 alpha) {
    SDL_SetTextureAlphaMod(t, alpha);
    const SDL_Rect dst{x, y, w, h};
    SDL_RenderCopy(sr, t, nullptr, &dst);
  };
  const auto fill = [&](int x, int y, int w, int h, Color c) {
    SDL_SetRenderDrawBlendMode(sr, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sr, c.r, c.g, c.b, c.a);
    const SDL_Rect q{x, y, w, h};
    SDL_RenderFillRect(sr, &q);
  };
  SDL_Texture* back_t = texture(back.surface());
  copy(back_t, 0, 0, W, H, 255);
  fill(10, 10, 300, 180, {0, 0, 0, 150});
  for (const Words& w : words) {
    TTF_Font* font = text::font_for("Verdana", false, size, w.s);
    ASSERT_NE(font, nullptr);
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_LEFT);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended_Wrapped(font, w.s, {255, 255, 255, 255}, 0);
    ASSERT_NE(glyphs, nullptr);
    SDL_Texture* t = texture(glyphs);
    SDL_SetTextureColorMod(t, w.c.r, w.c.g, w.c.b);
    copy(t, int(w.x), int(w.y), glyphs->w, glyphs->h, Uint8(std::lround(255 * w.alpha)));
    SDL_DestroyTexture(t);
    SDL_FreeSurface(glyphs);
  }
  copy(back_t, 100, 40, W, H, Uint8(std::lround(255 * 0.4f)));
  copy(texture(big.surface()), 30, 25, big.width(), big.height(), 255);
  copy(texture(small.surface()), 180, 100, small.width(), small.height(), 255);
  fill(0, 0, W, H, {255, 255, 255, 20});
  EXPECT_EQ(differing(ours, pixels_of(sr, W, H)), 0);
  // With the SDL this is built on the renderer blends by itself.
  EXPECT_TRUE(Renderer::blends_as_sdl());
}

// A picture made by a maker is kept as runs when they are small: a panel
// (flat middle, a gradient down it, a soft rim, a dashed line) takes a small
// part of its bitmap's memory, and draws exactly as its bitmap would whole,
// cut by a clip, faded, at a fraction of a pixel and stretched.
TEST(Render, PicturesKeptAsRunsDrawAsTheirBitmaps) {
  constexpr int W = 160, H = 120;
  Bitmap panel = Bitmap::transparent(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const int edge = std::min(std::min(x, W - 1 - x), std::min(y, H - 1 - y));
      uint32_t p = uint32_t(std::min(255, edge * 50)) << 24 | (0x00F0D0A0u - uint32_t(y) * 0x010100u);
      if (edge == 5 && (x + y) / 6 % 2) p = 0xFFFFFFFFu;  // the dashes
      put(panel, x, y, p);
    }
  auto plain = std::make_shared<Texture>(panel.clone());
  auto packed = std::make_shared<Texture>(W, H, [&panel] { return panel.clone(); });
  const Runs* runs = packed->runs();
  ASSERT_NE(runs, nullptr);
  EXPECT_LT(runs->bytes() * 5, std::size_t(W) * H * 4);
  EXPECT_EQ(plain->runs(), nullptr);  // given as a bitmap: kept so

  const struct {
    const char* what;
    Rect dst, clip;
    float alpha;
  } cases[] = {
      {"whole", {20, 10, W, H}, {0, 0, 320, 200}, 1},
      {"cut by a clip", {20, 10, W, H}, {50, 30, 70, 200}, 1},
      {"faded", {20, 10, W, H}, {0, 0, 320, 200}, 0.6f},
      {"at a fraction, cut", {20.7f, 10.4f, W, H}, {0, 60, 320, 31}, 1},
      {"stretched", {5, 5, 250, 170}, {0, 0, 320, 200}, 1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Bitmap shots[2];
    for (int i = 0; i < 2; ++i) {
      std::unique_ptr<Renderer> r = Renderer::offscreen(320, 200);
      Stage stage;
      add_box(stage, 0, 0, 320, 200, {40, 90, 160, 255});
      Container* holder = stage.add<Container>();
      holder->clip = k.clip;
      Image* img = holder->add<Image>(i ? packed : plain);
      img->x = k.dst.x, img->y = k.dst.y, img->width = k.dst.w, img->height = k.dst.h;
      img->alpha = k.alpha;
      r->draw_stage(stage, true);
      shots[i] = r->read_pixels();
    }
    EXPECT_EQ(differing(shots[0], shots[1]), 0);
  }
  // Asked for its pixels, the packed picture gives them back as they were.
  EXPECT_EQ(differing(packed->bitmap(), panel), 0);
}

TEST(Render, TextDrawsInItsColourAndAlignsInItsBox) {
  Canvas c;
  TextField* t = c.stage.add<TextField>();
  t->text = "Ш";
  t->size = 20;
  t->color = {255, 0, 0, 255};
  t->width = 64;
  t->height = 48;
  t->halign = HAlign::Left;
  t->valign = VAlign::Top;
  Bitmap b = c.draw();
  EXPECT_GT(inked(b, 0, 0, 32, 24), 10);
  EXPECT_EQ(inked(b, 32, 0, 64, 48), 0);
  // Only red ink.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(green(b.pixel(x, y)), 0);

  t->halign = HAlign::Right;
  t->valign = VAlign::Bottom;
  b = c.draw();
  EXPECT_EQ(inked(b, 0, 0, 32, 24), 0);
  EXPECT_GT(inked(b, 32, 24, 64, 48), 10);

  // Same text in another colour reuses the rendered glyphs.
  const auto renders = c.r->text_renders();
  t->color = {0, 255, 0, 255};
  b = c.draw();
  EXPECT_EQ(c.r->text_renders(), renders);
  EXPECT_GT(inked(b, 32, 24, 64, 48), 10);
}

// The English face has no Cyrillic: a Russian word given to it (a builder name
// from a save made in Russian) is drawn in Verdana instead of blank boxes.
TEST(Render, BothGameFontsDrawLatinAndCyrillic) {
  auto draw = [](const char* font, const char* s) {
    Canvas c;
    TextField* t = c.stage.add<TextField>();
    t->text = s;
    t->font = font;
    t->size = 14;
    t->color = {255, 255, 255, 255};
    t->width = 64;
    t->height = 48;
    t->wrap = true;
    return c.draw();
  };
  auto same = [](const Bitmap& a, const Bitmap& b) {
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
  };
  for (const char* s : {"Brickvale 123", "Город", "Ok Город"}) {
    const Bitmap verdana = draw("Verdana", s), english = draw("Cocogoose", s);
    EXPECT_GT(inked(verdana, 0, 0, 64, 48), 20) << s;
    EXPECT_GT(inked(english, 0, 0, 64, 48), 20) << s;
    EXPECT_EQ(same(verdana, english), std::string(s) != "Brickvale 123") << s;
  }
}

TEST(Render, AnyStringIsSafeToDraw) {
  const std::string cases[] = {
      "",
      std::string("ok\xff\xfe tail"),     // invalid bytes: the tail is dropped
      std::string("\xd0"),                // cut sequence only
      std::string("a\0b", 3),             // NUL
      std::string("\xed\xa0\x80"),        // surrogate
      std::string("\xc0\xaf"),            // overlong
      std::string(100000, 'W'),           // very long line
      std::string(5000, '\n'),
  };
  Canvas c;
  TextField* t = c.stage.add<TextField>();
  t->width = 64;
  t->height = 48;
  t->wrap = true;
  t->color = {255, 255, 255, 255};
  for (const auto& s : cases) {
    t->text = s;
    c.draw();
  }
  t->font = "NoSuchFont";  // falls back to the default face
  t->text = "x";
  EXPECT_GT(inked(c.draw(), 0, 0, 64, 48), 0);
}

TEST(Utf8, InvalidTailIsDropped) {
  using text::valid_utf8_prefix;
  EXPECT_EQ(valid_utf8_prefix("abc"), "abc");
  EXPECT_EQ(valid_utf8_prefix("Дом"), "Дом");
  EXPECT_EQ(valid_utf8_prefix("Дом\xd0"), "Дом");
  EXPECT_EQ(valid_utf8_prefix("ab\xffzz"), "ab");
  EXPECT_EQ(valid_utf8_prefix(std::string("a\0b", 3)), "a");
  EXPECT_EQ(valid_utf8_prefix("\xe0\x80\x80x"), "");      // overlong
  EXPECT_EQ(valid_utf8_prefix("x\xf4\x90\x80\x80"), "x");  // above U+10FFFF
  EXPECT_EQ(valid_utf8_prefix("\xf0\x9f\x99\x82!"), "\xf0\x9f\x99\x82!");
  EXPECT_EQ(valid_utf8_prefix("ДД", 3), "Д");  // cut on a character boundary
  const std::string many(300, '\n');
  EXPECT_EQ(valid_utf8_prefix(many).size(), 99u);  // 100 lines
}

TEST(Bitmap, SolidTransparentAndScaledDrawing) {
  Bitmap t = Bitmap::transparent(8, 4);
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.pixel(3, 3), 0u);
  EXPECT_TRUE(Bitmap::transparent(0, 5).empty());
  EXPECT_TRUE(Bitmap::solid(-1, 5, 0xFFFFFFFFu).empty());

  // A 2x1 red|blue picture doubled: the ends keep their colours, the middle blends.
  Bitmap src = Bitmap::solid(2, 1, 0xFFFF0000u);
  SDL_Surface* s = src.surface();
  static_cast<uint32_t*>(s->pixels)[1] = 0xFF0000FFu;
  Bitmap dst = Bitmap::transparent(4, 2);
  dst.draw_scaled(src, 0, 0, 4, 2);
  EXPECT_EQ(dst.pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(dst.pixel(3, 1), 0xFF0000FFu);
  const uint32_t mid = dst.pixel(1, 0);
  EXPECT_GT(red(mid), 100);
  EXPECT_GT(blue(mid), 40);

  // Shrinking averages; semi-transparent sources blend over what is there.
  Bitmap half = Bitmap::solid(4, 4, 0x80FFFFFFu);
  Bitmap under = Bitmap::solid(2, 2, 0xFF000000u);
  under.draw_scaled(half, 0, 0, 2, 2);
  EXPECT_EQ(under.pixel(0, 0) >> 24, 255u);
  EXPECT_NEAR(red(under.pixel(1, 1)), 128, 2);

  // Off the edges is cut, not a crash.
  Bitmap small = Bitmap::transparent(3, 3);
  small.draw_scaled(src, -5, -5, 20, 20);
  small.draw_scaled(src, 10, 10, 4, 4);
  small.draw_scaled(Bitmap(), 0, 0, 3, 3);
  EXPECT_NE(small.pixel(2, 2), 0u);
}

TEST(Pictures, MadeOnceAheadOrWhenFirstNeeded) {
  std::atomic<int> made{0};
  auto maker = [&made](uint32_t argb) {
    return [&made, argb] {
      ++made;
      return Bitmap::solid(3, 2, argb);
    };
  };
  // Nothing is made until it is needed.
  auto now = std::make_shared<Texture>(3, 2, maker(0xFF0000FFu));
  EXPECT_FALSE(now->made());
  EXPECT_EQ(now->pixel_width(), 3);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(now->bitmap().pixel(2, 1), 0xFF0000FFu);
  EXPECT_TRUE(now->made());
  EXPECT_EQ(made, 1);

  // Ahead: every picture not made yet, once; a texture gone is not made.
  std::vector<std::shared_ptr<Texture>> later;
  for (uint32_t i = 0; i < 40; ++i)
    later.push_back(std::make_shared<Texture>(3, 2, maker(0xFF000000u | i)));
  auto gone = std::make_shared<Texture>(3, 2, maker(0xFFFFFFFFu));
  gone.reset();
  make_pictures_ahead();
  wait_for_pictures_ahead();
  EXPECT_EQ(made, 41);
  for (uint32_t i = 0; i < 40; ++i) EXPECT_EQ(later[i]->bitmap().pixel(0, 0), 0xFF000000u | i);
  EXPECT_EQ(made, 41);

  // Needed while the thread is making it: waited for, not made again.
  std::atomic<bool> begun{false};
  auto slow = std::make_shared<Texture>(3, 2, [&] {
    begun = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ++made;
    return Bitmap::solid(3, 2, 0xFF00FF00u);
  });
  while (!begun) std::this_thread::yield();
  EXPECT_EQ(slow->bitmap().pixel(1, 1), 0xFF00FF00u);
  EXPECT_EQ(made, 42);
}

// A window drawn either way: by the renderer a machine without a GPU gets
// (the frame kept in memory, copied to the window), and through SDL's
// software render driver on the accelerated path (the frame kept in a render
// target). The tests run on SDL's dummy video driver.
enum class Window_path { no_gpu, accelerated };
std::string window_path_name(Window_path p) {
  return p == Window_path::no_gpu ? "no_gpu" : "accelerated";
}
void PrintTo(Window_path p, std::ostream* os) { *os << window_path_name(p); }

class Render_window : public ::testing::TestWithParam<Window_path> {
 protected:
  SDL_Window* win = nullptr;
  std::unique_ptr<Renderer> r;

  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    win = SDL_CreateWindow("t", 0, 0, 64, 48, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    ASSERT_NE(win, nullptr) << SDL_GetError();
    if (GetParam() == Window_path::no_gpu) {
      r = Renderer::for_window(win, false);
      ASSERT_NE(r, nullptr);
      EXPECT_TRUE(r->software());
      return;
    }
    int driver = -1;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
      SDL_RendererInfo info{};
      if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "software")
        driver = i;
    }
    ASSERT_GE(driver, 0);
    r = pf::testing::gpu_stand_in(SDL_CreateRenderer(win, driver, SDL_RENDERER_TARGETTEXTURE));
    ASSERT_NE(r, nullptr) << SDL_GetError();
    EXPECT_FALSE(r->software());
  }
  void TearDown() override {
    r.reset();
    if (win) SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // What the window shows.
  Bitmap window_picture() {
    SDL_Surface* ws = SDL_GetWindowSurface(win);
    if (!ws) return {};
    Bitmap out = Bitmap::solid(ws->w, ws->h, 0xFF000000u);
    for (int y = 0; y < ws->h; ++y)
      for (int x = 0; x < ws->w; ++x) {
        Uint8 cr, cg, cb;
        SDL_GetRGB(static_cast<Uint32*>(ws->pixels)[y * (ws->pitch / 4) + x], ws->format, &cr,
                   &cg, &cb);
        put(out, x, y, 0xFF000000u | uint32_t(cr) << 16 | uint32_t(cg) << 8 | cb);
      }
    return out;
  }

  // The kept frame is what the software path draws of the stage in one go,
  // at the size it was drawn at; the window shows it colour for colour, or,
  // when the window has another size, scaled to fit within a level or two
  // of SDL's own scaling of it, centred, with the rest in the clear colour.
  void shown_as_drawn(Stage& st, const char* when) {
    SCOPED_TRACE(when);
    const Bitmap kept = r->read_pixels();
    ASSERT_EQ(kept.width(), r->frame_width());
    ASSERT_EQ(kept.height(), r->frame_height());
    const Bitmap shown = window_picture();
    ASSERT_FALSE(shown.empty());
    auto full = Renderer::offscreen(kept.width(), kept.height());
    full->draw_stage(st, true);
    EXPECT_EQ(differing(kept, full->read_pixels()), 0);
    if (shown.width() == kept.width() && shown.height() == kept.height()) {
      EXPECT_EQ(pf::testing::apart(shown, kept).pixels, 0) << pf::testing::apart(shown, kept);
      return;
    }
    const pf::testing::Apart d = pf::testing::apart(
        shown, pf::testing::fitted(kept, shown.width(), shown.height(), 0xFF000000u));
    EXPECT_LE(d.most, 2) << d;
  }
};

INSTANTIATE_TEST_SUITE_P(BothPaths, Render_window,
                         ::testing::Values(Window_path::no_gpu, Window_path::accelerated),
                         [](const ::testing::TestParamInfo<Window_path>& i) {
                           return window_path_name(i.param);
                         });

TEST_P(Render_window, ShowsTheKeptFrameThroughChangesResizesAndResets) {
  Stage st;
  add_box(st, 0, 0, 64, 48, {0, 0, 255, 255});
  // A picture with a soft edge and a stretched copy of it, and a text.
  Bitmap bmp = Bitmap::solid(12, 10, 0xFFE08040u);
  for (int x = 0; x < 12; ++x) put(bmp, x, 0, 0x40FFFFFFu);
  auto pic = std::make_shared<Texture>(std::move(bmp));
  Image* img = st.add<Image>(pic);
  img->x = 30, img->y = 20;
  Image* wide = st.add<Image>(pic);
  wide->x = 2, wide->y = 30, wide->width = 21.5f, wide->height = 13;
  TextField* t = st.add<TextField>();
  t->text = "Ok";
  t->size = 12;
  t->color = {255, 255, 255, 255};
  t->width = 40, t->height = 16;
  Box* b = add_box(st, 5, 5, 10, 10, {255, 255, 0, 200});

  ASSERT_TRUE(r->draw_stage(st));
  r->present();
  shown_as_drawn(st, "first frame");
  b->x = 40;
  ASSERT_TRUE(r->draw_stage(st));
  EXPECT_LT(r->last_drawn_pixels(), 64 * 48 / 2);
  r->present();
  shown_as_drawn(st, "moved");
  const Bitmap before = window_picture();

  // Resized larger, wider, taller and smaller: the frame keeps its size and
  // is shown fitted, also after a change, which redraws and scales only
  // its regions; an unchanged frame draws nothing.
  for (const auto& [w, h] : {std::pair{80, 60}, {100, 48}, {64, 70}, {40, 30}, {37, 61}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    SDL_SetWindowSize(win, w, h);
    ASSERT_EQ(r->output_width(), w);
    ASSERT_EQ(r->output_height(), h);
    r->invalidate();  // as the window runtime does on a resize
    ASSERT_TRUE(r->draw_stage(st));
    EXPECT_EQ(r->last_drawn_pixels(), 64 * 48);
    r->present();
    shown_as_drawn(st, "resized");
    b->x = b->x > 20 ? 7.5f : 41.f;
    img->alpha = img->alpha < 1 ? 1.f : 0.5f;
    ASSERT_TRUE(r->draw_stage(st));
    EXPECT_LT(r->last_drawn_pixels(), 64 * 48 / 2);
    r->present();
    shown_as_drawn(st, "changed while fitted");
    EXPECT_FALSE(r->draw_stage(st));
  }
  // Back at its own size: pixel for pixel as before.
  b->x = 40;
  img->alpha = 1;
  SDL_SetWindowSize(win, 64, 48);
  r->invalidate();
  ASSERT_TRUE(r->draw_stage(st));
  r->present();
  shown_as_drawn(st, "back at its size");
  EXPECT_EQ(differing(window_picture(), before), 0);
  SDL_SetWindowSize(win, 80, 60);
  r->invalidate();
  ASSERT_TRUE(r->draw_stage(st));
  r->present();

  // The driver lost its textures: everything is made again and drawn whole,
  // and what was made before is freed, not held twice.
  const int allocations = SDL_GetNumAllocations();
  for (int reset = 0; reset < 3; ++reset) {
    r->textures_lost();
    ASSERT_TRUE(r->draw_stage(st));
    EXPECT_EQ(r->last_drawn_pixels(), 64 * 48);
    r->present();
    shown_as_drawn(st, "after a reset");
    EXPECT_EQ(SDL_GetNumAllocations(), allocations) << "reset " << reset;
  }
  b->y = 30;
  ASSERT_TRUE(r->draw_stage(st));
  EXPECT_LT(r->last_drawn_pixels(), 64 * 48 / 2);
  r->present();
  shown_as_drawn(st, "moved after the resets");
}
