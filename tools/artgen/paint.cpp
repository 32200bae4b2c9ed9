/*
 * Builds shapes, shading and stroke digits from Cairo paths. The shape functions only add to the
 * current path; the fill and stroke functions paint it and clear it unless told to keep it. The
 * effects take a shape as a callback instead, because they must replay it on a second context or
 * after a fill has consumed the path. Shadows are drawn into an alpha mask, blurred there in whole
 * pixels, and used as a stencil for a colour on the target.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Logic/conv.h"

namespace art {

namespace {
// Returns -1 for any other character, which hex() turns into an exception.
int hexval(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Scale of user units to pixels on the current context.
double px_per_unit(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // The root of the determinant is the geometric mean of the two axis scales, and rotation does
  // not change it. A mirrored context has a negative determinant, hence fabs.
  return std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
}

// Three box passes on each axis approximate a gaussian blur of the alpha plane.
void blur_a8(cairo_surface_t* s, int radius) {
  if (radius < 1) return;
  // Cairo must finish pending drawing before the bytes are touched directly, and must be told
  // afterwards through mark_dirty that they changed.
  cairo_surface_flush(s);
  unsigned char* d = cairo_image_surface_get_data(s);
  const int w = cairo_image_surface_get_width(s);
  const int h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  // Holds a copy of one row or column, long enough for either. Without it, put would overwrite
  // pixels the sliding window still has to subtract.
  std::vector<int> line(static_cast<size_t>(std::max(w, h)));
  auto pass = [&](int n, auto get, auto put) {
    const int win = 2 * radius + 1;
    for (int i = 0; i < n; ++i) line[static_cast<size_t>(i)] = get(i);
    int sum = 0;
    // Positions beyond an end repeat the edge pixel, so the window always holds win samples and
    // the average stays within 0..255. With radius 1, the row 0 0 90 0 0 becomes 0 30 30 30 0.
    for (int i = -radius; i <= radius; ++i) sum += line[static_cast<size_t>(std::clamp(i, 0, n - 1))];
    for (int i = 0; i < n; ++i) {
      put(i, sum / win);
      // Slides the window one step: the sample entering on the right is added and the one leaving
      // on the left is taken off, so the cost per pixel does not grow with the radius.
      sum += line[static_cast<size_t>(std::min(i + radius + 1, n - 1))];
      sum -= line[static_cast<size_t>(std::max(i - radius, 0))];
    }
  };
  for (int k = 0; k < 3; ++k) {
    for (int y = 0; y < h; ++y) {
      unsigned char* row = d + static_cast<ptrdiff_t>(y) * stride;
      pass(w, [&](int x) { return static_cast<int>(row[x]); },
           [&](int x, int v) { row[x] = static_cast<unsigned char>(v); });
    }
    for (int x = 0; x < w; ++x) {
      // Rows may be padded, so moving down a column steps by stride, not by w.
      pass(h, [&](int y) { return static_cast<int>(d[static_cast<ptrdiff_t>(y) * stride + x]); },
           [&](int y, int v) { d[static_cast<ptrdiff_t>(y) * stride + x] = static_cast<unsigned char>(v); });
    }
  }
  cairo_surface_mark_dirty(s);
}

// An alpha plane the size of the target with the same user space as cr.
struct Mask {
  cairo_surface_t* surf = nullptr;
  cairo_t* cr = nullptr;
  explicit Mask(cairo_t* base) {
    // The base must draw on an image surface, since the mask takes its pixel size from there.
    cairo_surface_t* t = cairo_get_target(base);
    surf = cairo_image_surface_create(CAIRO_FORMAT_A8, cairo_image_surface_get_width(t),
                                      cairo_image_surface_get_height(t));
    cr = cairo_create(surf);
    cairo_matrix_t m;
    cairo_get_matrix(base, &m);
    // With the same matrix, a shape callback lands on the same pixels in the mask as on the
    // target.
    cairo_set_matrix(cr, &m);
  }
  ~Mask() {
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
  }
  // The destructor releases both handles, so a copy would release them twice.
  Mask(const Mask&) = delete;
  Mask& operator=(const Mask&) = delete;
  void paint_through(cairo_t* base, Rgb c, double alpha) {
    cairo_surface_flush(surf);
    cairo_save(base);
    // Mask pixels already match target pixels, so the scale must not be applied again. The clip of
    // base stays in force, which inner_shadow depends on.
    cairo_identity_matrix(base);
    set(base, c, alpha);
    cairo_mask_surface(base, surf, 0, 0);
    cairo_restore(base);
  }
};
}  // namespace

Rgb hex(std::string_view s) {
  if (!s.empty() && s[0] == '#') s.remove_prefix(1);
  if (s.size() != 6) throw std::runtime_error("bad colour '" + std::string(s) + "'");
  int v[6];
  for (int i = 0; i < 6; ++i) {
    v[i] = hexval(s[static_cast<size_t>(i)]);
    if (v[i] < 0) throw std::runtime_error("bad colour '" + std::string(s) + "'");
  }
  // Two digits make one channel: "ff" is 15 * 16 + 15 = 255, giving 1.0, and "80" is 128, giving
  // about 0.502.
  return {(v[0] * 16 + v[1]) / 255.0, (v[2] * 16 + v[3]) / 255.0, (v[4] * 16 + v[5]) / 255.0};
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range go past them.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void set(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void rrect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side so the corner arcs cannot overlap. A radius of 50
  // on a 40 x 20 box becomes 10, a pill shape.
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  // Without a new sub-path, Cairo would join the first arc to the current point with a straight
  // line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Neither radius may be 0, because Cairo rejects a zero scale and the context stays in error.
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  // Points are transformed as they are added, so the path remains an ellipse after the restore,
  // and a later stroke has an even width instead of a stretched one.
  cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double ro, double ri, int points) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Starts at the top, as y points down, and alternates outer and inner corners. Five points
    // make ten corners, 36 degrees apart.
    const double a = -M_PI / 2 + i * M_PI / points;
    const double r = (i % 2 == 0) ? ro : ri;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void poly(cairo_t* cr, std::initializer_list<double> xy) {
  cairo_new_sub_path(cr);
  bool first = true;
  // Takes the numbers in pairs; an odd one left at the end is ignored.
  for (auto it = xy.begin(); it != xy.end() && it + 1 != xy.end(); it += 2) {
    if (first)
      cairo_move_to(cr, *it, *(it + 1));
    else
      cairo_line_to(cr, *it, *(it + 1));
    first = false;
  }
  cairo_close_path(cr);
}

void fill_vgrad(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, bool keep,
                double alpha) {
  // Only y varies, so colour runs straight down. Above y0 and below y1 a Cairo gradient goes on
  // with its end colours.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
  cairo_set_source(cr, p);
  keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
  // The context holds its own reference to the pattern, so only ours is dropped here.
  cairo_pattern_destroy(p);
}

void fill_rgrad(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, bool keep) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, inner.r, inner.g, inner.b);
  cairo_pattern_add_color_stop_rgb(p, 1, outer.r, outer.g, outer.b);
  cairo_set_source(cr, p);
  keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void stroke(cairo_t* cr, Rgb c, double width, bool keep, double alpha) {
  set(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  keep ? cairo_stroke_preserve(cr) : cairo_stroke(cr);
}

void shadow(cairo_t* cr, const Path& shape, double blur, double dx, double dy, double alpha,
            Rgb c) {
  Mask m(cr);
  // The offset is in design units and applied before the shape is replayed, so it grows with the
  // output scale.
  cairo_translate(m.cr, dx, dy);
  shape(m.cr);
  cairo_set_source_rgba(m.cr, 0, 0, 0, 1);
  cairo_fill(m.cr);
  // Half the blur, converted to pixels, is the box radius: a blur of 3 at scale 2 gives 3. This
  // keeps the softness alike at every output size.
  blur_a8(m.surf, conv::to_int(conv::round_half_up(blur * px_per_unit(cr) / 2.0)));
  m.paint_through(cr, c, alpha);
}

void inner_shadow(cairo_t* cr, const Path& shape, double blur, double dy, double alpha) {
  Mask m(cr);
  cairo_set_source_rgba(m.cr, 0, 0, 0, 1);
  cairo_paint(m.cr);
  // The mask starts fully opaque and the shape is cut out as a hole. Blurring then lets the dark
  // surround spill into the hole, and a positive dy moves the hole down, so the top rim gets
  // darker.
  cairo_set_operator(m.cr, CAIRO_OPERATOR_CLEAR);
  cairo_translate(m.cr, 0, dy);
  shape(m.cr);
  cairo_fill(m.cr);
  blur_a8(m.surf, conv::to_int(conv::round_half_up(blur * px_per_unit(cr) / 2.0)));
  cairo_save(cr);
  // The path is not part of what cairo_save keeps, so it is cleared first, or leftovers would join
  // the clip. A path the caller had begun is lost.
  cairo_new_path(cr);
  shape(cr);
  cairo_clip(cr);
  m.paint_through(cr, {0.25, 0.12, 0.04}, alpha);
  cairo_restore(cr);
}

void gloss(cairo_t* cr, const Path& shape, double y0, double y1, double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  cairo_clip(cr);
  double x0, cy0, x1, cy1;
  // The clip's bounding box tells how wide the shape is, which the callback itself cannot say.
  cairo_clip_extents(cr, &x0, &cy0, &x1, &cy1);
  const double w = x1 - x0;
  cairo_new_path(cr);
  // Centred on y0, so the lower half reaches down to y1. A half-width of 0.62 w makes it 1.24
  // times as wide as the shape, and the clip trims the excess. y1 must differ from y0, or the
  // ellipse has a zero radius.
  ellipse(cr, (x0 + x1) / 2, y0, w * 0.62, (y1 - y0));
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, alpha * 0.15);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void body(cairo_t* cr, const Path& shape, double y0, double y1, const Body& b) {
  // Layers go from back to front: shadow, gradient, gloss, outline. The path is rebuilt for each
  // since the step before has used it up.
  if (b.shade > 0) shadow(cr, shape, b.shade, 0, b.drop, b.shade_a);
  cairo_new_path(cr);
  shape(cr);
  fill_vgrad(cr, y0, y1, light(b.fill, b.lift), b.fill);
  if (b.shine > 0) gloss(cr, shape, y0, y0 + (y1 - y0) * 0.5, b.shine);
  if (b.line > 0) {
    cairo_new_path(cr);
    shape(cr);
    // The line is centred on the edge, so half its width lies outside the shape.
    stroke(cr, dark(b.fill, 0.55), b.line);
  }
}

// ---- stroke digits -------------------------------------------------------

namespace {
// Each glyph is drawn in a box 0..1 wide, 0..1 high (y down), with round strokes.
void glyph(cairo_t* cr, char ch) {
  switch (ch) {
    case '0':
      ellipse(cr, 0.5, 0.5, 0.42, 0.5);
      break;
    case '1':
      cairo_move_to(cr, 0.22, 0.22);
      cairo_line_to(cr, 0.58, 0.0);
      cairo_line_to(cr, 0.58, 1.0);
      break;
    case '2':
      cairo_move_to(cr, 0.12, 0.26);
      // Control points above the box only pull the curve: halfway along, y is (0.26 - 0.18 - 0.24
      // + 0.30) / 8 = 0.0175, still inside.
      cairo_curve_to(cr, 0.18, -0.06, 0.86, -0.08, 0.86, 0.30);
      cairo_curve_to(cr, 0.86, 0.55, 0.35, 0.7, 0.1, 1.0);
      cairo_line_to(cr, 0.9, 1.0);
      break;
    case '3':
      cairo_move_to(cr, 0.12, 0.14);
      cairo_curve_to(cr, 0.4, -0.08, 0.85, 0.0, 0.82, 0.26);
      cairo_curve_to(cr, 0.8, 0.46, 0.55, 0.47, 0.42, 0.47);
      cairo_curve_to(cr, 0.7, 0.47, 0.9, 0.56, 0.88, 0.74);
      cairo_curve_to(cr, 0.86, 1.06, 0.3, 1.08, 0.1, 0.86);
      break;
    case '4':
      cairo_move_to(cr, 0.68, 1.0);
      cairo_line_to(cr, 0.68, 0.0);
      cairo_line_to(cr, 0.08, 0.7);
      cairo_line_to(cr, 0.94, 0.7);
      break;
    case '5':
      cairo_move_to(cr, 0.84, 0.0);
      cairo_line_to(cr, 0.22, 0.0);
      cairo_line_to(cr, 0.16, 0.44);
      cairo_curve_to(cr, 0.5, 0.3, 0.9, 0.42, 0.88, 0.7);
      cairo_curve_to(cr, 0.86, 1.06, 0.3, 1.08, 0.1, 0.86);
      break;
    case '6':
      cairo_move_to(cr, 0.78, 0.06);
      cairo_curve_to(cr, 0.4, -0.08, 0.1, 0.25, 0.12, 0.64);
      cairo_new_sub_path(cr);
      ellipse(cr, 0.5, 0.68, 0.38, 0.32);
      break;
    case '7':
      cairo_move_to(cr, 0.1, 0.0);
      cairo_line_to(cr, 0.9, 0.0);
      cairo_line_to(cr, 0.38, 1.0);
      break;
    case '8':
      ellipse(cr, 0.5, 0.25, 0.32, 0.25);
      ellipse(cr, 0.5, 0.72, 0.4, 0.28);
      break;
    case '9':
      ellipse(cr, 0.5, 0.32, 0.38, 0.32);
      cairo_new_sub_path(cr);
      cairo_move_to(cr, 0.88, 0.36);
      cairo_curve_to(cr, 0.9, 0.75, 0.6, 1.08, 0.22, 0.94);
      break;
    case '+':
      cairo_move_to(cr, 0.5, 0.2);
      cairo_line_to(cr, 0.5, 0.8);
      cairo_move_to(cr, 0.2, 0.5);
      cairo_line_to(cr, 0.8, 0.5);
      break;
    case '%':
      ellipse(cr, 0.22, 0.2, 0.14, 0.18);
      ellipse(cr, 0.78, 0.8, 0.14, 0.18);
      cairo_move_to(cr, 0.85, 0.0);
      cairo_line_to(cr, 0.15, 1.0);
      break;
    // An unknown character draws nothing, yet advance() still gives it a width, so a space leaves
    // a gap.
    default:
      break;
  }
}
double advance(char ch) { return ch == '1' ? 0.62 : 0.9; }
}  // namespace

double digits_width(std::string_view text, double h) {
  double w = 0;
  // Must take the same steps as the pen in draw_digits. "10" at height 100 is (0.62 + 0.9) * 62 =
  // 94.24.
  for (char c : text) w += advance(c) * h * 0.62;
  return w;
}

void draw_digits(cairo_t* cr, std::string_view text, double x, double y_base, double h,
                 Rgb fill, Rgb line) {
  const double gw = h * 0.62;  // glyph width for a cap height h
  auto build = [&](cairo_t* c) {
    double pen = x;
    for (char ch : text) {
      cairo_save(c);
      const double a = advance(ch) * gw;
      // Centres the glyph box, 0.8 gw wide, in its advance. With gw 62, a "0" advances 55.8 and
      // its box of 49.6 starts 3.1 in.
      cairo_translate(c, pen + (a - gw * 0.8) / 2, y_base - h);
      cairo_scale(c, gw * 0.8, h);
      cairo_new_sub_path(c);
      glyph(c, ch);
      // Undoes the glyph's uneven scale before stroking, so the line is equally thick in both
      // directions.
      cairo_restore(c);
      pen += a;
    }
  };
  const double stroke_w = h * 0.24;
  cairo_new_path(cr);
  build(cr);
  // The wider stroke goes under the whole text first, so a digit's outline cannot cover its
  // neighbour's fill. It is 0.40 h against 0.24 h, leaving 0.08 h visible on each side.
  stroke(cr, line, stroke_w + h * 0.16);
  build(cr);
  stroke(cr, fill, stroke_w);
}

}  // namespace art
