/*
 * Holds pictures as 32-bit surfaces with straight alpha, scales and blends them, and turns them
 * into GPU textures on demand. A Texture starts from a finished Bitmap or from a maker, which runs
 * once: on the worker thread if that gets there first, else inside resolve(), which bitmap(),
 * runs() and coverage() call before they read anything. A made picture is measured, then kept as
 * Runs when that takes at most half the memory; gpu() unpacks those for the upload. Pending's
 * mutex guards the hand-over between the threads, Ahead's mutex the queue.
 */
#include "platform/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <pixman.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/px.h"
#include "platform/renderer.h"

namespace pf {
namespace {

// Makers can decode pictures on the worker thread while another thread does the same, so call_once
// keeps the start of SDL_image to one caller and makes the others wait for it.
void ensure_image_init() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

SDL_Surface* make_argb(int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

// Takes any decoded surface over as ARGB.
Bitmap adopt(SDL_Surface* s) {
  if (!s) return {};
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  // Ownership of s ends here whether or not the conversion worked; a failed one gives a Bitmap
  // without a surface.
  SDL_FreeSurface(s);
  if (conv) SDL_SetSurfaceBlendMode(conv, SDL_BLENDMODE_BLEND);
  return Bitmap(conv);
}

// The pitch counts bytes and may exceed four times the width, so the step to row y is taken on a
// byte pointer before the cast to pixels.
inline uint32_t* row(SDL_Surface* s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                     std::ptrdiff_t(y) * s->pitch);
}

// Alpha runs from 0 to 1, while the colours run from 0 to 255 and are already multiplied by it:
// 0x80FF0000 becomes a = 0.502, r = 128.
struct Premul {
  float a = 0, r = 0, g = 0, b = 0;
};

inline Premul premul(uint32_t p) {
  const float a = float(p >> 24) / 255.f;
  return {a, float((p >> 16) & 255) * a, float((p >> 8) & 255) * a, float(p & 255) * a};
}

inline uint8_t channel(float v) {
  // Written as a negation so that NaN also ends up as 0; lround must not see it.
  if (!(v > 0)) return 0;
  if (v >= 255.f) return 255;
  return uint8_t(std::lround(v));
}

// Adding 127 before the division rounds to the nearest value: colour 200 at alpha 128 gives 25727
// / 255 = 100. Going back through unpremultiply gives 25564 / 128 = 199, so a round trip can lose
// a step, and opaque pixels skip both to stay exact.
void premultiply(const uint32_t* in, uint32_t* out, int n) {
  for (int i = 0; i < n; ++i) {
    const uint32_t p = in[i], a = p >> 24;
    if (a == 255) {
      out[i] = p;
      continue;
    }
    auto m = [a](uint32_t c) { return (c * a + 127) / 255; };
    out[i] = a << 24 | m((p >> 16) & 255) << 16 | m((p >> 8) & 255) << 8 | m(p & 255);
  }
}

// In place.
void unpremultiply(uint32_t* px, int n) {
  for (int i = 0; i < n; ++i) {
    const uint32_t p = px[i], a = p >> 24;
    if (a == 255) continue;
    // Alpha 0 has no colour to recover and would divide by zero below.
    if (a == 0) {
      px[i] = 0;
      continue;
    }
    // Rounding while resampling can leave a colour just above its alpha; 129 at alpha 128 would
    // come out as 257 and spill into the next channel without the cap.
    auto u = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    px[i] = a << 24 | u((p >> 16) & 255) << 16 | u((p >> 8) & 255) << 8 | u(p & 255);
  }
}

}  // namespace

// The old surface moves into o and is freed when o is destroyed. Moving a Bitmap onto itself
// changes nothing.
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

Bitmap Bitmap::resized(int w, int h) const {
  if (!surf_ || w <= 0 || h <= 0) return {};
  SDL_Surface* s = surf_;
  const int sw = s->w, sh = s->h;
  SDL_Surface* d = make_argb(w, h);
  if (!d) return {};
  SDL_SetSurfaceBlendMode(d, SDL_BLENDMODE_BLEND);
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  if (sw == w && sh == h) {
    // Nothing to resample; what blending over transparent black would leave.
    for (int y = 0; y < h; ++y) {
      const uint32_t* in = row(s, y);
      uint32_t* out = row(d, y);
      for (int x = 0; x < w; ++x) out[x] = (in[x] >> 24) ? in[x] : 0;
    }
  } else {
    // pixman works on premultiplied pixels; an opaque picture already is.
    bool opaque = true;
    for (int y = 0; y < sh && opaque; ++y) {
      const uint32_t* in = row(s, y);
      for (int x = 0; x < sw; ++x)
        if ((in[x] >> 24) != 255) {
          opaque = false;
          break;
        }
    }
    // Declared outside the branch because pixman keeps only a pointer to these pixels; the vector
    // has to outlive the composite below.
    std::vector<uint32_t> premul_src;
    uint32_t* bits = row(s, 0);
    int stride = s->pitch;
    if (!opaque) {
      premul_src.resize(std::size_t(sw) * sh);
      for (int y = 0; y < sh; ++y) premultiply(row(s, y), &premul_src[std::size_t(y) * sw], sw);
      bits = premul_src.data();
      stride = sw * 4;
    }
    pixman_image_t* si = pixman_image_create_bits(PIXMAN_a8r8g8b8, sw, sh, bits, stride);
    pixman_image_t* di = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, row(d, 0), d->pitch);
    if (si && di) {
      // Source pixels per output pixel, since pixman's transform maps output positions back to the
      // source: 200 wide to 100 gives fx = 2.
      const double fx = double(sw) / w, fy = double(sh) / h;
      pixman_transform_t t;
      pixman_transform_init_scale(&t, pixman_double_to_fixed(fx), pixman_double_to_fixed(fy));
      pixman_image_set_transform(si, &t);
      // Samples that fall past the border repeat the edge pixel; otherwise they would read as
      // transparent and fade the picture's rim.
      pixman_image_set_repeat(si, PIXMAN_REPEAT_PAD);
      // Bilinear down to three quarters of the size, as Cairo draws: it is
      // fast, and no source pixel is skipped yet.
      constexpr double bilinear_up_to = 1 / 0.75;
      // Both axes must qualify: 100 to 75 is a ratio of 1.33 and stays bilinear, but 100 to 50 is
      // 2 and takes the averaging filter even if the other axis keeps its size.
      if (fx <= bilinear_up_to && fy <= bilinear_up_to) {
        pixman_image_set_filter(si, PIXMAN_FILTER_BILINEAR, nullptr, 0);
      } else {
        // Each output pixel averages the source under its footprint (a box
        // over the bilinear picture) along a shrunk axis; bilinear along an
        // enlarged one.
        int n = 0;
        pixman_fixed_t* params = pixman_filter_create_separable_convolution(
            &n, pixman_double_to_fixed(std::max(fx, 1.0)),
            pixman_double_to_fixed(std::max(fy, 1.0)), PIXMAN_KERNEL_LINEAR, PIXMAN_KERNEL_LINEAR,
            fx > bilinear_up_to ? PIXMAN_KERNEL_BOX : PIXMAN_KERNEL_IMPULSE,
            fy > bilinear_up_to ? PIXMAN_KERNEL_BOX : PIXMAN_KERNEL_IMPULSE, 4, 4);
        if (params) {
          pixman_image_set_filter(si, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, n);
          // pixman has taken its own copy of the parameters, so this block is ours to free.
          free(params);
        } else {
          pixman_image_set_filter(si, PIXMAN_FILTER_GOOD, nullptr, 0);
        }
      }
      pixman_image_composite32(PIXMAN_OP_SRC, si, nullptr, di, 0, 0, 0, 0, 0, 0, w, h);
    }
    if (si) pixman_image_unref(si);
    if (di) pixman_image_unref(di);
    // pixman wrote premultiplied pixels, and a Bitmap holds straight ones. An opaque source gives
    // an opaque result, where the two forms are the same.
    if (!opaque)
      for (int y = 0; y < h; ++y) unpremultiply(row(d, y), w);
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return Bitmap(d);
}

Bitmap Bitmap::stretched_as_sdl(int w, int h) const {
  if (!surf_ || w <= 0 || h <= 0) return {};
  // The target takes the source's own pixel format because SDL's stretch refuses to work between
  // two different ones.
  Bitmap out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, surf_->format->format));
  if (out.empty() || SDL_SoftStretchLinear(surf_, nullptr, out.surf_, nullptr) != 0) return {};
  SDL_SetSurfaceBlendMode(out.surf_, SDL_BLENDMODE_BLEND);
  return out;
}

