#pragma once
// Draws the display list through SDL_Renderer: a window's renderer
// (accelerated when the machine has one, else software) or a software
// renderer into a surface (headless runs, tests, benchmarks).
//
// The picture is kept from frame to frame: by a software renderer in its own
// surface, by an accelerated one in a render-target texture. Each frame the
// stage's drawing is recorded, compared with the last drawn frame, and only
// the regions that changed are drawn again, clipped to them; then the kept
// frame is presented. Within a region nothing is drawn under an opaque
// picture or fill that covers it.
//
// A software renderer draws on its surface itself, value for value what
// SDL's software renderer would draw: from a picture's bitmap, or from its
// runs where it is kept as runs; a picture drawn at another size than its
// own is resampled once at that size and the copy kept for as long as it is
// drawn (within a bound), then copied. An accelerated renderer uploads each
// picture once (one kept as runs is unpacked for its upload) and lets the
// GPU scale it.
//
// The frame and the renderer's life are renderer.cpp; recording the
// operations renderer_record.cpp; drawing a region renderer_cull.cpp; the
// two backends renderer_soft.cpp and renderer_gpu.cpp.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/damage.h"
#include "platform/display.h"
#include "platform/texture.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace pf {

// The SDL rectangle of whole device pixels r.
SDL_Rect sdl_rect(const IRect& r);

class Renderer {
 public:
  // For a window; vsync when asked and the driver offers it. nullptr when no
  // renderer of any kind can be made.
  static std::unique_ptr<Renderer> for_window(SDL_Window* window, bool vsync);
  // Software rendering into a surface of w x h pixels that the renderer owns.
  static std::unique_ptr<Renderer> offscreen(int w, int h);
  // Draws through r (taken over) as through an accelerated renderer:
  // pictures and texts as textures, the frame kept in a render-target
  // texture. For tests, which have no GPU: SDL's software renderer has
  // render targets and runs that path (though it resamples a stretched
  // picture cut by a clip from the cut part, where a GPU samples it whole).
  static std::unique_ptr<Renderer> as_accelerated(SDL_Renderer* r);

  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* sdl() const { return sdl_; }
  // Tells renderers apart, also after one is gone and its address reused;
  // a new one after the textures were lost.
  uint64_t generation() const { return gen_; }
  // The renderer whose generation that is; nullptr once it is gone or lost
  // its textures (then so did every texture made for that generation).
  static Renderer* of_generation(uint64_t generation);
  // A picture's texture, made for this generation and freed with it;
  // nullptr when it cannot be made.
  SDL_Texture* upload(SDL_Surface* s);
  // Frees one texture that upload made.
  void release(SDL_Texture* t);
  bool software() const { return target_ != nullptr; }
  bool vsync() const { return vsync_; }
  int output_width() const;
  int output_height() const;
  // The surface a software renderer draws and keeps its frame in (nullptr
  // for an accelerated one).
  SDL_Surface* target() const { return target_; }
  // The driver lost its textures (a device reset): everything uploads again.
  void textures_lost();
  // The size the stage is drawn at: the output's when the renderer was made,
  // then as set here (drawn again whole on the next frame; an offscreen
  // target takes that size). A window of another size shows the frame
  // scaled to fit.
  void set_frame_size(int w, int h);
  int frame_width() const;
  int frame_height() const;

  // Draws what changed on the stage since the last draw (everything when
  // forced or invalidated). False when nothing changed: then the kept frame
  // stands and nothing is drawn.
  bool draw_stage(Stage& stage, bool force = false);
  // The next draw_stage draws the whole stage.
  void invalidate() { have_drawn_ = false; }
  // Shows the kept frame: all of the output, pixel for pixel, when the
  // sizes are equal; else scaled to fit with its aspect ratio kept and
  // centred (show_all), the rest of the output in the backdrop colour. A
  // software renderer then scales only what changed since the last present.
  void present();
  // The pixels of the kept frame: what was drawn last.
  Bitmap read_pixels() const;

