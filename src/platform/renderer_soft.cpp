// A software renderer's drawing: operations drawn straight on its surface
// with SDL's own blitters and linear scaler, in the steps SDL's software
// renderer takes, so the pixels are the ones it would draw; translucent
// fills, pictures and texts are blended here, by SDL's formulas, several
// pixels at a time. Also its stretched pictures' copies, and the present to
// a window: what changed copied, or scaled to fit a window of another size.
#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/fit.h"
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

// SDL's blending of a picture's ARGB8888 pixels over ARGB8888 ones, value
// for value, four pixels at a time. Each is checked against SDL's own blit
// once per run (sdl_blends_so) and used only where it matches.
//
// Without colour or alpha modulation SDL blends by the pixel's alpha a: each
// colour channel becomes s * a / 256 + d * (255 - a) / 256, each term cut,
// and the alpha channel s * 255 / 256 + d * (255 - a) / 256; a clear pixel
// leaves d, an opaque one replaces it.
inline uint32_t over_px(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  uint32_t out = 0;
  for (int sh = 0; sh < 32; sh += 8) {
    const uint32_t m = sh == 24 ? 255 : a;
    out |= (((s >> sh & 255) * m >> 8) + ((d >> sh & 255) * (255 - a) >> 8)) << sh;
  }
  return out;
}

void over_row(const uint32_t* s, uint32_t* d, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), amask = _mm_set1_epi32(int(0xFF000000u)),
                x255 = _mm_set1_epi16(255), alpha_lane = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
  // Two pixels, widened to 16 bits a channel.
  const auto blend2 = [&](__m128i s16, __m128i d16) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
    const __m128i top = _mm_srli_epi16(_mm_mullo_epi16(s16, _mm_or_si128(a, alpha_lane)), 8);
    const __m128i under = _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_xor_si128(a, x255)), 8);
    return _mm_add_epi16(top, under);
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i a = _mm_and_si128(sv, amask);
    const __m128i clear = _mm_cmpeq_epi32(a, zero), opaque = _mm_cmpeq_epi32(a, amask);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
    __m128i* out = reinterpret_cast<__m128i*>(d + i);
    if (_mm_movemask_epi8(opaque) == 0xFFFF) {
      _mm_storeu_si128(out, sv);
      continue;
    }
    const __m128i dv = _mm_loadu_si128(out);
    __m128i r = _mm_packus_epi16(blend2(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero)),
                                 blend2(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero)));
    r = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(clear, opaque), r),
                     _mm_or_si128(_mm_and_si128(opaque, sv), _mm_and_si128(clear, dv)));
    _mm_storeu_si128(out, r);
  }
#endif
  for (; i < n; ++i) d[i] = over_px(s[i], d[i]);
}

// With modulation (a text's colour, a faded picture's alpha) SDL blends by
// its general formula: the source's channels times the modulation / 255,
// its colours times its alpha / 255, and each channel of d times
// (255 - alpha) / 255 added, every division cut.
struct Modulation {
  uint32_t r = 255, g = 255, b = 255, a = 255;
  bool none() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

inline uint32_t over_px_mod(uint32_t s, uint32_t d, const Modulation& m) {
  const uint32_t sa = (s >> 24) * m.a / 255;
  const uint32_t mod[3] = {m.b, m.g, m.r};
  uint32_t out = (sa + (255 - sa) * (d >> 24) / 255) << 24;
  for (int c = 0; c < 3; ++c) {
    const uint32_t sc = (s >> (8 * c) & 255) * mod[c] / 255 * sa / 255;
    out |= (sc + (255 - sa) * (d >> (8 * c) & 255) / 255) << (8 * c);
  }
  return out;
}

void over_row_mod(const uint32_t* s, uint32_t* d, int n, const Modulation& m) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), amask = _mm_set1_epi32(int(0xFF000000u)),
                x255 = _mm_set1_epi16(255), one = _mm_set1_epi16(1),
                alpha_lane = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
  const __m128i mod = _mm_setr_epi16(short(m.b), short(m.g), short(m.r), short(m.a), short(m.b),
                                     short(m.g), short(m.r), short(m.a));
  // x / 255 == (x + 1 + (x >> 8)) >> 8 for every x up to 255 * 255.
  const auto div255 = [&](__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
  };
  const auto blend2 = [&](__m128i s16, __m128i d16) {
    const __m128i t = div255(_mm_mullo_epi16(s16, mod));
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, 0xFF), 0xFF);
    const __m128i top = div255(_mm_mullo_epi16(t, _mm_or_si128(a, alpha_lane)));
    return _mm_add_epi16(top, div255(_mm_mullo_epi16(d16, _mm_xor_si128(a, x255))));
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    // Clear pixels leave d as it is.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, amask), zero)) == 0xFFFF) continue;
    __m128i* out = reinterpret_cast<__m128i*>(d + i);
    const __m128i dv = _mm_loadu_si128(out);
    _mm_storeu_si128(
        out, _mm_packus_epi16(blend2(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero)),
                              blend2(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero))));
  }
