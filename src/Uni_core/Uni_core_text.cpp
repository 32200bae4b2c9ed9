#include "Uni_core/Uni_core_text.h"

#include "Logic/conv.h"
#include "main_param.h"
#include "platform/utf8.h"
#include "q.h"

std::string valid_utf8(const std::string& s) { return pf::utf8::sanitize(s); }

namespace {

pf::HAlign h_align(const std::string& a) {
  if (a == "left") return pf::HAlign::Left;
  if (a == "right") return pf::HAlign::Right;
  return pf::HAlign::Center;
}

pf::VAlign v_align(const std::string& a) {
  if (a == "center") return pf::VAlign::Center;
  if (a == "bottom") return pf::VAlign::Bottom;
  return pf::VAlign::Top;
}

}  // namespace

Uni_core_text::Uni_core_text(int32_t w, int32_t h, const std::string& text_, double size,
                             uint32_t color, const std::string& align, const std::string& font,
                             bool bold, const std::string& vAlign)
    : owned_(std::make_unique<pf::TextField>()) {
  text = owned_.get();
  const std::string face = font.empty() ? main_param::font_main_name : font;
  // The rounded face runs large: it is set a tenth smaller.
  double s = size;
  if (face == "Cocogoose") s *= 0.9;
  text->font = face;
  text->width = static_cast<float>(q::r(w));
  text->height = static_cast<float>(q::r(h));
  text->size = static_cast<float>(q::r(s));
  // Texts are drawn opaque in the RGB part of the colour.
  text->color = pf::Color::rgb(color & 0xFFFFFFu);
  text->halign = h_align(align);
  text->valign = v_align(vAlign);
  text->wrap = true;
  text->bold = false;  // no font of the game has a bold face
  text->touchable = false;
  text->text = valid_utf8(text_);
}

void Uni_core_text::x(double v) {
  x_ = conv::to_int(v);
  text->x = static_cast<float>(q::r(x_));
}

void Uni_core_text::y(double v) {
  y_ = conv::to_int(v);
  text->y = static_cast<float>(q::r(y_));
}
