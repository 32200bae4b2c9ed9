// Office equipment: air-conditioner, fridge, microwave, beverage machine, clever
// book, projector, vacuum cleaner and coffee machine, each in a 100 x 100 box.
#include <cmath>
#include <stdexcept>
#include <string>

#include "icons.h"
#include "recipes.h"

namespace art {

namespace {

// Common look for the main solid pieces. y0 and y1 are the top and bottom of the path and must be
// kept in step with it: a box at y = 22 that is 38 high takes 22 and 60.
void part(cairo_t* cr, const Path& p, double y0, double y1, Rgb c, double lw = 2.4,
          double shine = 0.3) {
  Body b;
  b.fill = c;
  b.line = lw;
  b.shade = 0;
  b.shine = shine;
  body(cr, p, y0, y1, b);
}

// A flat ellipse, 2 * rx wide and always 8 high, for things that stand on the ground. Call it
// before drawing the object, which then covers the upper part.
void floor_shadow(cairo_t* cr, double cx, double y, double rx) {
  shadow(cr, [=](cairo_t* c) { ellipse(c, cx, y, rx, 4); }, 5, 0, 0, 0.45);
}

void led(cairo_t* cr, double x, double y, Rgb c) {
  circle(cr, x, y, 2.2);
  set(cr, c);
  cairo_fill_preserve(cr);
  stroke(cr, dark(c, 0.5), 0.8);
}

void air_conditioner(cairo_t* cr) {
  // This shadow has the shape of the unit itself and not of a floor ellipse, because the unit
  // hangs: it ends at y = 60, with the cool air flowing below it.
  shadow(cr, [](cairo_t* c) { rrect(c, 8, 22, 84, 38, 10); }, 6, 0, 3, 0.4);
  part(cr, [](cairo_t* c) { rrect(c, 8, 22, 84, 38, 10); }, 22, 60, hex("#F2F6FA"));
  rrect(cr, 14, 48, 72, 7, 3);
  set(cr, hex("#B8C4D0"));
  cairo_fill(cr);
  // Gives eleven slats, at x = 18, 24 and so on up to 78; they collect in one path and are stroked
  // once after the loop.
  for (double x = 18; x < 84; x += 6) {
    cairo_move_to(cr, x, 49);
    cairo_line_to(cr, x, 54);
  }
  stroke(cr, hex("#8A98A8"), 1.2);
  led(cr, 80, 32, hex("#5CE06A"));
  rrect(cr, 16, 28, 26, 8, 3);
  set(cr, hex("#DCEAF6"));
  cairo_fill(cr);
  // cool air
  for (int i = 0; i < 3; ++i) {
    const double x = 28 + i * 22;
    cairo_move_to(cr, x, 64);
    // The two control points pull to opposite sides, which bends each stream into an S.
    cairo_curve_to(cr, x - 6, 72, x + 6, 78, x, 88);
    stroke(cr, hex("#5AB8F0"), 3.2, false, 0.9);
  }
  // Only the first element names std::pair; that fixes the element type, so the second can be a
  // plain brace list.
  for (auto [x, y] : {std::pair{20.0, 80.0}, {84.0, 76.0}}) {
    // The offsets are half of the icon's 12 x 8 box, so x and y mark its centre.
    find_icon("sparkle")(cr, x - 6, y - 4, 12, 8);
  }
}

void fridge(cairo_t* cr) {
  floor_shadow(cr, 50, 95, 28);
  auto box = [](cairo_t* c) { rrect(c, 24, 4, 52, 90, 9); };
  part(cr, box, 4, 94, hex("#DDEBF7"), 2.6, 0.25);
  // The line at y = 36 parts the two doors, and each handle below stays within its own door: 12 to
  // 28 above it, 44 to 66 under it.
  cairo_move_to(cr, 25, 36);
  cairo_line_to(cr, 75, 36);
  stroke(cr, hex("#6A7E94"), 2.2);
  for (auto [y0, y1] : {std::pair{12.0, 28.0}, {44.0, 66.0}}) {
    rrect(cr, 64, y0, 5, y1 - y0, 2.5);
    fill_vgrad(cr, y0, y1, hex("#FFFFFF"), hex("#9AAABA"), true);
    stroke(cr, hex("#6A7E94"), 1.4);
  }
  // fridge magnets
  find_icon("star")(cr, 32, 44, 12, 12);
  circle(cr, 40, 20, 4);
  set(cr, hex("#F04A3A"));
  cairo_fill(cr);
  rrect(cr, 32, 62, 12, 9, 2);
  set(cr, hex("#FFD04A"));
  cairo_fill(cr);
  // The feet reach y = 95, one unit below the cabinet, and are painted over its lower edge.
  rrect(cr, 28, 90, 8, 5, 1.5);
  rrect(cr, 64, 90, 8, 5, 1.5);
  set(cr, hex("#6A7E94"));
  cairo_fill(cr);
}

void microwave(cairo_t* cr) {
  floor_shadow(cr, 50, 80, 42);
  auto box = [](cairo_t* c) { rrect(c, 6, 24, 88, 54, 8); };
  part(cr, box, 24, 78, hex("#E8EDF2"), 2.6, 0.2);
  rrect(cr, 12, 30, 56, 42, 5);
  fill_vgrad(cr, 30, 72, hex("#3A4A5A"), hex("#1E2A36"), true);
  stroke(cr, hex("#4A5A6A"), 2);
  // the meal turning inside, in warm light
  ellipse(cr, 40, 62, 16, 4);
  set(cr, hex("#FFE08A"), 0.6);
  cairo_fill(cr);
  ellipse(cr, 40, 58, 10, 5);
  set(cr, hex("#FF9A4A"));
  cairo_fill(cr);
  // A slanted glint on the glass; it comes after the meal so that the meal appears to be behind
  // the window.
  poly(cr, {16, 66, 30, 34, 38, 34, 24, 66});
  set(cr, pal::white, 0.25);
  cairo_fill(cr);
  rrect(cr, 72, 30, 16, 10, 2);
  set(cr, hex("#5CE06A"));
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    circle(cr, 80, 48 + i * 9, 3.2);
    set(cr, hex("#9AAABA"));
    cairo_fill_preserve(cr);
    stroke(cr, hex("#5A6A7A"), 1);
  }
}

void vending(cairo_t* cr) {
  floor_shadow(cr, 50, 95, 30);
  auto box = [](cairo_t* c) { rrect(c, 20, 3, 60, 91, 7); };
  part(cr, box, 3, 94, hex("#F0483A"), 2.6, 0.3);
  rrect(cr, 26, 10, 34, 58, 3);
  fill_vgrad(cr, 10, 68, hex("#E4F7FF"), hex("#9ACDEC"), true);
  stroke(cr, hex("#7A1A14"), 1.8);
  const char* cans[] = {"#FFD04A", "#5CD66A", "#4E9BE8", "#FF8AD0"};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) {
      // The grid has to stay inside the glass, which ends at x = 60 and y = 68: the last can ends
      // at 29 + 21 + 7 = 57 across and 13 + 42 + 11 = 66 down.
      rrect(cr, 29 + c * 10.5, 13 + r * 14, 7, 11, 2);
      set(cr, hex(cans[(r + c) % 4]));
      // Using row plus column for the colour shifts the sequence by one in each row, so cans next
      // to or above each other differ.
      cairo_fill_preserve(cr);
      stroke(cr, hex("#3A3A3A"), 0.8);
    }
  poly(cr, {28, 66, 44, 12, 52, 12, 36, 66});
  set(cr, pal::white, 0.25);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    rrect(cr, 65, 14 + i * 8, 10, 5, 1.5);
    set(cr, hex("#FFF3D9"));
    cairo_fill(cr);
  }
  rrect(cr, 66, 50, 8, 12, 2);
  set(cr, hex("#2A2A2A"));
  cairo_fill(cr);
  rrect(cr, 28, 74, 44, 12, 3);
  fill_vgrad(cr, 74, 86, hex("#2A2A2A"), hex("#4A4A4A"), true);
  stroke(cr, hex("#7A1A14"), 1.6);
}