#endif
  for (; i < n; ++i) d[i] = over_px_mod(s[i], d[i], m);
}

inline uint32_t* pixel_row(SDL_Surface* s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                     std::ptrdiff_t(y) * s->pitch);
}

// Whether SDL blends as over_row and over_row_mod do (another SDL may not):
// a sample of every alpha over every kind of pixel, blitted by both.
struct Sdl_blends {
  bool plain = false, modulated = false;
};
Sdl_blends check_sdl_blends() {
  Sdl_blends out;
  // Rows of 61: the four-pixel steps and the pixels left over.
  constexpr int w = 61, h = 64;
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* under = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (src && dst && under) {
    uint32_t seed = 12345;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Every alpha, and colours from 0 to 255, over random pixels; runs of
        // clear and of opaque pixels.
        const uint32_t a = y < 8 ? (y & 1) * 255 : uint32_t(y * w + x) & 255;
        pixel_row(src, y)[x] = a << 24 | (next() >> 8);
        pixel_row(under, y)[x] = next();
      }
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceBlendMode(under, SDL_BLENDMODE_NONE);
    const auto same = [&](const Modulation& m) {
      SDL_BlitSurface(under, nullptr, dst, nullptr);
      SDL_SetSurfaceColorMod(src, Uint8(m.r), Uint8(m.g), Uint8(m.b));
      SDL_SetSurfaceAlphaMod(src, Uint8(m.a));
      if (SDL_BlitSurface(src, nullptr, dst, nullptr) != 0) return false;
      std::vector<uint32_t> ours(std::size_t(w) * h);
      for (int y = 0; y < h; ++y) {
        std::copy_n(pixel_row(under, y), w, &ours[std::size_t(y) * w]);
        if (m.none()) {
          over_row(pixel_row(src, y), &ours[std::size_t(y) * w], w);
        } else {
          over_row_mod(pixel_row(src, y), &ours[std::size_t(y) * w], w, m);
        }
        if (!std::equal(pixel_row(dst, y), pixel_row(dst, y) + w, &ours[std::size_t(y) * w]))
          return false;
      }
      return true;
    };
    out.plain = same({});
    out.modulated = same({255, 255, 255, 128}) && same({0, 0, 0, 255}) &&
                    same({200, 17, 96, 255}) && same({31, 250, 7, 3});
  }
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
  SDL_FreeSurface(under);
  return out;
}

const Sdl_blends& sdl_blends_so() {
  static const Sdl_blends checked = check_sdl_blends();
  return checked;
}

}  // namespace

bool Renderer::blends_as_sdl() { return sdl_blends_so().plain && sdl_blends_so().modulated; }

