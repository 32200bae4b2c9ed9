// The eleven building types, from a wooden cottage to a glass skyscraper. Each is
// drawn in a 110 x 110 box standing on a small lawn, so they read as one set.
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "icons.h"
#include "recipes.h"

namespace art {

namespace {

// Outline width in units of the 110 box. block, shape and the closing outline strokes share it, so
// separately painted parts of a building keep one line weight.
const double kLine = 1.7;
// The y on which buildings stand, y growing downwards. lawn reads this constant, but the building
// functions write 100 directly, so moving the ground means changing those numbers too.
const double kGround = 100;

// Wraps the rectangle in a callable because body takes a path builder rather than the current
// path. The extent passed along is the rectangle's own top and bottom, y and y + h.
void block(cairo_t* cr, double x, double y, double w, double h, Rgb c, double r = 2,
           double lift = 0.3) {
  auto p = [=](cairo_t* cc) { rrect(cc, x, y, w, h, r); };
  Body b;
  b.fill = c;
  b.line = kLine;
  b.shade = 0;
  b.lift = lift;
  body(cr, p, y, y + h, b);
}

// Same as block for a free outline. The path's bounds are not measured here, so the caller passes
// its top and bottom itself, as bank does with 22 and 46 for its pediment.
void shape(cairo_t* cr, const Path& p, double y0, double y1, Rgb c, double shine = 0) {
  Body b;
  b.fill = c;
  b.line = kLine;
  b.shade = 0;
  b.shine = shine;
  body(cr, p, y0, y1, b);
}

// Corner radius and glint width follow the shorter side, so a 16 by 14 pane gets a radius of 14 *
// 0.18 = 2.52 and small panes keep the same look as large ones.
void window(cairo_t* cr, double x, double y, double w, double h, bool lit = false) {
  rrect(cr, x, y, w, h, std::min(w, h) * 0.18);
  if (lit)
    fill_vgrad(cr, y, y + h, hex("#FFF6C0"), hex("#FFCF5A"), true);
  else
    fill_vgrad(cr, y, y + h, hex("#E4F7FF"), hex("#7FC3EC"), true);
  stroke(cr, hex("#4A3A2E"), 1.1);
  // The glint belongs to unlit glass and is left out when a side is 4 units or less, where the
  // slanted stroke would fill the pane.
  if (!lit && w > 4 && h > 4) {
    cairo_move_to(cr, x + w * 0.25, y + h * 0.75);
    cairo_line_to(cr, x + w * 0.6, y + h * 0.25);
    stroke(cr, pal::white, std::min(w, h) * 0.14, false, 0.7);
  }
}

// x and y are the top left of the first pane and gx, gy are the gaps between panes, so the step is
// w + gx by h + gy. In apartments four panes of 10 with gaps of 5 span 55 units, from 27 to 82.
void windows_grid(cairo_t* cr, double x, double y, int cols, int rows, double w, double h,
                  double gx, double gy, int lit_seed = 0) {
  // Lit panes come from a fixed formula, not a random one, so a picture is the same on each run.
  // With seed 0 row 0 lights column 0, row 1 column 1 (7 + 3 = 10) and row 2 column 2 (14 + 6 =
  // 20), a diagonal that lit_seed shifts.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      window(cr, x + c * (w + gx), y + r * (h + gy), w, h, ((r * 7 + c * 3 + lit_seed) % 5) == 0);
}

// The arch is a half circle of radius w / 2, so h has to be larger than that for straight sides to
// remain. A 14 by 12 door has 7 units of arch and 5 of side.
void door(cairo_t* cr, double x, double y, double w, double h, Rgb c = hex("#A0602C")) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + h);
  cairo_line_to(cr, x, y + w / 2);
  // With y pointing down, the sweep from pi to 2 pi goes from the left side over the top to the
  // right side.
  cairo_arc(cr, x + w / 2, y + w / 2, w / 2, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + w, y + h);
  cairo_close_path(cr);
  fill_vgrad(cr, y, y + h, light(c, 0.2), dark(c, 0.1), true);
  stroke(cr, dark(c, 0.55), 1.2);
  circle(cr, x + w * 0.75, y + h * 0.6, 0.9);
  set(cr, pal::gold);
  cairo_fill(cr);
}

