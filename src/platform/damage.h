#pragma once
// What changed on screen from one frame to the next. A frame's drawing is
// recorded as a list of operations in painting order; comparing it with the
// list of the last drawn frame gives the rectangles whose pixels may differ
// (an operation that appeared, went, changed, or moved in the stacking, with
// its old and its new place), which are merged into a few regions to draw
// again. No SDL here: the renderer records and replays.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace pf {

// Whole device pixels [x0, x1) x [y0, y1).
struct IRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : (long long)(x1 - x0) * (y1 - y0); }
  bool intersects(const IRect& o) const {
    return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1 && !empty() && !o.empty();
  }
  // True when o lies inside (an empty o lies inside anything).
  bool contains(const IRect& o) const {
    return o.empty() || (o.x0 >= x0 && o.x1 <= x1 && o.y0 >= y0 && o.y1 <= y1);
  }
  bool operator==(const IRect&) const = default;
};
IRect operator&(const IRect& a, const IRect& b);  // the overlap
IRect operator|(const IRect& a, const IRect& b);  // the bounding box of both

// One drawing operation.
struct DrawOp {
  enum class Kind : uint8_t { Fill, Picture, Text };

  // What it looks like: two operations equal in all of these draw the same
  // pixels.
  const void* owner = nullptr;  // the display object
  uint32_t seq = 0;             // the owner's n-th operation of the frame
  Kind kind = Kind::Fill;
  uint8_t r = 0, g = 0, b = 0, a = 0;  // fill colour or text colour; a as drawn
  uint64_t content = 0;                // picture or text texture, never reused
  float x = 0, y = 0, w = 0, h = 0;    // destination as handed to SDL
  IRect clip;                          // the clip in force (the screen without one)

  // Derived from the above.
  IRect bounds;             // every pixel it may touch, within its clip and the screen
  IRect opaque;             // pixels it certainly covers with opaque colour
  bool stretched = false;   // software: a picture resampled as SDL draws it (no copy at
                            // its drawn size could be kept), redrawn only whole
  bool solid = false;       // every pixel it touches is opaque (blending changes nothing)
  void* texture = nullptr;  // what to draw it with this frame
  bool packed = false;      // software: texture is the picture's runs, not a surface
  IRect source;             // when not empty: only this part of the texture, copied
                            // pixel for pixel to (x, y) + its corner (the rest is clear)
  IRect source_opaque;      // the part of `source` that is opaque (copied, not blended)

  bool same_look(const DrawOp& o) const {
    return owner == o.owner && seq == o.seq && kind == o.kind && r == o.r && g == o.g && b == o.b &&
           a == o.a && content == o.content && x == o.x && y == o.y && w == o.w && h == o.h &&
           clip == o.clip;
  }
};

// Compares frames. Keeps its lookup between calls so a frame allocates nothing.
class FrameDiff {
 public:
  // Appends to out the rectangles whose pixels may differ between the frame
  // drawn from `before` and the one drawn from `now`.
  void diff(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now,
            std::vector<IRect>& out);

 private:
  struct Key {
    const void* owner;
    uint32_t seq;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.owner) * 31 + k.seq;
    }
  };
  std::unordered_map<Key, uint32_t, KeyHash> index_;
  std::vector<uint8_t> matched_;
};

// Merges rectangles that overlap or lie close into their bounding boxes, and
// then pairs at the least cost until at most max_regions remain. More than a
// few dozen are first gathered into the cells of a coarse grid, so the cost
// stays bounded however many there are.
void merge_regions(std::vector<IRect>& regions, std::size_t max_regions = 8);

// Grows the regions until none cuts a stretched picture: SDL's software
// scaler samples a picture cut by the clip differently from a whole one, so
// a stretched picture is only ever redrawn whole (within its own clip).
void cover_stretched(const std::vector<DrawOp>& ops, std::vector<IRect>& regions,
                     std::size_t max_regions = 8);

}  // namespace pf
