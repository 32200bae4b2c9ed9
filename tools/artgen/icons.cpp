/*
 * Draws small named icons with cairo and hands them out through find_icon. An icon takes a target
 * box, maps its own artboard into it with fit, and paints from back to front, since later paint
 * covers earlier. Scope, or a plain save and restore, puts the caller's context back afterwards.
 * Parts such as coin_at, star_at, head and torso work in the current units, so several icons can
 * reuse them, and they need that mapping to be in place first.
 */
#include "icons.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "paint.h"

namespace art {

// Uses the smaller of the two ratios, so the artboard keeps its proportions, and splits the spare
// room evenly. An 88 by 100 board in a 200 by 100 box gets scale 1 and moves right by 56. It
// changes the context without saving it, so the caller must save first. Sizes must be above zero,
// as a zero scale puts a cairo context into an error state.
void fit(cairo_t* cr, double x, double y, double w, double h, double aw, double ah) {
  const double s = std::min(w / aw, h / ah);
  // Translating before scaling keeps the offset in the caller's units. The other way round it
  // would be multiplied by s.
  cairo_translate(cr, x + (w - aw * s) / 2, y + (h - ah * s) / 2);
  cairo_scale(cr, s, s);
}

namespace {

const Rgb kGoldHi = hex("#FFE78A"), kGold = hex("#F5B325"), kGoldRim = hex("#A8620C");
const Rgb kSkin = hex("#FFD3A8"), kSkinLine = hex("#B07048");

// Ties the artboard mapping to a C++ scope: the constructor saves and fits, the destructor
// restores. It needs a named variable, since an unnamed temporary would restore at the end of its
// own statement.
struct Scope {
  cairo_t* cr;
  Scope(cairo_t* c, double x, double y, double w, double h, double aw, double ah) : cr(c) {
    cairo_save(cr);
    fit(cr, x, y, w, h, aw, ah);
  }
  ~Scope() { cairo_restore(cr); }
  // A copy would restore a second time for one save, so copying is ruled out.
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

// ---- money -------------------------------------------------------------

void coin_at(cairo_t* cr, double cx, double cy, double r) {
  // Sizes are fractions of r, so the coin keeps its proportions at any radius. At r = 44 the rim
  // is 4.84 wide and the shadow's last offset 3.96.
  shadow(cr, [&](cairo_t* c) { circle(c, cx, cy, r); }, r * 0.16, 0, r * 0.09, 0.4);
  cairo_new_path(cr);
  circle(cr, cx, cy, r);
  fill_vgrad(cr, cy - r, cy + r, kGoldHi, kGold);
  // The gradient fill above used up the circle, so it is built again for the rim. Calls that pass
  // true at the end keep the path instead.
  circle(cr, cx, cy, r);
  stroke(cr, kGoldRim, r * 0.11);
  // raised centre
  circle(cr, cx, cy, r * 0.72);
  // The golds run dark to light, opposite to the outer disc, which sets the centre apart from the
  // rim.
  fill_vgrad(cr, cy - r, cy + r, hex("#F2A91E"), hex("#FFE27A"));
  circle(cr, cx, cy, r * 0.72);
  stroke(cr, hex("#FFF4C4"), r * 0.06, false, 0.9);
  // dollar sign
  const double s = r / 46.0;
  // The sign is laid out for a coin of radius 46 around the origin, and this temporary mapping
  // scales it to r. At r = 34 the factor is about 0.74.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, 13, -13);
  cairo_curve_to(cr, 8, -21, -15, -21, -15, -9);
  cairo_curve_to(cr, -15, 2, 15, -2, 15, 10);
  cairo_curve_to(cr, 15, 22, -9, 22, -15, 13);
  cairo_move_to(cr, 0, -27);
  cairo_line_to(cr, 0, 27);
  // Cairo stores path points as already transformed, so the sign survives this restore. The pen
  // uses the matrix in force at the stroke, and restoring first makes the width a plain r * 0.15
  // rather than one scaled again by s.
  cairo_restore(cr);
  stroke(cr, hex("#B86E0A"), r * 0.15);
  gloss(cr, [&](cairo_t* c) { circle(c, cx, cy, r); }, cy - r, cy, 0.45);
}

void coin(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  // The centre is 3 units above the middle to leave room for the shadow below. With half the rim
  // the coin spans about 0.6 to 93.4.
  coin_at(cr, 50, 47, 44);
}

const Rgb kGemHi = hex("#D9C2FF"), kGem = hex("#8A5CF0"), kGemRim = hex("#4A2A9A");

void gem_coin_at(cairo_t* cr, double cx, double cy, double r) {
  // Built in the same order as coin_at: shadow, disc, rim, inner ring, emblem, then gloss over the
  // upper half.
  shadow(cr, [&](cairo_t* c) { circle(c, cx, cy, r); }, r * 0.16, 0, r * 0.1, 0.4);
  cairo_new_path(cr);
  circle(cr, cx, cy, r);
  fill_vgrad(cr, cy - r, cy + r, kGemHi, kGem);
  circle(cr, cx, cy, r);
  stroke(cr, kGemRim, r * 0.11);
  circle(cr, cx, cy, r * 0.72);
  stroke(cr, hex("#EFE4FF"), r * 0.06, false, 0.8);
  // diamond emblem
  const double d = r * 0.5;
  // Five points measured from d, half the radius: a flat top at 0.8 d above the centre, the widest
  // part at 0.25 d above and the tip d below.
  poly(cr, {cx - d, cy - d * 0.25, cx - d * 0.5, cy - d * 0.8, cx + d * 0.5, cy - d * 0.8,
            cx + d, cy - d * 0.25, cx, cy + d});
  fill_vgrad(cr, cy - d, cy + d, hex("#FFFFFF"), hex("#9FE7FF"), true);
  stroke(cr, hex("#3A6FB0"), r * 0.06);
  // Facet lines: one across the widest part, then a V from the flat top down to the tip. They are
  // thinner and fainter than the outline so they read as inner edges.
  cairo_move_to(cr, cx - d, cy - d * 0.25);
  cairo_line_to(cr, cx + d, cy - d * 0.25);
  cairo_move_to(cr, cx - d * 0.2, cy - d * 0.8);
  cairo_line_to(cr, cx, cy + d);
  cairo_line_to(cr, cx + d * 0.2, cy - d * 0.8);
  stroke(cr, hex("#3A6FB0"), r * 0.04, false, 0.7);
  gloss(cr, [&](cairo_t* c) { circle(c, cx, cy, r); }, cy - r, cy, 0.4);
}

// Premium coins: two violet crystal coins side by side.
void gem(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 150, 100);
  gem_coin_at(cr, 52, 48, 40);
  // Drawn second and therefore in front. The centres are 46 apart and the radii add up to 82, so
  // the coins overlap clearly.
  gem_coin_at(cr, 98, 52, 42);
}

void sparkle_at(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r);
  // Both control points are the same spot, 0.12 r from the centre on each axis, which pulls the
  // side inwards and leaves a thin ray. A larger factor gives a fatter sparkle.
  cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
  cairo_close_path(cr);
  fill_vgrad(cr, cy - r, cy + r, hex("#FFFFFF"), hex("#FFE066"), true);
  stroke(cr, hex("#D08A10"), r * 0.08);
}

void sparkle(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 150, 100);
  sparkle_at(cr, 75, 50, 44);
  sparkle_at(cr, 30, 30, 16);
  sparkle_at(cr, 122, 72, 14);
}