// base is the y where the trunk stands and s scales the rest. The crown reaches s * (0.8 + 0.42)
// above base, so s = 20 gives a tree 24.4 units tall and 22 wide.
void tree(cairo_t* cr, double x, double base, double s) {
  rrect(cr, x - s * 0.12, base - s * 0.55, s * 0.24, s * 0.55, 1);
  set(cr, hex("#8A5A2E"));
  cairo_fill_preserve(cr);
  stroke(cr, hex("#4A2E14"), 1);
  auto crown = [=](cairo_t* cc) {
    circle(cc, x, base - s * 0.8, s * 0.42);
    circle(cc, x - s * 0.25, base - s * 0.62, s * 0.3);
    circle(cc, x + s * 0.25, base - s * 0.62, s * 0.3);
  };
  // The crown is built twice because the gradient fill uses the path up. It also goes on after the
  // trunk, whose top it covers.
  cairo_new_path(cr);
  crown(cr);
  fill_vgrad(cr, base - s * 1.2, base - s * 0.3, hex("#9BE070"), hex("#4EA83A"));
  cairo_new_path(cr);
  crown(cr);
  stroke(cr, hex("#2E6A22"), 1.1);
}

// Has to come first in a building, since later paint covers it. rx is the half width around x =
// 55, so 54 reaches from 1 to 109 and nearly fills the box.
void lawn(cairo_t* cr, double rx) {
  shadow(cr, [=](cairo_t* c) { ellipse(c, 55, kGround + 1, rx, 7); }, 4, 0, 1.5, 0.35);
  ellipse(cr, 55, kGround, rx, 7);
  fill_vgrad(cr, kGround - 7, kGround + 7, hex("#A8E27A"), hex("#5DAE3E"), true);
  stroke(cr, hex("#3A7A2A"), 1.2);
}

// A soft shadow of the building's outline on the lawn and behind it.
void cast(cairo_t* cr, const Path& outline) { shadow(cr, outline, 4, 1.5, 1.5, 0.3); }

// l and r are the eave corners and peak is the smaller y. Passing corners wider than the walls
// makes the overhang: the cottage has walls from 33 to 77 and a roof from 27 to 83, so 6 units a
// side.
void gable_roof(cairo_t* cr, double l, double r, double eave, double peak, Rgb c) {
  const double mid = (l + r) / 2;
  auto p = [=](cairo_t* cc) { poly(cc, {l, eave, mid, peak, r, eave}); };
  shape(cr, p, peak, eave, c, 0.25);
  // tile rows
  cairo_save(cr);
  // The tile rows are drawn across the full width, and this clip cuts them off at the slopes. The
  // restore further down lifts the clip again.
  p(cr);
  cairo_clip(cr);
  // Starts 6 below the peak, where the triangle has some width, and stops short of the eave. For
  // the cottage, peak 44 and eave 69, that gives rows at 50, 55, 60 and 65.
  for (double y = peak + 6; y < eave; y += 5) {
    cairo_move_to(cr, l, y);
    cairo_line_to(cr, r, y);
  }
  stroke(cr, dark(c, 0.3), 0.8, false, 0.5);
  cairo_restore(cr);
  // The tile rows ran over the inner half of the outline, so it is stroked again, now without the
  // clip.
  p(cr);
  stroke(cr, dark(c, 0.55), kLine);
}

// ---- the eleven types ----------------------------------------------------------

void cottage(cairo_t* cr) {
  lawn(cr, 36);
  // The shadow outline joins walls and roof and is painted before them. Added later, it would
  // darken the finished walls.
  cast(cr, [](cairo_t* c) { rrect(c, 33, 66, 44, 34, 2); poly(c, {27, 69, 55, 44, 83, 69}); });
  block(cr, 70, 46, 7, 16, hex("#C0603A"));  // chimney
  block(cr, 33, 66, 44, 34, hex("#C98A4E"));
  cairo_save(cr);
  rrect(cr, 33, 66, 44, 34, 2);
  cairo_clip(cr);
  for (double y = 72; y < 100; y += 6) {
    cairo_move_to(cr, 33, y);
    cairo_line_to(cr, 77, y);
  }
  stroke(cr, hex("#8A5A2E"), 0.8, false, 0.6);
  cairo_restore(cr);
  // The eave lies at 69 and the walls begin at 66, so painting the roof after the walls and planks
  // hides their top edge and rounded corners.
  gable_roof(cr, 27, 83, 69, 44, hex("#E8503C"));
  door(cr, 38, 78, 11, 22);
  window(cr, 56, 75, 14, 12);
  cairo_move_to(cr, 63, 75);
  cairo_line_to(cr, 63, 87);
  stroke(cr, hex("#4A3A2E"), 1);
  for (double x : {28.0, 82.0}) {  // small fence posts
    rrect(cr, x - 1.5, 90, 3, 10, 1);
    set(cr, pal::white);
    cairo_fill_preserve(cr);
    stroke(cr, hex("#8A7A6A"), 0.8);
  }
}

