// Drawing one damaged region: nothing under an operation that covers it
// opaquely, no operation that later opaque ones hide, and in software large
// covered parts of an operation left out.
#include <SDL.h>

#include "platform/renderer.h"

namespace pf {

void Renderer::draw_region(const IRect& region) {
  const std::size_t n = ops_.size();
  // Nothing under an operation that covers the whole region opaquely shows.
  std::size_t first = 0;
  bool clear = true;
  for (std::size_t i = n; i-- > 0;)
    if (ops_[i].opaque.contains(region) && ops_[i].bounds.intersects(region)) {
      first = i;
      clear = false;
      break;
    }
  for (std::size_t i = 0; i < first; ++i)
    if (ops_[i].bounds.intersects(region)) ++ops_hidden_;
  cover_.clear();
  for (std::size_t i = first + 1; i < n; ++i)
    if (ops_[i].opaque.intersects(region)) cover_.push_back(uint32_t(i));

  const SDL_Rect rr = sdl_rect(region);
  if (software()) {
    soft_clip(region);
    if (clear) {
      SDL_Rect q = rr;
      SDL_FillRect(target_, &q,
                   SDL_MapRGBA(target_->format, clear_color.r, clear_color.g, clear_color.b,
                               clear_color.a));
    }
  } else {
    clip_now_ = region;
    SDL_RenderSetClipRect(sdl_, &rr);
    if (clear) {
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(sdl_, clear_color.r, clear_color.g, clear_color.b, clear_color.a);
      SDL_RenderFillRect(sdl_, &rr);
    }
  }
  std::size_t c = 0;
  for (std::size_t i = first; i < n; ++i) {
    const DrawOp& op = ops_[i];
    if (!op.bounds.intersects(region)) continue;
    // Skipped when a later opaque operation covers all it would show here.
    while (c < cover_.size() && cover_[c] <= i) ++c;
    const IRect shown = op.bounds & region;
    bool hidden = false;
    for (std::size_t k = c; k < cover_.size() && !hidden; ++k)
      hidden = ops_[cover_[k]].opaque.contains(shown);
    if (hidden) {
      ++ops_hidden_;
      continue;
    }
    const IRect clip = op.clip & region;
    if (!software()) {
      if (!(clip == clip_now_)) {
        const SDL_Rect q = sdl_rect(clip);
        SDL_RenderSetClipRect(sdl_, &q);
        clip_now_ = clip;
      }
      draw_op(op);
      ++ops_drawn_;
      continue;
    }
    // In software a picture copied pixel for pixel, a fill or a text is the
    // same drawn in parts: where later opaque operations cover a large part
    // of a large one, that part is left out.
    constexpr long long worth = 64 * 64;
    constexpr std::size_t most_parts = 16;
    parts_.assign(1, shown);
    std::size_t drawn = 0;
    while (!parts_.empty()) {
      const IRect part = parts_.back();
      parts_.pop_back();
      IRect under;
      if (!op.stretched && part.area() >= worth)
        for (std::size_t k = c; k < cover_.size(); ++k) {
          const IRect o = ops_[cover_[k]].opaque & part;
          if (o.area() > under.area()) under = o;
        }
      if (under == part) continue;
      if (under.area() >= worth && under.area() * 4 >= part.area() &&
          parts_.size() + drawn + 4 <= most_parts) {
        for (const IRect& p : {IRect{part.x0, part.y0, part.x1, under.y0},
                               IRect{part.x0, under.y1, part.x1, part.y1},
                               IRect{part.x0, under.y0, under.x0, under.y1},
                               IRect{under.x1, under.y0, part.x1, under.y1}})
          if (!p.empty()) parts_.push_back(p);
        continue;
      }
      // A stretched picture drawn as SDL draws it is drawn whole (within its clip).
      const IRect cut = op.stretched ? clip : part & clip;
      if (!(cut == clip_now_)) soft_clip(cut);
      soft_draw_op(op);
      ++drawn;
    }
    // Covered in parts by several.
    if (drawn == 0) {
      ++ops_hidden_;
    } else {
      ++ops_drawn_;
    }
  }
}

}  // namespace pf