void star_at(cairo_t* cr, double cx, double cy, double r) {
  // One path builder serves shadow, fill and clip. It captures by reference, which is fine because
  // it is used only within this call.
  auto p = [&](cairo_t* c) { star(c, cx, cy, r, r * 0.47); };
  shadow(cr, p, r * 0.15, 0, r * 0.08, 0.4);
  cairo_new_path(cr);
  p(cr);
  fill_vgrad(cr, cy - r, cy + r, hex("#FFF09A"), hex("#FFB81C"), true);
  stroke(cr, hex("#B0600A"), r * 0.11);
  // facet light on the upper left arms
  cairo_save(cr);
  // The highlight is a rough triangle larger than the arms, and the clip keeps it from spilling
  // outside the star.
  p(cr);
  cairo_clip(cr);
  poly(cr, {cx, cy - r, cx, cy, cx - r, cy - r * 0.3});
  set(cr, pal::white, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
}

void star_icon(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  star_at(cr, 50, 53, 46);
}

// ---- science, power, people ----------------------------------------------

void flask(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 88, 100);
  // The outline is needed for the shadow, the glass fill, the liquid's clip and the final stroke,
  // so it is kept in one callable. Editing it here keeps those four in step.
  auto glass = [](cairo_t* c) {
    cairo_move_to(c, 33, 10);
    cairo_line_to(c, 33, 38);
    cairo_line_to(c, 9, 80);
    cairo_curve_to(c, 5, 88, 9, 95, 18, 95);
    cairo_line_to(c, 70, 95);
    cairo_curve_to(c, 79, 95, 83, 88, 79, 80);
    cairo_line_to(c, 55, 38);
    cairo_line_to(c, 55, 10);
    cairo_close_path(c);
  };
  shadow(cr, glass, 7, 0, 3, 0.35);
  cairo_new_path(cr);
  glass(cr);
  set(cr, hex("#EAF8FF"), 0.95);
  cairo_fill(cr);
  // liquid
  cairo_save(cr);
  glass(cr);
  cairo_clip(cr);
  // Just the wavy surface is shaped here. The sides and bottom run out to the artboard's edge, and
  // the clip cuts them to the flask.
  cairo_move_to(cr, 0, 62);
  cairo_curve_to(cr, 25, 56, 55, 68, 88, 60);
  cairo_line_to(cr, 88, 100);
  cairo_line_to(cr, 0, 100);
  cairo_close_path(cr);
  fill_vgrad(cr, 56, 100, hex("#6FF2C8"), hex("#18A8B8"));
  for (auto [bx, by, br] : {std::tuple{36.0, 78.0, 5.0}, {52.0, 70.0, 3.5}, {46.0, 86.0, 3.0}}) {
    circle(cr, bx, by, br);
    set(cr, pal::white, 0.7);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Outlined after the clip is lifted, so the stroke shows at its full width and covers the edge
  // of the liquid.
  glass(cr);
  stroke(cr, hex("#2B5E80"), 5);
  // The lip goes on last and hides the top of the neck at y = 10.
  rrect(cr, 28, 4, 32, 9, 4);
  fill_vgrad(cr, 4, 13, hex("#FFFFFF"), hex("#BFE6F5"), true);
  stroke(cr, hex("#2B5E80"), 4);
  // glass shine
  cairo_move_to(cr, 40, 16);
  cairo_line_to(cr, 40, 40);
  cairo_line_to(cr, 22, 74);
  stroke(cr, pal::white, 4, false, 0.8);
  circle(cr, 62, 22, 4);
  circle(cr, 70, 8, 3);
  set(cr, hex("#9FEFD8"));
  cairo_fill(cr);
}

void bolt(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 80, 100);
  auto p = [](cairo_t* c) { poly(c, {50, 3, 10, 57, 36, 57, 25, 97, 71, 39, 45, 39, 59, 3}); };
  // Body carries the styling for one call to body. Fields not assigned here keep their defaults,
  // and the 3 and 97 passed below are the top and bottom of this outline.
  Body b;
  b.fill = hex("#FFC21A");
  b.line = 5;
  b.shade = 7;
  b.drop = 3;
  b.lift = 0.55;
  b.shine = 0.3;
  body(cr, p, 3, 97, b);
}