void kiosk(cairo_t* cr) {
  lawn(cr, 40);
  cast(cr, [](cairo_t* c) { rrect(c, 26, 56, 58, 44, 2); });
  block(cr, 26, 60, 58, 40, hex("#FFF0D0"));
  block(cr, 22, 52, 66, 10, hex("#3DAA5A"), 3);
  // sign: a little coin
  find_icon("coin")(cr, 49, 52.5, 12, 9);
  // awning
  for (int i = 0; i < 6; ++i) {
    // Six stripes of 10.33 run from 24 to about 86, inside the 22 to 88 board above. The arc from
    // 0 to pi passes through the bottom and has half a stripe as its radius, which makes the
    // scalloped hem.
    const double x0 = 24 + i * 10.33;
    cairo_move_to(cr, x0, 62);
    cairo_line_to(cr, x0 + 10.33, 62);
    cairo_line_to(cr, x0 + 10.33, 69);
    cairo_arc(cr, x0 + 5.17, 69, 5.17, 0, M_PI);
    cairo_close_path(cr);
    set(cr, i % 2 ? pal::white : hex("#52C46A"));
    cairo_fill_preserve(cr);
    stroke(cr, hex("#2A6A3A"), 1);
  }
  window(cr, 30, 78, 26, 16);
  // goods on the counter
  for (int i = 0; i < 4; ++i) {
    // Centres at 34, 40, 46 and 52 keep the goods within the window from 30 to 56, which must
    // already be painted.
    circle(cr, 34 + i * 6, 91, 2.4);
    set(cr, hex(i % 2 ? "#FF9A2E" : "#E8463A"));
    cairo_fill(cr);
  }
  door(cr, 64, 76, 14, 24, hex("#3D8ED0"));
}

void family_house(cairo_t* cr) {
  lawn(cr, 44);
  cast(cr, [](cairo_t* c) { rrect(c, 24, 46, 62, 54, 2); poly(c, {18, 50, 55, 20, 92, 50}); });
  block(cr, 70, 24, 8, 18, hex("#B0583A"));
  block(cr, 24, 48, 62, 52, hex("#FFE08A"));
  gable_roof(cr, 18, 92, 50, 20, hex("#4E8FDE"));
  // Sits on the roof, so it has to follow gable_roof. At y = 31 the roof spans about 41 to 69,
  // which leaves room for a pane from 47 to 63.
  window(cr, 47, 31, 16, 11);  // attic
  windows_grid(cr, 30, 56, 2, 1, 16, 14, 34, 0);
  window(cr, 64, 80, 16, 14);
  window(cr, 30, 80, 16, 14);
  // porch
  block(cr, 46, 70, 18, 5, hex("#E8503C"), 1.5);
  door(cr, 49, 76, 12, 24, hex("#B8743A"));
  tree(cr, 14, 100, 20);
}

void supermarket(cairo_t* cr) {
  lawn(cr, 52);
  cast(cr, [](cairo_t* c) { rrect(c, 8, 52, 94, 48, 2); });
  block(cr, 8, 56, 94, 44, hex("#F4F1EA"));
  block(cr, 4, 48, 102, 12, hex("#FF7A2E"), 3);
  // The name must be a key in find_icon's table, as the result is called straight away and an
  // unknown name gives null. The icon fits itself into the 9 by 9 box passed here.
  for (int i = 0; i < 3; ++i) find_icon("star")(cr, 40 + i * 11, 49.5, 9, 9);
  // glass front
  rrect(cr, 14, 66, 82, 24, 2);
  fill_vgrad(cr, 66, 90, hex("#E4F7FF"), hex("#7FC3EC"), true);
  stroke(cr, hex("#4A3A2E"), 1.2);
  for (double x = 24; x < 96; x += 10) {
    cairo_move_to(cr, x, 66);
    cairo_line_to(cr, x, 90);
  }
  stroke(cr, hex("#6A7A8A"), 0.9);
  for (double x : {22.0, 52.0, 80.0}) {
    cairo_move_to(cr, x, 86);
    cairo_line_to(cr, x + 8, 70);
    stroke(cr, pal::white, 1.6, false, 0.7);
  }
  // The entrance is painted over the glass front and its bars, and runs down to 100 where the
  // glass stops at 90.
  rrect(cr, 45, 76, 20, 24, 1.5);
  fill_vgrad(cr, 76, 100, hex("#BDE6FA"), hex("#5FA8D8"), true);
  stroke(cr, hex("#4A3A2E"), 1.2);
  cairo_move_to(cr, 55, 76);
  cairo_line_to(cr, 55, 100);
  stroke(cr, hex("#4A3A2E"), 1);
}

