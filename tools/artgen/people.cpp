// Staff portraits: five roles, each told apart by clothes, hair and a tool of the
// trade, on a tile of the role's own colour. Drawn in a 140 x 140 box.
#include <cmath>
#include <stdexcept>
#include <string>

#include "icons.h"
#include "recipes.h"

namespace art {

namespace {

const Rgb kInk = hex("#3A2416");

struct Look {
  Rgb tile, skin, hair, top;
};

// Paints the backdrop and leaves the context clipped to it, so what a role draws next is cut at
// the rounded edge. The clip stays on after this returns; tile_rim takes it off, so each role
// starts with tile and ends with tile_rim.
void tile(cairo_t* cr, Rgb c) {
  auto p = [](cairo_t* cc) { rrect(cc, 3, 2, 134, 132, 24); };
  shadow(cr, p, 6, 0, 3, 0.4);
  cairo_new_path(cr);
  p(cr);
  // The gradient runs from a small circle of radius 8 behind the face to one of radius 100 round
  // (70, 70), so the brightest spot sits behind the head and the corners are darkest.
  cairo_pattern_t* g = cairo_pattern_create_radial(70, 52, 8, 70, 70, 100);
  const Rgb a = light(c, 0.6), b = dark(c, 0.08);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to the source pattern, so this only gives up ours.
  cairo_pattern_destroy(g);
  // the person is cut off at the tile's edge
  p(cr);
  // The fill used up the path, which is why it is laid again for the clip.
  cairo_clip(cr);
}

// Must come last in a role. The clip has to go first, because the dark line is centred on the
// tile's edge and its outer half would be cut away.
void tile_rim(cairo_t* cr, Rgb c) {
  cairo_reset_clip(cr);
  rrect(cr, 3, 2, 134, 132, 24);
  stroke(cr, dark(c, 0.5), 3);
  // The white line follows the same shape moved in by 3 on each side: 134 - 6 = 128 wide, 132 - 6
  // = 126 high, and a radius of 24 - 3 = 21 keeps the corners parallel.
  rrect(cr, 6, 5, 128, 126, 21);
  stroke(cr, pal::white, 1.6, false, 0.45);
}

// The base lies at y = 136, two units below the tile's lower edge at 134, so the clip from tile
// hides it and the body seems to go on below the picture.
void shoulders(cairo_t* cr, Rgb c) {
  auto p = [](cairo_t* cc) {
    cairo_move_to(cc, 12, 136);
    cairo_curve_to(cc, 14, 110, 30, 98, 70, 96);
    cairo_curve_to(cc, 110, 98, 126, 110, 128, 136);
    cairo_close_path(cc);
  };
  Body b;
  b.fill = c;
  b.line = 2.5;
  b.shade = 5;
  b.drop = -1;
  b.lift = 0.3;
  body(cr, p, 96, 136, b);
}

// Draw it after the shoulders and before the face. It spans y 78 to 102, so it overlaps the collar
// from y = 96 on, and the head, which reaches down to 87, hides its top. The darker upper end
// reads as the chin's shadow.
void neck(cairo_t* cr, Rgb skin) {
  rrect(cr, 60, 78, 20, 24, 6);
  fill_vgrad(cr, 78, 102, dark(skin, 0.15), skin, true);
  stroke(cr, dark(skin, 0.45), 2);
}

// Ears come before the head so that the head covers their inner sides. Brows are left out, because
// most hair shapes are laid over the finished face and the brows have to go on top of them.
void face(cairo_t* cr, Rgb skin, bool smile_open = false) {
  // ears
  for (double ex : {43.0, 97.0}) {
    ellipse(cr, ex, 62, 6, 8);
    set(cr, skin);
    cairo_fill_preserve(cr);
    stroke(cr, dark(skin, 0.45), 2);
  }
  auto h = [](cairo_t* cc) { ellipse(cc, 70, 58, 26, 29); };
  cairo_new_path(cr);
  h(cr);
  fill_vgrad(cr, 29, 87, light(skin, 0.25), skin, true);
  stroke(cr, dark(skin, 0.45), 2.2);
  // cheeks
  for (double cx : {54.0, 86.0}) {
    ellipse(cr, cx, 68, 5, 3.2);
    set(cr, hex("#FF8A8A"), 0.45);
    cairo_fill(cr);
  }
  // eyes
  for (double ex : {59.0, 81.0}) {
    ellipse(cr, ex, 58, 4.2, 5);
    set(cr, pal::white);
    cairo_fill_preserve(cr);
    stroke(cr, kInk, 1.2);
    // Pupil and highlight are shifted the same way in both eyes, not mirrored about x = 70;
    // mirroring them would make the person squint.
    circle(cr, ex + 0.6, 59, 2.6);
    set(cr, kInk);
    cairo_fill(cr);
    circle(cr, ex + 1.4, 58, 0.9);
    set(cr, pal::white);
    cairo_fill(cr);
  }
  // nose
  cairo_move_to(cr, 70, 62);
  cairo_curve_to(cr, 67, 68, 69, 70, 72, 69);
  stroke(cr, dark(skin, 0.4), 1.8);
  // smile
  if (smile_open) {
    // The open mouth is a closed shape with a fill; the other branch strokes a single curve.
    cairo_move_to(cr, 61, 74);
    cairo_curve_to(cr, 64, 82, 76, 82, 79, 74);
    cairo_close_path(cr);
    set(cr, hex("#9A3A2A"));
    cairo_fill_preserve(cr);
    stroke(cr, kInk, 1.4);
  } else {
    cairo_move_to(cr, 62, 74);
    cairo_curve_to(cr, 65, 79, 75, 79, 78, 74);
    stroke(cr, kInk, 1.8);
  }
}

// The sign sx mirrors one curve about the face's centre line: -1 runs from x = 64 out to 54, +1
// from 76 to 86. Both go into one path and are stroked together.
void brows(cairo_t* cr, Rgb hair) {
  for (double sx : {-1.0, 1.0}) {
    cairo_move_to(cr, 70 + sx * 6, 50);
    cairo_curve_to(cr, 70 + sx * 9, 47, 70 + sx * 14, 47, 70 + sx * 16, 49);
  }
  stroke(cr, dark(hair, 0.2), 2.4);
}

// Lenses share the eye centres used in face, so moving the eyes means moving these too. The thin
// white fill lets the eyes show through.
void glasses(cairo_t* cr, Rgb frame, bool round) {
  for (double ex : {59.0, 81.0}) {
    if (round)
      circle(cr, ex, 58, 8);
    else
      rrect(cr, ex - 8.5, 52, 17, 12, 3);
    set(cr, pal::white, 0.25);
    cairo_fill_preserve(cr);
    stroke(cr, frame, 2.2);
  }
  // The bridge joins the inner rims of the round lenses: 59 + 8 = 67 and 81 - 8 = 73.
  cairo_move_to(cr, 67, 57);
  cairo_line_to(cr, 73, 57);
  stroke(cr, frame, 2);
}

// Shared settings for hair and clothing. y0 and y1 are the rough top and bottom of the shape and
// have to be kept in step with the path by hand.
void fill_shape(cairo_t* cr, const Path& p, Rgb c, double y0, double y1, double lw = 2.2) {
  Body b;
  b.fill = c;
  b.line = lw;
  b.shade = 0;
  b.lift = 0.3;
  body(cr, p, y0, y1, b);
}

// ---- the roles -------------------------------------------------------------------

void placeholder(cairo_t* cr) {
  const Rgb c = hex("#C9D3DE");
  tile(cr, c);
  shoulders(cr, hex("#9AA8B8"));
  neck(cr, hex("#B4C0CE"));
  // The same ellipse as the head in face, without ears or features, so the blank figure lines up
  // with the real ones.
  ellipse(cr, 70, 58, 26, 29);
  fill_vgrad(cr, 29, 87, hex("#D6DEE8"), hex("#AEBACA"), true);
  stroke(cr, hex("#6A7A8C"), 2.2);
  tile_rim(cr, c);
}

void director(cairo_t* cr) {
  const Rgb skin = hex("#FFD3A8"), hair = hex("#8A8F98");
  tile(cr, hex("#FFC95A"));
  shoulders(cr, hex("#34476E"));
  // shirt and tie
  poly(cr, {58, 97, 70, 118, 82, 97});
  set(cr, pal::white);
  cairo_fill_preserve(cr);
  stroke(cr, hex("#4A5A70"), 1.6);
  // The tie ends at y = 134, right on the tile's lower edge.
  poly(cr, {66, 100, 74, 100, 76, 126, 70, 134, 64, 126});
  fill_vgrad(cr, 100, 134, hex("#FF6A5A"), hex("#C8302A"), true);
  stroke(cr, hex("#7A1A14"), 1.6);
  // lapels
  poly(cr, {56, 97, 66, 124, 52, 110});
  // The second lapel mirrors the first about x = 70 (56 and 84, 66 and 74, 52 and 88); one fill
  // paints both.
  poly(cr, {84, 97, 74, 124, 88, 110});
  set(cr, hex("#27375A"));
  cairo_fill(cr);
  // Neck and face follow the clothes so that they cover the upper ends of shirt, tie and lapels.
  neck(cr, skin);
  face(cr, skin);
  // grey side-parted hair
  auto h = [](cairo_t* cc) {
    cairo_move_to(cc, 44, 62);
    cairo_curve_to(cc, 38, 30, 60, 24, 74, 28);
    cairo_curve_to(cc, 92, 28, 102, 40, 96, 62);
    cairo_curve_to(cc, 92, 48, 86, 42, 78, 40);
    cairo_curve_to(cc, 66, 42, 54, 40, 48, 48);
    cairo_close_path(cc);
  };
  fill_shape(cr, h, hair, 26, 62);
  brows(cr, hair);
  // moustache
  cairo_move_to(cr, 62, 72);
  // Both curves share their end points and make a thin crescent: at x = 70 the upper one passes y
  // = 69 and the lower one about 71.3, just above the smile, whose ends are at 74.
  cairo_curve_to(cr, 66, 68, 74, 68, 78, 72);
  cairo_curve_to(cr, 74, 71, 66, 71, 62, 72);
  set(cr, dark(hair, 0.2));
  cairo_fill_preserve(cr);
  stroke(cr, dark(hair, 0.3), 2);
  tile_rim(cr, hex("#FFC95A"));
}

void agent(cairo_t* cr) {
  const Rgb skin = hex("#F2C094"), hair = hex("#7A3E1E");
  tile(cr, hex("#7CD6A8"));
  // hair behind the head
  auto back = [](cairo_t* cc) {
    cairo_move_to(cc, 40, 90);
    cairo_curve_to(cc, 30, 40, 50, 26, 70, 26);
    cairo_curve_to(cc, 90, 26, 110, 40, 100, 90);
    cairo_close_path(cc);
  };
  // The hair comes in two layers: this one goes under the shoulders and head, and the fringe goes
  // on after the face.
  fill_shape(cr, back, hair, 26, 90);
  shoulders(cr, hex("#1E9A8A"));
  poly(cr, {60, 97, 70, 112, 80, 97});
  set(cr, hex("#FFF3D9"));
  cairo_fill(cr);
  neck(cr, skin);
  face(cr, skin, true);
  // fringe
  auto fr = [](cairo_t* cc) {
    cairo_move_to(cc, 44, 56);
    cairo_curve_to(cc, 44, 32, 62, 26, 76, 30);
    cairo_curve_to(cc, 92, 32, 98, 44, 96, 56);
    cairo_curve_to(cc, 86, 46, 74, 40, 62, 44);
    cairo_curve_to(cc, 54, 46, 48, 50, 44, 56);
    cairo_close_path(cc);
  };
  fill_shape(cr, fr, hair, 26, 56);
  brows(cr, hair);
  // earrings
  for (double ex : {43.0, 97.0}) {
    // Same x as the ears in face; the ears end at y = 62 + 8 = 70, so the rings hang from the
    // lobes.
    circle(cr, ex, 72, 2.2);
    set(cr, pal::gold);
    cairo_fill(cr);
  }
  // a house key held up at the side
  cairo_save(cr);
  // The key is built upright round its own origin and then tilted. With y pointing down a negative
  // angle turns it anticlockwise, so the ring leans left, towards the head.
  cairo_translate(cr, 108, 108);
  cairo_rotate(cr, -0.6);
  circle(cr, 0, -12, 7);
  // Starts the shaft as a separate figure, so that no line joins it to the ring.
  cairo_new_sub_path(cr);
  rrect(cr, -2.5, -6, 5, 24, 1.5);
  rrect(cr, 2, 10, 5, 3, 1);
  rrect(cr, 2, 15, 4, 3, 1);
  // Ring, shaft and teeth are one path, so a single gradient covers the whole key, from the ring's
  // top at -12 - 7 = -19 to the shaft's end at -6 + 24 = 18.
  fill_vgrad(cr, -19, 18, hex("#FFE78A"), hex("#E89A10"), true);
  stroke(cr, hex("#8A5A0A"), 1.6);
  // The hole is a disc in the jacket's colour, not a cut-out, so it has to change together with
  // the shoulders.
  circle(cr, 0, -12, 3);
  set(cr, hex("#1E9A8A"));
  cairo_fill(cr);
  cairo_restore(cr);
  tile_rim(cr, hex("#7CD6A8"));
}

void brigadier(cairo_t* cr) {
  const Rgb skin = hex("#E8B084"), hair = hex("#5A3420");
  tile(cr, hex("#FF9E50"));
  shoulders(cr, hex("#4E7FC8"));  // work shirt
  // hi-vis vest
  auto vest = [](cairo_t* cc) {
    cairo_move_to(cc, 22, 136);
    cairo_curve_to(cc, 24, 114, 36, 102, 54, 99);
    cairo_line_to(cc, 62, 136);
    cairo_close_path(cc);
    cairo_move_to(cc, 118, 136);
    cairo_curve_to(cc, 116, 114, 104, 102, 86, 99);
    cairo_line_to(cc, 78, 136);
    cairo_close_path(cc);
  };
  // Two mirrored panels in one path; the gap between them leaves the shirt visible.
  fill_shape(cr, vest, hex("#FFA21A"), 99, 136, 2);
  for (double y : {116.0, 126.0}) {
    cairo_move_to(cr, 24, y);
    cairo_line_to(cr, 60, y);
    cairo_move_to(cr, 80, y);
    cairo_line_to(cr, 116, y);
  }
  stroke(cr, hex("#EEF4FF"), 3.5);
  neck(cr, skin);
  face(cr, skin, true);
  brows(cr, hair);
  // stubble
  cairo_save(cr);
  ellipse(cr, 70, 58, 26, 29);
  // The tint's ellipse reaches below the chin, and this clip trims it to the head. Save and
  // restore bring back the tile's clip afterwards; resetting the clip here would lose it for the
  // hat.
  cairo_clip(cr);
  ellipse(cr, 70, 86, 24, 14);
  set(cr, hair, 0.22);
  cairo_fill(cr);
  cairo_restore(cr);
  // hard hat
  auto dome = [](cairo_t* cc) {
    cairo_move_to(cc, 40, 48);
    cairo_curve_to(cc, 40, 18, 56, 12, 70, 12);
    cairo_curve_to(cc, 84, 12, 100, 18, 100, 48);
    cairo_close_path(cc);
  };
  Body hb;
  hb.fill = hex("#FFC21A");
  hb.line = 2.4;
  hb.shade = 3;
  hb.drop = 1.5;
  hb.shine = 0.45;
  body(cr, dome, 12, 48, hb);
  rrect(cr, 64, 14, 12, 32, 5);
  set(cr, hex("#FFE27A"));
  cairo_fill_preserve(cr);
  stroke(cr, hex("#A86A0A"), 1.6);
  auto brim = [](cairo_t* cc) { rrect(cc, 32, 44, 76, 9, 4.5); };
  // The brim reuses the dome's settings with less shading and shine. It comes last to cover the
  // lower ends of the dome at y = 48 and of the ridge at 46.
  hb.shade = 0;
  hb.shine = 0.2;
  body(cr, brim, 44, 53, hb);
  tile_rim(cr, hex("#FF9E50"));
}

void pr_person(cairo_t* cr) {
  const Rgb skin = hex("#C98A5E"), hair = hex("#2A1A12");
  tile(cr, hex("#F58AC0"));
  // curly hair behind
  auto curls = [](cairo_t* cc) {
    const double pts[][3] = {{46, 44, 13}, {58, 32, 13}, {74, 28, 14}, {88, 36, 13}, {96, 50, 12},
                             {42, 60, 11}, {98, 64, 11}, {44, 76, 9},  {96, 78, 9}};
    for (auto& q : pts) circle(cc, q[0], q[1], q[2]);
  };
  // These circles form one shape behind the head, while the curls over the brow are filled and
  // outlined one at a time, so their overlapping rims stay visible.
  fill_shape(cr, curls, hair, 16, 88, 2);
  shoulders(cr, hex("#FF5FA8"));
  poly(cr, {58, 97, 70, 108, 82, 97});
  set(cr, hex("#FFD6EA"));
  cairo_fill(cr);
  neck(cr, skin);
  face(cr, skin, true);
  brows(cr, hair);
  // curls over the brow
  for (auto [x, y, r] : {std::tuple{54.0, 36.0, 8.0}, {66.0, 32.0, 8.0}, {80.0, 33.0, 8.0},
                         {90.0, 40.0, 7.0}}) {
    circle(cr, x, y, r);
    set(cr, hair);
    cairo_fill_preserve(cr);
    stroke(cr, dark(hair, 0.3), 1.2);
  }
  // headset with a microphone
  cairo_arc(cr, 70, 56, 32, M_PI * 1.05, M_PI * 1.95);
  stroke(cr, hex("#3A3A4A"), 4);
  for (double ex : {40.0, 100.0}) {
    rrect(cr, ex - 6, 52, 12, 18, 5);
    fill_vgrad(cr, 52, 70, hex("#6A6A80"), hex("#2A2A3A"), true);
    stroke(cr, hex("#1A1A24"), 1.4);
  }
  cairo_move_to(cr, 40, 66);
  cairo_curve_to(cr, 42, 82, 52, 84, 60, 82);
  stroke(cr, hex("#3A3A4A"), 2.6);
  circle(cr, 61, 82, 3.4);
  set(cr, hex("#1A1A24"));
  cairo_fill(cr);
  // a speech bubble
  cairo_save(cr);
  cairo_translate(cr, 110, 26);
  rrect(cr, -14, -10, 28, 20, 8);
  poly(cr, {-8, 8, -14, 18, 0, 9});
  set(cr, pal::white);
  cairo_fill(cr);
  // Box and tail were filled together; only the box is traced again, so the tail gets no outline.
  rrect(cr, -14, -10, 28, 20, 8);
  stroke(cr, hex("#B0306A"), 1.6);
  for (int i = -1; i <= 1; ++i) {
    circle(cr, i * 7, 0, 2.2);
    set(cr, hex("#F0508A"));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  tile_rim(cr, hex("#F58AC0"));
}

void scientist(cairo_t* cr) {
  const Rgb skin = hex("#FFDAB8"), hair = hex("#ECEFF4");
  tile(cr, hex("#9A8AF0"));
  shoulders(cr, hex("#F4F8FC"));  // lab coat
  poly(cr, {58, 97, 70, 122, 82, 97});
  set(cr, hex("#7A9AD8"));
  cairo_fill(cr);
  cairo_move_to(cr, 56, 98);
  cairo_line_to(cr, 68, 132);
  cairo_move_to(cr, 84, 98);
  cairo_line_to(cr, 72, 132);
  stroke(cr, hex("#AAB6C4"), 2);
  // a flask in the coat pocket
  rrect(cr, 90, 116, 18, 4, 1);
  set(cr, hex("#AAB6C4"));
  cairo_fill(cr);
  // The flask's box ends at y = 102 + 18 = 120, level with the pocket strip's lower edge.
  find_icon("flask")(cr, 92, 102, 14, 18);
  neck(cr, skin);
  face(cr, skin);
  // wild hair tufts
  auto tufts = [](cairo_t* cc) {
    const double pts[][3] = {{42, 46, 10}, {98, 46, 10}, {38, 60, 8}, {102, 60, 8}, {52, 34, 8},
                             {88, 34, 8}};
    for (auto& q : pts) circle(cc, q[0], q[1], q[2]);
  };
  // The tufts sit on the sides only: the two upper ones end at x = 60 and 80, which leaves the
  // crown bare.
  fill_shape(cr, tufts, hair, 24, 68, 1.8);
  // The brows get a grey of their own, darker than the near-white hair, to stand out from the
  // skin.
  brows(cr, hex("#AAB0BA"));
  glasses(cr, hex("#3A3A4A"), true);
  tile_rim(cr, hex("#9A8AF0"));
}

using Draw = void (*)(cairo_t*);
// The index is the role number written in the manifest, so reordering entries changes existing
// pictures. A new role also needs the array size, the range check in portrait and its message
// changed.
const Draw kRoles[6] = {placeholder, director, agent, brigadier, pr_person, scientist};

void portrait(cairo_t* cr, const Picture& p) {
  const int r = int_arg(p, 0);
  if (r < 0 || r > 5)
    throw std::runtime_error("line " + std::to_string(p.line) + ": role must be 0 to 5");
  // Undoes the scaling, the line join and the clip changes made by the role. The argument is
  // checked before this, so a bad role throws with the context untouched.
  cairo_save(cr);
  fit(cr, 0, 0, p.w, p.h, 140, 140);
  // Round joins keep sharp corners, such as the collar and tie points, from growing long mitred
  // spikes.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  kRoles[r](cr);
  cairo_restore(cr);
}

}  // namespace

void people_recipes(std::map<std::string, Recipe>& out) { out["portrait"] = portrait; }

}  // namespace art