void clever_book(cairo_t* cr) {
  floor_shadow(cr, 50, 88, 40);
  // cover
  auto cover = [](cairo_t* c) {
    cairo_move_to(c, 6, 84);
    cairo_line_to(c, 10, 40);
    cairo_curve_to(c, 26, 36, 42, 38, 50, 46);
    cairo_curve_to(c, 58, 38, 74, 36, 90, 40);
    cairo_line_to(c, 94, 84);
    cairo_curve_to(c, 76, 80, 60, 82, 50, 88);
    cairo_curve_to(c, 40, 82, 24, 80, 6, 84);
    cairo_close_path(c);
  };
  // The cover is drawn first and is larger than the pages, so its border shows round them.
  part(cr, cover, 36, 88, hex("#8A5CF0"), 2.4, 0);
  // pages
  for (int side = 0; side < 2; ++side) {
    // The sign d mirrors the page about the spine at x = 50: the outer lower corner is at 50 - 40
    // = 10 on the left and 50 + 40 = 90 on the right.
    const double d = side ? 1 : -1;
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 82);
    cairo_curve_to(cr, 50 + d * 12, 76, 50 + d * 28, 76, 50 + d * 40, 78);
    cairo_line_to(cr, 50 + d * 37, 38);
    cairo_curve_to(cr, 50 + d * 26, 34, 50 + d * 10, 36, 50, 44);
    cairo_close_path(cr);
    fill_vgrad(cr, 34, 82, pal::white, hex("#F2ECDC"), true);
    stroke(cr, hex("#8A7A6A"), 1.4);
    for (int l = 0; l < 4; ++l) {
      // Text lines start at 48, 55, 62 and 69, and are bent slightly to follow the curve of the
      // page.
      const double y = 48 + l * 7;
      cairo_move_to(cr, 50 + d * 8, y + 2);
      cairo_curve_to(cr, 50 + d * 16, y - 1, 50 + d * 24, y - 1, 50 + d * 32, y);
    }
    stroke(cr, hex("#B8AEA0"), 1.2);
  }
  // a bright idea rising from it
  auto bulb = [](cairo_t* c) { circle(c, 50, 18, 11); };
  // A shadow with no offset and in the bulb's own yellow works as a glow; it goes under the bulb.
  shadow(cr, bulb, 10, 0, 0, 0.9, hex("#FFE066"));
  part(cr, bulb, 7, 29, hex("#FFE066"), 2, 0.5);
  rrect(cr, 45, 27, 10, 7, 2);
  set(cr, hex("#9AAABA"));
  cairo_fill_preserve(cr);
  stroke(cr, hex("#5A6A7A"), 1.2);
  find_icon("sparkle")(cr, 66, 6, 16, 11);
  find_icon("sparkle")(cr, 20, 14, 12, 8);
}