void apartments(cairo_t* cr) {
  lawn(cr, 48);
  cast(cr, [](cairo_t* c) { rrect(c, 22, 28, 66, 72, 2); });
  block(cr, 22, 30, 66, 70, hex("#E8875A"));
  // brick courses
  cairo_save(cr);
  rrect(cr, 22, 30, 66, 70, 2);
  cairo_clip(cr);
  for (double y = 34; y < 100; y += 4) {
    cairo_move_to(cr, 22, y);
    cairo_line_to(cr, 88, y);
  }
  stroke(cr, hex("#B85A34"), 0.5, false, 0.4);
  cairo_restore(cr);
  block(cr, 19, 26, 72, 6, hex("#C8603A"), 1.5);
  // Rows start at 36 and repeat every 9 + 6 = 15 units. The balcony loop below uses the same 15,
  // so a change to the window height or gap has to be made in both places.
  windows_grid(cr, 27, 36, 4, 4, 10, 9, 5, 6, 1);
  for (int r = 0; r < 3; ++r) {  // balconies
    // The slab starts one unit below a pane row, which ends at 36 + 9 = 45, and its span from 40
    // to 70 takes in the two middle columns, 42 to 52 and 57 to 67.
    block(cr, 40, 46 + r * 15, 30, 3.5, hex("#FFF3D9"), 1);
  }
  door(cr, 48, 88, 14, 12, hex("#6A9AD0"));
  tree(cr, 13, 100, 22);
  tree(cr, 97, 100, 20);
}

