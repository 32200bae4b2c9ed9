// Recording: what the display objects call as the stage is walked becomes
// the frame's list of operations, each with the pixels it may touch and the
// pixels it certainly covers; texts are laid out once and kept.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "platform/px.h"
#include "platform/renderer.h"
#include "platform/text.h"

namespace pf {
namespace {

constexpr std::size_t text_cache_max_entries = 2048;
constexpr std::size_t text_cache_max_bytes = std::size_t(64) << 20;

uint8_t scaled_alpha(uint8_t a, float alpha) {
  const float v = float(a) * std::clamp(alpha, 0.f, 1.f);
  return uint8_t(std::clamp(px_round(v), 0, 255));
}

}  // namespace

void Renderer::add_op(DrawOp& op, int tex_w, int tex_h, const Coverage* cover) {
  // Numbered per owner, so an owner's operations keep their identity from
  // frame to frame.
  if (op.owner == last_owner_) {
    op.seq = ++last_seq_;
  } else {
    last_owner_ = op.owner;
    op.seq = last_seq_ = 0;
  }
  op.clip = current_clip();
  const double x1 = double(op.x) + op.w, y1 = double(op.y) + op.h;
  // Every pixel a renderer may touch, with one to spare for its rounding;
  // for a picture or a text only about its ink.
  IRect box{px_floor(op.x) - 1, px_floor(op.y) - 1, px_ceil(x1) + 1, px_ceil(y1) + 1};
  // tex_w x tex_h: the pixels the coverage is measured in.
  const double sx = tex_w > 0 ? double(op.w) / tex_w : 1, sy = tex_h > 0 ? double(op.h) / tex_h : 1;
  // A resampling filter blends a little beyond the ink of a stretched one.
  const bool resampled = tex_w > 0 && (px_trunc(op.w) != tex_w || px_trunc(op.h) != tex_h);
  const int m = resampled ? 2 : 1;
  if (cover) {
    if (cover->ink.empty()) return;
  }
  // A stretched picture drawn as SDL draws it is redrawn whole: its bounds
  // are its whole destination, which no region may cut.
  if (cover && !op.stretched) {
    box = box &
          IRect{px_floor(op.x + cover->ink.x0 * sx) - m, px_floor(op.y + cover->ink.y0 * sy) - m,
                px_ceil(op.x + cover->ink.x1 * sx) + m, px_ceil(op.y + cover->ink.y1 * sy) + m};
  }
  op.bounds = box & op.clip;
  if (op.bounds.empty()) return;
  // Pixels certainly covered: both where SDL's software renderer cuts the
  // rectangle and the pixel centres inside it.
  const int tx = px_trunc(op.x), ty = px_trunc(op.y);
  const int tw = std::max(px_trunc(op.w), 1), th = std::max(px_trunc(op.h), 1);
  const IRect inner = IRect{px_ceil(op.x), px_ceil(op.y), px_floor(x1), px_floor(y1)} &
                      IRect{tx, ty, tx + tw, ty + th} & op.clip;
  if (op.kind == DrawOp::Kind::Fill) {
    op.solid = op.a == 255;
    if (op.solid) op.opaque = inner;
  } else if (op.kind == DrawOp::Kind::Picture && cover && op.a == 255) {
    op.solid = cover->all_opaque;
    if (cover->all_opaque) {
      op.opaque = inner;
    } else if (!cover->opaque.empty()) {
      // The opaque middle of the picture where it lands, kept off the edges
      // a resampling filter may blend.
      const IRect& o = cover->opaque;
      op.opaque = IRect{px_ceil(op.x + o.x0 * sx) + m, px_ceil(op.y + o.y0 * sy) + m,
                        px_floor(op.x + o.x1 * sx) - m, px_floor(op.y + o.y1 * sy) - m} &
                  inner;
    }
  }
  ops_.push_back(op);
}

void Renderer::fill_rect(const DisplayObject& owner, const Rect& r, Color c, float alpha) {
  const uint8_t a = scaled_alpha(c.a, alpha);
  if (a == 0 || !(r.w > 0) || !(r.h > 0)) return;
  DrawOp op;
  op.owner = &owner;
  op.kind = DrawOp::Kind::Fill;
  op.r = c.r, op.g = c.g, op.b = c.b, op.a = a;
  op.x = r.x, op.y = r.y, op.w = r.w, op.h = r.h;
  add_op(op, 0, 0, nullptr);
}

void Renderer::draw_texture(const DisplayObject& owner, Texture& t, const Rect& dst, float alpha) {
  const uint8_t a = scaled_alpha(255, alpha);
  if (a == 0 || !(dst.w > 0) || !(dst.h > 0)) return;
  // Off the screen or outside its clip: not even made or uploaded.
  const IRect clip = current_clip();
  if ((IRect{px_floor(dst.x) - 1, px_floor(dst.y) - 1, px_ceil(double(dst.x) + dst.w) + 1,
             px_ceil(double(dst.y) + dst.h) + 1} &
       clip)
          .empty())
    return;
  DrawOp op;
  op.owner = &owner;
  op.kind = DrawOp::Kind::Picture;
  op.a = a;
  op.content = t.id();
  op.x = dst.x, op.y = dst.y, op.w = dst.w, op.h = dst.h;
  // A picture kept as runs is drawn from them in software, and unpacked only
  // for its upload to a GPU.
  const Runs* runs = t.runs();
  const Bitmap* bmp = runs ? nullptr : &t.bitmap();
  const int bw = runs ? runs->width() : bmp->width(), bh = runs ? runs->height() : bmp->height();
  if (!software()) {
    // A GPU scales and clips exactly: the picture as it is, sampled whole
    // however a region or a clip cuts it.
    SDL_Texture* g = t.gpu(*this);
    if (!g) return;
    op.texture = g;
    add_op(op, bw, bh, &t.coverage());
    return;
  }
  if (runs) {
    op.texture = const_cast<Runs*>(runs);
    op.packed = true;
  } else {
    if (!bmp->surface()) return;
    op.texture = bmp->surface();
  }
  const Coverage& cover = t.coverage();
  // As SDL's software renderer cuts the destination.
  const int ix = px_trunc(dst.x), iy = px_trunc(dst.y), iw = px_trunc(dst.w), ih = px_trunc(dst.h);
  if (iw <= 0 || ih <= 0) return;
  if (iw != bw || ih != bh) {
    // Resampled once at the drawn size, as SDL draws the whole picture
    // stretched, and then copied like any other picture, whole or only the
    // part a clip leaves (SDL itself would resample a cut picture from a cut
    // source on every frame).
    const StretchEntry* st = stretched(t, iw, ih);
    if (st) {
      op.texture = st->pic.surface();
      op.packed = false;
      op.x = float(ix), op.y = float(iy), op.w = float(iw), op.h = float(ih);
      op.source = st->cover.ink;
      if (a == 255 && !st->cover.all_opaque) op.source_opaque = st->cover.opaque & st->cover.ink;
    } else if (!runs) {
      // No memory for the copy: drawn as SDL draws it.
      op.stretched = true;
    } else {
      return;
    }
  } else {
    // Copied pixel for pixel: only its ink, and its opaque middle without
    // blending.
    op.source = cover.ink;
    if (a == 255 && !cover.all_opaque) op.source_opaque = cover.opaque & cover.ink;
  }
  add_op(op, bw, bh, &cover);
}

const Renderer::TextEntry& Renderer::text_texture(const TextField& f, int px_size, int wrap_w) {
  const std::string shown = text::valid_utf8_prefix(f.text);
  std::string key;
  key.reserve(shown.size() + f.font.size() + 32);
  key += f.font;
  key += '\x1f';
  key += f.bold ? 'b' : 'r';
  key += std::to_string(px_size);
  key += '\x1f';
  key += std::to_string(wrap_w);
  key += char('0' + int(f.halign));
  key += '\x1f';
  key += shown;

  if (auto it = text_index_.find(key); it != text_index_.end()) {
    text_lru_.splice(text_lru_.begin(), text_lru_, it->second);
    it->second->used = frame_serial_;
    return *it->second;
  }

  TextEntry e;
  e.key = key;
  e.serial = next_text_serial_++;
  e.used = frame_serial_;
  TTF_Font* font = shown.empty() ? nullptr : text::font_for(f.font, f.bold, px_size, shown);
  if (font) {
    const int align = f.halign == HAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                      : f.halign == HAlign::Right  ? TTF_WRAPPED_ALIGN_RIGHT
                                                   : TTF_WRAPPED_ALIGN_CENTER;
    TTF_SetFontWrappedAlign(font, align);
    // White glyphs; the field's colour is applied when drawing, so one
    // texture serves every colour.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(
        font, shown.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(std::max(wrap_w, 0)));
    ++text_renders_;
    if (s) {
      e.ink = ink_bounds(s);
      e.w = s->w;
      e.h = s->h;
      e.bytes = std::size_t(s->w) * std::size_t(s->h) * 4;
      if (software()) {
        // Drawn from as it is.
        e.surf = s;
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
      } else {
        e.tex = SDL_CreateTextureFromSurface(sdl_, s);
        SDL_FreeSurface(s);
        if (e.tex) {
          SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
        } else {
          e.bytes = 0;
        }
      }
    }
  }
  text_lru_.push_front(std::move(e));
  text_index_[text_lru_.front().key] = text_lru_.begin();
  text_bytes_ += text_lru_.front().bytes;
  return text_lru_.front();
}

