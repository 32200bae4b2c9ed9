#pragma once
// Bitmaps in memory and the textures made from them. A texture reports its
// size divided by its scale factor, so a 2x picture reports its design size.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;

namespace pf {

// An RGBA bitmap in memory (owns an SDL_Surface).
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(SDL_Surface* s) : surf_(s) {}
  Bitmap(Bitmap&& o) noexcept : surf_(o.surf_) { o.surf_ = nullptr; }
  Bitmap& operator=(Bitmap&& o) noexcept;
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;
  ~Bitmap();

  static Bitmap transparent(int w, int h);
  static Bitmap solid(int w, int h, uint32_t argb);
  static Bitmap decode_png(const std::string& path);        // empty on failure
  static Bitmap decode_png_memory(const void* data, std::size_t size);

  // Draws src into this bitmap, scaled to (dw, dh) at (dx, dy), smoothed.
  void draw_scaled(const Bitmap& src, int dx, int dy, int dw, int dh);

  bool empty() const { return surf_ == nullptr; }
  int width() const;
  int height() const;
  SDL_Surface* surface() const { return surf_; }

 private:
  SDL_Surface* surf_ = nullptr;
};

// A texture from a bitmap; uploaded to the GPU lazily by the renderer that
// first draws it, so the display list works without any renderer.
class Texture {
 public:
  Texture(Bitmap bmp, float scale_factor = 1.0f);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Reported size: pixel size / scale factor.
  float width() const { return pixel_w_ / scale_; }
  float height() const { return pixel_h_ / scale_; }
  int pixel_width() const { return pixel_w_; }
  int pixel_height() const { return pixel_h_; }
  const Bitmap& bitmap() const { return bmp_; }
  uint64_t id() const { return id_; }

  // The GPU texture for the renderer that asks (made on first use).
  SDL_Texture* gpu(void* sdl_renderer);

 private:
  Bitmap bmp_;
  int pixel_w_ = 0, pixel_h_ = 0;
  float scale_ = 1;
  uint64_t id_;
  void* gpu_owner_ = nullptr;
  SDL_Texture* gpu_ = nullptr;
};

}  // namespace pf