  Color clear_color{0, 0, 0, 255};
  // The window beside a frame shown scaled to fit.
  Color backdrop{0, 0, 0, 255};

  // What the display objects call as the stage is walked, in stage pixels;
  // each call is one operation of `owner`.
  void fill_rect(const DisplayObject& owner, const Rect& r, Color c, float alpha);
  void draw_texture(const DisplayObject& owner, Texture& t, const Rect& dst, float alpha);
  void draw_text(const TextField& f, float sx, float sy, float alpha);
  // Narrows the clip to r (intersected with the current one). False when
  // nothing is left to draw in: the caller skips its subtree and does not pop.
  bool push_clip(const Rect& r);
  void pop_clip();

  // Text textures kept for reuse.
  std::size_t text_cache_entries() const { return text_lru_.size(); }
  uint64_t text_renders() const { return text_renders_; }
  uint64_t frames_drawn() const { return frames_drawn_; }
  // Software renderers blend pictures and texts by SDL's own formulas
  // themselves, faster than SDL, once they are found to give SDL's very
  // pixels with the SDL the program runs on (else SDL blends them).
  static bool blends_as_sdl();
  // Pictures resampled on a frame because they were drawn at another size
  // than their own (software renderers).
  uint64_t stretch_makes() const { return stretch_makes_; }
  // What the last drawn frame redrew: its regions and their pixel count (the
  // whole screen for a full redraw).
  const std::vector<IRect>& last_regions() const { return regions_; }
  long long last_drawn_pixels() const { return drawn_pixels_; }
  // Operations drawn and skipped (under something opaque) in the last frame.
  std::size_t last_ops_drawn() const { return ops_drawn_; }
  std::size_t last_ops_hidden() const { return ops_hidden_; }

 private:
  Renderer() = default;
  static std::unique_ptr<Renderer> wrap(SDL_Renderer* r, bool vsync);
  // Text caches, stretched pictures, pictures' textures and the kept frame
  // dropped, and a new generation, so every picture uploads again.
  void forget_uploads();

  struct TextEntry {
    std::string key;
    SDL_Texture* tex = nullptr;   // accelerated: the glyphs' texture
    SDL_Surface* surf = nullptr;  // software: the glyphs themselves
    int w = 0, h = 0;
    std::size_t bytes = 0;
    uint64_t serial = 0;  // never reused, so a new text is always a change
    IRect ink;            // where its glyphs have any ink
    uint64_t used = 0;    // the frame that last drew it
  };
  const TextEntry& text_texture(const TextField& f, int px_size, int wrap_w);
  void trim_text_cache();
  void drop_text_cache();
  static void free_text(TextEntry& e);

  // Recording: the operation's derived fields, then keeping it.
  void add_op(DrawOp& op, int tex_w, int tex_h, const Coverage* cover);
  // Software: a picture resampled to w x h once, by SDL's own scaler as it
  // draws it stretched whole, so that it is then copied pixel for pixel;
  // with its own coverage. nullptr when it cannot be made.
  struct StretchEntry;
  const StretchEntry* stretched(const Texture& t, int w, int h);
  void trim_stretch_cache();
  void drop_stretch_cache();
  IRect screen() const { return {0, 0, out_w_, out_h_}; }
  // The clip in force while recording: the innermost pushed, else the screen.
  IRect current_clip() const { return clips_.empty() ? screen() : clips_.back(); }
  void output_size(int& w, int& h) const;
  void frame_size(int& w, int& h) const;
  // The frame stays between frames: in memory, or in the kept texture.
  bool kept() const { return target_ || frame_; }
  // One damaged region of this frame, drawn (renderer_cull.cpp).
  void draw_region(const IRect& region);
  // Software drawing on target_ (renderer_soft.cpp).
  void soft_clip(const IRect& clip);
  void soft_draw_op(const DrawOp& op);
  void soft_stretch_cut(const DrawOp& op, SDL_Surface* src);
  void soft_present();
  // The kept frame scaled into `at` of the window's surface ws: all of it
  // with the bars around it, or only what changed.
  void soft_present_fitted(SDL_Surface* ws, const IRect& at);
  Bitmap soft_read_pixels() const;
  // Accelerated drawing into the kept texture (renderer_gpu.cpp).
  void draw_op(const DrawOp& op);
  // The kept frame for the present output size (made when missing).
  bool ensure_frame();
  void drop_frame();
  void gpu_present();
  Bitmap gpu_read_pixels() const;

