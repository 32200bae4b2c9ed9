#pragma once
// Bitmaps in memory and the textures made from them. A texture reports its
// size divided by its scale factor, so a 2x picture reports its design size.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/damage.h"

struct SDL_Surface;
struct SDL_Texture;

namespace pf {

class Renderer;

// An ARGB bitmap in memory (owns an SDL_Surface). Pixels are 0xAARRGGBB,
// not premultiplied.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(SDL_Surface* s) : surf_(s) {}  // takes ownership
  Bitmap(Bitmap&& o) noexcept : surf_(o.surf_) { o.surf_ = nullptr; }
  Bitmap& operator=(Bitmap&& o) noexcept;
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;
  ~Bitmap();

  // Every pixel transparent black (ARGB 0). Empty for a size of 0 or less.
  static Bitmap transparent(int w, int h);
  // Every pixel the colour argb.
  static Bitmap solid(int w, int h, uint32_t argb);
  // Empty when the file is missing or not a picture SDL_image can read.
  static Bitmap decode_png(const std::string& path);

  // This picture resampled to w x h (pixman: bilinear when enlarging or
  // shrinking a little, area-averaged when shrinking more, edges clamped). The same size is a copy
  // in which fully transparent pixels become transparent black.
  Bitmap resized(int w, int h) const;
  // This picture stretched to w x h by SDL's own linear scaler: the pixels
  // SDL's software renderer draws of it stretched whole. Empty when it cannot
  // be made.
  Bitmap stretched_as_sdl(int w, int h) const;
  // Draws src over this bitmap, resized to (dw, dh) at (dx, dy), with
  // ordinary alpha blending.
  void draw_scaled(const Bitmap& src, int dx, int dy, int dw, int dh);

  Bitmap clone() const;
  // False with SDL's error saying why (never the path itself).
  bool save_png(const std::string& path) const;

  bool empty() const { return surf_ == nullptr; }
  int width() const;
  int height() const;
  // ARGB of one pixel; 0 outside the bitmap.
  uint32_t pixel(int x, int y) const;
  SDL_Surface* surface() const { return surf_; }

 private:
  SDL_Surface* surf_ = nullptr;
};

// How a picture covers what lies under it, in its own pixels: where it has
// any ink at all (outside, drawing it changes nothing), and where it is fully
// opaque (all of it, or the largest rectangle about its centre).
struct Coverage {
  IRect ink;
  IRect opaque;
  bool all_opaque = false;
};
Coverage measure_coverage(const Bitmap& b);
// The bounding box of the pixels of an ARGB8888 surface that are not fully
// transparent; the whole surface for one without alpha, empty for none.
IRect ink_bounds(SDL_Surface* s);

// A picture kept as runs: each row as stretches of one colour and stretches
// of pixels as they are. A picture is mostly such stretches (a panel's flat
// middle, a gradient that runs down it), so as runs it takes a fraction of
// its memory, and a stretch of one colour draws as a fill.
class Runs {
 public:
  // The runs of b, or nullptr when they would take more than half its memory.
  static std::unique_ptr<Runs> pack(const Bitmap& b);

  int width() const { return w_; }
  int height() const { return h_; }
  std::size_t bytes() const;
  // The pixels of part (all of them by default) as a bitmap of its size.
  Bitmap unpack() const { return unpack({0, 0, w_, h_}); }
  Bitmap unpack(const IRect& part) const;

  // n pixels of a row from x: all `colour` when pixels is null, else these.
  struct Span {
    int x, n;
    const uint32_t* pixels;
    uint32_t colour;
  };
  // The stretches of row y within [x0, x1), cut to it, left to right.
  template <class F>
  void spans(int y, int x0, int x1, F&& f) const {
    if (y < 0 || y >= h_) return;
    x0 = x0 < 0 ? 0 : x0;
    x1 = x1 > w_ ? w_ : x1;
    for (uint32_t i = first_[std::size_t(y)]; i < first_[std::size_t(y) + 1]; ++i) {
      const Seg& g = segs_[i];
      const int n = g.n < 0 ? -g.n : g.n;
      const int a = g.x > x0 ? g.x : x0, b = g.x + n < x1 ? g.x + n : x1;
      if (a >= b) {
        if (g.x >= x1) break;
        continue;
      }
      f(Span{a, b - a, g.n < 0 ? nullptr : &lit_[g.v + std::size_t(a - g.x)], g.v});
    }
  }

 private:
  // n < 0: a run of -n pixels of colour v; else n pixels from lit_[v].
  struct Seg {
    int32_t x, n;
    uint32_t v;
  };
  int w_ = 0, h_ = 0;
  std::vector<uint32_t> first_;  // each row's first Seg, and one past the last row's
  std::vector<Seg> segs_;
  std::vector<uint32_t> lit_;
};

// A texture from a bitmap; uploaded to the GPU lazily by the renderer that
// first draws it, so the display list works without any renderer. The bitmap
// must not change once the texture is made.
class Texture {
 public:
  using Maker = std::function<Bitmap()>;

  explicit Texture(Bitmap bmp, float scale_factor = 1.0f);
  // A texture of a known pixel size whose bitmap is made when it is first
  // needed (drawn, or asked for), so that pictures no screen shows cost
  // nothing; unless `ahead` is false it is also made beforehand by the
  // thread of make_pictures_ahead once that runs, so the maker must read
  // nothing that changes. A bitmap of another size is stretched to the
  // stated one.
  Texture(int pixel_w, int pixel_h, Maker make, float scale_factor = 1.0f, bool ahead = true);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Reported size: pixel size / scale factor.
  float width() const { return pixel_w_ / scale_; }
  float height() const { return pixel_h_ / scale_; }
  int pixel_width() const { return pixel_w_; }
  int pixel_height() const { return pixel_h_; }
  float scale_factor() const { return scale_; }
  // The pixels (made now if they were not yet). A picture made by a maker
  // is kept as runs where they take much less memory; asked for its bitmap
  // it is unpacked here, for good.
  const Bitmap& bitmap() const;
  // The picture as runs (made now if it was not yet); nullptr when it is
  // kept as a bitmap.
  const Runs* runs() const;
  // Makes the picture now if it was not yet, as drawing it would.
  void make() const { resolve(); }
  bool made() const { return !pending_; }
  // A picture still to make, shared with the pictures' thread.
  struct Pending;
  // Measured once, from the pixels.
  const Coverage& coverage() const;
  uint64_t id() const { return id_; }

  // The GPU texture for this renderer (made on first use; nullptr for an
  // empty bitmap or when the upload fails).
  SDL_Texture* gpu(Renderer& r);

 private:
  void release_gpu();
  // Takes the picture from its maker (or the pictures' thread) once.
  void resolve() const;

  mutable Bitmap bmp_;
  mutable std::unique_ptr<Runs> runs_;
  mutable std::shared_ptr<Pending> pending_;  // set until the bitmap is taken
  mutable Coverage coverage_;
  mutable bool measured_ = false;
  int pixel_w_ = 0, pixel_h_ = 0;
  float scale_ = 1;
  uint64_t id_;
  uint64_t gpu_owner_ = 0;  // generation of the renderer that holds gpu_
  SDL_Texture* gpu_ = nullptr;
};

// Starts making, one after another on a thread of their own, the pictures of
// the textures that have a maker and were not needed yet (and of those made
// later), so that a window's first frame finds its pictures made. A picture
// needed meanwhile is made there and then, or taken from the thread when it
// is making it. Call once the first frame is shown.
void make_pictures_ahead();
// Until the thread has made every picture it knows of (benchmarks, tests).
void wait_for_pictures_ahead();

}  // namespace pf
