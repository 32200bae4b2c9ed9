#include "Uni_core/Uni_core_text.h"

#include "Logic/conv.h"
#include "main_param.h"
#include "q.h"

std::string valid_utf8(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    std::size_t len = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      len = 1;
      cp = c;
    } else if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
    }
    bool ok = len > 0 && i + len <= n;
    for (std::size_t k = 1; ok && k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // No overlong forms, no surrogates, nothing past U+10FFFF.
    if (ok && ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
               (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF))
      ok = false;
    if (ok) {
      out.append(s, i, len);
      i += len;
    } else {
      ++i;  // skip one byte and resynchronise
    }
  }
  return out;
}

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
