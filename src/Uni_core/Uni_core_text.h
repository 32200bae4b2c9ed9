#pragma once
// The holder of one text field: box, position and type size in design pixels,
// in the language's font, converted to device pixels.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"

// The dark brown of most texts.
inline constexpr uint32_t text_brown = 0xFF782A0F;

// Text that is valid UTF-8: broken sequences are dropped, the rest is kept.
std::string valid_utf8(const std::string& s);

class Uni_core_text {
 public:
  // align: "left", "center" or "right"; vAlign: "top", "center" or "bottom".
  // An empty font means the language's font (main_param::font_main_name).
  Uni_core_text(int32_t w = 200, int32_t h = 50, const std::string& text = " ", double size = 12,
                uint32_t color = 0, const std::string& align = "center",
                const std::string& font = "", bool bold = false,
                const std::string& vAlign = "top");

  // The field (device pixels). Owned here until take() hands it to a container.
  pf::TextField* text = nullptr;
  std::unique_ptr<pf::TextField> take() { return std::move(owned_); }

  // Replaces the string, keeping only its valid UTF-8.
  void set(const std::string& s) { text->text = valid_utf8(s); }

  // Design position: whole values (a fraction is cut toward zero), the field at q::r of it.
  int32_t x() const { return x_; }
  int32_t y() const { return y_; }
  void x(double v);
  void y(double v);

 private:
  std::unique_ptr<pf::TextField> owned_;
  int32_t x_ = 0, y_ = 0;
};
