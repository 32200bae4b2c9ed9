#pragma once
// Small drawing kit on top of Cairo: colours, shapes and the soft shading that
// gives every picture the same friendly look. All lengths are design units;
// the caller has already scaled the context to the output size.
#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <string_view>

namespace art {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// "#rrggbb" or "rrggbb"; throws on anything else.
Rgb hex(std::string_view s);
Rgb mix(Rgb a, Rgb b, double t);
inline Rgb light(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
inline Rgb dark(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }
void set(cairo_t* cr, Rgb c, double alpha = 1.0);

// The warm colours shared by all pictures.
namespace pal {
inline const Rgb ink{0.33, 0.16, 0.07};       // outlines, dark brown
inline const Rgb cream{1.0, 0.96, 0.86};
inline const Rgb sand{0.97, 0.88, 0.70};
inline const Rgb wood{0.80, 0.55, 0.30};
inline const Rgb gold{1.0, 0.80, 0.22};
inline const Rgb white{1, 1, 1};
}  // namespace pal

using Path = std::function<void(cairo_t*)>;

void rrect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star(cairo_t* cr, double cx, double cy, double ro, double ri, int points = 5);
void poly(cairo_t* cr, std::initializer_list<double> xy);

// Fills the current path with a vertical gradient; keeps the path when asked.
void fill_vgrad(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, bool keep = false,
                double alpha = 1.0);
void fill_rgrad(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer,
                bool keep = false);
void stroke(cairo_t* cr, Rgb c, double width, bool keep = false, double alpha = 1.0);

// A soft, blurred shadow of a shape, drawn where the shape would be, moved by dx, dy.
void shadow(cairo_t* cr, const Path& shape, double blur, double dx, double dy, double alpha,
            Rgb c = {0.30, 0.15, 0.05});
// Darkens the inside rim of a shape, as if it were pressed into the surface.
void inner_shadow(cairo_t* cr, const Path& shape, double blur, double dy, double alpha);
// A glossy light band over the upper part of a shape.
void gloss(cairo_t* cr, const Path& shape, double y0, double y1, double alpha);

// Cartoon body: soft shadow, gradient from a lighter top to the colour, dark outline.
struct Body {
  Rgb fill;
  double line = 2.0;       // outline width; 0 for none
  double shade = 3.0;      // shadow blur; 0 for none
  double drop = 2.0;       // shadow offset down
  double shade_a = 0.35;   // shadow opacity
  double lift = 0.35;      // how much lighter the top is
  double shine = 0.0;      // gloss opacity
};
void body(cairo_t* cr, const Path& shape, double y0, double y1, const Body& b);

// Rounded stroke digits and a few signs ("0"-"9", "+", "%"), for the few pictures
// that carry a number. h is the cap height; returns the advance width.
double digits_width(std::string_view text, double h);
void draw_digits(cairo_t* cr, std::string_view text, double x, double y_base, double h,
                 Rgb fill, Rgb line);

}  // namespace art