void Bitmap::draw_scaled(const Bitmap& src, int dx, int dy, int dw, int dh) {
  if (!surf_ || src.empty() || dw <= 0 || dh <= 0) return;
  SDL_Surface* d = surf_;
  const int x0 = std::max(0, dx), x1 = std::min(d->w, dx + dw);
  const int y0 = std::max(0, dy), y1 = std::min(d->h, dy + dh);
  // Clipping comes before the resize, so a picture wholly outside costs nothing. One that is
  // partly visible is still scaled in full, to keep its sampling independent of the clip.
  if (x0 >= x1 || y0 >= y1) return;
  const Bitmap scaled = src.resized(dw, dh);
  if (scaled.empty()) return;
  SDL_Surface* s = scaled.surf_;
  if (SDL_MUSTLOCK(d)) SDL_LockSurface(d);
  for (int y = y0; y < y1; ++y) {
    // Shifted by dx so that the destination's x indexes both rows: with dx = -5, x = 0 reads
    // column 5 of the scaled picture. The clip keeps x - dx within 0 and dw - 1.
    const uint32_t* in = row(s, y - dy) - dx;
    uint32_t* out = row(d, y);
    for (int x = x0; x < x1; ++x) {
      // Source over destination, in premultiplied form.
      const Premul top = premul(in[x]), under = premul(out[x]);
      const float k = 1 - top.a;
      const float oa = top.a + under.a * k;
      // Both pixels are clear here, and the divisions by oa below would be 0 / 0. Otherwise they
      // turn the sum back to straight alpha: white at alpha 128 over opaque black gives
      // 0xFF808080.
      if (oa <= 0) {
        out[x] = 0;
        continue;
      }
      const float orr = (top.r + under.r * k) / oa, og = (top.g + under.g * k) / oa,
                  ob = (top.b + under.b * k) / oa;
      out[x] = uint32_t(channel(oa * 255.f)) << 24 | uint32_t(channel(orr)) << 16 |
               uint32_t(channel(og)) << 8 | channel(ob);
    }
  }
  if (SDL_MUSTLOCK(d)) SDL_UnlockSurface(d);
}

