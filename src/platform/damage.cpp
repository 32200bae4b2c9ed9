#include "platform/damage.h"

#include <algorithm>
#include <array>

namespace pf {

IRect operator&(const IRect& a, const IRect& b) {
  IRect r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
  if (r.empty()) return {};
  return r;
}

IRect operator|(const IRect& a, const IRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

void FrameDiff::diff(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now,
                     std::vector<IRect>& out) {
  matched_.assign(before.size(), 0);
  bool indexed = false;
  std::size_t next = 0;     // where the next operation most likely stood before
  std::size_t highest = 0;  // one past the highest old place matched so far
  for (const DrawOp& op : now) {
    std::size_t at = before.size();
    if (next < before.size() && before[next].owner == op.owner && before[next].seq == op.seq) {
      at = next;
    } else {
      // Something appeared or went: find the operation by its owner.
      if (!indexed) {
        index_.clear();
        for (std::size_t i = 0; i < before.size(); ++i)
          index_.emplace(Key{before[i].owner, before[i].seq}, uint32_t(i));
        indexed = true;
      }
      if (auto it = index_.find(Key{op.owner, op.seq}); it != index_.end()) at = it->second;
    }
    if (at == before.size()) {
      out.push_back(op.bounds);  // new
      continue;
    }
    matched_[at] = 1;
    next = at + 1;
    const DrawOp& old = before[at];
    if (!old.same_look(op)) {
      out.push_back(old.bounds);
      out.push_back(op.bounds);
    } else if (at + 1 < highest) {
      // It now lies above something it lay under: where the two overlap the
      // order of painting changed. Every such pair has one member that comes
      // here, so its rectangle covers their overlap.
      out.push_back(op.bounds);
    }
    highest = std::max(highest, at + 1);
  }
  for (std::size_t i = 0; i < before.size(); ++i)
    if (!matched_[i]) out.push_back(before[i].bounds);  // gone
}

namespace {

// Two regions are drawn as one when their bounding box wastes little: each
// region costs a pass over the frame's operations of its own.
bool worth_merging(const IRect& a, const IRect& b) {
  constexpr long long slack = 64 * 64;
  const IRect u = a | b;
  return u.area() <= a.area() + b.area() - (a & b).area() + slack;
}

// The pair scans below cost the cube of the rectangles' number: past a few
// dozen they cost more than the drawing they save. So many are first
// gathered by where they lie, each into the box of the cell of a coarse grid
// over them that holds its centre: changes in a few places stay apart, and
// changes everywhere become one box.
constexpr std::size_t gather_past = 48;
constexpr int grid = 6;

void gather_by_place(std::vector<IRect>& regions) {
  IRect all;
  for (const IRect& r : regions) all = all | r;
  const long long w = all.x1 - all.x0, h = all.y1 - all.y0;
  std::array<IRect, grid * grid> cells{};
  for (const IRect& r : regions) {
    const long long cx = (static_cast<long long>(r.x0) + r.x1) / 2 - all.x0,
                    cy = (static_cast<long long>(r.y0) + r.y1) / 2 - all.y0;
    const auto cell = [](long long at, long long size) {
      return static_cast<std::size_t>(std::clamp<long long>(at * grid / size, 0, grid - 1));
    };
    IRect& c = cells[cell(cy, h) * grid + cell(cx, w)];
    c = c | r;
  }
  regions.clear();
  for (const IRect& c : cells)
    if (!c.empty()) regions.push_back(c);
}

}  // namespace

void merge_regions(std::vector<IRect>& regions, std::size_t max_regions) {
  std::erase_if(regions, [](const IRect& r) { return r.empty(); });
  if (regions.size() > gather_past) gather_by_place(regions);
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < regions.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < regions.size(); ++j)
        if (regions[i].intersects(regions[j]) || worth_merging(regions[i], regions[j])) {
          regions[i] = regions[i] | regions[j];
          regions.erase(regions.begin() + std::ptrdiff_t(j));
          merged = true;
          break;
        }
  }
  max_regions = std::max<std::size_t>(max_regions, 1);
  while (regions.size() > max_regions) {
    std::size_t bi = 0, bj = 1;
    long long best = -1;
    for (std::size_t i = 0; i < regions.size(); ++i)
      for (std::size_t j = i + 1; j < regions.size(); ++j) {
        const long long waste =
            (regions[i] | regions[j]).area() - regions[i].area() - regions[j].area();
        if (best < 0 || waste < best) best = waste, bi = i, bj = j;
      }
    regions[bi] = regions[bi] | regions[bj];
    regions.erase(regions.begin() + std::ptrdiff_t(bj));
  }
}

void cover_stretched(const std::vector<DrawOp>& ops, std::vector<IRect>& regions,
                     std::size_t max_regions) {
  bool grown = true;
  while (grown) {
    grown = false;
    for (IRect& r : regions)
      for (const DrawOp& op : ops)
        if (op.stretched && op.bounds.intersects(r) && !r.contains(op.bounds)) {
          r = r | op.bounds;
          grown = true;
        }
    // Grown regions may overlap now; merging keeps each pixel drawn once.
    if (grown) merge_regions(regions, max_regions);
  }
}

}  // namespace pf
