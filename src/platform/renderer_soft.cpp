// A software renderer's drawing: operations drawn straight on its surface
// with SDL's own blitters and linear scaler, in the steps SDL's software
// renderer takes, so the pixels are the ones it would draw; a translucent
// fill is blended here, by SDL's formula, several pixels at a time.
#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>

#include "platform/px.h"
#include "platform/renderer.h"

namespace pf {
namespace {

// SDL_BlendFillRect's blending of a colour over ARGB8888 pixels, value for
// value: each channel c becomes (255 - a) * c / 255 plus the colour's own
// c * a / 255 (a for the alpha channel).
void blend_row(uint32_t* p, int n, unsigned cr, unsigned cg, unsigned cb, unsigned a) {
  const unsigned inva = 255 - a;
  const unsigned pr = cr * a / 255, pg = cg * a / 255, pb = cb * a / 255;
  int i = 0;
#if defined(__SSE2__)
  // x / 255 == (x + 1 + (x >> 8)) >> 8 for every x up to 255 * 255.
  const __m128i add = _mm_setr_epi16(short(pb), short(pg), short(pr), short(a), short(pb),
                                     short(pg), short(pr), short(a));
  const __m128i k = _mm_set1_epi16(short(inva)), one = _mm_set1_epi16(1),
                zero = _mm_setzero_si128();
  for (; i + 4 <= n; i += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), k);
    __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), k);
    lo = _mm_add_epi16(
        _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, one), _mm_srli_epi16(lo, 8)), 8), add);
    hi = _mm_add_epi16(
        _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, one), _mm_srli_epi16(hi, 8)), 8), add);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) {
    const uint32_t d = p[i];
    auto ch = [inva](uint32_t c, unsigned plus) { return inva * c / 255 + plus; };
    p[i] = ch(d >> 24, a) << 24 | ch((d >> 16) & 255, pr) << 16 | ch((d >> 8) & 255, pg) << 8 |
           ch(d & 255, pb);
  }
}

// The rectangle SDL's software renderer makes of a float one.
IRect cut_rect(float x, float y, float w, float h, int min_size) {
  const int ix = px_trunc(x), iy = px_trunc(y);
  return {ix, iy, ix + std::max(px_trunc(w), min_size), iy + std::max(px_trunc(h), min_size)};
}

}  // namespace

SDL_Rect sdl_rect(const IRect& r) { return {r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0}; }

void Renderer::soft_clip(const IRect& clip) {
  const SDL_Rect r = sdl_rect(clip);
  SDL_SetClipRect(target_, &r);
  clip_now_ = clip;
}

void Renderer::soft_draw_op(const DrawOp& op) {
  if (op.kind == DrawOp::Kind::Fill) {
    const IRect r = cut_rect(op.x, op.y, op.w, op.h, 1);
    if (op.solid) {
      SDL_Rect q = sdl_rect(r);
      SDL_FillRect(target_, &q, SDL_MapRGBA(target_->format, op.r, op.g, op.b, op.a));
      return;
    }
    const IRect in = r & clip_now_ & IRect{0, 0, target_->w, target_->h};
    if (in.empty()) return;
    if (SDL_MUSTLOCK(target_)) SDL_LockSurface(target_);
    for (int y = in.y0; y < in.y1; ++y)
      blend_row(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) +
                                            std::ptrdiff_t(y) * target_->pitch) +
                    in.x0,
                in.x1 - in.x0, op.r, op.g, op.b, op.a);
    if (SDL_MUSTLOCK(target_)) SDL_UnlockSurface(target_);
    return;
  }
  auto* s = static_cast<SDL_Surface*>(op.texture);
  // What is drawn opaque needs no blending: the same pixels, drawn faster.
  SDL_SetSurfaceBlendMode(s, op.solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (op.kind == DrawOp::Kind::Text) {
    SDL_SetSurfaceColorMod(s, op.r, op.g, op.b);
  } else {
    SDL_SetSurfaceColorMod(s, 255, 255, 255);
  }
  SDL_SetSurfaceAlphaMod(s, op.a);
  if (op.stretched) {
    soft_stretch_cut(op, s);
    return;
  }
  const int ox = px_trunc(op.x), oy = px_trunc(op.y);
  const auto copy = [&](const IRect& k) {
    if (k.empty()) return;
    SDL_Rect src = sdl_rect(k);
    SDL_Rect dst{ox + k.x0, oy + k.y0, src.w, src.h};
    SDL_BlitSurface(s, &src, target_, &dst);
  };
  if (op.source.empty()) {
    copy({0, 0, s->w, s->h});
    return;
  }
  // Clear pixels blend to what is under them: only the ink is copied.
  const IRect& k = op.source;
  const IRect& o = op.source_opaque;
  if (o.empty()) {
    copy(k);
    return;
  }
  // Opaque pixels blend to themselves: the middle is a plain copy, only the
  // rim around it is blended.
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  copy(o);
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  copy({k.x0, k.y0, k.x1, o.y0});
  copy({k.x0, o.y1, k.x1, k.y1});
  copy({k.x0, o.y0, o.x0, o.y1});
  copy({o.x1, o.y0, k.x1, o.y1});
}