// Layers a face, a hair cap and features in units of r. The face outline is stroked twice, because
// the hair paints over the inner half of the first one.
void head(cairo_t* cr, double cx, double cy, double r, Rgb hair) {
  circle(cr, cx, cy, r);
  fill_vgrad(cr, cy - r, cy + r, light(kSkin, 0.3), kSkin, true);
  stroke(cr, kSkinLine, r * 0.16);
  // hair cap
  cairo_save(cr);
  circle(cr, cx, cy, r);
  cairo_clip(cr);
  // The ellipse is wider than the face and centred above it, and the clip turns it into a cap. Its
  // lower edge is at cy - 0.75 r + 0.7 r, so the hair ends just above the eyes.
  ellipse(cr, cx, cy - r * 0.75, r * 1.15, r * 0.7);
  set(cr, hair);
  cairo_fill(cr);
  cairo_restore(cr);
  circle(cr, cx, cy, r);
  stroke(cr, kSkinLine, r * 0.16);
  // eyes and smile
  circle(cr, cx - r * 0.35, cy + r * 0.05, r * 0.11);
  circle(cr, cx + r * 0.35, cy + r * 0.05, r * 0.11);
  set(cr, hex("#3A2416"));
  cairo_fill(cr);
  // With y pointing down, angles from 0.2 pi to 0.8 pi pass through the bottom of the circle,
  // which gives a smile.
  cairo_arc(cr, cx, cy + r * 0.2, r * 0.38, M_PI * 0.2, M_PI * 0.8);
  stroke(cr, hex("#8A3A20"), r * 0.1);
}

// half is half the shoulder width. The shoulders curve down over half * 0.7, so bottom must lie
// further below top than that: for worker 54 + 21 = 75, well above 97.
void torso(cairo_t* cr, double cx, double top, double half, double bottom, Rgb shirt) {
  auto p = [&](cairo_t* c) {
    cairo_move_to(c, cx - half, bottom);
    cairo_line_to(c, cx - half, top + half * 0.7);
    cairo_curve_to(c, cx - half, top, cx - half * 0.5, top, cx, top);
    cairo_curve_to(c, cx + half * 0.5, top, cx + half, top, cx + half, top + half * 0.7);
    cairo_line_to(c, cx + half, bottom);
    cairo_close_path(c);
  };
  Body b;
  b.fill = shirt;
  b.line = half * 0.14;
  b.shade = 0;
  body(cr, p, top, bottom, b);
}

void worker(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 80, 100);
  // One soft rounded box stands in for the outline of the whole figure, so the head casts no
  // separate shadow on the shirt.
  shadow(cr, [](cairo_t* c) { rrect(c, 8, 10, 64, 88, 28); }, 8, 0, 3, 0.25);
  torso(cr, 40, 54, 30, 97, hex("#4A90D9"));
  poly(cr, {30, 55, 40, 68, 50, 55});
  set(cr, pal::white);
  cairo_fill(cr);
  // The tie follows the white collar, as it lies on top of it.
  poly(cr, {37, 62, 43, 62, 45, 86, 40, 92, 35, 86});
  set(cr, hex("#E5483A"));
  cairo_fill_preserve(cr);
  stroke(cr, hex("#8A2218"), 2);
  head(cr, 40, 30, 20, hex("#6B3B1F"));
}

void people(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 84, 100);
  shadow(cr, [](cairo_t* c) { rrect(c, 4, 12, 78, 86, 28); }, 8, 0, 3, 0.25);
  // The smaller figure is finished first, so the larger one painted next stands in front of it.
  torso(cr, 58, 50, 22, 90, hex("#5FBF5A"));
  head(cr, 58, 30, 15, hex("#E0A030"));
  torso(cr, 30, 60, 26, 98, hex("#FF8C42"));
  head(cr, 30, 38, 18, hex("#5A3420"));
}

void video(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 126, 100);
  auto cam = [](cairo_t* c) {
    // The box and the lens overlap by 4 units, from 84 to 88, so no gap shows between them.
    rrect(c, 6, 20, 82, 62, 14);
    poly(c, {84, 42, 120, 22, 120, 80, 84, 60});
  };
  shadow(cr, cam, 7, 0, 3, 0.35);
  cairo_new_path(cr);
  cam(cr);
  fill_vgrad(cr, 20, 82, hex("#FF8A7A"), hex("#E8413A"), true);
  stroke(cr, hex("#8A1E1A"), 5);
  poly(cr, {36, 36, 36, 66, 62, 51});
  set(cr, pal::white);
  cairo_fill_preserve(cr);
  // Stroking the triangle in its own colour adds 2 units around its edge.
  stroke(cr, pal::white, 4);
  gloss(cr, cam, 20, 48, 0.35);
}

