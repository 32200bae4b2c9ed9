#include "platform/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/px.h"
#include "platform/renderer.h"

namespace pf {
namespace {

void ensure_image_init() {
  static bool done = false;
  if (!done) {
    done = true;
    IMG_Init(IMG_INIT_PNG);
  }
}

SDL_Surface* make_argb(int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

// Takes any decoded surface over as ARGB.
Bitmap adopt(SDL_Surface* s) {
  if (!s) return {};
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (conv) SDL_SetSurfaceBlendMode(conv, SDL_BLENDMODE_BLEND);
  return Bitmap(conv);
}

inline uint32_t* row(SDL_Surface* s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch);
}

struct Premul {
  float a = 0, r = 0, g = 0, b = 0;
};

inline Premul premul(uint32_t p) {
  const float a = float(p >> 24) / 255.f;
  return {a, float((p >> 16) & 255) * a, float((p >> 8) & 255) * a, float(p & 255) * a};
}

inline uint8_t channel(float v) {
  if (!(v > 0)) return 0;
  if (v >= 255.f) return 255;
  return uint8_t(std::lround(v));
}

}  // namespace

Bitmap& Bitmap::operator=(Bitmap&& o) noexcept {
  std::swap(surf_, o.surf_);
  return *this;
}

Bitmap::~Bitmap() {
  if (surf_) SDL_FreeSurface(surf_);
}

Bitmap Bitmap::transparent(int w, int h) {
  SDL_Surface* s = make_argb(w, h);
  if (!s) return {};
  SDL_FillRect(s, nullptr, 0);
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  return Bitmap(s);
}

Bitmap Bitmap::solid(int w, int h, uint32_t argb) {
  SDL_Surface* s = make_argb(w, h);
  if (!s) return {};
  SDL_FillRect(s, nullptr, argb);
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  return Bitmap(s);
}

Bitmap Bitmap::decode_png(const std::string& path) {
  ensure_image_init();
  return adopt(IMG_Load(path.c_str()));
}

Bitmap Bitmap::decode_png_memory(const void* data, std::size_t size) {
  ensure_image_init();
  if (!data || size == 0 || size > std::size_t(INT32_MAX)) return {};
  SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
  if (!rw) return {};
  return adopt(IMG_Load_RW(rw, 1));
}

void Bitmap::draw_scaled(const Bitmap& src, int dx, int dy, int dw, int dh) {
  if (!surf_ || src.empty() || dw <= 0 || dh <= 0) return;
  SDL_Surface* s = src.surf_;
  SDL_Surface* d = surf_;
  const int sw = s->w, sh = s->h;
  const double fx = double(sw) / dw, fy = double(sh) / dh;
  // Samples per destination pixel along each axis: one when enlarging, enough
  // to cover the source footprint when shrinking.
  const int nx = std::clamp(px_ceil(fx - 1e-9), 1, 16);
  const int ny = std::clamp(px_ceil(fy - 1e-9), 1, 16);
  const float inv = 1.f / float(nx * ny);

  const int x0 = std::max(0, dx), x1 = std::min(d->w, dx + dw);
  const int y0 = std::max(0, dy), y1 = std::min(d->h, dy + dh);
  if (x0 >= x1 || y0 >= y1) return;

  // Per column: the source taps of every sample.
  struct Tap {
    int i0, i1;
    float t;
  };
  auto taps = [](double pos, int n) {
    // pos is in source pixel units measured from pixel centres.
    const double fl = std::floor(pos);
    Tap tp;
    tp.t = float(pos - fl);
    const int i = px_round(fl);
    tp.i0 = std::clamp(i, 0, n - 1);
    tp.i1 = std::clamp(i + 1, 0, n - 1);
    return tp;
  };
  std::vector<Tap> col(std::size_t(x1 - x0) * nx);
  for (int x = x0; x < x1; ++x)
    for (int k = 0; k < nx; ++k)
      col[std::size_t(x - x0) * nx + k] = taps((x - dx + (k + 0.5) / nx) * fx - 0.5, sw);

  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  if (SDL_MUSTLOCK(d)) SDL_LockSurface(d);
  for (int y = y0; y < y1; ++y) {
    uint32_t* out = row(d, y);
    for (int x = x0; x < x1; ++x) {
      Premul acc;
      for (int j = 0; j < ny; ++j) {
        const Tap ty = taps((y - dy + (j + 0.5) / ny) * fy - 0.5, sh);
        const uint32_t* r0 = row(s, ty.i0);
        const uint32_t* r1 = row(s, ty.i1);
        for (int k = 0; k < nx; ++k) {
          const Tap& tx = col[std::size_t(x - x0) * nx + k];
          const Premul a = premul(r0[tx.i0]), b = premul(r0[tx.i1]);
          const Premul c = premul(r1[tx.i0]), e = premul(r1[tx.i1]);
          const float w00 = (1 - tx.t) * (1 - ty.t), w10 = tx.t * (1 - ty.t);
          const float w01 = (1 - tx.t) * ty.t, w11 = tx.t * ty.t;
          acc.a += a.a * w00 + b.a * w10 + c.a * w01 + e.a * w11;
          acc.r += a.r * w00 + b.r * w10 + c.r * w01 + e.r * w11;
          acc.g += a.g * w00 + b.g * w10 + c.g * w01 + e.g * w11;
          acc.b += a.b * w00 + b.b * w10 + c.b * w01 + e.b * w11;
        }
      }
      acc.a *= inv;
      acc.r *= inv;
      acc.g *= inv;
      acc.b *= inv;
      // Source over destination, in premultiplied form.
      const Premul under = premul(out[x]);
      const float k = 1 - acc.a;
      const float oa = acc.a + under.a * k;
      if (oa <= 0) {
        out[x] = 0;
        continue;
      }
      const float orr = (acc.r + under.r * k) / oa, og = (acc.g + under.g * k) / oa,
                  ob = (acc.b + under.b * k) / oa;
      out[x] = uint32_t(channel(oa * 255.f)) << 24 | uint32_t(channel(orr)) << 16 |
               uint32_t(channel(og)) << 8 | channel(ob);
    }
  }
  if (SDL_MUSTLOCK(d)) SDL_UnlockSurface(d);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

Bitmap Bitmap::clone() const {
  if (!surf_) return {};
  SDL_Surface* c = SDL_DuplicateSurface(surf_);
  if (c) SDL_SetSurfaceBlendMode(c, SDL_BLENDMODE_BLEND);
  return Bitmap(c);
}

bool Bitmap::save_png(const std::string& path) const {
  if (!surf_) return false;
  ensure_image_init();
  return IMG_SavePNG(surf_, path.c_str()) == 0;
}

int Bitmap::width() const { return surf_ ? surf_->w : 0; }
int Bitmap::height() const { return surf_ ? surf_->h : 0; }

uint32_t Bitmap::pixel(int x, int y) const {
  if (!surf_ || x < 0 || y < 0 || x >= surf_->w || y >= surf_->h) return 0;
  return row(surf_, y)[x];
}

static std::atomic<uint64_t> next_texture_id{1};

Texture::Texture(Bitmap bmp, float scale_factor)
    : bmp_(std::move(bmp)),
      scale_(scale_factor > 0 && std::isfinite(scale_factor) ? scale_factor : 1),
      id_(next_texture_id++) {
  pixel_w_ = bmp_.width();
  pixel_h_ = bmp_.height();
}

Texture::~Texture() {
  if (gpu_ && Renderer::alive(gpu_owner_)) SDL_DestroyTexture(gpu_);
}

SDL_Texture* Texture::gpu(Renderer& r) {
  // A failed upload is not retried on every frame.
  if (gpu_owner_ == r.generation()) return gpu_;
  // Textures of a renderer that is gone were freed with it.
  if (gpu_ && Renderer::alive(gpu_owner_)) SDL_DestroyTexture(gpu_);
  gpu_ = nullptr;
  gpu_owner_ = r.generation();
  if (bmp_.empty()) return nullptr;
  gpu_ = SDL_CreateTextureFromSurface(r.sdl(), bmp_.surface());
  if (gpu_) {
    SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu_, SDL_ScaleModeLinear);
  }
  return gpu_;
}

}  // namespace pf
