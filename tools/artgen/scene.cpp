// The main scene's backdrop: sky, hills, a far-off town, a meadow and the plot in
// the middle where the selected building stands.
#include <cmath>

#include "icons.h"
#include "recipes.h"

namespace art {

namespace {

void cloud(cairo_t* cr, double x, double y, double s) {
  auto p = [=](cairo_t* c) {
    circle(c, x, y, 18 * s);
    circle(c, x + 22 * s, y - 10 * s, 22 * s);
    circle(c, x + 46 * s, y - 2 * s, 18 * s);
    rrect(c, x - 14 * s, y - 2 * s, 76 * s, 20 * s, 10 * s);
  };
  shadow(cr, p, 10 * s, 0, 4 * s, 0.12, hex("#4A7AA0"));
  cairo_new_path(cr);
  p(cr);
  fill_vgrad(cr, y - 32 * s, y + 18 * s, pal::white, hex("#E2F2FC"));
}

void hill(cairo_t* cr, std::initializer_list<double> xy, double bottom, Rgb top, Rgb low) {
  cairo_new_path(cr);
  auto it = xy.begin();
  cairo_move_to(cr, 0, bottom);
  cairo_line_to(cr, *it, *(it + 1));
  // then curves of three points each
  for (it += 2; xy.end() - it >= 6; it += 6)
    cairo_curve_to(cr, *it, *(it + 1), *(it + 2), *(it + 3), *(it + 4), *(it + 5));
  cairo_line_to(cr, 800, bottom);
  cairo_close_path(cr);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  fill_vgrad(cr, y0, bottom, top, low);
}

void tree(cairo_t* cr, double x, double base, double s, bool pine) {
  shadow(cr, [=](cairo_t* c) { ellipse(c, x + 4 * s, base, 16 * s, 4 * s); }, 4 * s, 0, 0, 0.35);
  rrect(cr, x - 3 * s, base - 16 * s, 6 * s, 16 * s, 2 * s);
  set(cr, hex("#8A5A2E"));
  cairo_fill_preserve(cr);
  stroke(cr, hex("#4A2E14"), 1.4);
  if (pine) {
    auto p = [=](cairo_t* c) {
      poly(c, {x - 18 * s, base - 12 * s, x, base - 56 * s, x + 18 * s, base - 12 * s});
    };
    cairo_new_path(cr);
    p(cr);
    fill_vgrad(cr, base - 56 * s, base - 12 * s, hex("#6FC25A"), hex("#2E8A3A"), true);
    stroke(cr, hex("#1E5A22"), 1.6);
  } else {
    auto p = [=](cairo_t* c) {
      circle(c, x, base - 34 * s, 16 * s);
      circle(c, x - 12 * s, base - 22 * s, 12 * s);
      circle(c, x + 12 * s, base - 22 * s, 12 * s);
    };
    cairo_new_path(cr);
    p(cr);
    fill_vgrad(cr, base - 50 * s, base - 10 * s, hex("#A6E27A"), hex("#4EA83A"));
    cairo_new_path(cr);
    p(cr);
    stroke(cr, hex("#2E6A22"), 1.6);
    circle(cr, x - 5 * s, base - 40 * s, 4 * s);
    set(cr, pal::white, 0.3);
    cairo_fill(cr);
  }
}

void bush(cairo_t* cr, double x, double y, double s) {
  auto p = [=](cairo_t* c) {
    circle(c, x, y, 10 * s);
    circle(c, x + 12 * s, y - 4 * s, 12 * s);
    circle(c, x + 24 * s, y, 10 * s);
  };
  cairo_new_path(cr);
  p(cr);
  fill_vgrad(cr, y - 16 * s, y + 10 * s, hex("#9ADB6E"), hex("#4E9E36"));
  cairo_new_path(cr);
  p(cr);
  stroke(cr, hex("#2E6A22"), 1.3);
}

void flowers(cairo_t* cr) {
  const double pts[][2] = {{140, 420}, {170, 448}, {250, 460}, {330, 440}, {600, 452},
                           {650, 430}, {720, 462}, {760, 414}, {120, 380}, {690, 388},
                           {560, 470}, {300, 470}, {210, 400}, {740, 350}};
  const char* cols[] = {"#FF6A8A", "#FFE14D", "#FFFFFF", "#B38CFF"};
  for (int i = 0; i < 14; ++i) {
    const double x = pts[i][0], y = pts[i][1];
    for (int k = 0; k < 5; ++k) {
      const double a = k * 2 * M_PI / 5;
      circle(cr, x + 3 * std::cos(a), y + 3 * std::sin(a), 2.4);
    }
    set(cr, hex(cols[i % 4]));
    cairo_fill(cr);
    circle(cr, x, y, 1.6);
    set(cr, hex("#FFB020"));
    cairo_fill(cr);
  }
}

void far_town(cairo_t* cr) {
  const double b[][3] = {{470, 228, 16}, {490, 210, 14}, {506, 222, 18}, {526, 200, 12},
                         {540, 216, 20}, {562, 230, 14}, {250, 238, 14}, {266, 224, 12},
                         {280, 236, 18}};
  for (auto& q : b) {
    rrect(cr, q[0], q[1], q[2], 270 - q[1], 2);
    set(cr, hex("#A9C8E2"));
    cairo_fill(cr);
    for (double y = q[1] + 5; y < 262; y += 7) {
      rrect(cr, q[0] + 3, y, q[2] - 6, 2.5, 1);
      set(cr, hex("#D8EAF6"));
      cairo_fill(cr);
    }
  }
}

void scene(cairo_t* cr, const Picture&) {
  // sky
  rrect(cr, 0, 0, 800, 480, 0);
  fill_vgrad(cr, 0, 280, hex("#7CC8F8"), hex("#DDF3FF"));
  // sun with a soft halo, top right behind the counters
  cairo_pattern_t* halo = cairo_pattern_create_radial(690, 96, 20, 690, 96, 120);
  cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.98, 0.8, 0.9);
  cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.98, 0.8, 0);
  cairo_set_source(cr, halo);
  circle(cr, 690, 96, 120);
  cairo_fill(cr);
  cairo_pattern_destroy(halo);
  circle(cr, 690, 96, 30);
  fill_vgrad(cr, 66, 126, hex("#FFF6B0"), hex("#FFD24A"));
  cloud(cr, 215, 92, 1.0);
  cloud(cr, 470, 60, 0.8);
  cloud(cr, 560, 150, 0.6);
  cloud(cr, 60, 190, 0.7);
  cloud(cr, 740, 200, 0.55);
  // far hills and a far-off town on them
  hill(cr, {0, 250, 120, 215, 220, 215, 330, 240, 430, 262, 520, 220, 640, 222, 720, 226, 780, 240, 800, 244},
       300, hex("#B8E0C8"), hex("#9CCFB0"));
  far_town(cr);
  hill(cr, {0, 285, 140, 255, 260, 262, 380, 282, 500, 300, 600, 262, 720, 258, 770, 266, 790, 272, 800, 274},
       340, hex("#9ADB84"), hex("#78C060"));
  // meadow
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 300);
  cairo_curve_to(cr, 200, 286, 600, 286, 800, 300);
  cairo_line_to(cr, 800, 480);
  cairo_line_to(cr, 0, 480);
  cairo_close_path(cr);
  fill_vgrad(cr, 286, 480, hex("#9EE07A"), hex("#5FB446"));
  // a path winding to the plot from the bottom
  cairo_new_path(cr);
  cairo_move_to(cr, 350, 480);
  cairo_curve_to(cr, 372, 450, 392, 424, 404, 398);
  cairo_line_to(cr, 424, 398);
  cairo_curve_to(cr, 432, 424, 456, 450, 484, 480);
  cairo_close_path(cr);
  fill_vgrad(cr, 398, 480, hex("#F2D9A6"), hex("#E0BC80"), true);
  stroke(cr, hex("#C89A5A"), 1.5, false, 0.7);
  // the plot where the building stands: centred over the build bar, as the
  // main screen places the building
  const double px = 413.5, py = 387, prx = 98, pry = 21;
  auto plot = [=](cairo_t* c) { ellipse(c, px, py, prx, pry); };
  shadow(cr, plot, 6, 0, 3, 0.35);
  cairo_new_path(cr);
  plot(cr);
  fill_vgrad(cr, py - pry, py + pry, hex("#F6E2B6"), hex("#E2C088"), true);
  stroke(cr, hex("#B88A4E"), 2);
  for (int i = 0; i < 18; ++i) {
    const double a = i * 2 * M_PI / 18;
    ellipse(cr, px + prx * std::cos(a), py + pry * std::sin(a), 5, 3);
    set(cr, hex("#D8D2C8"));
    cairo_fill_preserve(cr);
    stroke(cr, hex("#9A9288"), 0.9);
  }
  // trees and bushes around the edges, clear of the menu column and the plot
  tree(cr, 232, 300, 1.0, true);
  tree(cr, 258, 306, 0.8, false);
  tree(cr, 640, 302, 1.1, false);
  tree(cr, 676, 306, 0.8, true);
  tree(cr, 766, 330, 1.2, true);
  tree(cr, 196, 470, 1.3, false);
  tree(cr, 742, 476, 1.4, false);
  bush(cr, 300, 330, 1.0);
  bush(cr, 580, 328, 0.9);
  bush(cr, 620, 470, 1.1);
  bush(cr, 250, 440, 0.9);
  // a bit of fence on the right
  for (int i = 0; i < 6; ++i) {
    rrect(cr, 690 + i * 16, 392 - i * 2, 5, 22, 2);
    set(cr, pal::white);
    cairo_fill_preserve(cr);
    stroke(cr, hex("#9A8A7A"), 1);
  }
  cairo_move_to(cr, 688, 398);
  cairo_line_to(cr, 784, 388);
  cairo_move_to(cr, 688, 406);
  cairo_line_to(cr, 784, 396);
  stroke(cr, pal::white, 3, true);
  stroke(cr, hex("#9A8A7A"), 0.8);
  flowers(cr);
}

// One edge column of the backdrop stretched across the picture: the stage
// around a canvas narrower than the screen continues the sky and the meadow
// with no seam. The look's argument says which edge, "left" or "right".
void scene_edge(cairo_t* cr, const Picture& p) {
  const double span = 0.01;  // design units of the backdrop sampled
  const double x0 = arg(p, 0) == "right" ? 799.5 : 0.5;
  cairo_scale(cr, p.w / span, 1);
  cairo_translate(cr, -x0, 0);
  scene(cr, p);
}

}  // namespace

void scene_recipes(std::map<std::string, Recipe>& out) {
  out["scene"] = scene;
  out["scene_edge"] = scene_edge;
}

}  // namespace art