void hammer_at(cairo_t* cr, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Handle and head are laid out upright around the origin, which the translate puts at cx, cy.
  // The turn of -0.75 radians, about 43 degrees anticlockwise, then pivots there, and a size of
  // 100 means one unit per unit.
  cairo_rotate(cr, -0.75);
  cairo_scale(cr, size / 100, size / 100);
  auto handle = [](cairo_t* c) { rrect(c, -7, -10, 14, 58, 6); };
  auto headp = [](cairo_t* c) { rrect(c, -30, -34, 60, 26, 7); };
  shadow(cr, [&](cairo_t* c) { handle(c); headp(c); }, 7, 2, 3, 0.35);
  Body hb;
  hb.fill = hex("#C98444");
  hb.line = 4.5;
  hb.shade = 0;
  // The handle goes first so that the head covers its upper end, where the two overlap by 2 units.
  body(cr, handle, -10, 48, hb);
  Body mb;
  mb.fill = hex("#8E9CAD");
  mb.line = 4.5;
  mb.shade = 0;
  mb.lift = 0.6;
  mb.shine = 0.4;
  body(cr, headp, -34, -8, mb);
  cairo_restore(cr);
}

void hammer(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  hammer_at(cr, 52, 54, 98);
}

// ---- signs and arrows ------------------------------------------------------

void arrow_shape(cairo_t* c) { poly(c, {20, 2, 44, 2, 44, 26, 61, 26, 32, 54, 3, 26, 20, 26}); }

void arrow_down(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 64, 56);
  shadow(cr, arrow_shape, 5, 0, 2, 0.4);
  cairo_new_path(cr);
  arrow_shape(cr);
  // The white halo is stroked first and the path kept. The fill hides its inner half and the brown
  // line covers 1.2 units more, so 3 - 1.2 = 1.8 units of white remain outside.
  stroke(cr, pal::white, 6, true);
  fill_vgrad(cr, 2, 54, hex("#FFD04A"), hex("#FF7A12"), true);
  stroke(cr, hex("#A8400A"), 2.4);
}

void arrow_top(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  fit(cr, x, y, w, h, 64, 56);
  // Together with the scale below this maps y to 56 - y, so the tip at 54 lands at 2 and the arrow
  // points up.
  cairo_translate(cr, 0, 56);
  cairo_scale(cr, 1, -1);
  // The offset is given in flipped units, where -2 means 2 down on the page, so the shadow still
  // falls downwards.
  shadow(cr, arrow_shape, 5, 0, -2, 0.4);
  cairo_new_path(cr);
  arrow_shape(cr);
  stroke(cr, pal::white, 6, true);
  // The gradient ends are swapped against arrow_down. In flipped units 54 is the top of the page,
  // so the pale end stays uppermost.
  fill_vgrad(cr, 54, 2, hex("#FFD04A"), hex("#FF7A12"), true);
  stroke(cr, hex("#A8400A"), 2.4);
  cairo_restore(cr);
}

void arrow_left(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  // The artboard is 56 by 64, the downward arrow's sides exchanged, to match the quarter turn.
  fit(cr, x, y, w, h, 56, 64);
  // the downward arrow turned a quarter: (x, y) -> (56 - y, x), so its tip points left
  cairo_matrix_t m = {0, 1, -1, 0, 56, 0};
  cairo_transform(cr, &m);
  // Under the turn a step of 2 in x becomes a step of 2 down the page, hence the offset in the
  // first place here.
  shadow(cr, arrow_shape, 5, 2, 0, 0.4);
  cairo_new_path(cr);
  arrow_shape(cr);
  stroke(cr, pal::white, 6, true);
  // Since the path's own y now runs leftwards on the page, the colours go from the tail to the tip
  // instead of from top to bottom.
  fill_vgrad(cr, 2, 54, hex("#FFD04A"), hex("#FF7A12"), true);
  stroke(cr, hex("#A8400A"), 2.4);
  cairo_restore(cr);
}

void lock(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  circle(cr, 50, 50, 47);
  set(cr, hex("#2E2A3A"), 0.45);
  cairo_fill(cr);
  circle(cr, 50, 50, 47);
  stroke(cr, pal::white, 3, false, 0.5);
  // The shackle is an arc with its right leg, then the left leg as a second piece. It is stroked
  // wide in grey and again narrower in a paler shade, which leaves (11 - 6) / 2 = 2.5 units of
  // dark edge.
  cairo_arc(cr, 50, 44, 15, M_PI, 2 * M_PI);
  cairo_line_to(cr, 65, 52);
  cairo_move_to(cr, 35, 52);
  cairo_line_to(cr, 35, 44);
  stroke(cr, hex("#5A6270"), 11);
  cairo_arc(cr, 50, 44, 15, M_PI, 2 * M_PI);
  cairo_line_to(cr, 65, 52);
  cairo_move_to(cr, 35, 52);
  cairo_line_to(cr, 35, 44);
  stroke(cr, hex("#C9D2DC"), 6);
  auto bodyp = [](cairo_t* c) { rrect(c, 25, 48, 50, 38, 8); };
  Body b;
  b.fill = hex("#F5B325");
  b.line = 4;
  b.shade = 5;
  b.shine = 0.35;
  // The lock body starts at 48 and the shackle's legs end at 52, so painting it afterwards hides
  // their ends.
  body(cr, bodyp, 48, 86, b);
  circle(cr, 50, 63, 5.5);
  set(cr, hex("#6A3A0A"));
  cairo_fill(cr);
  rrect(cr, 47.5, 64, 5, 12, 2);
  // Uses the colour still set from the keyhole's round part, so the two merge into one shape.
  cairo_fill(cr);
}

