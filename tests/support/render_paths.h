#pragma once
// The renderer's two ways of drawing, for tests that must hold on both: in
// memory by itself (the software path), and through an SDL renderer's
// textures with the frame kept in a render target (the accelerated path),
// run here on SDL's software renderer drawing into a surface, standing in
// for a GPU.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/display.h"
#include "platform/renderer.h"
#include "platform/texture.h"

namespace pf::testing {

enum class Path { software, accelerated };

inline std::string path_name(Path p) { return p == Path::software ? "software" : "accelerated"; }
inline void PrintTo(Path p, std::ostream* os) { *os << path_name(p); }

// SDL's software renderer r (taken over) as the accelerated path's stand-in
// for a GPU: pictures and texts as textures, the frame kept in a render
// target, a stretched picture sampled whole however a clip cuts it
// (gpu_stand_in.cpp).
std::unique_ptr<Renderer> gpu_stand_in(SDL_Renderer* r);

// A renderer of w x h on one path.
class Path_renderer {
 public:
  Path_renderer(Path p, int w, int h) : path_(p) {
    if (p == Path::software) {
      r_ = Renderer::offscreen(w, h);
    } else {
      out_ = Bitmap::solid(w, h, 0xFF000000u);
      if (!out_.empty()) r_ = gpu_stand_in(SDL_CreateSoftwareRenderer(out_.surface()));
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

// Two pictures equal pixel for pixel (else how many differ, and the first).
inline void expect_same(const Bitmap& a, const Bitmap& b, const std::string& what) {
  ASSERT_EQ(a.width(), b.width()) << what;
  ASSERT_EQ(a.height(), b.height()) << what;
  int bad = 0, fx = -1, fy = -1;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y) && bad++ == 0) fx = x, fy = y;
  EXPECT_EQ(bad, 0) << what << ": first at " << fx << "," << fy << " " << std::hex
                    << a.pixel(fx, fy) << " against " << b.pixel(fx, fy);
}

// The kept frame, after a present, against a full redraw of the stage on the
// kept frame's path and on the software path, whose drawing is SDL's own; on
// the accelerated path also what it presented.
inline void expect_kept_as_full(const Path_renderer& kept, Stage& stage, const std::string& what) {
  const Bitmap a = kept->read_pixels();
  for (Path p : {kept.path(), Path::software}) {
    Path_renderer full(p, a.width(), a.height());
    full->draw_stage(stage, true);
    expect_same(a, full->read_pixels(),
                what + ", kept against a full redraw (" + path_name(p) + ")");
  }
  if (kept.path() == Path::accelerated) expect_same(kept.shown(), a, what + ", presented");
}

}  // namespace pf::testing
