#pragma once
// The renderer's two ways of drawing, for tests that must hold on both: in
// memory by itself (the software path), and through an SDL renderer's
// textures with the frame kept in a render target (the accelerated path),
// run here on SDL's software renderer drawing into a surface.
#include <SDL.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/renderer.h"
#include "platform/texture.h"

namespace pf::testing {

enum class Path { software, accelerated };

inline std::string path_name(Path p) { return p == Path::software ? "software" : "accelerated"; }
inline void PrintTo(Path p, std::ostream* os) { *os << path_name(p); }

// A renderer of w x h on one path.
class Path_renderer {
 public:
  Path_renderer(Path p, int w, int h) : path_(p) {
    if (p == Path::software) {
      r_ = Renderer::offscreen(w, h);
    } else {
      out_ = Bitmap::solid(w, h, 0xFF000000u);
      if (!out_.empty()) r_ = Renderer::as_accelerated(SDL_CreateSoftwareRenderer(out_.surface()));
    }
  }
  explicit operator bool() const { return r_ != nullptr; }
  Path path() const { return path_; }
  Renderer* operator->() const { return r_.get(); }
  Renderer& operator*() const { return *r_; }
  // What the accelerated path presented (empty on the software path).
  const Bitmap& shown() const { return out_; }

 private:
  Path path_;
  Bitmap out_;  // outlives the renderer that draws into it
  std::unique_ptr<Renderer> r_;
};

}  // namespace pf::testing
