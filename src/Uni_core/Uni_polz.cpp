/*
 * Turns a value and a maximum into a bar's text and an animated fill. InitScreen builds the
 * children; new_values then works out a target in the unit of the bar's fill style, and repos
 * tweens to it. A masked bar animates its clip's width in device pixels, a sliding one its
 * picture's x in design pixels.
 */
#include "Uni_core/Uni_polz.h"

#include <cmath>

#include "Logic/conv.h"
#include "platform/tween.h"
#include "q.h"

Uni_polz::Uni_polz(Polz_setup setup) : setup_(std::move(setup)) {}

void Uni_polz::InitScreen() {
  const auto w = static_cast<float>(q::r(setup_.width));
  const auto h = static_cast<float>(q::r(setup_.height));
  width = w;
  height = h;

  std::unique_ptr<pf::Container> mask;
  // A masked bar has its clip on an inner container, so that narrowing it leaves the back picture
  // and the text whole.
  if (setup_.mask) {
    mask = std::make_unique<pf::Container>();
    mask->name = "rect";
    mask->clip = pf::Rect{0, 0, w, h};
    rect = mask.get();
  } else {
    clip = pf::Rect{0, 0, w, h};
  }
  polz_text = std::make_unique<Uni_core_text>(setup_.width, setup_.height, "текст",
                                              setup_.text_size, text_brown, "center", "", false,
                                              "top");
  polz_text->y(setup_.text_y);

  if (!setup_.back.empty()) {
    polz_back = std::make_unique<Uni_image>(setup_.back, q::r(setup_.width), q::r(setup_.height));
    addChild(polz_back->take());
  }
  // A masked fill keeps its own size; a sliding one is made at the bar's.
  polz_item = setup_.mask ? std::make_unique<Uni_image>(setup_.fill)
                          : std::make_unique<Uni_image>(setup_.fill, q::r(setup_.width),
                                                        q::r(setup_.height));
  if (setup_.mask) {
    // The fill keeps its own size; the clip over it decides how much shows.
    mask->add_child(polz_item->take());
    addChild(std::move(mask));
  } else {
    addChild(polz_item->take());
  }
  addChild(polz_text->take());
  // The fill is laid out full, so this starts a move to empty.
  repos(setup_.mask ? 0 : -setup_.width);
}

double Uni_polz::fill_now() const {
  if (setup_.mask) return rect && rect->clip ? rect->clip->w : 0;
  return polz_item ? polz_item->x() : 0;
}

// A call before InitScreen is dropped, not remembered, so the values must be given again after
// layout.
void Uni_polz::new_values(double current, double max, int32_t mode) {
  if (!polz_text) return;  // not on stage yet: nothing to show it on
  if (mode == 1) {
    polz_text->set(q::get_string_many(current / max * 100) + "%");
  } else {
    polz_text->set(q::get_string_many(current) + " / " + q::get_string_many(max));
  }
  const double frac = current / max;
  // At a quarter full, a clip 240 device pixels wide goes to 60; a sliding bar 245 wide goes to
  // 61.25 - 245 = -183.75, rounded to -184.
  double target = setup_.mask ? conv::round_half_up(frac * q::r(setup_.width))
                              : conv::round_half_up(frac * setup_.width - setup_.width);
  if (!std::isfinite(target)) target = 0;
  repos(conv::to_int(target));
}

void Uni_polz::repos(int32_t target) {
  if (!polz_item) return;  // not laid out yet
  if (setup_.mask) {
    pf::Container* m = rect;
    pf::tweens().to(
        m, pf::TweenProp::Width, [m] { return double(m->clip->w); },
        [m](double v) { m->clip->w = static_cast<float>(v); }, target, move_ms);
    return;
  }
  Uni_image* img = polz_item.get();
  const double delay = target < img->x() ? empty_delay_ms : 0;
  // Uses the holder's x, not the image's own, so that start, steps and target are all in design
  // pixels; it cuts fractions, so the fill moves by whole design pixels.
  pf::tweens().to(
      img->g, pf::TweenProp::X, [img] { return double(img->x()); },
      [img](double v) { img->x(v); }, target, move_ms, delay);
}
