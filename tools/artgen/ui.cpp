// Panels, plates, buttons, bars and other pieces of the windows.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "icons.h"
#include "recipes.h"

namespace art {

namespace {

// Draws the window pieces of a game's interface with cairo, one function per kind of picture, and
// ui_recipes enters them in a map by name. A recipe takes its size from the Picture and its
// colours, icons or state words from the arguments, then paints from back to front: shadow, fill,
// inner shading, outline, extras. Shared looks live in raised, slab and groove, which work on a
// Rect the recipe has shrunk to leave a margin for the shadow. Cairo's fill and clip consume the
// current path, so outlines are kept as lambdas and replayed for each step.
const Rgb kWood = hex("#D89A5A"), kWoodDark = hex("#9A5E2C");

struct Rect {
  double x, y, w, h;
};

double clampd(double v, double lo, double hi) { return std::max(lo, std::min(v, hi)); }

// Stops on an unknown name with the picture's line and name in the message, so callers can call
// the result without testing it. Names fixed in the code go straight to find_icon and must exist
// in the icon table.
Icon icon_arg(const Picture& p, size_t i) {
  Icon ic = find_icon(arg(p, i));
  if (!ic)
    throw std::runtime_error("line " + std::to_string(p.line) + ": '" + p.name +
                             "': unknown icon '" + arg(p, i) + "'");
  return ic;
}

// "groove X Y W H" words in the look: bar slots cut into a card.
std::vector<Rect> grooves(const Picture& p) {
  std::vector<Rect> out;
  for (size_t i = 0; i < p.args.size(); ++i) {
    // Only the word itself is matched, so grooves may stand among other arguments, and the numbers
    // after it are simply passed over by the next rounds. "groove 10 20 100 16" gives {10.5, 20.5,
    // 99, 15}, the same size that bar_back uses for a picture of 100 by 16.
    if (p.args[i] != "groove") continue;
    // drawn half a unit in, exactly as a bar's own back of that size
    out.push_back({int_arg(p, i + 1) + 0.5, int_arg(p, i + 2) + 0.5, int_arg(p, i + 3) - 1.0,
                   int_arg(p, i + 4) - 1.0});
  }
  return out;
}

// A bar slot: light, pressed in, with a wooden rim.
void groove(cairo_t* cr, Rect g) {
  const double r = g.h / 2;
  rrect(cr, g.x, g.y, g.w, g.h, r);
  fill_vgrad(cr, g.y, g.y + g.h, hex("#B98250"), hex("#8E5A2E"));
  // The rim's thickness uses the same formula as bar_inset. Change both together, or bar_fill no
  // longer fits the opening.
  const double k = clampd(g.h * 0.12, 1.5, 4);
  // Taking k off the radius keeps the inner ends round, because half of the inner height is
  // exactly r - k.
  auto in = [=](cairo_t* c) { rrect(c, g.x + k, g.y + k, g.w - 2 * k, g.h - 2 * k, r - k); };
  cairo_new_path(cr);
  in(cr);
  fill_vgrad(cr, g.y, g.y + g.h, hex("#E9D3AC"), hex("#FBEFD8"));
  inner_shadow(cr, in, g.h * 0.25, g.h * 0.08, 0.55);
  rrect(cr, g.x, g.y, g.w, g.h, r);
  // The outline comes last so that it covers the edges of the fills and of the inner shadow.
  stroke(cr, hex("#6A3E1C"), clampd(g.h * 0.06, 1, 2));
}

// The common raised card: soft shadow, light top, coloured bottom, dark rim.
void raised(cairo_t* cr, Rect b, double r, Rgb c, double line, double blur) {
  // Captures by value and only adds the outline to the path, so the same shape can serve the
  // shadow, the fill, the clip and the rim.
  auto p = [=](cairo_t* cc) { rrect(cc, b.x, b.y, b.w, b.h, r); };
  shadow(cr, p, blur, 0, blur * 0.45, 0.4);
  cairo_new_path(cr);
  p(cr);
  fill_vgrad(cr, b.y, b.y + b.h, light(c, 0.55), c);
  // a light line just inside the top edge
  cairo_save(cr);
  p(cr);
  // The clip uses up the path and keeps the white line inside the card. It has to be lifted by the
  // restore before the rim is drawn, or the outer half of the rim would be cut off.
  cairo_clip(cr);
  rrect(cr, b.x + line, b.y + line, b.w - 2 * line, b.h - 2 * line, std::max(0.0, r - line));
  stroke(cr, pal::white, line, false, 0.6);
  cairo_restore(cr);
  p(cr);
  stroke(cr, dark(c, 0.45), line);
}

// ---- panels and cards -----------------------------------------------------

void panel(cairo_t* cr, const Picture& p) {
  const Rgb c = colour_arg(p, 0);
  const double W = p.w, H = p.h;
  // The margin is 3 above and 8 below, since the shadow is shifted downwards.
  const Rect b{4, 3, W - 8, H - 11};
  // The radius is 7% of the shorter side within limits: a 200 by 300 panel gets 14, while a very
  // large one stops at 26.
  const double r = clampd(std::min(W, H) * 0.07, 8, 26);
  auto outer = [=](cairo_t* cc) { rrect(cc, b.x, b.y, b.w, b.h, r); };
  shadow(cr, outer, 10, 0, 4, 0.5);
  cairo_new_path(cr);
  outer(cr);
  fill_vgrad(cr, b.y, b.y + b.h, light(kWood, 0.2), kWood);
  // Width of the wooden border. At a shorter side of 200, 2.2% would be 4.4, so the lower limit of
  // 5 applies.
  const double k = clampd(std::min(W, H) * 0.022, 5, 9);
  auto inner = [=](cairo_t* cc) { rrect(cc, b.x + k, b.y + k, b.w - 2 * k, b.h - 2 * k, r - k * 0.6); };
  cairo_new_path(cr);
  inner(cr);
  fill_vgrad(cr, b.y, b.y + b.h, light(c, 0.6), c);
  inner_shadow(cr, inner, 6, 2, 0.45);
  // stitched seam along the wood
  rrect(cr, b.x + k / 2, b.y + k / 2, b.w - k, b.h - k, r - k / 2);
  const double dash[] = {6, 5};
  cairo_set_dash(cr, dash, 2, 0);
  stroke(cr, hex("#FFE3B8"), 1.4, false, 0.8);
  // The dash pattern stays in the cairo context until changed, so without this reset the outline
  // below would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  outer(cr);
  stroke(cr, kWoodDark, 2.5);
  gloss(cr, outer, b.y, b.y + k * 2.5, 0.25);
}

void inset(cairo_t* cr, const Picture& p) {
  const Rgb c = colour_arg(p, 0);
  const double W = p.w, H = p.h;
  const double r = clampd(std::min(W, H) * 0.08, 6, 16);
  auto s = [=](cairo_t* cc) { rrect(cc, 1.5, 1.5, W - 3, H - 3, r); };
  cairo_new_path(cr);
  s(cr);
  // Darker at the top and lighter at the bottom, the reverse of raised, which makes the area look
  // sunk in.
  fill_vgrad(cr, 0, H, dark(c, 0.06), light(c, 0.25));
  inner_shadow(cr, s, 7, 2.5, 0.5);
  s(cr);
  stroke(cr, dark(c, 0.35), 1.8);
  // light lower lip
  cairo_save(cr);
  rrect(cr, 0, 0, W, H, r);
  cairo_clip(cr);
  rrect(cr, 2.5, 3.5, W - 5, H - 5, r);
  stroke(cr, pal::white, 1.2, false, 0.35);
  cairo_restore(cr);
}

void card(cairo_t* cr, const Picture& p) {
  const Rgb c = colour_arg(p, 0);
  const double W = p.w, H = p.h;
  const double r = clampd(std::min(W, H) * 0.1, 6, 18);
  raised(cr, {2, 1.5, W - 4, H - 6}, r, c, 2, 5);
  // Slots go on after the card, as its fill would hide them. Their coordinates count from the
  // corner of the picture, not of the card's body.
  for (Rect g : grooves(p)) groove(cr, g);
}

void row(cairo_t* cr, const Picture& p) {
  const Rgb c = colour_arg(p, 0);
  const double W = p.w, H = p.h;
  // The radius depends on the height alone, so rows of equal height have equal corners whatever
  // their width.
  const double r = clampd(H * 0.28, 5, 14);
  raised(cr, {2, 1.5, W - 4, H - 5}, r, c, 1.8, 4);
  // a faint stripe at the left end gives each row a handle
  rrect(cr, 8, H * 0.2, 5, H * 0.55, 2.5);
  set(cr, dark(c, 0.25), 0.45);
  cairo_fill(cr);
}

// A picture frame with a bit of sky and lawn, for a building to stand on.
void frame(cairo_t* cr, const Picture& p) {
  const double W = p.w, H = p.h;
  const Rect b{2, 1.5, W - 4, H - 6};
  const double r = 14;
  auto outer = [=](cairo_t* cc) { rrect(cc, b.x, b.y, b.w, b.h, r); };
  shadow(cr, outer, 5, 0, 2.5, 0.4);
  cairo_new_path(cr);
  outer(cr);
  fill_vgrad(cr, b.y, b.y + b.h, light(kWood, 0.25), kWood);
  const double k = 6;
  auto inner = [=](cairo_t* cc) { rrect(cc, b.x + k, b.y + k, b.w - 2 * k, b.h - 2 * k, r - 4); };
  cairo_new_path(cr);
  inner(cr);
  fill_vgrad(cr, b.y, b.y + b.h, hex("#BFE7FF"), hex("#EAF8FF"));
  cairo_save(cr);
  inner(cr);
  // The lawn is wider than the picture, so the clip cuts it and the clouds to the rounded opening.
  cairo_clip(cr);
  // The ellipse is centred at 0.98 H with a vertical radius of 0.3 H, so its top lies at 0.68 H,
  // where the gradient below starts.
  ellipse(cr, W * 0.5, H * 0.98, W * 0.75, H * 0.3);
  fill_vgrad(cr, H * 0.68, H, hex("#9AD86A"), hex("#5FAE3E"));
  // Both cloud ellipses go into one path and are filled once, so their overlap does not turn out
  // whiter than the rest.
  ellipse(cr, W * 0.22, H * 0.18, 14, 6);
  ellipse(cr, W * 0.3, H * 0.15, 10, 7);
  set(cr, pal::white, 0.85);
  cairo_fill(cr);
  cairo_restore(cr);
  // Comes after the restore and over the scene, so that the wooden frame seems to stand in front
  // of sky and lawn.
  inner_shadow(cr, inner, 5, 2, 0.45);
  outer(cr);
  stroke(cr, kWoodDark, 2);
  for (Rect g : grooves(p)) groove(cr, g);
}

void plate(cairo_t* cr, const Picture& p) {
  const Rgb c = colour_arg(p, 0);
  const double W = p.w, H = p.h;
  const double r = clampd(H * 0.3, 5, 14);
  auto s = [=](cairo_t* cc) { rrect(cc, 1.5, 1, W - 3, H - 4, r); };
  shadow(cr, s, 3, 0, 1.5, 0.35);
  cairo_new_path(cr);
  s(cr);
  fill_vgrad(cr, 0, H, light(c, 0.5), c);
  inner_shadow(cr, s, 4, 1.5, 0.35);
  s(cr);
  stroke(cr, dark(c, 0.45), 1.8);
  // All measures of the seat follow the height: with H 40 its radius is 12.96 and its centre lies
  // 19.12 from the right edge, which leaves about 6 units beside it.
  if (has_word(p, "well")) {
    // a round seat for the icon at the right end
    const double wr = (H - 4) * 0.36, cx = W - 4 - (H - 4) * 0.42, cy = (H - 3) / 2;
    auto wp = [=](cairo_t* cc) { circle(cc, cx, cy, wr); };
    cairo_new_path(cr);
    wp(cr);
    set(cr, dark(c, 0.12));
    cairo_fill(cr);
    inner_shadow(cr, wp, 4, 1.5, 0.5);
  }
}

void note_plate(cairo_t* cr, const Picture& p) {
  const double W = p.w, H = p.h;
  const double r = clampd(H * 0.35, 5, 14);
  rrect(cr, 1, 1, W - 2, H - 2, r);
  set(cr, pal::white, 0.5);
  // The preserving fill keeps the path, which the stroke below needs.
  cairo_fill_preserve(cr);
  stroke(cr, hex("#A0683A"), 1.4, false, 0.35);
}

void ribbon(cairo_t* cr, const Picture& p) {
  const Rgb c = colour_arg(p, 0);
  // Depth of the notch at both ends, 40% of the height but at most 12: a ribbon 20 high gets 8,
  // one 40 high gets 12.
  const double W = p.w, H = p.h, n = std::min(12.0, H * 0.4);
  auto s = [=](cairo_t* cc) {
    poly(cc, {1, 1.5, W - 1, 1.5, W - 1 - n, (H - 3) / 2, W - 1, H - 4, 1, H - 4, 1 + n, (H - 3) / 2});
  };
  Body b;
  b.fill = c;
  b.line = 1.8;
  b.shade = 3;
  b.drop = 1.5;
  b.lift = 0.5;
  b.shine = 0.3;
  // The two heights repeat the top and bottom of the outline in s, and must follow when the
  // outline changes.
  body(cr, s, 1.5, H - 4, b);
}

void pill(cairo_t* cr, const Picture& p) {
  const Rgb c = colour_arg(p, 0);
  const double W = p.w, H = p.h;
  auto s = [=](cairo_t* cc) { rrect(cc, 1.5, 1, W - 3, H - 4, (H - 4) / 2); };
  Body b;
  b.fill = c;
  b.line = 1.8;
  b.shade = 3;
  b.drop = 1.5;
  b.lift = 0.3;
  b.shine = 0.35;
  body(cr, s, 1, H - 3, b);
}

void title(cairo_t* cr, const Picture& p) {
  const Rgb c = colour_arg(p, 0);
  const double W = p.w, H = p.h;
  // The band starts at tail, and each tail runs on by in beneath it. For W 500, tail is 34 and in
  // is 18.7, so no gap can show between them.
  const double top = 2, bot = H - 9, tail = std::min(34.0, W * 0.08), in = tail * 0.55;
  const Rgb tc = dark(mix(c, hex("#E8643A"), 0.6), 0.1);
  // tails behind the band, a little lower
  for (int side = 0; side < 2; ++side) {
    // One set of points serves both ends: x is counted from the left edge with dir 1, or from the
    // right edge with dir -1.
    const double sx = side ? W : 0, dir = side ? -1 : 1;
    auto t = [=](cairo_t* cc) {
      poly(cc, {sx + dir * 1, top + 8, sx + dir * (tail + in), top + 8, sx + dir * (tail + in),
                bot + 6, sx + dir * 1, bot + 6, sx + dir * (tail * 0.45), (top + bot) / 2 + 7});
    };
    Body b;
    b.fill = tc;
    b.line = 1.8;
    b.shade = 3;
    b.drop = 1.5;
    b.lift = 0.25;
    body(cr, t, top + 8, bot + 6, b);
    // the fold
    poly(cr, {sx + dir * (tail + in), bot, sx + dir * (tail + in), bot + 6, sx + dir * tail, bot});
    set(cr, dark(c, 0.55));
    // This triangle fills the step between the band's lower edge and the tail's, which hangs 6
    // units lower, and reads as cloth folded behind.
    cairo_fill(cr);
  }
  // Drawn after both tails, so it covers their inner ends.
  auto band = [=](cairo_t* cc) { rrect(cc, tail, top, W - 2 * tail, bot - top, 8); };
  Body b;
  b.fill = c;
  b.line = 2;
  b.shade = 4;
  b.drop = 2;
  b.lift = 0.6;
  b.shine = 0.35;
  body(cr, band, top, bot, b);
  rrect(cr, tail + 4, top + 4, W - 2 * tail - 8, bot - top - 8, 5);
  const double dash[] = {5, 4};
  cairo_set_dash(cr, dash, 2, 0);
  stroke(cr, pal::white, 1.2, false, 0.7);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void strip(cairo_t* cr, const Picture& p) {
  const double W = p.w, H = p.h;
  rrect(cr, 0.5, 0.5, W - 1, H - 1, (H - 1) / 2);
  // The stroke below builds no path of its own and relies on the one filled here.
  fill_vgrad(cr, 0, H, light(kWood, 0.3), kWoodDark, true);
  stroke(cr, dark(kWoodDark, 0.3), 1);
}

void tab(cairo_t* cr, const Picture& p) {
  // Any word other than "active" gives the resting look.
  const bool active = arg(p, 0) == "active";
  const double W = p.w, H = p.h, r = 12;
  const Rgb c = active ? hex("#FFF3D9") : hex("#E5BF86");
  // Rounded at the top only. The sides run straight to the bottom edge of the picture, so the tab
  // can join what lies beneath it.
  auto s = [=](cairo_t* cc) {
    cairo_move_to(cc, 1.5, H);
    cairo_line_to(cc, 1.5, 1.5 + r);
    cairo_arc(cc, 1.5 + r, 1.5 + r, r, M_PI, 1.5 * M_PI);
    cairo_line_to(cc, W - 1.5 - r, 1.5);
    cairo_arc(cc, W - 1.5 - r, 1.5 + r, r, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cc, W - 1.5, H);
    cairo_close_path(cc);
  };
  if (active) shadow(cr, s, 4, 0, -1, 0.3);
  cairo_new_path(cr);
  s(cr);
  fill_vgrad(cr, 0, H, active ? pal::white : light(c, 0.3), c);
  if (!active) inner_shadow(cr, s, 4, -1.5, 0.3);
  cairo_new_path(cr);
  // The same outline as s but left open, because closing it would draw a line along the bottom and
  // cut the tab off from what it joins. Keep the coordinates equal to those in s.
  cairo_move_to(cr, 1.5, H);
  cairo_line_to(cr, 1.5, 1.5 + r);
  cairo_arc(cr, 1.5 + r, 1.5 + r, r, M_PI, 1.5 * M_PI);
  cairo_line_to(cr, W - 1.5 - r, 1.5);
  cairo_arc(cr, W - 1.5 - r, 1.5 + r, r, 1.5 * M_PI, 2 * M_PI);
  cairo_line_to(cr, W - 1.5, H);
  stroke(cr, active ? kWoodDark : dark(c, 0.4), 2);
  if (active) gloss(cr, s, 1.5, H * 0.45, 0.5);
}

void glow(cairo_t* cr, const Picture& p) {
  const double W = p.w, H = p.h;
  cairo_save(cr);
  cairo_translate(cr, W / 2, H / 2);
  // The scale stretches a unit circle to the picture's full size, so gradient and shape become an
  // ellipse together. Neither side may be zero, as cairo rejects a scale it cannot invert.
  cairo_scale(cr, W / 2, H / 2);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.93, 0.55, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 0.85, 0.35, 0.45);
  // Full transparency at radius 1 lets the glow fade out before the edge of the circle could show.
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.3, 0);
  cairo_set_source(cr, g);
  circle(cr, 0, 0, 1);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this only gives up ours.
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// ---- buttons ------------------------------------------------------------------

// A pushable 3D slab: a darker lip under a lighter face, glossy top.
void slab(cairo_t* cr, Rect b, double r, Rgb c, bool bright = true) {
  // The lip is the strip of the dark slab left visible below the face. A slab 40 high has a lip of
  // 4 and a face of 36.
  const double lip = clampd(b.h * 0.1, 2.5, 6);
  const double lw = clampd(std::min(b.w, b.h) * 0.05, 1.5, 2.6);
  auto whole = [=](cairo_t* cc) { rrect(cc, b.x, b.y, b.w, b.h, r); };
  // Shares its top and sides with the whole slab and is only shorter, so the darker colour shows
  // at the bottom alone.
  auto face = [=](cairo_t* cc) { rrect(cc, b.x, b.y, b.w, b.h - lip, r); };
  shadow(cr, whole, clampd(b.h * 0.12, 2.5, 6), 0, 1.5, 0.45);
  cairo_new_path(cr);
  whole(cr);
  set(cr, dark(c, 0.32));
  cairo_fill(cr);
  cairo_new_path(cr);
  face(cr);
  // Without bright the top is lightened less, which gives the switched-off buttons a duller face.
  fill_vgrad(cr, b.y, b.y + b.h - lip, light(c, bright ? 0.45 : 0.2), c);
  gloss(cr, face, b.y + 1, b.y + (b.h - lip) * 0.5, 0.45);
  whole(cr);
  stroke(cr, dark(c, 0.55), lw);
}

void confetti(cairo_t* cr, Rect b) {
  const char* cols[] = {"#FFE14D", "#5CD6FF", "#7CE06A", "#FFFFFF", "#FF8AD0"};
  // fixed scatter near the four corners, clear of the centre where the label goes
  const double pts[][2] = {{0.05, 0.2}, {0.1, 0.62}, {0.16, 0.3}, {0.04, 0.45}, {0.9, 0.18},
                           {0.95, 0.5}, {0.86, 0.7}, {0.93, 0.32}, {0.2, 0.12}, {0.8, 0.12}};
  // The bound is the number of points above, so a point added there needs a new bound. Colours
  // repeat after five, and the angle comes from the index, which makes each run draw the same
  // picture.
  for (int i = 0; i < 10; ++i) {
    const double x = b.x + pts[i][0] * b.w, y = b.y + pts[i][1] * b.h;
    // Saving and restoring for each piece keeps the shifts and turns from adding up.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, i * 0.9);
    rrect(cr, -3, -1.5, 6, 3, 1.2);
    set(cr, hex(cols[i % 5]));
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void button(cairo_t* cr, const Picture& p) {
  const Rgb c = colour_arg(p, 0);
  const double W = p.w, H = p.h;
  const Rect b{2, 1, W - 4, H - 4};
  const double r = clampd(b.h * 0.3, 5, 16);
  slab(cr, b, r, c);
  if (has_word(p, "confetti")) confetti(cr, b);
}

void round_button(cairo_t* cr, const Picture& p) {
  const Rgb c = colour_arg(p, 0);
  const Icon ic = icon_arg(p, 1);
  const double W = p.w, H = p.h;
  // The largest circle that leaves 3 units free. The slab becomes a disc because its radius is
  // half its side.
  const double d = std::min(W - 3, H - 3);
  const Rect b{(W - d) / 2, 1, d, d};
  slab(cr, b, d / 2, c);
  // Repeats the lip formula of slab so that the icon is centred on the face rather than on the
  // whole button. For d 57 the lip is 5.7 and the icon 35.34, so it starts 7.98 below the top of
  // the slab.
  const double lip = clampd(d * 0.1, 2.5, 6);
  const double is = d * 0.62;
  ic(cr, b.x + (d - is) / 2, b.y + (d - lip - is) / 2, is, is);
}

void menu_tile(cairo_t* cr, const Picture& p) {
  const Rgb c = colour_arg(p, 0);
  const Icon ic = icon_arg(p, 1);
  const double W = p.w, H = p.h;
  const Rect b{2.5, 1.5, W - 5, H - 6};
  slab(cr, b, b.w * 0.28, c);
  // a light disc behind the icon
  const double lip = clampd(b.h * 0.1, 2.5, 6);
  const double cx = W / 2, cy = b.y + (b.h - lip) / 2;
  circle(cr, cx, cy, b.w * 0.34);
  set(cr, pal::white, 0.35);
  cairo_fill(cr);
  const double is = b.w * 0.62;
  ic(cr, cx - is / 2, cy - is / 2, is, is);
}

void more_button(cairo_t* cr, const Picture& p) {
  const Icon ic = icon_arg(p, 0);
  const double W = p.w, H = p.h;
  const Rect b{2, 1.5, W - 4, H - 5.5};
  slab(cr, b, b.w * 0.24, hex("#FFE9B8"));
  // the top band stays clear for the caption; the icon sits below it
  const double is = b.h * 0.5;
  // The icon covers 36% to 86% of the slab's height and sits 3 units left of centre, which leaves
  // more room for the plus in the corner.
  ic(cr, W / 2 - is / 2 - 3, b.y + b.h * 0.36, is, is);
  const Icon plus = find_icon("plus");
  // The disc keeps 4 units from the right edge but 8 from the bottom, where the lip takes up part
  // of the space.
  const double pr = b.w * 0.15, px = b.x + b.w - pr - 4, py = b.y + b.h - pr - 8;
  auto disc = [=](cairo_t* cc) { circle(cc, px, py, pr); };
  Body bd;
  bd.fill = hex("#4CC25A");
  bd.line = 1.5;
  bd.shade = 2;
  bd.drop = 1;
  body(cr, disc, py - pr, py + pr, bd);
  plus(cr, px - pr * 0.9, py - pr * 0.9, pr * 1.8, pr * 1.8);
}

void bonus_button(cairo_t* cr, const Picture& p) {
  const double W = p.w, H = p.h;
  const Rect b{2, 1, W - 4, H - 4};
  slab(cr, b, clampd(b.h * 0.3, 5, 16), colour_arg(p, 0));
  find_icon("gift")(cr, b.x + b.w * 0.16, b.y + 4, b.h * 0.78, b.h * 0.78);
  find_icon("video")(cr, b.x + b.w * 0.55, b.y + b.h * 0.28, b.w * 0.34, b.h * 0.5);
}

void upgrade_button(cairo_t* cr, const Picture& p) {
  const bool on = arg(p, 0) == "on";
  const double W = p.w, H = p.h;
  const Rect b{2, 1, W - 4, H - 4};
  // The state picks the colour and is also passed as bright, so a button that is off is both grey
  // and flatter.
  slab(cr, b, clampd(b.h * 0.28, 5, 14), on ? hex("#5CC04A") : hex("#B4B9C0"), on);
  const double is = b.h * 0.62;
  // The 5 units taken off stand in for the lip, which moves the arrow up onto the face.
  find_icon("up")(cr, W / 2 - is / 2, b.y + (b.h - 5 - is) / 2, is, is);
}

void toggle(cairo_t* cr, const Picture& p) {
  const Icon ic = icon_arg(p, 0);
  const bool on = arg(p, 1) == "on";
  const double W = p.w, H = p.h;
  const Rect b{2, 1, W - 4, H - 4};
  slab(cr, b, b.h * 0.32, on ? hex("#3FA7E8") : hex("#9AA3AE"), on);
  const double is = b.h * 0.72;
  ic(cr, W / 2 - is / 2, b.y + (b.h - 3 - is) / 2, is, is);
  if (!on) {
    cairo_move_to(cr, W / 2 - is * 0.45, b.y + 4);
    cairo_line_to(cr, W / 2 + is * 0.45, b.y + b.h - 7);
    // The wide dark line goes first and the narrower red one over the same path, which leaves a
    // dark edge of 1.15 on either side. The path therefore has to survive this first stroke.
    stroke(cr, hex("#7A1A14"), 5.5, true);
    stroke(cr, hex("#F04A3A"), 3.2);
  }
}

// ---- bars --------------------------------------------------------------------

double bar_inset(double h) { return clampd(h * 0.12, 1.5, 4); }

// Equals a card's slot made from a groove of the same size, so a fill fits either one.
void bar_back(cairo_t* cr, const Picture& p) { groove(cr, {0.5, 0.5, p.w - 1.0, p.h - 1.0}); }

// The fill sits exactly inside a groove of the same size, so it can be laid over
// the bar's back or over a card's slot.
void bar_fill(cairo_t* cr, const Picture& p) {
  const Rgb c = colour_arg(p, 0);
  // The extra 0.5 is the offset of the groove itself. For a height of 16, bar_inset(15) is 1.8 and
  // k is 2.3; the fill is then 11.4 high, exactly the groove's opening of 15 - 3.6.
  const double k = bar_inset(p.h - 1.0) + 0.5;
  const Rect f{k, k, p.w - 2 * k, p.h - 2 * k};
  const double r = f.h / 2;
  auto s = [=](cairo_t* cc) { rrect(cc, f.x, f.y, f.w, f.h, r); };
  cairo_new_path(cr);
  s(cr);
  // Built by hand because it has three stops: the plain colour comes just below the middle and a
  // darker one at the bottom.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, f.y, 0, f.y + f.h);
  const Rgb a = light(c, 0.5), m = c, d = dark(c, 0.15);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, m.r, m.g, m.b);
  cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // soft candy stripes
  cairo_save(cr);
  s(cr);
  cairo_clip(cr);
  // Stripes are 0.6 of the fill's height wide, repeat every 1.6 and lean right by 0.7: at height
  // 10 they are 6 wide with gaps of 10. The loop starts before the left end and runs past the
  // right one so that the slanted stripes cover both, and the clip trims them.
  for (double x = f.x - f.h; x < f.x + f.w + f.h; x += f.h * 1.6) {
    poly(cr, {x, f.y + f.h, x + f.h * 0.6, f.y + f.h, x + f.h * 1.3, f.y, x + f.h * 0.7, f.y});
  }
  set(cr, pal::white, 0.14);
  cairo_fill(cr);
  cairo_restore(cr);
  gloss(cr, s, f.y, f.y + f.h * 0.5, 0.5);
  s(cr);
  stroke(cr, dark(c, 0.45), clampd(f.h * 0.07, 0.8, 1.5));
}

// ---- badges and tiles ----------------------------------------------------------

void badge(cairo_t* cr, const Picture& p) {
  const Rgb c = colour_arg(p, 0);
  const double W = p.w, H = p.h;
  auto s = [=](cairo_t* cc) { rrect(cc, 2, 1.5, W - 4, H - 6, clampd(H * 0.3, 6, 16)); };
  Body b;
  b.fill = c;
  b.line = 2;
  b.shade = 4;
  b.drop = 2;
  b.lift = 0.55;
  b.shine = 0.4;
  body(cr, s, 1.5, H - 4.5, b);
  // Lies 3 units inside the badge on all sides, with the radius reduced by the same 3 so that the
  // corners stay parallel.
  rrect(cr, 5, 4.5, W - 10, H - 12, clampd(H * 0.3, 6, 16) - 3);
  const double dash[] = {4, 3};
  cairo_set_dash(cr, dash, 2, 0);
  stroke(cr, pal::white, 1.1, false, 0.8);
  cairo_set_dash(cr, nullptr, 0, 0);
  // Both sparkles scale with the height up to a limit: H 40 gives 6.4 and a box of 19.2 by 12.8,
  // and from H 50 on it stays 24 by 16.
  const double sr = std::min(H * 0.16, 8.0);
  find_icon("sparkle")(cr, 3, 0, sr * 3, sr * 2);
  find_icon("sparkle")(cr, W - sr * 3 - 3, H - sr * 2 - 6, sr * 3, sr * 2);
}

// A shop tile: a pile of premium coins that grows with the pack, and its amount.
void shop_tile(cairo_t* cr, const Picture& p) {
  // Chooses the drawing: 1 to 4 give that many stacks, 6 the chest, and other values from 5 up the
  // sack.
  const int n = int_arg(p, 0);
  const std::string amount = arg(p, 1);
  const double W = p.w, H = p.h;
  const Rect b{3, 2, W - 6, H - 8};
  raised(cr, b, 16, n >= 5 ? hex("#F7D6FF") : hex("#DDEFFF"), 2.2, 6);
  // sun-burst behind the pile
  cairo_save(cr);
  rrect(cr, b.x, b.y, b.w, b.h, 16);
  cairo_clip(cr);
  const double cx = W / 2, cy = b.y + b.h * 0.42;
  // Each ray is half as wide as the step between rays, so rays and gaps alternate evenly. They
  // reach 200 units out, and the clip ends them at the card's edge.
  for (int i = 0; i < 16; ++i) {
    const double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 200 * std::cos(a0), cy + 200 * std::sin(a0));
    cairo_line_to(cr, cx + 200 * std::cos(a1), cy + 200 * std::sin(a1));
    cairo_close_path(cr);
  }
  set(cr, pal::white, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  const Icon g = find_icon("gem");
  const double u = 30;  // one coin pair's width
  if (n >= 5) {
    // a chest (n 6) or a sack (n 5) full of coins
    if (n == 6) {
      auto chest = [=](cairo_t* cc) { rrect(cc, cx - 52, cy - 6, 104, 50, 8); };
      Body bd;
      bd.fill = hex("#B8692C");
      bd.line = 2.5;
      bd.shade = 5;
      body(cr, chest, cy - 6, cy + 44, bd);
      rrect(cr, cx - 52, cy + 8, 104, 7, 2);
      rrect(cr, cx - 8, cy + 2, 16, 18, 3);
      set(cr, pal::gold);
      cairo_fill(cr);
      for (int i = 0; i < 5; ++i) g(cr, cx - 58 + i * 22, cy - 34 + (i % 2) * 8, u * 1.2, u * 0.8);
      // The second row is higher and shifted sideways, and being drawn later it overlaps the
      // first, so the coins look heaped.
      for (int i = 0; i < 3; ++i) g(cr, cx - 38 + i * 24, cy - 48, u * 1.2, u * 0.8);
    } else {
      auto sack = [=](cairo_t* cc) {
        cairo_move_to(cc, cx - 18, cy - 26);
        cairo_curve_to(cc, cx - 60, cy, cx - 56, cy + 44, cx, cy + 44);
        cairo_curve_to(cc, cx + 56, cy + 44, cx + 60, cy, cx + 18, cy - 26);
        cairo_close_path(cc);
      };
      Body bd;
      bd.fill = hex("#C9955A");
      bd.line = 2.5;
      bd.shade = 5;
      body(cr, sack, cy - 26, cy + 44, bd);
      rrect(cr, cx - 22, cy - 30, 44, 8, 4);
      set(cr, hex("#8A5A2A"));
      cairo_fill(cr);
      for (int i = 0; i < 4; ++i) g(cr, cx - 48 + i * 22, cy - 52 + (i % 2) * 6, u * 1.2, u * 0.8);
      g(cr, cx - 20, cy + 2, u * 1.4, u * 0.95);
    }
  } else {
    // stacks: 1, 2, 3 or 4 piles, taller for the bigger packs
    static const int heights[4][4] = {{3}, {3, 4}, {4, 6, 5}, {5, 7, 8, 6}};
    // The 30 and 8 repeat the ribbon's height and bottom margin set further down, and 34 makes
    // room for a coin 32 high plus a gap of 2. Change them together.
    const double base = b.y + b.h - 30 - 8 - 34;  // just above the amount ribbon
    for (int s = 0; s < n; ++s) {
      // Centres the stacks as a group: for n 3 the offsets are -34, 0 and 34, and 24 is half a
      // coin's width. Coins are wider than the step, so neighbouring stacks overlap.
      const double px = cx + (s - (n - 1) / 2.0) * 34 - 24;
      // Coins are laid from the bottom up, 9 units apart, so each covers most of the one below and
      // leaves its lower rim visible.
      for (int k = 0; k < heights[n - 1][s]; ++k) g(cr, px, base - k * 9, 48, 32);
    }
  }
  // amount on a ribbon at the bottom
  const double rh = 30, ry = b.y + b.h - rh - 8;
  auto rib = [=](cairo_t* cc) { rrect(cc, b.x + 14, ry, b.w - 28, rh, rh / 2); };
  Body rb;
  rb.fill = hex("#FF9A2E");
  rb.line = 2;
  rb.shade = 3;
  rb.shine = 0.35;
  body(cr, rib, ry, ry + rh, rb);
  const double dh = 17;
  // The width is measured first because the amount's length varies, and half of it is taken off to
  // centre the digits.
  const double dw = digits_width(amount, dh);
  draw_digits(cr, amount, W / 2 - dw / 2, ry + rh / 2 + dh / 2, dh, pal::white, hex("#8A3A0A"));
}

void icon_picture(cairo_t* cr, const Picture& p) {
  const Icon ic = icon_arg(p, 0);
  ic(cr, 0.5, 0.5, p.w - 1.0, p.h - 1.0);
}

}  // namespace

// These keys are the names by which pictures ask for a recipe, and some differ from the function's
// name, such as "note", "round" and "shop". An entry already in the map under the same key is
// replaced.
void ui_recipes(std::map<std::string, Recipe>& out) {
  out["panel"] = panel;
  out["inset"] = inset;
  out["card"] = card;
  out["row"] = row;
  out["frame"] = frame;
  out["plate"] = plate;
  out["note"] = note_plate;
  out["ribbon"] = ribbon;
  out["pill"] = pill;
  out["title"] = title;
  out["strip"] = strip;
  out["tab"] = tab;
  out["glow"] = glow;
  out["button"] = button;
  out["round"] = round_button;
  out["menu"] = menu_tile;
  out["more"] = more_button;
  out["bonus"] = bonus_button;
  out["upgrade"] = upgrade_button;
  out["toggle"] = toggle;
  out["bar_back"] = bar_back;
  out["bar_fill"] = bar_fill;
  out["badge"] = badge;
  out["shop"] = shop_tile;
  out["icon"] = icon_picture;
}

}  // namespace art