void mall(cairo_t* cr) {
  lawn(cr, 54);
  cast(cr, [](cairo_t* c) { rrect(c, 6, 50, 98, 50, 2); circle(c, 55, 50, 20); });
  block(cr, 6, 54, 30, 46, hex("#9AD0F0"));
  block(cr, 74, 54, 30, 46, hex("#9AD0F0"));
  windows_grid(cr, 11, 60, 2, 3, 8, 7, 4, 3, 2);
  windows_grid(cr, 79, 60, 2, 3, 8, 7, 4, 3, 3);
  // glass dome hall
  auto dome = [](cairo_t* c) {
    // The arc's centre 55 and radius 23 meet the sides at 32 and 78 exactly, and its top is 56 -
    // 23 = 33, where the gradient starts. The hall overlaps both wings by 4 units, so they are
    // painted before it.
    cairo_move_to(c, 32, 100);
    cairo_line_to(c, 32, 56);
    cairo_arc(c, 55, 56, 23, M_PI, 2 * M_PI);
    cairo_line_to(c, 78, 100);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  dome(cr);
  fill_vgrad(cr, 33, 100, hex("#E8FAFF"), hex("#6FB8E8"));
  cairo_save(cr);
  dome(cr);
  cairo_clip(cr);
  for (double x = 38; x < 78; x += 8) {
    cairo_move_to(cr, x, 34);
    cairo_line_to(cr, x, 100);
  }
  for (double y = 44; y < 100; y += 9) {
    cairo_move_to(cr, 30, y);
    cairo_line_to(cr, 80, y);
  }
  stroke(cr, hex("#4A7A9A"), 0.8, false, 0.7);
  cairo_restore(cr);
  dome(cr);
  stroke(cr, hex("#2E4A5E"), kLine);
  // banners
  for (auto [x, c] : {std::pair{20.0, "#F26FA0"}, {90.0, "#FFC53D"}}) {
    poly(cr, {x - 5, 44, x + 5, 44, x + 5, 56, x, 52, x - 5, 56});
    set(cr, hex(c));
    cairo_fill_preserve(cr);
    stroke(cr, hex("#5A3A2A"), 1);
    // The pole is a separate path, since stroking the banner has used up its outline.
    cairo_move_to(cr, x, 44);
    cairo_line_to(cr, x, 38);
    stroke(cr, hex("#5A3A2A"), 1.2);
  }
  rrect(cr, 47, 84, 16, 16, 1.5);
  fill_vgrad(cr, 84, 100, hex("#FFF6C0"), hex("#FFCF5A"), true);
  stroke(cr, hex("#4A3A2E"), 1.2);
}

void tower_homes(cairo_t* cr) {
  lawn(cr, 46);
  cast(cr, [](cairo_t* c) { rrect(c, 28, 14, 54, 86, 2); });
  block(cr, 28, 16, 54, 84, hex("#F6E6C8"));
  rrect(cr, 28, 16, 8, 84, 0);
  set(cr, hex("#3DBFB0"), 0.55);
  cairo_fill(cr);
  rrect(cr, 74, 16, 8, 84, 0);
  set(cr, hex("#3DBFB0"), 0.55);
  cairo_fill(cr);
  // The tinted side strips cover the inner half of the block's outline, so it is drawn again over
  // them.
  rrect(cr, 28, 16, 54, 84, 2);
  stroke(cr, hex("#6A5A4A"), kLine);
  windows_grid(cr, 38, 22, 3, 7, 8, 7, 4, 3.6, 4);
  // Slabs share the window step of 7 + 3.6 = 10.6 and begin at 29, right where the first pane row
  // (22 + 7) ends.
  for (int r = 0; r < 7; ++r) block(cr, 36, 29 + r * 10.6, 38, 2.2, hex("#2E9A8E"), 1);
  // roof garden
  for (int i = 0; i < 3; ++i) tree(cr, 38 + i * 17, 16, 10);
  // Painted after the roof trees so that the parapet, from 13 to 17, hides the feet of their
  // trunks at 16.
  block(cr, 26, 13, 58, 4, hex("#2E9A8E"), 1.5);
  door(cr, 48, 88, 14, 12, hex("#2E9A8E"));
  tree(cr, 16, 100, 20);
}

void factory(cairo_t* cr) {
  lawn(cr, 54);
  cast(cr, [](cairo_t* c) { rrect(c, 6, 48, 98, 52, 2); rrect(c, 74, 22, 10, 30, 1); });
  // chimneys with smoke
  for (auto [x, top] : {std::pair{76.0, 24.0}, {90.0, 32.0}}) {
    // The stacks reach down behind the hall, whose roof is painted later and hides their lower
    // ends.
    block(cr, x, top, 9, 40, hex("#C8603A"), 1.5);
    block(cr, x - 1, top, 11, 4, hex("#9A4A2A"), 1);
    for (int k = 0; k < 3; ++k) {
      // Puffs drift right, rise and grow. Above the stack at x = 76 with top 24 the centres are
      // (80, 20), (83, 15) and (86, 10), with radii 3, 3.8 and 4.6.
      circle(cr, x + 4 + k * 3, top - 4 - k * 5, 3 + k * 0.8);
      set(cr, hex("#EEF2F6"), 0.95);
      cairo_fill_preserve(cr);
      stroke(cr, hex("#9AA6B2"), 0.9);
    }
  }
  // saw-tooth roof hall
  auto hall = [](cairo_t* c) {
    poly(c, {6, 100, 6, 56, 22, 44, 22, 56, 38, 44, 38, 56, 54, 44, 54, 56, 70, 44, 70, 56, 104, 56,
             104, 100});
  };
  shape(cr, hall, 44, 100, hex("#A9BCCB"));
  for (double x : {6.0, 22.0, 38.0, 54.0}) {
    // The glass triangle stays just inside its roof tooth, so the x values in this loop have to
    // match the left feet of the teeth in hall.
    poly(cr, {x + 1.5, 55, x + 15, 46, x + 15, 55});
    fill_vgrad(cr, 46, 56, hex("#E4F7FF"), hex("#7FC3EC"));
  }
  hall(cr);
  stroke(cr, hex("#3A4A5A"), kLine);
  block(cr, 6, 62, 98, 5, hex("#FFC53D"), 1);
  windows_grid(cr, 12, 72, 5, 1, 10, 9, 6, 0, 0);
  rrect(cr, 82, 72, 18, 28, 1);
  fill_vgrad(cr, 72, 100, hex("#9AA6B2"), hex("#6A7A8A"), true);
  stroke(cr, hex("#3A4A5A"), 1.2);
  for (double y = 76; y < 100; y += 4) {
    cairo_move_to(cr, 82, y);
    cairo_line_to(cr, 100, y);
  }
  stroke(cr, hex("#4A5A6A"), 0.7);
}

void bank(cairo_t* cr) {
  lawn(cr, 52);
  cast(cr, [](cairo_t* c) { poly(c, {10, 100, 10, 46, 55, 22, 100, 46, 100, 100}); });
  block(cr, 14, 46, 82, 46, hex("#F3EEE2"));
  // pediment
  auto ped = [](cairo_t* c) { poly(c, {8, 46, 55, 22, 102, 46}); };
  shape(cr, ped, 22, 46, hex("#E8DFC8"), 0.2);
  find_icon("coin")(cr, 47, 30, 16, 13);
  // The beam covers the pediment's base line at 46 and the top of the wall.
  block(cr, 8, 44, 94, 5, hex("#D8CCB0"), 1);
  // columns
  for (int i = 0; i < 6; ++i) {
    const double x = 18 + i * 14;
    // Columns end at 88, where the steps painted below begin and cover their feet.
    block(cr, x, 50, 7, 38, hex("#FFFFFF"), 1, 0.1);
    cairo_move_to(cr, x + 2.3, 52);
    cairo_line_to(cr, x + 2.3, 86);
    cairo_move_to(cr, x + 4.7, 52);
    cairo_line_to(cr, x + 4.7, 86);
    stroke(cr, hex("#B8AE98"), 0.6);
  }
  door(cr, 48, 70, 14, 20, hex("#8A5A2E"));
  // steps
  block(cr, 10, 88, 90, 5, hex("#D8CCB0"), 1);
  block(cr, 6, 93, 98, 6, hex("#C8BCA0"), 1);
}

void town_hall(cairo_t* cr) {
  lawn(cr, 54);
  cast(cr, [](cairo_t* c) { rrect(c, 6, 46, 98, 54, 2); rrect(c, 40, 14, 30, 40, 2); });
  block(cr, 6, 50, 32, 50, hex("#E6ECF4"));
  block(cr, 72, 50, 32, 50, hex("#E6ECF4"));
  windows_grid(cr, 11, 56, 3, 3, 6, 8, 3, 4, 5);
  windows_grid(cr, 77, 56, 3, 3, 6, 8, 3, 4, 6);
  block(cr, 4, 46, 36, 5, hex("#6A8AC8"), 1.5);
  block(cr, 70, 46, 36, 5, hex("#6A8AC8"), 1.5);
  // central tower with clock and flag
  block(cr, 38, 30, 34, 70, hex("#F6F0E4"));
  auto roof = [](cairo_t* c) { poly(c, {36, 31, 55, 10, 74, 31}); };
  shape(cr, roof, 10, 31, hex("#5A7AC8"), 0.25);
  cairo_move_to(cr, 55, 10);
  cairo_line_to(cr, 55, 1);
  stroke(cr, hex("#4A3A2E"), 1.2);
  poly(cr, {55, 1.5, 65, 4, 55, 7});
  set(cr, hex("#E8463A"));
  cairo_fill(cr);
  circle(cr, 55, 42, 8);
  fill_vgrad(cr, 34, 50, pal::white, hex("#E8EEF4"), true);
  stroke(cr, hex("#4A3A2E"), 1.2);
  cairo_move_to(cr, 55, 42);
  cairo_line_to(cr, 55, 36.5);
  cairo_move_to(cr, 55, 42);
  cairo_line_to(cr, 59, 43);
  stroke(cr, hex("#4A3A2E"), 1.2);
  windows_grid(cr, 43, 56, 2, 2, 9, 8, 6, 4, 0);
  door(cr, 47, 80, 16, 20, hex("#8A5A2E"));

}

void skyscraper(cairo_t* cr) {
  lawn(cr, 46);
  // a lower tower behind
  cast(cr, [](cairo_t* c) { rrect(c, 60, 30, 30, 70, 2); rrect(c, 30, 8, 38, 92, 2); });
  // Stands behind, so it comes first. The main tower reaches x = 70 and covers this one's left 6
  // units.
  block(cr, 64, 30, 28, 70, hex("#7FA8D8"), 2, 0.35);
  for (double y = 34; y < 98; y += 6) {
    cairo_move_to(cr, 66, y);
    cairo_line_to(cr, 90, y);
  }
  stroke(cr, hex("#DDEBFA"), 1, false, 0.8);
  // main glass tower with setbacks and a spire
  auto tower = [](cairo_t* c) {
    poly(c, {28, 100, 28, 26, 34, 26, 34, 14, 40, 14, 40, 8, 58, 8, 58, 14, 64, 14, 64, 26, 70, 26,
             70, 100});
  };
  cairo_new_path(cr);
  tower(cr);
  // The gradient runs sideways, which the vertical helper cannot do. Its brightest stop falls at
  // 28 + 0.45 * 42, about x = 47, so the tower seems lit near its middle.
  cairo_pattern_t* g = cairo_pattern_create_linear(28, 0, 70, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.80, 0.97);
  cairo_pattern_add_color_stop_rgb(g, 0.45, 0.83, 0.94, 1.0);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.30, 0.56, 0.85);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this gives back the one from the create
  // call. Without it each drawing would leak a pattern.
  cairo_pattern_destroy(g);
  cairo_save(cr);
  // Floor lines, bars and reflection are drawn larger than the tower, and the clip trims them to
  // its stepped outline. The outline is stroked after the restore, so its outer half is not cut
  // away.
  tower(cr);
  cairo_clip(cr);
  for (double y = 12; y < 100; y += 4.5) {
    cairo_move_to(cr, 26, y);
    cairo_line_to(cr, 72, y);
  }
  for (double x = 35; x < 70; x += 7) {
    cairo_move_to(cr, x, 8);
    cairo_line_to(cr, x, 100);
  }
  stroke(cr, hex("#2E5A8A"), 0.6, false, 0.55);
  // sky reflection
  poly(cr, {30, 100, 30, 70, 50, 30, 56, 30, 36, 100});
  set(cr, pal::white, 0.3);
  cairo_fill(cr);
  cairo_restore(cr);
  tower(cr);
  stroke(cr, hex("#1E3A5E"), kLine);
  cairo_move_to(cr, 49, 8);
  cairo_line_to(cr, 49, 0.5);
  stroke(cr, hex("#3A4A5A"), 1.6);
  circle(cr, 49, 1.5, 1.4);
  set(cr, hex("#F04A3A"));
  cairo_fill(cr);
  rrect(cr, 42, 90, 14, 10, 1);
  fill_vgrad(cr, 90, 100, hex("#FFF6C0"), hex("#FFCF5A"), true);
  stroke(cr, hex("#1E3A5E"), 1.2);
  tree(cr, 20, 100, 16);
  tree(cr, 98, 100, 14);
}