void projector(cairo_t* cr) {
  // the beam
  poly(cr, {70, 44, 98, 20, 98, 74});
  // The beam fades from 0.9 to 0.1 opacity between x = 70 and 98. It is drawn before the housing
  // and the lens, which reaches x = 66 + 13 = 79 and so hides the beam's narrow end.
  cairo_pattern_t* g = cairo_pattern_create_linear(70, 0, 98, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.97, 0.7, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.97, 0.7, 0.1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  floor_shadow(cr, 42, 84, 34);
  for (double x : {18.0, 62.0}) {
    cairo_move_to(cr, x, 66);
    // The sign makes the legs splay outwards: the left one goes from x = 18 to 14, the right one
    // from 62 to 66.
    cairo_line_to(cr, x - 4 * (x < 40 ? 1 : -1), 84);
  }
  stroke(cr, hex("#4A4A5A"), 3);
  auto box = [](cairo_t* c) { rrect(c, 6, 32, 66, 36, 8); };
  part(cr, box, 32, 68, hex("#5A6A88"), 2.4, 0.3);
  rrect(cr, 14, 38, 22, 6, 3);
  set(cr, hex("#8A9AB8"));
  cairo_fill(cr);
  led(cr, 20, 58, hex("#5CE06A"));
  led(cr, 28, 58, hex("#FFB84A"));
  circle(cr, 66, 50, 13);
  fill_vgrad(cr, 37, 63, hex("#9AAABA"), hex("#3A4A5A"), true);
  stroke(cr, hex("#1E2A36"), 2.2);
  circle(cr, 66, 50, 7);
  // The gradient's centre lies up and left of the lens centre at (66, 50), which makes the glass
  // look rounded.
  fill_rgrad(cr, 64, 47, 7, hex("#FFFFFF"), hex("#8AD0FF"), true);
  stroke(cr, hex("#1E2A36"), 1.4);
}

void vacuum(cairo_t* cr) {
  floor_shadow(cr, 46, 88, 38);
  // hose and nozzle
  cairo_move_to(cr, 58, 48);
  cairo_curve_to(cr, 74, 20, 96, 30, 86, 56);
  cairo_line_to(cr, 80, 78);
  // The last argument keeps the path for the second stroke. The lighter line is 4 wide on top of
  // 7, which leaves a dark border of 1.5 on each side of the hose.
  stroke(cr, hex("#3A3A4A"), 7, true);
  stroke(cr, hex("#7A8A9A"), 4);
  rrect(cr, 66, 76, 28, 9, 3);
  fill_vgrad(cr, 76, 85, hex("#6A6A7A"), hex("#2A2A3A"), true);
  stroke(cr, hex("#1A1A24"), 1.6);
  // body
  auto bodyp = [](cairo_t* c) { ellipse(c, 38, 62, 32, 24); };
  // Painted after the hose, whose start at (58, 48) lies inside this ellipse and is hidden by it.
  part(cr, bodyp, 38, 86, hex("#F0483A"), 2.6, 0.4);
  ellipse(cr, 38, 50, 18, 8);
  set(cr, hex("#FFB0A8"), 0.8);
  cairo_fill(cr);
  for (double x : {18.0, 58.0}) {
    circle(cr, x, 84, 6);
    set(cr, hex("#2A2A3A"));
    cairo_fill_preserve(cr);
    stroke(cr, hex("#1A1A24"), 1.2);
    circle(cr, x, 84, 2);
    set(cr, hex("#9AAABA"));
    cairo_fill(cr);
  }
  // wild eyes: it is a crazy one
  for (auto [x, r] : {std::pair{30.0, 6.0}, {46.0, 7.5}}) {
    circle(cr, x, 64, r);
    set(cr, pal::white);
    cairo_fill_preserve(cr);
    stroke(cr, hex("#3A2416"), 1.4);
    // Pupils scale with their eye: for r = 6 the shift is 1.8 and the radius 2.7, which keeps the
    // pupil inside the white.
    circle(cr, x + r * 0.3, 65, r * 0.45);
    set(cr, hex("#3A2416"));
    cairo_fill(cr);
  }
  // speed lines
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 2, 52 + i * 10);
    // Each line is two units shorter than the one above, ending at x = 10, 8 and 6.
    cairo_line_to(cr, 10 - i * 2, 52 + i * 10);
  }
  stroke(cr, hex("#8A9AAA"), 2.4);
}