// ---- buildings as icons -------------------------------------------------

void house_shape(cairo_t* cr, Rgb wall, Rgb roof) {
  // Works in a 100 by 100 artboard without setting one up, so the caller needs a Scope of that
  // size around the call.
  auto walls = [](cairo_t* c) { rrect(c, 22, 46, 56, 46, 4); };
  auto roofp = [](cairo_t* c) { poly(c, {10, 52, 50, 14, 90, 52}); };
  // Walls and roof share one shadow painted before either, so the roof does not darken the walls.
  shadow(cr, [&](cairo_t* c) { walls(c); roofp(c); }, 7, 0, 3, 0.35);
  Body w;
  w.fill = wall;
  w.line = 4.5;
  w.shade = 0;
  body(cr, walls, 46, 92, w);
  rrect(cr, 42, 64, 16, 28, 3);
  fill_vgrad(cr, 64, 92, hex("#B8743A"), hex("#8A4E22"), true);
  stroke(cr, dark(wall, 0.55), 3);
  Body r;
  r.fill = roof;
  r.line = 4.5;
  r.shade = 0;
  r.shine = 0.25;
  // This join setting stays on the context until the caller's Scope restores it.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  body(cr, roofp, 14, 52, r);
  rrect(cr, 62, 58, 11, 11, 2);
  fill_vgrad(cr, 58, 69, hex("#DDF6FF"), hex("#8CCBF0"), true);
  stroke(cr, dark(wall, 0.55), 2.5);
}

void house_icon(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  house_shape(cr, hex("#FFE3B0"), hex("#E85A44"));
}

void house_star(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  house_shape(cr, hex("#FFF0D0"), hex("#4E9BE0"));
  // Comes last so the star and its shadow lie over the roof.
  star_at(cr, 74, 24, 20);
}

void shop(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  auto walls = [](cairo_t* c) { rrect(c, 14, 34, 72, 58, 5); };
  shadow(cr, walls, 7, 0, 3, 0.35);
  Body b;
  b.fill = hex("#FFF1D6");
  b.line = 4.5;
  b.shade = 0;
  body(cr, walls, 34, 92, b);
  rrect(cr, 22, 58, 30, 22, 3);
  fill_vgrad(cr, 58, 80, hex("#DDF6FF"), hex("#8CCBF0"), true);
  stroke(cr, hex("#7A5A3A"), 3);
  rrect(cr, 58, 56, 20, 36, 3);
  fill_vgrad(cr, 56, 92, hex("#6FC86A"), hex("#3C8E3A"), true);
  stroke(cr, hex("#7A5A3A"), 3);
  // striped awning
  for (int i = 0; i < 5; ++i) {
    // Five stripes of 16.8 fill 84 units, from 8 to 92. The radius 8.4 is half a stripe, so if the
    // count changes, both numbers must change with it.
    const double x0 = 8 + i * 16.8;
    cairo_move_to(cr, x0, 22);
    cairo_line_to(cr, x0 + 16.8, 22);
    cairo_line_to(cr, x0 + 16.8, 42);
    cairo_arc(cr, x0 + 8.4, 42, 8.4, 0, M_PI);
    cairo_close_path(cr);
    set(cr, i % 2 ? pal::white : hex("#E8463A"));
    cairo_fill_preserve(cr);
    stroke(cr, hex("#8A2218"), 3);
  }
  // The rail reaches down to 24 and covers the straight top edge of the stripes at 22.
  rrect(cr, 6, 14, 88, 10, 4);
  fill_vgrad(cr, 14, 24, hex("#FF7A6A"), hex("#C8302A"), true);
  stroke(cr, hex("#8A2218"), 3);
}

void social(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  auto walls = [](cairo_t* c) {
    // The lower wing and the raised middle part overlap by 8 units, from y = 38 to 46, so they
    // join up.
    rrect(c, 10, 38, 80, 54, 5);
    rrect(c, 30, 16, 40, 30, 5);
  };
  shadow(cr, walls, 7, 0, 3, 0.35);
  Body b;
  b.fill = hex("#F4F8FF");
  b.line = 4.5;
  b.shade = 0;
  body(cr, walls, 16, 92, b);
  // red cross
  poly(cr, {44, 20, 56, 20, 56, 27, 63, 27, 63, 36, 56, 36, 56, 43, 44, 43, 44, 36, 37, 36,
            37, 27, 44, 27});
  set(cr, hex("#E8463A"));
  cairo_fill(cr);
  for (double wx : {18.0, 68.0}) {
    rrect(cr, wx, 52, 14, 14, 2);
    fill_vgrad(cr, 52, 66, hex("#DDF6FF"), hex("#8CCBF0"), true);
    stroke(cr, hex("#5A6A80"), 2.5);
  }
  rrect(cr, 40, 62, 20, 30, 3);
  fill_vgrad(cr, 62, 92, hex("#8CCBF0"), hex("#4E8AC0"), true);
  stroke(cr, hex("#5A6A80"), 3);
}