namespace {

// The rectangle SDL's software renderer makes of a float one.
IRect cut_rect(float x, float y, float w, float h, int min_size) {
  const int ix = px_trunc(x), iy = px_trunc(y);
  return {ix, iy, ix + std::max(px_trunc(w), min_size), iy + std::max(px_trunc(h), min_size)};
}

// A picture in parts: clear pixels blend to what is under them, so only its
// ink is drawn; opaque ones blend to themselves, so its opaque middle is a
// plain copy and only the rim around it is blended. copy(k, blend) draws
// the part k, in the picture's own pixels.
template <class Copy>
void draw_parts(const DrawOp& op, int w, int h, Copy&& copy) {
  const auto part = [&](const IRect& k, bool blend) {
    if (!k.empty()) copy(k, blend);
  };
  // What is drawn opaque needs no blending: the same pixels, drawn faster.
  const bool blend = !op.solid;
  if (op.source.empty()) return part({0, 0, w, h}, blend);
  const IRect& k = op.source;
  const IRect& o = op.source_opaque;
  if (o.empty()) return part(k, blend);
  part(o, false);
  part({k.x0, k.y0, k.x1, o.y0}, true);
  part({k.x0, o.y1, k.x1, k.y1}, true);
  part({k.x0, o.y0, o.x0, o.y1}, true);
  part({o.x1, o.y0, k.x1, o.y1}, true);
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
  // Blended here, by SDL's formulas, where they are known to match.
  Modulation mod;
  mod.a = op.a;
  if (op.kind == DrawOp::Kind::Text) mod.r = op.r, mod.g = op.g, mod.b = op.b;
  const bool own_target =
      target_->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(target_);
  const bool own_blend =
      own_target && (mod.none() ? sdl_blends_so().plain : sdl_blends_so().modulated);
  const int ox = px_trunc(op.x), oy = px_trunc(op.y);
  const SDL_Rect& c = target_->clip_rect;
  const IRect clip{c.x, c.y, c.x + c.w, c.y + c.h};
  // Where the part k of the picture (in its own pixels) lands, within the clip.
  const auto landing = [&](const IRect& k, int w, int h) {
    return IRect{ox + k.x0, oy + k.y0, ox + k.x1, oy + k.y1} & clip &
           IRect{ox, oy, ox + w, oy + h};
  };
  const auto put_row = [&](const uint32_t* from, uint32_t* onto, int n, bool blend) {
    if (!blend) {
      std::memcpy(onto, from, std::size_t(n) * 4);
    } else if (mod.none()) {
      over_row(from, onto, n);
    } else {
      over_row_mod(from, onto, n, mod);
    }
  };
  // SDL's own blit of a surface's part k, as blended or copied.
  const auto sdl_blit = [&](SDL_Surface* from, const IRect& k, int at_x, int at_y, bool blend) {
    SDL_SetSurfaceBlendMode(from, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetSurfaceColorMod(from, Uint8(mod.r), Uint8(mod.g), Uint8(mod.b));
    SDL_SetSurfaceAlphaMod(from, Uint8(mod.a));
    SDL_Rect src = sdl_rect(k);
    SDL_Rect dst{at_x, at_y, src.w, src.h};
    SDL_BlitSurface(from, &src, target_, &dst);
  };

  if (op.packed) {
    // Runs of one colour are filled, or blended as one pixel many times.
    const auto* runs = static_cast<const Runs*>(op.texture);
    draw_parts(op, runs->width(), runs->height(), [&](const IRect& k, bool blend) {
      if (!own_target || (blend && !own_blend)) {
        Bitmap part = runs->unpack(k);
        if (!part.empty()) sdl_blit(part.surface(), {0, 0, part.width(), part.height()},
                                    ox + k.x0, oy + k.y0, true);
        return;
      }
      const IRect to = landing(k, runs->width(), runs->height());
      uint32_t same[64];
      for (int y = to.y0; y < to.y1; ++y) {
        uint32_t* line = pixel_row(target_, y);
        runs->spans(y - oy, to.x0 - ox, to.x1 - ox, [&](const Runs::Span& sp) {
          uint32_t* onto = line + (ox + sp.x);
          if (sp.pixels) return put_row(sp.pixels, onto, sp.n, blend);
          if (!blend || (mod.none() && sp.colour >> 24 == 255))
            return void(std::fill_n(onto, sp.n, sp.colour));
          if (mod.none() && sp.colour >> 24 == 0) return;
          std::fill_n(same, 64, sp.colour);
          for (int x = 0; x < sp.n; x += 64) put_row(same, onto + x, std::min(64, sp.n - x), true);
        });
      }
    });
    return;
  }

  auto* s = static_cast<SDL_Surface*>(op.texture);
  if (op.stretched) {
    SDL_SetSurfaceBlendMode(s, op.solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(s, Uint8(mod.r), Uint8(mod.g), Uint8(mod.b));
    SDL_SetSurfaceAlphaMod(s, Uint8(mod.a));
    soft_stretch_cut(op, s);
    return;
  }
  const bool own_source = s->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(s);
  draw_parts(op, s->w, s->h, [&](const IRect& k, bool blend) {
    if (!own_source || !own_target || (blend && !own_blend)) {
      sdl_blit(s, k, ox + k.x0, oy + k.y0, blend);
      return;
    }
    const IRect to = landing(k, s->w, s->h);
    for (int y = to.y0; y < to.y1; ++y)
      put_row(pixel_row(s, y - oy) + (to.x0 - ox), pixel_row(target_, y) + to.x0, to.x1 - to.x0,
              blend);
  });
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
  // linear resample into a picture of the drawn size (of one kept as runs,
  // unpacked for it).
  const Runs* runs = t.runs();
  Bitmap pic = runs ? runs->unpack().stretched_as_sdl(w, h) : t.bitmap().stretched_as_sdl(w, h);
  if (pic.empty()) return nullptr;
  ++stretch_makes_;
  const Coverage cover = measure_coverage(pic);
  stretch_lru_.push_front({t.id(), w, h, std::move(pic), cover, frame_serial_});
  stretch_index_[key] = stretch_lru_.begin();
  stretch_bytes_ += stretch_lru_.front().bytes();
  return &stretch_lru_.front();
}

namespace {

// Stretched pictures kept at their drawn size (software renderers only).
constexpr std::size_t stretch_cache_max_bytes = std::size_t(24) << 20;

}  // namespace

void Renderer::trim_stretch_cache() {
  // What this frame drew stays.
  while (stretch_bytes_ > stretch_cache_max_bytes && !stretch_lru_.empty() &&
         stretch_lru_.back().used != frame_serial_) {
    StretchEntry& old = stretch_lru_.back();
    stretch_bytes_ -= old.bytes();
    stretch_index_.erase(std::make_tuple(old.id, old.w, old.h));
    stretch_lru_.pop_back();
  }
}

void Renderer::drop_stretch_cache() {
  stretch_lru_.clear();
  stretch_index_.clear();
  stretch_bytes_ = 0;
}

namespace {

// SDL's linear scaler's steps over one axis (SDL_SoftStretchLinear, 16.16
// fixed point, 7-bit weights): window pixel i samples the frame at
// (i + 1/2) * from / to - 1/2, held to the frame's first and last pixels.
void fit_axis(int from, int to, std::vector<int32_t>& first, std::vector<uint8_t>& weight) {
  first.assign(std::size_t(to), 0);
  weight.assign(std::size_t(to), 0);
  const int64_t step = (int64_t(from) << 16) / to;
  int64_t at = (step + 1) / 2 - 0x8000;
  for (int i = 0; i < to; ++i, at += step) {
    if (at < 0) continue;  // the first pixel
    const int64_t k = at >> 16;
    if (k > from - 2) {
      first[std::size_t(i)] = from - 1;  // the last pixel
    } else {
      first[std::size_t(i)] = int32_t(k);
      weight[std::size_t(i)] = uint8_t((at >> 9) & 127);
    }
  }
}

// A pixel's four channels in 16-bit lanes (blue, green, red, alpha from the
// lowest), room for a weighted sum of two.
inline uint64_t lanes(uint32_t p) {
  return uint64_t(p & 0xFFu) | uint64_t(p & 0xFF00u) << 8 | uint64_t(p & 0xFF0000u) << 16 |
         uint64_t(p & 0xFF000000u) << 24;
}

// One window row of the fitted picture, as SDL's linear scaler makes it:
// the frame's rows s0 and s1 weighted by wy (out of 128) into `row` for its
// columns [c0, c1), then each window pixel [x0, x1) from two of those.
void fit_row(const uint32_t* s0, const uint32_t* s1, unsigned wy, int c0, int c1,
             const int32_t* first, const uint8_t* weight, int x0, int x1,
             std::vector<uint64_t>& row, uint32_t* out) {
  // Spares at the end: a pixel wholly of the last column reads past it.
  const std::size_t n = std::size_t(c1 - c0);
  row.resize(n + 2);
  row[n] = row[n + 1] = 0;
  int c = c0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), w0 = _mm_set1_epi16(short(128 - wy)),
                w1 = _mm_set1_epi16(short(wy));
  for (; c + 2 <= c1; c += 2) {
    const __m128i p0 =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s0 + c)), zero);
    const __m128i p1 =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s1 + c)), zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row.data() + (c - c0)),
                     _mm_add_epi16(_mm_mullo_epi16(p0, w0), _mm_mullo_epi16(p1, w1)));
  }
