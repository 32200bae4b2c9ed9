#pragma once
// No text lies on another text or on a mark: the ink of every shown text
// under a node, laid out as the renderer lays it out (font, wrapping,
// alignment in its box, clips), must not meet the ink of another, nor the
// rectangles the caller names as marks. All in stage device pixels. A text
// whose ink cannot be measured (no font, nothing rendered) fails, and so does
// a check that finds no text at all: it would pass on nothing.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/px.h"
#include "platform/text.h"

namespace text_overlap {

struct Inked {
  const pf::TextField* field;
  pf::Rect ink;
};

inline bool meet(const pf::Rect& a, const pf::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

inline std::optional<pf::Rect> cut(const pf::Rect& a, const std::optional<pf::Rect>& clip) {
  if (!clip) return a;
  const float x0 = std::max(a.x, clip->x), y0 = std::max(a.y, clip->y);
  const float x1 = std::min(a.x + a.w, clip->x + clip->w), y1 = std::min(a.y + a.h, clip->y + clip->h);
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return pf::Rect{x0, y0, x1 - x0, y1 - y0};
}

// The ink of one field drawn at (sx, sy): the covered pixels' bounding box;
// none for a text of blanks. A text that cannot be measured is a failure.
inline std::optional<pf::Rect> ink_of(const pf::TextField& t, float sx, float sy) {
  const std::string shown = pf::text::valid_utf8_prefix(t.text);
  if (shown.empty()) return std::nullopt;
  const int px = std::clamp(pf::px_round(t.size), 1, 1024);
  TTF_Font* font = pf::text::font_for(t.font, t.bold, px, shown);
  if (!font) {
    ADD_FAILURE() << "no font \"" << t.font << "\" to measure \"" << t.text << "\"";
    return std::nullopt;
  }
  const int wrap = t.wrap && t.width >= 1 ? pf::px_round(t.width) : 0;
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, shown.c_str(), SDL_Color{255, 255, 255, 255},
                                                  Uint32(wrap));
  if (!s) {
    ADD_FAILURE() << "\"" << t.text << "\" does not render: " << TTF_GetError();
    return std::nullopt;
  }
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
      if (a == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x);
      y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  SDL_UnlockSurface(s);
  const float w = float(s->w), h = float(s->h);
  SDL_FreeSurface(s);
  if (x1 < 0) return std::nullopt;  // only blanks
  const float bw = std::max(t.width, 0.f), bh = std::max(t.height, 0.f);
  float x = sx, y = sy;
  if (t.halign == pf::HAlign::Center) x += (bw - w) / 2;
  if (t.halign == pf::HAlign::Right) x += bw - w;
  if (t.valign == pf::VAlign::Center) y += (bh - h) / 2;
  if (t.valign == pf::VAlign::Bottom) y += bh - h;
  x = float(pf::px_round(x)), y = float(pf::px_round(y));
  return pf::Rect{x + x0, y + y0, float(x1 - x0 + 1), float(y1 - y0 + 1)};
}

inline void collect(const pf::DisplayObject& o, float ox, float oy, std::optional<pf::Rect> clip,
                    std::vector<Inked>& out) {
  if (!o.visible || !(o.alpha > 0)) return;
  if (const auto* t = dynamic_cast<const pf::TextField*>(&o)) {
    if (t->color.a == 0) return;
    if (auto ink = ink_of(*t, ox + t->x, oy + t->y))
      if (auto shown = cut(*ink, clip)) out.push_back({t, *shown});
    return;
  }
  const auto* c = dynamic_cast<const pf::Container*>(&o);
  if (!c) return;
  const float cx = ox + c->x, cy = oy + c->y;
  if (c->clip) {
    clip = cut({cx + c->clip->x, cy + c->clip->y, c->clip->w, c->clip->h}, clip);
    if (!clip) return;
  }
  for (const auto& child : c->children()) collect(*child, cx, cy, clip, out);
}

// Every shown text under root, with its ink on the stage.
inline std::vector<Inked> inked_texts(const pf::DisplayObject& root) {
  float ox = 0, oy = 0;
  if (const pf::Container* p = root.parent()) p->stage_position(ox, oy);
  std::vector<Inked> out;
  collect(root, ox, oy, std::nullopt, out);
  return out;
}

inline std::string describe(const Inked& i) {
  return "\"" + i.field->text + "\" at " + std::to_string(int(i.ink.x)) + "," +
         std::to_string(int(i.ink.y)) + " " + std::to_string(int(i.ink.w)) + "x" +
         std::to_string(int(i.ink.h));
}

// Fails for each pair of texts whose ink meets, for each text on a mark, and
// when fewer than `at_least` texts show under root.
inline void expect_no_text_on_text(const pf::DisplayObject& root,
                                   const std::vector<pf::Rect>& marks = {},
                                   std::size_t at_least = 1) {
  const std::vector<Inked> texts = inked_texts(root);
  EXPECT_GE(texts.size(), at_least) << "texts shown under \"" << root.name << "\"";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      EXPECT_FALSE(meet(texts[i].ink, texts[j].ink))
          << "text on text: " << describe(texts[i]) << " and " << describe(texts[j]);
    for (const pf::Rect& m : marks)
      EXPECT_FALSE(meet(texts[i].ink, m)) << "text on a mark: " << describe(texts[i]);
  }
}

}  // namespace text_overlap