// Shares its name with a building in houses.cpp. Both are in unnamed namespaces, so they stay
// separate functions.
void factory(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  auto shape = [](cairo_t* c) {
    // Roof teeth and chimney are one outline, so body paints them with no seam. The chimney is the
    // part from 74 to 88 that rises to 20.
    poly(c, {8, 92, 8, 50, 30, 36, 30, 50, 52, 36, 52, 50, 74, 36, 74, 20, 88, 20, 88, 92});
  };
  shadow(cr, shape, 7, 0, 3, 0.35);
  Body b;
  b.fill = hex("#9FB4C8");
  b.line = 4.5;
  b.shade = 0;
  b.lift = 0.45;
  body(cr, shape, 20, 92, b);
  for (int i = 0; i < 3; ++i) {
    rrect(cr, 14 + i * 22, 60, 12, 12, 2);
    fill_vgrad(cr, 60, 72, hex("#FFF3B0"), hex("#FFC94A"), true);
    stroke(cr, hex("#4A5A6A"), 2.5);
  }
  for (auto [cx, cy, r] : {std::tuple{82.0, 12.0, 6.0}, {90.0, 5.0, 4.0}}) {
    circle(cr, cx, cy, r);
    set(cr, hex("#E6ECF2"));
    cairo_fill_preserve(cr);
    stroke(cr, hex("#8A9AAA"), 2);
  }
}

void briefcase(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  // The handle goes down to 38 and the case begins at 30, so painting the case next hides the
  // lower part of the loop.
  rrect(cr, 36, 18, 28, 20, 6);
  stroke(cr, hex("#5A3418"), 7);
  auto p = [](cairo_t* c) { rrect(c, 10, 30, 80, 60, 10); };
  Body b;
  b.fill = hex("#B8692C");
  b.line = 5;
  b.shade = 7;
  b.drop = 3;
  b.shine = 0.3;
  body(cr, p, 30, 90, b);
  cairo_move_to(cr, 12, 56);
  cairo_line_to(cr, 88, 56);
  stroke(cr, hex("#6A3A16"), 4);
  // The clasp sits across the seam at 56 and has to be painted after it.
  rrect(cr, 42, 50, 16, 13, 3);
  fill_vgrad(cr, 50, 63, kGoldHi, kGold, true);
  stroke(cr, kGoldRim, 3);
}

void heart_path(cairo_t* c, double cx, double cy, double r) {
  // Starts at the lower tip, goes up the left lobe to the notch and back down the right. With cy =
  // 54 and r = 42 the tip is near 94 and the notch near 35.
  cairo_move_to(c, cx, cy + r * 0.95);
  cairo_curve_to(c, cx - r * 1.5, cy - r * 0.1, cx - r * 0.9, cy - r * 1.25, cx, cy - r * 0.45);
  cairo_curve_to(c, cx + r * 0.9, cy - r * 1.25, cx + r * 1.5, cy - r * 0.1, cx, cy + r * 0.95);
  cairo_close_path(c);
}

void heart(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  auto p = [](cairo_t* c) { heart_path(c, 50, 54, 42); };
  Body b;
  b.fill = hex("#F2507A");
  b.line = 5;
  b.shade = 7;
  b.drop = 3;
  b.shine = 0.45;
  body(cr, p, 14, 94, b);
  sparkle_at(cr, 80, 20, 14);
}

void bonus_up(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  // The coin comes first, and the arrow, starting at x = 44, covers part of its right side.
  coin_at(cr, 40, 56, 34);
  auto up = [](cairo_t* c) { poly(c, {70, 8, 96, 40, 82, 40, 82, 90, 58, 90, 58, 40, 44, 40}); };
  Body b;
  b.fill = hex("#4CC25A");
  b.line = 4.5;
  b.shade = 6;
  b.drop = 2;
  b.shine = 0.35;
  body(cr, up, 8, 90, b);
}

void helmet(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  auto dome = [](cairo_t* c) {
    cairo_move_to(c, 14, 66);
    cairo_curve_to(c, 14, 26, 36, 16, 50, 16);
    cairo_curve_to(c, 64, 16, 86, 26, 86, 66);
    cairo_close_path(c);
  };
  auto brim = [](cairo_t* c) { rrect(c, 4, 62, 92, 16, 8); };
  shadow(cr, [&](cairo_t* c) { dome(c); brim(c); }, 7, 0, 3, 0.35);
  Body b;
  b.fill = hex("#FFC21A");
  b.line = 5;
  b.shade = 0;
  b.shine = 0.4;
  body(cr, dome, 16, 66, b);
  // The ridge ends at 64, under the brim that starts at 62, so the brim must be painted after it.
  rrect(cr, 42, 18, 16, 46, 6);
  set(cr, hex("#FFE27A"));
  cairo_fill_preserve(cr);
  stroke(cr, hex("#A86A0A"), 3);
  // Reuses the dome's settings, so a change to b affects both parts.
  body(cr, brim, 62, 78, b);
}

void office(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  auto p = [](cairo_t* c) { rrect(c, 22, 8, 56, 86, 6); };
  Body b;
  b.fill = hex("#5AA8E8");
  b.line = 5;
  b.shade = 7;
  b.drop = 3;
  b.lift = 0.4;
  body(cr, p, 8, 94, b);
  // Since row plus column is tested modulo 3 across three columns, exactly one window per row is
  // lit, moving one place from row to row.
  for (int r = 0; r < 5; ++r)
    for (int col = 0; col < 3; ++col) {
      rrect(cr, 30 + col * 15, 16 + r * 14, 10, 9, 2);
      set(cr, (r + col) % 3 == 0 ? hex("#FFF3B0") : hex("#D8F0FF"));
      cairo_fill(cr);
    }
  rrect(cr, 42, 80, 16, 14, 2);
  set(cr, hex("#2E5E8A"));
  cairo_fill(cr);
}

