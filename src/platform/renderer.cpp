#include "platform/renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "platform/px.h"
#include "platform/text.h"

namespace pf {
namespace {

uint64_t next_generation = 1;
std::unordered_set<uint64_t>& live() {
  static std::unordered_set<uint64_t> s;
  return s;
}

constexpr std::size_t text_cache_max_entries = 2048;
constexpr std::size_t text_cache_max_bytes = std::size_t(64) << 20;

uint8_t scaled_alpha(uint8_t a, float alpha) {
  const float v = float(a) * std::clamp(alpha, 0.f, 1.f);
  return uint8_t(std::clamp(px_round(v), 0, 255));
}

}  // namespace

uint64_t stage_state_hash(const Stage& stage) {
  uint64_t h = 1469598103934665603ull;  // FNV offset basis
  stage.fold_state(h);
  return h;
}

bool Renderer::alive(uint64_t generation) { return live().count(generation) != 0; }

std::unique_ptr<Renderer> Renderer::wrap(SDL_Renderer* r, bool software, bool vsync) {
  if (!r) return nullptr;
  std::unique_ptr<Renderer> out(new Renderer());
  out->sdl_ = r;
  out->software_ = software;
  out->vsync_ = vsync;
  out->gen_ = next_generation++;
  live().insert(out->gen_);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  return out;
}

std::unique_ptr<Renderer> Renderer::for_window(SDL_Window* window, bool vsync) {
  if (!window) return nullptr;
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    return wrap(r, (info.flags & SDL_RENDERER_SOFTWARE) != 0,
                (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);
  }
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    std::fprintf(stderr, "renderer: no renderer for the window: %s\n", SDL_GetError());
    return nullptr;
  }
  return wrap(r, true, false);
}

std::unique_ptr<Renderer> Renderer::offscreen(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  auto out = wrap(r, true, false);
  out->target_ = s;
  return out;
}

Renderer::~Renderer() {
  for (auto& e : text_lru_)
    if (e.tex) SDL_DestroyTexture(e.tex);
  live().erase(gen_);
  if (sdl_) SDL_DestroyRenderer(sdl_);  // frees every texture made for it
  if (target_) SDL_FreeSurface(target_);
}

void Renderer::resize_offscreen(int w, int h) {
  if (!target_) return;
  w = std::max(w, 1);
  h = std::max(h, 1);
  if (target_->w == w && target_->h == h) return;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    SDL_FreeSurface(s);
    return;
  }
  // A new SDL renderer: everything uploaded belongs to the old one.
  for (auto& e : text_lru_)
    if (e.tex) SDL_DestroyTexture(e.tex);
  text_lru_.clear();
  text_index_.clear();
  text_bytes_ = 0;
  live().erase(gen_);
  SDL_DestroyRenderer(sdl_);
  SDL_FreeSurface(target_);
  sdl_ = r;
  target_ = s;
  gen_ = next_generation++;
  live().insert(gen_);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  have_drawn_ = false;
}

void Renderer::textures_lost() {
  for (auto& e : text_lru_)
    if (e.tex) SDL_DestroyTexture(e.tex);
  text_lru_.clear();
  text_index_.clear();
  text_bytes_ = 0;
  // Pictures see a new generation and upload again; their old handles stay
  // with the SDL renderer, which frees them when it goes.
  live().erase(gen_);
  gen_ = next_generation++;
  live().insert(gen_);
  have_drawn_ = false;
}

int Renderer::output_width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  return w;
}

int Renderer::output_height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  return h;
}

bool Renderer::draw_stage(Stage& stage, bool force) {
  uint64_t h = stage_state_hash(stage);
  const int ow = output_width(), oh = output_height();
  h ^= (uint64_t(uint32_t(ow)) << 32 | uint32_t(oh)) * 0x9E3779B97F4A7C15ull;
  if (!force && have_drawn_ && h == drawn_hash_) return false;

  clips_.clear();
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderDrawColor(sdl_, clear_color.r, clear_color.g, clear_color.b, clear_color.a);
  SDL_RenderClear(sdl_);
  stage.draw(*this, 0, 0, 1);
  clips_.clear();
  SDL_RenderSetClipRect(sdl_, nullptr);

  have_drawn_ = true;
  drawn_hash_ = h;
  ++frames_drawn_;
  return true;
}

void Renderer::present() { SDL_RenderPresent(sdl_); }

Bitmap Renderer::read_pixels() const {
  const int w = output_width(), h = output_height();
  Bitmap out = Bitmap::solid(w, h, 0xFF000000u);
  if (out.empty()) return out;
  SDL_Surface* s = out.surface();
  if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0)
    return {};
  return out;
}