#endif
  for (; c < c1; ++c) row[std::size_t(c - c0)] = lanes(s0[c]) * (128 - wy) + lanes(s1[c]) * wy;
  for (int x = x0; x < x1; ++x) {
    const std::size_t k = std::size_t(first[x] - c0);
    const unsigned wx = weight[x];
#if defined(__SSE2__)
    // The two columns' lanes side by side, then weighted in pairs.
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row.data() + k));
    const __m128i ab = _mm_unpacklo_epi16(v, _mm_srli_si128(v, 8));
    __m128i s = _mm_srli_epi32(_mm_madd_epi16(ab, _mm_set1_epi32(int(wx << 16 | (128 - wx)))), 14);
    s = _mm_packs_epi32(s, s);
    out[x - x0] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(s, s)));
#else
    const uint64_t a = row[k], b = row[k + 1];
    // Each 16-bit lane widened to 32 bits for the second weighting: blue
    // and red, green and alpha.
    constexpr uint64_t lo = 0x0000FFFF0000FFFFull;
    const uint64_t br = (a & lo) * (128 - wx) + (b & lo) * wx;
    const uint64_t ga = (a >> 16 & lo) * (128 - wx) + (b >> 16 & lo) * wx;
    out[x - x0] = uint32_t(br >> 14 & 255) | uint32_t(ga >> 14 & 255) << 8 |
                  uint32_t(br >> 46 & 255) << 16 | uint32_t(ga >> 46 & 255) << 24;