void note(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  auto p = [](cairo_t* c) {
    ellipse(c, 28, 76, 16, 12);
    ellipse(c, 74, 66, 16, 12);
    rrect(c, 38, 14, 8, 62, 3);
    rrect(c, 84, 6, 8, 60, 3);
    poly(c, {38, 14, 92, 4, 92, 20, 38, 30});
  };
  Body b;
  b.fill = pal::white;
  // With no outline the heads, stems and beam can simply overlap, as there is no line to show
  // where they cross. speaker uses the same settings.
  b.line = 0;
  b.shade = 6;
  b.drop = 2;
  b.shade_a = 0.45;
  b.lift = 0;
  body(cr, p, 0, 100, b);
}

void speaker(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  auto p = [](cairo_t* c) { poly(c, {10, 36, 30, 36, 54, 14, 54, 86, 30, 64, 10, 64}); };
  Body b;
  b.fill = pal::white;
  b.line = 0;
  b.shade = 6;
  b.drop = 2;
  b.shade_a = 0.45;
  b.lift = 0;
  body(cr, p, 0, 100, b);
  for (double r : {18.0, 32.0}) {
    // Clears the path so that the arc does not begin with a line from an earlier point. The waves
    // are centred on the cone's right edge and open about 46 degrees up and down.
    cairo_new_path(cr);
    cairo_arc(cr, 54, 50, r, -0.8, 0.8);
    stroke(cr, pal::white, 8);
  }
}

void crane(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  const Rgb yel = hex("#FFC21A"), line = hex("#8A5A0A");
  // Mast, jib and foot form one path for the shadow and the fill.
  auto frame = [](cairo_t* c) {
    rrect(c, 26, 16, 12, 78, 2);
    rrect(c, 10, 14, 86, 10, 2);
    rrect(c, 14, 88, 36, 8, 2);
  };
  shadow(cr, frame, 6, 0, 3, 0.35);
  cairo_new_path(cr);
  frame(cr);
  set(cr, yel);
  cairo_fill_preserve(cr);
  stroke(cr, line, 3.5);
  for (int i = 0; i < 5; ++i) {
    // Five braces cross the 12 wide mast, each starting at the height where the last one ended,
    // from 24 down to 89.
    cairo_move_to(cr, 26, 24 + i * 13);
    cairo_line_to(cr, 38, 37 + i * 13);
  }
  stroke(cr, line, 2.5);
  cairo_move_to(cr, 80, 24);
  cairo_line_to(cr, 80, 58);
  stroke(cr, hex("#4A4A4A"), 2.5);
  rrect(cr, 70, 58, 20, 16, 2);
  fill_vgrad(cr, 58, 74, hex("#FF8A6A"), hex("#D8482A"), true);
  stroke(cr, hex("#7A2A1A"), 3);
  // Painted last to cover the short end of the jib.
  rrect(cr, 8, 12, 14, 14, 2);
  set(cr, hex("#6A7A8A"));
  cairo_fill(cr);
}

void city(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  // Holds the left edge, top, width and colour. The height is not stored: it is 94 - y, which puts
  // the buildings on one ground line.
  struct B { double x, y, w; const char* c; };
  // The order is the painting order, so the tall middle building comes last and overlaps both
  // neighbours.
  const B bs[] = {{8, 44, 26, "#F2A65A"}, {60, 30, 30, "#8FC8F0"}, {32, 12, 30, "#7FBF6A"}};
  // The three share a single shadow laid down first, so no building darkens another.
  shadow(cr, [&](cairo_t* c) { for (auto& b : bs) rrect(c, b.x, b.y, b.w, 94 - b.y, 4); }, 7, 0,
         3, 0.35);
  for (auto& b : bs) {
    auto p = [&](cairo_t* c) { rrect(c, b.x, b.y, b.w, 94 - b.y, 4); };
    Body bd;
    bd.fill = hex(b.c);
    bd.line = 4;
    bd.shade = 0;
    body(cr, p, b.y, 94, bd);
    // Rows go down in steps of 13 while they start above 84. A column is added only if it ends 3
    // units before the right wall: the first building gets panes at 13 and 24, the second ending
    // at the limit of 31.
    for (double wy = b.y + 8; wy < 84; wy += 13)
      for (double wx = b.x + 5; wx + 7 <= b.x + b.w - 3; wx += 11) {
        rrect(cr, wx, wy, 7, 7, 1.5);
        set(cr, hex("#FFF7D6"));
        cairo_fill(cr);
      }
  }
}

void builder(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  shadow(cr, [](cairo_t* c) { rrect(c, 14, 14, 72, 84, 30); }, 8, 0, 3, 0.25);
  torso(cr, 50, 66, 34, 98, hex("#FF8C2A"));
  rrect(cr, 36, 68, 8, 30, 2);
  rrect(cr, 56, 68, 8, 30, 2);
  set(cr, hex("#FFF06A"));
  cairo_fill(cr);
  // The head covers the collar, and the hat then covers the hair. The brim ends at 44, just above
  // the eyes near 47.
  head(cr, 50, 46, 22, hex("#6B3B1F"));
  // hard hat
  cairo_move_to(cr, 26, 40);
  cairo_curve_to(cr, 26, 14, 40, 10, 50, 10);
  cairo_curve_to(cr, 60, 10, 74, 14, 74, 40);
  cairo_close_path(cr);
  fill_vgrad(cr, 10, 40, hex("#FFE27A"), hex("#FFB81C"), true);
  stroke(cr, hex("#9A620A"), 3.5);
  rrect(cr, 20, 36, 60, 8, 4);
  fill_vgrad(cr, 36, 44, hex("#FFE27A"), hex("#F0A010"), true);
  stroke(cr, hex("#9A620A"), 3.5);
}