void Renderer::free_text(TextEntry& e) {
  if (e.tex) SDL_DestroyTexture(e.tex);
  if (e.surf) SDL_FreeSurface(e.surf);
  e.tex = nullptr;
  e.surf = nullptr;
}

void Renderer::drop_text_cache() {
  for (auto& e : text_lru_) free_text(e);
  text_lru_.clear();
  text_index_.clear();
  text_bytes_ = 0;
}

void Renderer::trim_text_cache() {
  // What this frame drew stays (it lies at the front).
  while (!text_lru_.empty() && text_lru_.back().used != frame_serial_ &&
         (text_lru_.size() > text_cache_max_entries || text_bytes_ > text_cache_max_bytes)) {
    TextEntry& old = text_lru_.back();
    free_text(old);
    text_bytes_ -= old.bytes;
    text_index_.erase(old.key);
    text_lru_.pop_back();
  }
}

void Renderer::draw_text(const TextField& f, float sx, float sy, float alpha) {
  const uint8_t a = scaled_alpha(f.color.a, alpha);
  if (a == 0 || f.text.empty()) return;
  const int px_size = std::clamp(px_round(f.size), 1, 1024);
  const int wrap_w = f.wrap && f.width >= 1 ? px_round(f.width) : 0;
  const TextEntry& e = text_texture(f, px_size, wrap_w);
  if (!e.tex && !e.surf) return;

  const float bw = std::max(f.width, 0.f), bh = std::max(f.height, 0.f);
  float x = sx, y = sy;
  if (f.halign == HAlign::Center) x += (bw - float(e.w)) / 2;
  if (f.halign == HAlign::Right) x += bw - float(e.w);
  if (f.valign == VAlign::Center) y += (bh - float(e.h)) / 2;
  if (f.valign == VAlign::Bottom) y += bh - float(e.h);

  // Whole pixels keep the glyphs sharp.
  DrawOp op;
  op.owner = &f;
  op.kind = DrawOp::Kind::Text;
  op.r = f.color.r, op.g = f.color.g, op.b = f.color.b, op.a = a;
  op.content = e.serial;
  op.x = float(px_round(x)), op.y = float(px_round(y));
  op.w = float(e.w), op.h = float(e.h);
  if (software()) {
    op.texture = e.surf;
    op.source = e.ink;
  } else {
    op.texture = e.tex;
  }
  Coverage cover;
  cover.ink = e.ink;
  add_op(op, e.w, e.h, &cover);
}

bool Renderer::push_clip(const Rect& r) {
  const IRect c = IRect{px_round(r.x), px_round(r.y), px_round(double(r.x) + r.w),
                        px_round(double(r.y) + r.h)} &
                  (current_clip());
  if (c.empty()) return false;
  clips_.push_back(c);
  return true;
}

void Renderer::pop_clip() {
  if (!clips_.empty()) clips_.pop_back();
}

}  // namespace pf