#endif
  }
}

// The window pixels [lo, hi) of an axis whose value depends on the frame's
// pixels [a, b): those that sample any of them.
void window_span(const std::vector<int32_t>& first, int a, int b, int& lo, int& hi) {
  // first is non-decreasing; a window pixel samples first and first + 1.
  lo = int(std::lower_bound(first.begin(), first.end(), a - 1) - first.begin());
  hi = int(std::lower_bound(first.begin(), first.end(), b) - first.begin());
}

}  // namespace

void Renderer::soft_present_fitted(SDL_Surface* ws, const IRect& at) {
  const int fw = target_->w, fh = target_->h, aw = at.x1 - at.x0, ah = at.y1 - at.y0;
  if (fit_x_.from != fw || fit_x_.to != aw) {
    fit_axis(fw, aw, fit_x_.first, fit_x_.weight);
    fit_x_.from = fw, fit_x_.to = aw;
  }
  if (fit_y_.from != fh || fit_y_.to != ah) {
    fit_axis(fh, ah, fit_y_.first, fit_y_.weight);
    fit_y_.from = fh, fit_y_.to = ah;
  }
  std::vector<SDL_Rect> rects;
  const bool all = present_all_ || !(at == fitted_at_);
  fitted_at_ = at;
  if (all) {
    // The bars around the picture, once.
    const Uint32 bar = SDL_MapRGB(ws->format, backdrop.r, backdrop.g, backdrop.b);
    for (const IRect& b : {IRect{0, 0, ws->w, at.y0}, IRect{0, at.y1, ws->w, ws->h},
                           IRect{0, at.y0, at.x0, at.y1}, IRect{at.x1, at.y0, ws->w, at.y1}})
      if (!b.empty()) {
        SDL_Rect q = sdl_rect(b);
        SDL_FillRect(ws, &q, bar);
      }
    rects.push_back({0, 0, ws->w, ws->h});
  }
  // The window's pixels of each changed region of the frame (all of it
  // after a full redraw), scaled from the whole frame: a pixel is the same
  // whichever region brings it.
  std::vector<IRect> parts;
  if (all) {
    parts.push_back({0, 0, aw, ah});
  } else {
    for (const IRect& r : unpresented_) {
      IRect p;
      window_span(fit_x_.first, r.x0, r.x1, p.x0, p.x1);
      window_span(fit_y_.first, r.y0, r.y1, p.y0, p.y1);
      if (!p.empty()) parts.push_back(p);
    }
    merge_regions(parts, 32);
  }
  // Straight into a surface of the frame's layout, else through a copy.
  const bool direct = (ws->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                       ws->format->format == SDL_PIXELFORMAT_RGB888) &&
                      !SDL_MUSTLOCK(ws);
  for (const IRect& p : parts) {
    Bitmap scratch;
    uint32_t* out = nullptr;
    int out_pitch = 0;
    if (direct) {
      out = pixel_row(ws, at.y0 + p.y0) + (at.x0 + p.x0);
      out_pitch = ws->pitch / 4;
    } else {
      scratch = Bitmap::transparent(p.x1 - p.x0, p.y1 - p.y0);
      if (scratch.empty()) continue;
      out = static_cast<uint32_t*>(scratch.surface()->pixels);
      out_pitch = scratch.surface()->pitch / 4;
    }
    // The frame's columns these window pixels sample.
    const int c0 = fit_x_.first[std::size_t(p.x0)];
    const int c1 = std::min(fw, fit_x_.first[std::size_t(p.x1 - 1)] + 2);
    for (int y = p.y0; y < p.y1; ++y, out += out_pitch) {
      const int r0 = fit_y_.first[std::size_t(y)];
      const unsigned wy = fit_y_.weight[std::size_t(y)];
      const uint32_t* s0 = pixel_row(target_, r0);
      fit_row(s0, wy ? pixel_row(target_, r0 + 1) : s0, wy, c0, c1, fit_x_.first.data(),
              fit_x_.weight.data(), p.x0, p.x1, fit_row_, out);
    }
    if (!direct) {
      SDL_Rect from{0, 0, p.x1 - p.x0, p.y1 - p.y0};
      SDL_Rect to{at.x0 + p.x0, at.y0 + p.y0, from.w, from.h};
      SDL_SetSurfaceBlendMode(scratch.surface(), SDL_BLENDMODE_NONE);
      SDL_BlitSurface(scratch.surface(), &from, ws, &to);
    }
    if (!all) rects.push_back({at.x0 + p.x0, at.y0 + p.y0, p.x1 - p.x0, p.y1 - p.y0});
  }
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
}