void Renderer::fill_rect(const Rect& r, Color c, float alpha) {
  const uint8_t a = scaled_alpha(c.a, alpha);
  if (a == 0 || !(r.w > 0) || !(r.h > 0)) return;
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, a);
  const SDL_FRect fr{r.x, r.y, r.w, r.h};
  SDL_RenderFillRectF(sdl_, &fr);
}

void Renderer::draw_texture(Texture& t, const Rect& dst, float alpha) {
  const uint8_t a = scaled_alpha(255, alpha);
  if (a == 0 || !(dst.w > 0) || !(dst.h > 0)) return;
  SDL_Texture* g = t.gpu(*this);
  if (!g) return;
  SDL_SetTextureAlphaMod(g, a);
  const SDL_FRect fr{dst.x, dst.y, dst.w, dst.h};
  SDL_RenderCopyF(sdl_, g, nullptr, &fr);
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
    return *it->second;
  }

  TextEntry e;
  e.key = key;
  TTF_Font* font = shown.empty() ? nullptr : text::font_for(f.font, f.bold, px_size, shown);
  if (font) {
    const int align = f.halign == HAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                      : f.halign == HAlign::Right  ? TTF_WRAPPED_ALIGN_RIGHT
                                                   : TTF_WRAPPED_ALIGN_CENTER;
    TTF_SetFontWrappedAlign(font, align);
    // White glyphs; the field's colour is applied when drawing, so one
    // texture serves every colour.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, shown.c_str(), SDL_Color{255, 255, 255, 255},
                                                    Uint32(std::max(wrap_w, 0)));
    ++text_renders_;
    if (s) {
      e.tex = SDL_CreateTextureFromSurface(sdl_, s);
      e.w = s->w;
      e.h = s->h;
      e.bytes = std::size_t(s->w) * std::size_t(s->h) * 4;
      SDL_FreeSurface(s);
      if (e.tex) {
        SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
      } else {
        e.bytes = 0;
      }
    }
  }
  text_lru_.push_front(std::move(e));
  text_index_[text_lru_.front().key] = text_lru_.begin();
  text_bytes_ += text_lru_.front().bytes;
  trim_text_cache();
  return text_lru_.front();
}

void Renderer::trim_text_cache() {
  // The newest entry is never dropped: the caller is about to draw it.
  while (text_lru_.size() > 1 &&
         (text_lru_.size() > text_cache_max_entries || text_bytes_ > text_cache_max_bytes)) {
    TextEntry& old = text_lru_.back();
    if (old.tex) SDL_DestroyTexture(old.tex);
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
  if (!e.tex) return;

  const float bw = std::max(f.width, 0.f), bh = std::max(f.height, 0.f);
  float x = sx, y = sy;
  if (f.halign == HAlign::Center) x += (bw - float(e.w)) / 2;
  if (f.halign == HAlign::Right) x += bw - float(e.w);
  if (f.valign == VAlign::Center) y += (bh - float(e.h)) / 2;
  if (f.valign == VAlign::Bottom) y += bh - float(e.h);

  SDL_SetTextureColorMod(e.tex, f.color.r, f.color.g, f.color.b);
  SDL_SetTextureAlphaMod(e.tex, a);
  // Whole pixels keep the glyphs sharp.
  const SDL_Rect dst{px_round(x), px_round(y), e.w, e.h};
  SDL_RenderCopy(sdl_, e.tex, nullptr, &dst);
}

bool Renderer::push_clip(const Rect& r) {
  int x0 = px_round(r.x), y0 = px_round(r.y);
  int x1 = px_round(double(r.x) + r.w), y1 = px_round(double(r.y) + r.h);
  if (!clips_.empty()) {
    const ClipRect& c = clips_.back();
    x0 = std::max(x0, c.x);
    y0 = std::max(y0, c.y);
    x1 = std::min(x1, c.x + c.w);
    y1 = std::min(y1, c.y + c.h);
  }
  if (x1 <= x0 || y1 <= y0) return false;
  clips_.push_back({x0, y0, x1 - x0, y1 - y0});
  apply_clip();
  return true;
}

void Renderer::pop_clip() {
  if (!clips_.empty()) clips_.pop_back();
  apply_clip();
}

void Renderer::apply_clip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    return;
  }
  const ClipRect& c = clips_.back();
  const SDL_Rect r{c.x, c.y, c.w, c.h};
  SDL_RenderSetClipRect(sdl_, &r);
}

}  // namespace pf