  SDL_Renderer* sdl_ = nullptr;
  SDL_Surface* target_ = nullptr;  // owned: software renderers draw and keep the frame here
  SDL_Window* window_ = nullptr;   // a software renderer's window, shown a copy of target_
  uint64_t gen_ = 0;
  bool vsync_ = false;
  std::unordered_set<SDL_Texture*> uploads_;  // pictures' textures of this generation

  SDL_Texture* frame_ = nullptr;  // the kept frame; nullptr: drawn straight to the output
  int frame_w_ = 0, frame_h_ = 0;
  int stage_w_ = 0, stage_h_ = 0;  // accelerated: the size the stage is drawn at
  int out_w_ = 0, out_h_ = 0;     // this frame's size
  std::vector<IRect> clips_;
  IRect clip_now_;  // the clip set while a region is drawn
  std::vector<DrawOp> ops_, last_ops_;  // this frame's and the last drawn frame's
  const void* last_owner_ = nullptr;  // whose operation was recorded last, and its number
  uint32_t last_seq_ = 0;
  FrameDiff diff_;
  std::vector<IRect> damage_, regions_;
  std::vector<IRect> unpresented_;  // drawn into the kept frame since the last present
  bool present_all_ = true;
  // The fitted present's steps, as SDL's linear scaler takes them: for each
  // column (row) of the picture in the window, the frame's column (row) and
  // the weight, out of 128, of the next one.
  struct Fit_axis {
    int from = 0, to = 0;  // frame pixels, window pixels
    std::vector<int32_t> first;
    std::vector<uint8_t> weight;
  };
  Fit_axis fit_x_, fit_y_;
  IRect fitted_at_;  // where the last fitted present put the frame
  std::vector<uint64_t> fit_row_;  // scratch: one row of the frame's, blended vertically
  std::vector<uint32_t> cover_;  // opaque operations of a region (scratch)
  std::vector<IRect> parts_;     // the parts of an operation still to draw (scratch)

  bool have_drawn_ = false;
  uint64_t frames_drawn_ = 0;
  long long drawn_pixels_ = 0;
  std::size_t ops_drawn_ = 0, ops_hidden_ = 0;

  struct StretchEntry {
    uint64_t id;
    int w, h;
    Bitmap pic;
    Coverage cover;
    uint64_t used;  // the frame that last drew it
    std::size_t bytes() const { return std::size_t(w) * std::size_t(h) * 4; }
  };
  struct StretchKeyHash {
    std::size_t operator()(const std::tuple<uint64_t, int, int>& k) const {
      return std::hash<uint64_t>()(std::get<0>(k)) ^ (std::size_t(std::get<1>(k)) << 20) ^
             std::size_t(std::get<2>(k));
    }
  };
  std::list<StretchEntry> stretch_lru_;  // most recently used first
  std::unordered_map<std::tuple<uint64_t, int, int>, std::list<StretchEntry>::iterator,
                     StretchKeyHash>
      stretch_index_;
  std::size_t stretch_bytes_ = 0;
  uint64_t stretch_makes_ = 0;
  uint64_t frame_serial_ = 0;

  std::list<TextEntry> text_lru_;  // most recently used first
  std::unordered_map<std::string, std::list<TextEntry>::iterator> text_index_;
  std::size_t text_bytes_ = 0;
  uint64_t text_renders_ = 0;
  uint64_t next_text_serial_ = 1;
};

}  // namespace pf