void Renderer::soft_stretch_cut(const DrawOp& op, SDL_Surface* src) {
  // A stretched picture that the clip cuts: SDL cuts the source to match,
  // rounds both, and resamples only the part that shows.
  const IRect d = cut_rect(op.x, op.y, op.w, op.h, 0);
  const int src_w = src->w, src_h = src->h, dst_w = d.x1 - d.x0, dst_h = d.y1 - d.y0;
  if (dst_w <= 0 || dst_h <= 0) return;
  const SDL_Rect c = target_->clip_rect;
  const double scale_w = double(dst_w) / src_w, scale_h = double(dst_h) / src_h;
  double sx0 = 0, sy0 = 0, sx1 = src_w, sy1 = src_h;
  double dx0 = d.x0 - c.x, dy0 = d.y0 - c.y, dx1 = d.x1 - c.x, dy1 = d.y1 - c.y;
  if (dx0 < 0) sx0 -= dx0 / scale_w, dx0 = 0;
  if (dx1 > c.w) sx1 -= (dx1 - c.w) / scale_w, dx1 = c.w;
  if (dy0 < 0) sy0 -= dy0 / scale_h, dy0 = 0;
  if (dy1 > c.h) sy1 -= (dy1 - c.h) / scale_h, dy1 = c.h;
  dx0 += c.x, dx1 += c.x, dy0 += c.y, dy1 += c.y;
  SDL_Rect fs{int(std::floor(sx0 + 0.5)), int(std::floor(sy0 + 0.5)),
              int(std::floor(sx1 - sx0 + 0.5)), int(std::floor(sy1 - sy0 + 0.5))};
  SDL_Rect fd{int(std::floor(dx0 + 0.5)), int(std::floor(dy0 + 0.5)),
              int(std::floor(dx1 - dx0 + 0.5)), int(std::floor(dy1 - dy0 + 0.5))};
  const SDL_Rect whole{0, 0, src_w, src_h};
  SDL_IntersectRect(&whole, &fs, &fs);
  SDL_IntersectRect(&c, &fd, &fd);
  if (fd.w <= 0 || fd.h <= 0 || fs.w <= 0 || fs.h <= 0) return;
  if (op.solid) {
    SDL_SoftStretchLinear(src, &fs, target_, &fd);
    return;
  }
  // Blended: resampled into a picture of its own first, then blended.
  SDL_Surface* tmp = SDL_CreateRGBSurfaceWithFormat(0, fd.w, fd.h, 32, src->format->format);
  if (!tmp) return;
  SDL_SoftStretchLinear(src, &fs, tmp, nullptr);
  SDL_SetSurfaceBlendMode(tmp, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceAlphaMod(tmp, op.a);
  SDL_Rect all{0, 0, fd.w, fd.h};
  SDL_LowerBlit(tmp, &all, target_, &fd);
  SDL_FreeSurface(tmp);
}

const Renderer::StretchEntry* Renderer::stretched(const Texture& t, int w, int h) {
  const auto key = std::make_tuple(t.id(), w, h);
  if (auto it = stretch_index_.find(key); it != stretch_index_.end()) {
    stretch_lru_.splice(stretch_lru_.begin(), stretch_lru_, it->second);
    it->second->used = frame_serial_;
    return &*it->second;
  }
  // What SDL does with a stretched picture before blending it: a plain
  // linear resample into a picture of the drawn size.
  Bitmap pic = t.bitmap().stretched_as_sdl(w, h);
  if (pic.empty()) return nullptr;
  ++stretch_makes_;
  const Coverage cover = measure_coverage(pic);
  stretch_lru_.push_front({t.id(), w, h, std::move(pic), cover, frame_serial_});
  stretch_index_[key] = stretch_lru_.begin();
  stretch_bytes_ += stretch_lru_.front().bytes();
  return &stretch_lru_.front();
}

}  // namespace pf
