#pragma once
// One shown picture, looked up by name, positioned in design pixels.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"

class Uni_image {
 public:
  explicit Uni_image(const std::string& name);

  // The shown image (device pixels). Bars and labels size, move and fade it
  // directly. Owned here until take() hands it to a container.
  pf::Image* g = nullptr;
  std::unique_ptr<pf::Image> take() { return std::move(owned_); }

  // The name of the picture shown now.
  std::string text_texture;

  // Design position: the last whole value set (a fraction is cut toward zero);
  // g goes to q::r of it.
  int32_t x() const { return x_; }
  int32_t y() const { return y_; }
  void x(double v);
  void y(double v);

  void notouch() { g->touchable = false; }
  void touch() { g->touchable = true; }

  // Shows another picture at the present displayed size. The same name again
  // does nothing; so does a name with no picture (the lookup logs it once).
  void new_preload_texture(const std::string& name);

 private:
  std::unique_ptr<pf::Image> owned_;
  int32_t x_ = 0, y_ = 0;
};
