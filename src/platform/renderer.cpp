// The renderer's life and its frame: made for a window, a surface or an SDL
// renderer it is handed; each frame the stage is recorded
// (renderer_record.cpp), compared with the last drawn frame, and the regions
// that changed are drawn again (renderer_cull.cpp) by the software backend
// (renderer_soft.cpp) or the accelerated one (renderer_gpu.cpp).
#include "platform/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace pf {
namespace {

uint64_t next_generation = 1;
std::unordered_map<uint64_t, Renderer*>& live() {
  static std::unordered_map<uint64_t, Renderer*> s;
  return s;
}

// Each region costs a pass over the frame's operations; scattered small
// changes (rising labels) are cheaper apart than in one bounding box.
constexpr std::size_t max_regions = 24;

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
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  // The stage is drawn at the output's size until told otherwise.
  SDL_GetRendererOutputSize(r, &out->stage_w_, &out->stage_h_);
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

void Renderer::set_frame_size(int w, int h) {
  w = std::max(w, 1);
  h = std::max(h, 1);
  if (!target_) {
    // The kept texture is made again at the next draw.
    stage_w_ = w;
    stage_h_ = h;
    return;
  }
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

void Renderer::frame_size(int& w, int& h) const {
  if (target_) {
    w = target_->w;
    h = target_->h;
  } else if (stage_w_ > 0 && stage_h_ > 0) {
    w = stage_w_;
    h = stage_h_;
  } else {
    output_size(w, h);
  }
}

int Renderer::frame_width() const {
  int w = 0, h = 0;
  frame_size(w, h);
  return w;
}

int Renderer::frame_height() const {
  int w = 0, h = 0;
  frame_size(w, h);
  return h;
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
  if (!software()) SDL_SetRenderTarget(sdl_, nullptr);
  // The frame keeps its size whatever the window's; a present fits it in.
  frame_size(out_w_, out_h_);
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

void Renderer::present() {
  if (software()) {
    soft_present();
  } else {
    gpu_present();
  }
  unpresented_.clear();
  present_all_ = false;
}

Bitmap Renderer::read_pixels() const { return software() ? soft_read_pixels() : gpu_read_pixels(); }

}  // namespace pf