// The smallest rectangle holding each pixel with non-zero alpha, with x1 and y1 one past the end:
// ink in columns 3 to 5 of rows 2 to 4 gives {3, 2, 6, 5}. A surface without alpha, or not 32-bit,
// counts as ink all over.
IRect ink_bounds(SDL_Surface* s) {
  if (!s || s->format->BytesPerPixel != 4 || !s->format->Amask)
    return {0, 0, s ? s->w : 0, s ? s->h : 0};
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  const Uint32 am = s->format->Amask;
  // Starts inside out, so the first row with ink sets all four sides through min and max. If no
  // row has any, it stays empty and the return turns it into a plain zero rectangle.
  IRect ink{s->w, s->h, 0, 0};
  for (int y = 0; y < s->h; ++y) {
    const uint32_t* p = row(s, y);
    int first = 0;
    while (first < s->w && !(p[first] & am)) ++first;
    // Past this test the row has at least one inked pixel, which is what stops the backward scan
    // from running off its start.
    if (first == s->w) continue;
    int last = s->w;
    while (!(p[last - 1] & am)) --last;
    ink.x0 = std::min(ink.x0, first), ink.x1 = std::max(ink.x1, last);
    ink.y0 = std::min(ink.y0, y), ink.y1 = y + 1;
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return ink.empty() ? IRect{} : ink;
}

// Finds the ink bounds and an opaque rectangle around the middle. The rectangle is grown greedily
// from the centre, so it is fully opaque but not necessarily the largest one in the picture.
Coverage measure_coverage(const Bitmap& b) {
  Coverage c;
  SDL_Surface* s = b.surface();
  if (!s) return c;
  const int w = s->w, h = s->h, cx = w / 2;
  c.ink = ink_bounds(s);
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  // Per row: the opaque run through the middle column.
  std::vector<int> left(h), right(h);
  bool all = true;
  for (int y = 0; y < h; ++y) {
    const uint32_t* p = row(s, y);
    int l = cx, r = cx;
    // A row whose middle pixel is not opaque keeps an empty run, l == r, and so the rectangle
    // cannot grow past it.
    if ((p[cx] >> 24) == 255) {
      while (l > 0 && (p[l - 1] >> 24) == 255) --l;
      r = cx + 1;
      while (r < w && (p[r] >> 24) == 255) ++r;
    }
    left[y] = l;
    right[y] = r;
    all = all && l == 0 && r == w;
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (all) {
    c.all_opaque = true;
    c.opaque = {0, 0, w, h};
    return c;
  }
  // The rows about the middle one, widened up and down while the rectangle
  // they share grows.
  int top = h / 2, bottom = top + 1, l = left[top], r = right[top];
  if (r <= l) return c;
  long long best = (long long)(r - l);
  for (;;) {
    // Area of the rectangle with row y added: the columns narrow to those the row shares, and the
    // height grows by one. From one row 10 wide, a neighbour 8 wide gives 16 and is taken; a third
    // row only 5 wide gives 15, and growth ends.
    const auto try_row = [&](int y, long long& area, int& nl, int& nr) {
      nl = std::max(l, left[y]);
      nr = std::min(r, right[y]);
      area = nr > nl ? (long long)(nr - nl) * (bottom - top + 1) : 0;
    };
    long long up = 0, down = 0;
    int ul = 0, ur = 0, dl = 0, dr = 0;
    if (top > 0) try_row(top - 1, up, ul, ur);
    if (bottom < h) try_row(bottom, down, dl, dr);
    if (up <= best && down <= best) break;
    if (up >= down) {
      --top, l = ul, r = ur, best = up;
    } else {
      ++bottom, l = dl, r = dr, best = down;
    }
  }
  c.opaque = {l, top, r, bottom};
  return c;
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
  // Opened here, so that SDL's error says why without echoing the path raw:
  // the caller's message names it, quoted.
  errno = 0;
  SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
  if (!out) {
    const int e = errno;
    SDL_SetError("%s", e ? std::strerror(e) : "the file cannot be made");
    return false;
  }
  // The final 1 hands the stream to SDL_image, which closes it on failure too.
  return IMG_SavePNG_RW(surf_, out, 1) == 0;
}

int Bitmap::width() const { return surf_ ? surf_->w : 0; }
int Bitmap::height() const { return surf_ ? surf_->h : 0; }

uint32_t Bitmap::pixel(int x, int y) const {
  if (!surf_ || x < 0 || y < 0 || x >= surf_->w || y >= surf_->h) return 0;
  return row(surf_, y)[x];
}

// Atomic, so textures created on different threads still get different ids. Counting starts at 1,
// so 0 isn't handed out.
static std::atomic<uint64_t> next_texture_id{1};

namespace {
float sane_scale(float f) { return f > 0 && std::isfinite(f) ? f : 1; }
}  // namespace

Texture::Texture(Bitmap bmp, float scale_factor)
    : bmp_(std::move(bmp)), scale_(sane_scale(scale_factor)), id_(next_texture_id++) {
  pixel_w_ = bmp_.width();
  pixel_h_ = bmp_.height();
}

// Packs each row into segments. A positive count marks literal pixels, with their index in lit_; a
// negative count marks a run, with its colour. In the first row, 3 mixed pixels, 12 equal ones and
// 5 mixed ones become {0, 3, 0}, {3, -12, colour}, {15, 5, 3}. Returns null when packing saves
// less than half.
std::unique_ptr<Runs> Runs::pack(const Bitmap& b) {
  SDL_Surface* s = b.surface();
  if (!s || s->format->BytesPerPixel != 4) return nullptr;
  // Shorter runs of one colour stay among the pixels as they are.
  constexpr int min_run = 8;
  auto out = std::make_unique<Runs>();
  out->w_ = s->w;
  out->h_ = s->h;
  out->first_.reserve(std::size_t(s->h) + 1);
  // Half the size of the plain pixels: 20000 bytes for a 100 x 100 picture.
  const std::size_t limit = std::size_t(s->w) * std::size_t(s->h) * 4 / 2;
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  bool small = true;
  for (int y = 0; y < s->h && small; ++y) {
    out->first_.push_back(uint32_t(out->segs_.size()));
    const uint32_t* p = row(s, y);
    int lit_from = 0;  // where the pixels not yet in a Seg begin
    const auto literal = [&](int to) {
      if (to <= lit_from) return;
      out->segs_.push_back({lit_from, to - lit_from, uint32_t(out->lit_.size())});
      out->lit_.insert(out->lit_.end(), p + lit_from, p + to);
    };
    for (int x = 0; x < s->w;) {
      int e = x + 1;
      while (e < s->w && p[e] == p[x]) ++e;
      if (e - x >= min_run) {
        // The pixels waiting before the run go out first, which keeps the segments of a row in
        // order of x.
        literal(x);
        out->segs_.push_back({x, -(e - x), p[x]});
        lit_from = e;
      }
      x = e;
    }
    literal(s->w);
    // Checked after each row, so a picture that packs badly is given up early. bytes() counts
    // reserved capacity, not just what is filled.
    small = out->bytes() <= limit;
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (!small) return nullptr;
  // One entry past the last row, so the end of row y is first_[y + 1] for the last row as well.
  out->first_.push_back(uint32_t(out->segs_.size()));
  out->segs_.shrink_to_fit();
  out->lit_.shrink_to_fit();
  return out;
}

std::size_t Runs::bytes() const {
  return first_.capacity() * sizeof(uint32_t) + segs_.capacity() * sizeof(Seg) +
         lit_.capacity() * sizeof(uint32_t);
}

Bitmap Runs::unpack(const IRect& part) const {
  // Clipped to the picture; if nothing is left, transparent() refuses the size and an empty Bitmap
  // is returned. Spans come in picture coordinates, hence the p.x0 taken off below.
  const IRect p = part & IRect{0, 0, w_, h_};
  Bitmap out = Bitmap::transparent(p.x1 - p.x0, p.y1 - p.y0);
  if (out.empty()) return out;
  for (int y = p.y0; y < p.y1; ++y) {
    uint32_t* o = row(out.surface(), y - p.y0);
    spans(y, p.x0, p.x1, [o, &p](const Span& s) {
      if (s.pixels) {
        std::copy_n(s.pixels, s.n, o + (s.x - p.x0));
      } else {
        std::fill_n(o + (s.x - p.x0), s.n, s.colour);
      }
    });
  }
  return out;
}

// A picture still to make, shared by its texture and the thread that makes
// pictures ahead.
struct Texture::Pending {
  std::mutex m;
  std::condition_variable done;
  // Moves only forward, under m. Whoever takes it out of waiting takes the maker too, so the
  // picture cannot be made twice.
  enum class State { waiting, making, made } state = State::waiting;
  Maker make;
  Bitmap result;
  std::unique_ptr<Runs> runs;
  Coverage cover;

  // Makes the picture, measures it, and keeps it as runs where they are small.
  static void make_now(Maker& make, Bitmap& b, std::unique_ptr<Runs>& runs, Coverage& cover) {
    // Runs with no lock held, since a maker may be slow. Measuring has to come before the pixels
    // are dropped in favour of the runs. A missing maker yields an empty picture.
    b = make ? make() : Bitmap();
    cover = measure_coverage(b);
    runs = Runs::pack(b);
    if (runs) b = Bitmap();
  }
};

namespace {

// The thread that makes pictures ahead, and the pictures it has yet to make.
struct Ahead {
  std::mutex m;
  std::condition_variable wake, idle;
  // Weak, so a queued picture doesn't outlive its texture; the worker finds a null and moves on.
  std::deque<std::weak_ptr<Texture::Pending>> queue;
  std::thread worker;
  bool started = false, stop = false, busy = false;

  ~Ahead() {
    {
      std::lock_guard lk(m);
      // Set under the mutex, or the worker could test it, miss the change and then sleep through
      // the wake-up. The join waits for the picture in hand, while those still queued are left
      // unmade.
      stop = true;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
  }

  void add(const std::shared_ptr<Texture::Pending>& p) {
    {
      std::lock_guard lk(m);
      // Unstarted, the list only grows: drop the pictures made or gone.
      if (!started && queue.size() >= 4096)
        std::erase_if(queue, [](const std::weak_ptr<Texture::Pending>& w) { return w.expired(); });
      queue.push_back(p);
    }
    wake.notify_one();
  }

  void run() {
    for (;;) {
      std::shared_ptr<Texture::Pending> p;
      {
        std::unique_lock lk(m);
        // Each way round the loop, including both continues, passes here, so waiters hear of it
        // whenever the worker has finished or skipped an entry.
        busy = false;
        idle.notify_all();
        wake.wait(lk, [&] { return stop || !queue.empty(); });
        if (stop) return;
        p = queue.front().lock();
        queue.pop_front();
        // Set under the same lock as the pop; otherwise a waiter could see an empty queue and an
        // idle worker while a picture is still to be made.
        busy = true;
      }
      if (!p) continue;
      Texture::Maker make;
      {
        std::lock_guard lk(p->m);
        // The texture was asked for its picture first and has made it itself.
        if (p->state != Texture::Pending::State::waiting) continue;
        p->state = Texture::Pending::State::making;
        make = std::move(p->make);
      }
      Bitmap b;
      std::unique_ptr<Runs> runs;
      Coverage cover;
      Texture::Pending::make_now(make, b, runs, cover);
      {
        std::lock_guard lk(p->m);
        p->result = std::move(b);
        p->runs = std::move(runs);
        p->cover = cover;
        p->state = Texture::Pending::State::made;
      }
      p->done.notify_all();
    }
  }
};

Ahead& ahead() {
  static Ahead a;
  return a;
}

}  // namespace

// Textures may queue pictures before this is called; the worker takes those up as soon as it
// starts. Later calls do nothing.
void make_pictures_ahead() {
  // SDL_image starts here, not on the thread.
  ensure_image_init();
  Ahead& a = ahead();
  std::lock_guard lk(a.m);
  if (a.started) return;
  a.started = true;
  a.worker = std::thread([&a] { a.run(); });
}

void wait_for_pictures_ahead() {
  Ahead& a = ahead();
  std::unique_lock lk(a.m);
  // Without a worker the queue would never drain, and the wait below would not end.
  if (!a.started) return;
  a.idle.wait(lk, [&] { return a.queue.empty() && !a.busy; });
}

// The size is given up front and is not updated from the made picture, so it must match what the
// maker returns. With ahead_of_need the maker may run on the worker thread, long after this
// returns: whatever it captures has to live that long and bear use from there.
Texture::Texture(int pixel_w, int pixel_h, Maker make, float scale_factor, bool ahead_of_need)
    : pending_(std::make_shared<Pending>()),
      pixel_w_(std::max(pixel_w, 0)),
      pixel_h_(std::max(pixel_h, 0)),
      scale_(sane_scale(scale_factor)),
      id_(next_texture_id++) {
  pending_->make = std::move(make);
  if (ahead_of_need) ahead().add(pending_);
}

void Texture::resolve() const {
  if (!pending_) return;
  std::unique_lock lk(pending_->m);
  if (pending_->state == Pending::State::waiting) {
    // Not begun yet: made here and now.
    Maker make = std::move(pending_->make);
    // Marked made before the lock is let go, so the worker skips this entry. The picture goes
    // straight into the texture's own members, not through result.
    pending_->state = Pending::State::made;
    lk.unlock();
    Pending::make_now(make, bmp_, runs_, coverage_);
  } else {
    // Waits only while the worker is still making it; if it is already made, this passes at once.
    pending_->done.wait(lk, [&] { return pending_->state == Pending::State::made; });
    bmp_ = std::move(pending_->result);
    runs_ = std::move(pending_->runs);
    coverage_ = pending_->cover;
    lk.unlock();
  }
  measured_ = true;
  // Last, and after the unlock, because this may destroy the mutex. pending_ itself has no lock,
  // so one Texture must not be resolved from two threads at once.
  pending_.reset();
}

const Bitmap& Texture::bitmap() const {
  resolve();
  // Unpacked at the first request and then kept beside the runs, so callers that can draw from
  // runs() save the memory.
  if (runs_ && bmp_.empty()) bmp_ = runs_->unpack();
  return bmp_;
}

const Runs* Texture::runs() const {
  resolve();
  return runs_.get();
}

const Coverage& Texture::coverage() const {
  resolve();
  // Reached unmeasured only by a texture built from a finished Bitmap; resolve() brings the
  // measure along for the others.
  if (!measured_) {
    measured_ = true;
    coverage_ = measure_coverage(bitmap());
  }
  return coverage_;
}

Texture::~Texture() { release_gpu(); }

void Texture::release_gpu() {
  // One of a generation that is gone was freed with it.
  if (gpu_)
    if (Renderer* r = Renderer::of_generation(gpu_owner_)) r->release(gpu_);
  gpu_ = nullptr;
}

SDL_Texture* Texture::gpu(Renderer& r) {
  // A failed upload is not retried on every frame.
  if (gpu_owner_ == r.generation()) return gpu_;
  // Has to come before the owner changes, as it finds the old renderer by the old generation. The
  // new one is noted before the upload, so an empty picture or a failure leaves a null that stands
  // until the generation changes.
  release_gpu();
  gpu_owner_ = r.generation();
  // A picture kept as runs is unpacked only for the upload.
  const Runs* packed = runs();
  const Bitmap unpacked = packed ? packed->unpack() : Bitmap();
  const Bitmap& bmp = packed ? unpacked : bitmap();
  if (bmp.empty()) return nullptr;
  gpu_ = r.upload(bmp.surface());
  return gpu_;
}

}  // namespace pf