void Renderer::soft_present() {
  if (window_) {
    // Only what changed goes to the window.
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    if (ws && (ws->w != target_->w || ws->h != target_->h)) {
      soft_present_fitted(ws, show_all(target_->w, target_->h, ws->w, ws->h));
    } else if (ws) {
      SDL_SetSurfaceBlendMode(target_, SDL_BLENDMODE_NONE);
      std::vector<SDL_Rect> rects;
      // After a fitted present the window holds another picture.
      if (present_all_ || !fitted_at_.empty()) {
        rects.push_back({0, 0, ws->w, ws->h});
      } else {
        for (const IRect& r : unpresented_) rects.push_back(sdl_rect(r));
      }
      for (SDL_Rect& r : rects) {
        SDL_Rect d = r;
        SDL_BlitSurface(target_, &r, ws, &d);
      }
      if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
      fitted_at_ = {};
    }
  }
}

Bitmap Renderer::soft_read_pixels() const {
  Bitmap out = Bitmap::solid(target_->w, target_->h, 0xFF000000u);
  if (out.empty()) return out;
  SDL_Rect all{0, 0, target_->w, target_->h};
  SDL_SetSurfaceBlendMode(target_, SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(target_, &all, out.surface(), &all) != 0) return {};
  return out;
}

}  // namespace pf
