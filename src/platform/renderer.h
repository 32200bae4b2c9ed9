#pragma once
// Draws the display list through SDL_Renderer: a window's renderer
// (accelerated when the machine has one, else software) or a software
// renderer into a surface (headless runs, tests, benchmarks).
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display.h"
#include "platform/texture.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;

namespace pf {

class Renderer {
 public:
  // For a window; vsync when asked and the driver offers it. nullptr when no
  // renderer of any kind can be made.
  static std::unique_ptr<Renderer> for_window(SDL_Window* window, bool vsync);
  // Software rendering into a surface of w x h pixels that the renderer owns.
  static std::unique_ptr<Renderer> offscreen(int w, int h);

  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* sdl() const { return sdl_; }
  // Tells renderers apart, also after one is gone and its address reused.
  uint64_t generation() const { return gen_; }
  static bool alive(uint64_t generation);
  bool software() const { return software_; }
  bool vsync() const { return vsync_; }
  int output_width() const;
  int output_height() const;
  // The target of an offscreen renderer (nullptr for a window).
  SDL_Surface* target() const { return target_; }
  // The driver lost its textures (a device reset): everything uploads again.
  void textures_lost();
  // Resizes an offscreen target (drawn again on the next frame).
  void resize_offscreen(int w, int h);

  // Draws the stage unless nothing it depends on changed since the last draw
  // (then the picture on the target stands, and false is returned).
  bool draw_stage(Stage& stage, bool force = false);
  // The next draw_stage draws whatever the state.
  void invalidate() { have_drawn_ = false; }
  void present();
  // The pixels of what was drawn (call before present).
  Bitmap read_pixels() const;

  Color clear_color{0, 0, 0, 255};

  // Drawing in stage pixels, for the display objects.
  void fill_rect(const Rect& r, Color c, float alpha);
  void draw_texture(Texture& t, const Rect& dst, float alpha);
  void draw_text(const TextField& f, float sx, float sy, float alpha);
  // Narrows the clip to r (intersected with the current one). False when
  // nothing is left to draw in: the caller skips its subtree and does not pop.
  bool push_clip(const Rect& r);
  void pop_clip();

  // Text textures kept for reuse.
  std::size_t text_cache_entries() const { return text_lru_.size(); }
  uint64_t text_renders() const { return text_renders_; }
  uint64_t frames_drawn() const { return frames_drawn_; }

 private:
  Renderer() = default;
  static std::unique_ptr<Renderer> wrap(SDL_Renderer* r, bool software, bool vsync);

  struct ClipRect {
    int x, y, w, h;
  };
  void apply_clip();

  struct TextEntry {
    std::string key;
    SDL_Texture* tex = nullptr;  // nullptr: renders to nothing (empty text, no font)
    int w = 0, h = 0;
    std::size_t bytes = 0;
  };
  const TextEntry& text_texture(const TextField& f, int px_size, int wrap_w);
  void trim_text_cache();

  SDL_Renderer* sdl_ = nullptr;
  SDL_Surface* target_ = nullptr;  // owned, offscreen only
  uint64_t gen_ = 0;
  bool software_ = false, vsync_ = false;
  std::vector<ClipRect> clips_;

  bool have_drawn_ = false;
  uint64_t drawn_hash_ = 0;
  uint64_t frames_drawn_ = 0;

  std::list<TextEntry> text_lru_;  // most recently used first
  std::unordered_map<std::string, std::list<TextEntry>::iterator> text_index_;
  std::size_t text_bytes_ = 0;
  uint64_t text_renders_ = 0;
};

// Hash of the stage as Stage::fold_state sees it, seeded for a fresh frame.
uint64_t stage_state_hash(const Stage& stage);

}  // namespace pf