void gift(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  auto box = [](cairo_t* c) { rrect(c, 14, 42, 72, 52, 6); };
  auto lid = [](cairo_t* c) { rrect(c, 8, 28, 84, 18, 6); };
  shadow(cr, [&](cairo_t* c) { box(c); lid(c); }, 7, 0, 3, 0.35);
  Body b;
  b.fill = hex("#E8463A");
  b.line = 4.5;
  b.shade = 0;
  body(cr, box, 42, 94, b);
  body(cr, lid, 28, 46, b);
  // The ribbon runs over the lid and the box, from 28 to 94, so both have to be painted by now.
  rrect(cr, 43, 28, 14, 66, 2);
  fill_vgrad(cr, 28, 94, hex("#FFF09A"), hex("#FFC21A"), true);
  stroke(cr, hex("#A86A0A"), 3);
  // The sign mirrors the bow's loop around x = 50, so the two sides cannot drift apart.
  for (double sgn : {-1.0, 1.0}) {
    cairo_move_to(cr, 50, 28);
    cairo_curve_to(cr, 50 + sgn * 10, 6, 50 + sgn * 36, 8, 50 + sgn * 24, 26);
    cairo_close_path(cr);
    fill_vgrad(cr, 6, 28, hex("#FFF09A"), hex("#FFC21A"), true);
    stroke(cr, hex("#A86A0A"), 3);
  }
}

void up(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  auto p = [](cairo_t* c) { poly(c, {50, 8, 88, 50, 66, 50, 66, 92, 34, 92, 34, 50, 12, 50}); };
  shadow(cr, p, 6, 0, 3, 0.4);
  cairo_new_path(cr);
  p(cr);
  // Keeps the path for the outline that follows.
  fill_vgrad(cr, 8, 92, pal::white, hex("#EAF4FF"), true);
  stroke(cr, hex("#2E5A2A"), 3, false, 0.6);
}

void person(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  shadow(cr, [](cairo_t* c) { rrect(c, 16, 10, 68, 86, 30); }, 8, 0, 3, 0.25);
  torso(cr, 50, 60, 32, 96, hex("#7A64D8"));
  head(cr, 50, 36, 22, hex("#3A2416"));
}

void question(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  auto build = [](cairo_t* c) {
    cairo_move_to(c, 30, 34);
    cairo_curve_to(c, 30, 10, 72, 8, 72, 32);
    cairo_curve_to(c, 72, 48, 50, 48, 50, 62);
  };
  build(cr);
  // The curve is stroked in dark blue at 22 and again in white at 14, leaving a border of (22 -
  // 14) / 2 = 4 units. The dot does the same with two circles, 10 and 7.
  stroke(cr, dark(hex("#3A8AE0"), 0.5), 22);
  circle(cr, 50, 82, 10);
  set(cr, dark(hex("#3A8AE0"), 0.5));
  cairo_fill(cr);
  build(cr);
  stroke(cr, pal::white, 14);
  circle(cr, 50, 82, 7);
  set(cr, pal::white);
  cairo_fill(cr);
}

void cross(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  cairo_move_to(cr, 26, 26);
  cairo_line_to(cr, 74, 74);
  cairo_move_to(cr, 74, 26);
  cairo_line_to(cr, 26, 74);
  // The path is kept so the white stroke follows the same two lines, which leaves a red border of
  // (24 - 15) / 2 = 4.5 units. plus_sign gets the same border from 26 and 17.
  stroke(cr, hex("#7A1A14"), 24, true);
  stroke(cr, pal::white, 15);
}

void plus_sign(cairo_t* cr, double x, double y, double w, double h) {
  Scope s(cr, x, y, w, h, 100, 100);
  cairo_move_to(cr, 50, 20);
  cairo_line_to(cr, 50, 80);
  cairo_move_to(cr, 20, 50);
  cairo_line_to(cr, 80, 50);
  stroke(cr, hex("#1E5A1A"), 26, true);
  stroke(cr, pal::white, 17);
}

}  // namespace

// The table is built on the first call and kept for later ones. Keys are the names callers use and
// can differ from the function, as "star" does for star_icon. A new icon cannot be reached until
// it has an entry here.
Icon find_icon(const std::string& name) {
  static const std::map<std::string, Icon> icons = {
      {"coin", coin},         {"gem", gem},           {"sparkle", sparkle},
      {"star", star_icon},    {"flask", flask},       {"bolt", bolt},
      {"worker", worker},     {"people", people},     {"video", video},
      {"hammer", hammer},     {"arrow_down", arrow_down}, {"arrow_top", arrow_top},
      {"arrow_left", arrow_left}, {"lock", lock},     {"house", house_icon},
      {"house_star", house_star}, {"shop", shop},     {"social", social},
      {"factory", factory},   {"briefcase", briefcase}, {"heart", heart},
      {"bonus_up", bonus_up}, {"helmet", helmet},     {"office", office},
      {"note", note},         {"speaker", speaker},   {"crane", crane},
      {"city", city},         {"builder", builder},   {"gift", gift},
      {"up", up},             {"person", person},     {"question", question},
      {"cross", cross},       {"plus", plus_sign},
  };
  auto it = icons.find(name);
  // An unknown name gives null rather than an error, so a caller with a name from outside has to
  // test the result before calling it.
  return it == icons.end() ? nullptr : it->second;
}

}  // namespace art