void coffee_machine(cairo_t* cr) {
  floor_shadow(cr, 48, 94, 36);
  auto box = [](cairo_t* c) {
    rrect(c, 14, 8, 68, 22, 7);
    rrect(c, 14, 26, 16, 62, 4);
    rrect(c, 14, 82, 68, 12, 4);
  };
  // outline first and fill over it, so the three blocks read as one body
  shadow(cr, box, 5, 0, 2, 0.35);
  cairo_new_path(cr);
  box(cr);
  // The line is centred on the edges, so the fill that follows hides its inner half and the seams
  // where the blocks overlap. Of the 4.8 only 2.4 stays visible, the same as the default line
  // width of part.
  stroke(cr, hex("#1E1E26"), 4.8);
  box(cr);
  fill_vgrad(cr, 8, 94, hex("#7A7A8E"), hex("#4A4A5A"));
  // The shine is limited to y 8 to 30, the height of the top block.
  gloss(cr, box, 8, 30, 0.3);
  rrect(cr, 22, 14, 20, 9, 2);
  set(cr, hex("#7AE0FF"));
  cairo_fill(cr);
  led(cr, 62, 18, hex("#FF6A4A"));
  led(cr, 71, 18, hex("#5CE06A"));
  rrect(cr, 48, 30, 14, 10, 2);
  set(cr, hex("#2A2A34"));
  cairo_fill_preserve(cr);
  stroke(cr, hex("#1A1A24"), 1.2);
  // coffee stream and cup
  rrect(cr, 53, 40, 4, 20, 2);
  set(cr, hex("#7A4A24"));
  cairo_fill(cr);
  auto cup = [](cairo_t* c) {
    cairo_move_to(c, 40, 58);
    cairo_line_to(c, 70, 58);
    cairo_line_to(c, 66, 82);
    cairo_line_to(c, 44, 82);
    cairo_close_path(c);
  };
  // The cup goes over the coffee stream, which runs down to y = 60, so the stream's end disappears
  // behind the rim at 58.
  part(cr, cup, 58, 82, hex("#FFFFFF"), 2, 0.2);
  // Half a circle from straight up to straight down through the right, centred near the cup's
  // right side, forms the handle.
  cairo_arc(cr, 70, 68, 6, -M_PI / 2, M_PI / 2);
  stroke(cr, hex("#5A5A6A"), 2.4);
  ellipse(cr, 55, 60, 13, 2.4);
  set(cr, hex("#8A5A2E"));
  cairo_fill(cr);
  for (int i = 0; i < 2; ++i) {
    const double x = 48 + i * 12;
    cairo_move_to(cr, x + 4, 56);
    cairo_curve_to(cr, x - 2, 50, x + 8, 46, x + 2, 40);
  }
  stroke(cr, pal::white, 2.2, false, 0.85);
}

using Draw = void (*)(cairo_t*);
// Manifest numbers count from 1 in this order, unlike the portrait roles, which start at 0.
// Reordering changes existing pictures; a new entry also needs the array size, the range check and
// its message changed.
const Draw kTech[8] = {air_conditioner, fridge, microwave, vending, clever_book, projector, vacuum,
                       coffee_machine};

void tech_picture(cairo_t* cr, const Picture& p) {
  const int n = int_arg(p, 0);
  if (n < 1 || n > 8)
    throw std::runtime_error("line " + std::to_string(p.line) + ": equipment must be 1 to 8");
  // Begins only after the number has been checked, so a bad one throws before the context is
  // changed. The restore below undoes the scaling and the line join for the next drawing.
  cairo_save(cr);
  fit(cr, 0, 0, p.w, p.h, 100, 100);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  kTech[n - 1](cr);
  cairo_restore(cr);
}

}  // namespace

void tech_recipes(std::map<std::string, Recipe>& out) { out["tech"] = tech_picture; }

}  // namespace art
