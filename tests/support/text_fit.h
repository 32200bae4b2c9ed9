#pragma once
// Every shown text fits its box: its lines, wrapped as the renderer wraps
// them, are no taller than the field, and no word is wider than it (SDL_ttf
// would cut the word). Fields are checked in both languages at every size.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/display.h"
#include "platform/text.h"

inline void expect_texts_fit(const pf::DisplayObject& o) {
  if (!o.visible || o.alpha <= 0) return;
  if (const auto* c = dynamic_cast<const pf::Container*>(&o)) {
    for (const auto& child : c->children()) expect_texts_fit(*child);
    return;
  }
  const auto* t = dynamic_cast<const pf::TextField*>(&o);
  if (!t || t->text.empty()) return;
  const std::string shown = pf::text::valid_utf8_prefix(t->text);
  const int px = std::clamp(int(std::lround(t->size)), 1, 1024);
  TTF_Font* font = pf::text::font_for(t->font, t->bold, px, shown);
  ASSERT_NE(font, nullptr) << t->font;
  const int wrap = t->wrap ? int(std::lround(t->width)) : 0;
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, shown.c_str(), SDL_Color{255, 255, 255, 255},
                                                  Uint32(std::max(wrap, 0)));
  if (!s) return;  // only blanks: nothing to see
  EXPECT_LE(s->h, std::lround(t->height) + 1)
      << "a text taller than its box (" << t->width << "x" << t->height << "): " << shown;
  SDL_FreeSurface(s);
  if (!t->wrap) return;
  std::string word;
  auto check_word = [&] {
    int w = 0, h = 0;
    if (!word.empty() && TTF_SizeUTF8(font, word.c_str(), &w, &h) == 0) {
      EXPECT_LE(w, std::lround(t->width) + 1) << "a word wider than its box: " << word;
    }
    word.clear();
  };
  for (char ch : shown) {
    if (ch == ' ' || ch == '\n') check_word();
    else word += ch;
  }
  check_word();
}
