#include "platform/renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_set>

#include "platform/px.h"
#include "platform/text.h"

namespace pf {
namespace {

uint64_t next_generation = 1;
std::unordered_map<uint64_t, Renderer*>& live() {
  static std::unordered_map<uint64_t, Renderer*> s;
  return s;
}

constexpr std::size_t text_cache_max_entries = 2048;
constexpr std::size_t text_cache_max_bytes = std::size_t(64) << 20;
// Each region costs a pass over the frame's operations; scattered small
// changes (rising labels) are cheaper apart than in one bounding box.
constexpr std::size_t max_regions = 24;
// Stretched pictures kept at their drawn size (software renderers only).
constexpr std::size_t stretch_cache_max_bytes = std::size_t(24) << 20;

uint8_t scaled_alpha(uint8_t a, float alpha) {
  const float v = float(a) * std::clamp(alpha, 0.f, 1.f);
  return uint8_t(std::clamp(px_round(v), 0, 255));
}

// Mesa's llvmpipe and softpipe rasterise on the CPU: through them every
// present uploads and redraws the whole window, many times what drawing
// only the changed regions into memory and copying those costs.
bool cpu_gl(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!get_string || !SDL_GL_GetCurrentContext()) return false;
  const auto* name = reinterpret_cast<const char*>(get_string(0x1F01));  // GL_RENDERER
  if (!name) return false;
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (std::strstr(name, cpu)) return true;
  return false;
}

}  // namespace

Renderer* Renderer::of_generation(uint64_t generation) {
  const auto it = live().find(generation);
  return it == live().end() ? nullptr : it->second;
}

SDL_Texture* Renderer::upload(SDL_Surface* s) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(sdl_, s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  uploads_.insert(t);
  return t;
}

void Renderer::release(SDL_Texture* t) {
  if (uploads_.erase(t)) SDL_DestroyTexture(t);
}

std::unique_ptr<Renderer> Renderer::wrap(SDL_Renderer* r, bool vsync) {
  if (!r) return nullptr;
  std::unique_ptr<Renderer> out(new Renderer());
  out->sdl_ = r;
  out->vsync_ = vsync;
  out->gen_ = next_generation++;
  live()[out->gen_] = out.get();
  SDL_RendererInfo info{};
  out->cuts_stretched_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  return out;
}

std::unique_ptr<Renderer> Renderer::for_window(SDL_Window* window, bool vsync) {
  if (!window) return nullptr;
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    if (!(info.flags & SDL_RENDERER_SOFTWARE) && !cpu_gl(r))
      return wrap(r, (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);
    SDL_DestroyRenderer(r);
  }
  // Without a GPU the frame is kept in memory, drawn by SDL's software
  // renderer, and what changed is copied to the window's own surface. That
  // surface is the system's (shared memory on X11), not a GL texture that
  // would be uploaded whole at every present.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window, &w, &h);
  auto out = offscreen(w, h);
  if (!out) {
    std::fprintf(stderr, "renderer: no renderer for the window: %s\n", SDL_GetError());
    return nullptr;
  }
  out->window_ = window;
  return out;
}