using Draw = void (*)(cairo_t*);
// Position is the house number less one, so reordering entries changes which building existing
// recipes get. The size 11 is repeated in the range check of house_picture.
const Draw kHouses[11] = {cottage,    kiosk,   family_house, supermarket, apartments, mall,
                          tower_homes, factory, bank,         town_hall,   skyscraper};

// Reads the number from the recipe's first argument and rejects anything outside 1 to 11 here,
// because draw_house indexes the table directly. The recipe's line is put in the message so the
// bad entry can be found.
void house_picture(cairo_t* cr, const Picture& p) {
  const int n = int_arg(p, 0);
  if (n < 1 || n > 11)
    throw std::runtime_error("line " + std::to_string(p.line) + ": house number must be 1 to 11");
  draw_house(cr, n, 0, 0, p.w, p.h);
}

}  // namespace

// n has to be 1 to 11, which the caller must ensure. The box is scaled evenly and centred, so 220
// by 110 keeps scale 1 and leaves 55 units free on either side. Save and restore keep the mapping
// and line join from reaching the caller.
void draw_house(cairo_t* cr, int n, double x, double y, double w, double h) {
  cairo_save(cr);
  fit(cr, x, y, w, h, 110, 110);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  kHouses[n - 1](cr);
  cairo_restore(cr);
}

void house_recipes(std::map<std::string, Recipe>& out) { out["house"] = house_picture; }

}  // namespace art
