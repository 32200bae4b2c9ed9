/*
 * Recycles a fixed ring of text and picture pairs, so showing a label makes no new display object.
 * make must run first: it hands the fields and images to the owner and keeps their holders,
 * through which click_zone_function later drives them. Each call restarts the slot at
 * nomer_of_array_10 and moves the index on.
 */
#include "Uni_core/Uni_float_labels.h"

#include "Logic/Random.h"
#include "platform/tween.h"
#include "q.h"

namespace {

// Characters, not bytes: a one-letter name keeps the picture whatever its script.
std::size_t utf8_length(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

Uni_float_labels::Uni_float_labels(Float_pool_setup setup) : setup_(setup) {}

void Uni_float_labels::make(Uni_sprite& owner, double left) {
  left_ = left;
  for (int32_t i = 0; i < slots; ++i) {
    auto t = std::make_unique<Uni_core_text>(170, 36, "", setup_.text_size, text_brown, "right",
                                             "", false, "top");
    t->text->alpha = 0;
    auto img = std::make_unique<Uni_image>("res1");
    img->g->alpha = 0;
    img->notouch();
    owner.addChild(t->take());
    owner.addChild(img->take());
    array_10_text.push_back(std::move(t));
    array_10_img.push_back(std::move(img));
  }
}

void Uni_float_labels::click_zone_function(const std::string& text, const std::string& picture,
                                           int32_t, int32_t randomX, int32_t w, int32_t h) {
  if (array_10_text.empty()) return;  // made by the owner's layout; nothing to show before
  const int32_t s = nomer_of_array_10;
  pf::TextField* field = array_10_text[s]->text;
  Uni_image& img = *array_10_img[s];

  // The field is 170 wide, right-aligned and starts at ax - 150, so its text ends at ax + 20, 12
  // short of the picture at ax + 32. Without the random spread, 32 is taken off first, which puts
  // the picture exactly at left_ + x0.
  const double ax = randomX == 1 ? left_ + setup_.x0 + rnd::uniform01() * setup_.range
                                 : left_ + setup_.x0 - 32;
  po_10 = {ax, static_cast<double>(setup_.y0)};

  // A label lasts 1.5 s, so an eleventh call within that time meets a slot still moving; its old
  // tweens would pull against the new ones.
  auto& tw = pf::tweens();
  tw.cancel(field);
  tw.cancel(img.g);

  array_10_text[s]->set(text);
  // The picture made at the size the label shows it at.
  img.show(utf8_length(picture) > 1 ? picture : img.text_texture, w > 0 ? q::r(w) : img.made_w(),
           h > 0 ? q::r(h) : img.made_h());
  field->alpha = 1;
  img.g->alpha = 1;
  field->x = static_cast<float>(q::r(ax - 150));
  img.g->x = static_cast<float>(q::r(ax + 32));
  field->y = img.g->y = static_cast<float>(q::r(setup_.y0));
  pozy_10 = q::r(setup_.y0 - setup_.rise);

  const auto target = static_cast<float>(pozy_10);
  tw.to(*field, pf::TweenProp::Y, target, rise_ms);
  tw.to(*img.g, pf::TweenProp::Y, target, rise_ms);
  tw.to(*field, pf::TweenProp::Alpha, 0, fade_ms, fade_delay_ms);
  tw.to(*img.g, pf::TweenProp::Alpha, 0, fade_ms, fade_delay_ms);

  nomer_of_array_10 = (s + 1) % slots;
}