namespace {

// A surface of w x h (at least 1 x 1) and SDL's software renderer on it;
// false, with nothing made, when either cannot be made.
bool surface_renderer(int w, int h, SDL_Surface*& surface, SDL_Renderer*& renderer) {
  surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                           SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer) return true;
  SDL_FreeSurface(surface);
  surface = nullptr;
  return false;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::offscreen(int w, int h) {
  SDL_Surface* s = nullptr;
  SDL_Renderer* r = nullptr;
  if (!surface_renderer(w, h, s, r)) return nullptr;
  auto out = wrap(r, false);
  out->target_ = s;
  return out;
}

std::unique_ptr<Renderer> Renderer::as_accelerated(SDL_Renderer* r) { return wrap(r, false); }

Renderer::~Renderer() {
  drop_text_cache();
  drop_stretch_cache();
  drop_frame();
  live().erase(gen_);
  if (sdl_) SDL_DestroyRenderer(sdl_);  // frees every texture made for it
  if (target_) SDL_FreeSurface(target_);
}

void Renderer::resize_offscreen(int w, int h) {
  if (!target_) return;
  w = std::max(w, 1);
  h = std::max(h, 1);
  if (target_->w == w && target_->h == h) return;
  SDL_Surface* s = nullptr;
  SDL_Renderer* r = nullptr;
  if (!surface_renderer(w, h, s, r)) return;
  // A new SDL renderer: everything uploaded belongs to the old one.
  forget_uploads();
  SDL_DestroyRenderer(sdl_);
  SDL_FreeSurface(target_);
  sdl_ = r;
  target_ = s;
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

void Renderer::textures_lost() { forget_uploads(); }

void Renderer::forget_uploads() {
  drop_text_cache();
  drop_stretch_cache();
  // The kept frame went with the rest.
  drop_frame();
  // Pictures see a new generation and upload again; what they had is freed
  // here, as the driver keeps a lost texture until it is destroyed.
  for (SDL_Texture* t : uploads_) SDL_DestroyTexture(t);
  uploads_.clear();
  live().erase(gen_);
  gen_ = next_generation++;
  live()[gen_] = this;
}

void Renderer::output_size(int& w, int& h) const {
  w = h = 0;
  if (window_) {
    SDL_GetWindowSizeInPixels(window_, &w, &h);
  } else if (target_) {
    w = target_->w;
    h = target_->h;
  } else {
    SDL_GetRendererOutputSize(sdl_, &w, &h);
  }
}

int Renderer::output_width() const {
  int w = 0, h = 0;
  output_size(w, h);
  return w;
}

int Renderer::output_height() const {
  int w = 0, h = 0;
  output_size(w, h);
  return h;
}

bool Renderer::draw_stage(Stage& stage, bool force) {
  // A window drawn in memory follows the window's size.
  if (window_) {
    int w = 0, h = 0;
    output_size(w, h);
    if (w > 0 && h > 0) resize_offscreen(w, h);
  }
  if (!software()) SDL_SetRenderTarget(sdl_, nullptr);
  output_size(out_w_, out_h_);
  const bool new_frame = ensure_frame();

  // Record the frame.
  ops_.clear();
  clips_.clear();
  last_owner_ = nullptr;
  stage.draw(*this, 0, 0, 1);

  // Without a kept frame the output holds nothing from the last frame.
  const bool full = force || !have_drawn_ || new_frame || !kept();
  damage_.clear();
  if (full) {
    damage_.push_back(screen());
  } else {
    diff_.diff(last_ops_, ops_, damage_);
  }
  regions_.clear();
  for (const IRect& d : damage_) regions_.push_back(d & screen());
  merge_regions(regions_, max_regions);
  if (!full && !regions_.empty()) cover_stretched(ops_, regions_, max_regions);
  // An unchanged stage with a full redraw asked for still draws (an empty
  // stage is drawn as the clear colour).
  if (regions_.empty() && full) regions_.push_back(screen());

  ops_drawn_ = ops_hidden_ = 0;
  drawn_pixels_ = 0;
  if (!regions_.empty()) {
    if (frame_) SDL_SetRenderTarget(sdl_, frame_);
    for (const IRect& r : regions_) {
      draw_region(r);
      drawn_pixels_ += r.area();
    }
    if (software()) {
      SDL_SetClipRect(target_, nullptr);
    } else {
      SDL_RenderSetClipRect(sdl_, nullptr);
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
      if (frame_) SDL_SetRenderTarget(sdl_, nullptr);
    }
    if (full) present_all_ = true;
    if (!present_all_) {
      unpresented_.insert(unpresented_.end(), regions_.begin(), regions_.end());
      if (unpresented_.size() > 32) present_all_ = true;
    }
    have_drawn_ = true;
    ++frames_drawn_;
  }
  std::swap(last_ops_, ops_);
  // Only now: the frame's texts and stretched pictures had to stay until drawn.
  trim_text_cache();
  trim_stretch_cache();
  ++frame_serial_;
  return !regions_.empty();
}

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

void Renderer::draw_op(const DrawOp& op) {
  // What is drawn opaque needs no blending: the same pixels, drawn faster.
  const SDL_BlendMode blend = op.solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  auto* t = static_cast<SDL_Texture*>(op.texture);
  switch (op.kind) {
    case DrawOp::Kind::Fill: {
      SDL_SetRenderDrawBlendMode(sdl_, blend);
      SDL_SetRenderDrawColor(sdl_, op.r, op.g, op.b, op.a);
      const SDL_FRect fr{op.x, op.y, op.w, op.h};
      SDL_RenderFillRectF(sdl_, &fr);
      break;
    }
    case DrawOp::Kind::Picture: {
      SDL_SetTextureBlendMode(t, blend);
      SDL_SetTextureAlphaMod(t, op.a);
      const SDL_FRect fr{op.x, op.y, op.w, op.h};
      SDL_RenderCopyF(sdl_, t, nullptr, &fr);
      break;
    }
    case DrawOp::Kind::Text: {
      SDL_SetTextureColorMod(t, op.r, op.g, op.b);
      SDL_SetTextureAlphaMod(t, op.a);
      const SDL_Rect dst{int(op.x), int(op.y), int(op.w), int(op.h)};
      SDL_RenderCopy(sdl_, t, nullptr, &dst);
      break;
    }
  }
}

bool Renderer::ensure_frame() {
  // In memory the target itself keeps the frame.
  if (target_) return false;
  if (frame_ && frame_w_ == out_w_ && frame_h_ == out_h_) return false;
  drop_frame();
  if (out_w_ > 0 && out_h_ > 0 && SDL_RenderTargetSupported(sdl_)) {
    frame_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, out_w_,
                               out_h_);
    if (frame_) {
      SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
      frame_w_ = out_w_;
      frame_h_ = out_h_;
    }
  }
  return true;
}

void Renderer::drop_frame() {
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = nullptr;
  frame_w_ = frame_h_ = 0;
  last_ops_.clear();
  unpresented_.clear();
  present_all_ = true;
  have_drawn_ = false;
}

void Renderer::present() {
  if (software()) {
    if (window_) {
      // Only what changed goes to the window.
      SDL_Surface* ws = SDL_GetWindowSurface(window_);
      if (ws) {
        SDL_SetSurfaceBlendMode(target_, SDL_BLENDMODE_NONE);
        std::vector<SDL_Rect> rects;
        if (present_all_ || ws->w != target_->w || ws->h != target_->h) {
          rects.push_back({0, 0, ws->w, ws->h});
        } else {
          for (const IRect& r : unpresented_) rects.push_back(sdl_rect(r));
        }
        for (SDL_Rect& r : rects) {
          SDL_Rect d = r;
          SDL_BlitSurface(target_, &r, ws, &d);
        }
        if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
      }
    }
  } else if (frame_) {
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    // An accelerated output holds nothing after a present: all of it.
    SDL_RenderCopy(sdl_, frame_, nullptr, nullptr);
    SDL_RenderPresent(sdl_);
  } else {
    SDL_RenderPresent(sdl_);
  }
  unpresented_.clear();
  present_all_ = false;
}

Bitmap Renderer::read_pixels() const {
  if (software()) {
    Bitmap out = Bitmap::solid(target_->w, target_->h, 0xFF000000u);
    if (out.empty()) return out;
    SDL_Rect all{0, 0, target_->w, target_->h};
    SDL_SetSurfaceBlendMode(target_, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(target_, &all, out.surface(), &all) != 0) return {};
    return out;
  }
  int w = 0, h = 0;
  if (frame_) {
    SDL_SetRenderTarget(sdl_, frame_);
    w = frame_w_;
    h = frame_h_;
  } else {
    SDL_GetRendererOutputSize(sdl_, &w, &h);
  }
  Bitmap out = Bitmap::solid(w, h, 0xFF000000u);
  bool ok = !out.empty();
  if (ok) {
    SDL_Surface* s = out.surface();
    ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  }
  if (frame_) SDL_SetRenderTarget(sdl_, nullptr);
  return ok ? std::move(out) : Bitmap();
}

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
    // A GPU scales and clips exactly: the picture as it is. SDL's software
    // renderer (standing in for one in tests) resamples a stretched picture
    // cut by the clip from the cut part: it is given the one resample at the
    // drawn size, which it only copies, as a GPU samples the whole picture.
    const int iw = px_trunc(dst.w), ih = px_trunc(dst.h);
    if (cuts_stretched_ && (iw != bw || ih != bh) && iw > 0 && ih > 0)
      if (const StretchEntry* st = stretched(t, iw, ih)) {
        if (!st->gpu) st->gpu = upload(st->pic.surface());
        if (st->gpu) {
          op.texture = st->gpu;
          op.x = float(px_trunc(dst.x)), op.y = float(px_trunc(dst.y));
          op.w = float(iw), op.h = float(ih);
          add_op(op, iw, ih, &st->cover);
          return;
        }
      }
    SDL_Texture* g = t.gpu(*this);
    if (!g) return;
    op.texture = g;
    // No copy at the drawn size: there it is only ever redrawn whole.
    op.stretched = cuts_stretched_ && (iw != bw || ih != bh);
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

void Renderer::trim_stretch_cache() {
  // What this frame drew stays.
  while (stretch_bytes_ > stretch_cache_max_bytes && !stretch_lru_.empty() &&
         stretch_lru_.back().used != frame_serial_) {
    StretchEntry& old = stretch_lru_.back();
    stretch_bytes_ -= old.bytes();
    stretch_index_.erase(std::make_tuple(old.id, old.w, old.h));
    release(old.gpu);
    stretch_lru_.pop_back();
  }
}

void Renderer::drop_stretch_cache() {
  for (const StretchEntry& e : stretch_lru_) release(e.gpu);
  stretch_lru_.clear();
  stretch_index_.clear();
  stretch_bytes_ = 0;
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
