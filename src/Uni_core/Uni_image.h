#pragma once
// One shown picture, looked up by name, positioned in design pixels.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"

class Uni_image {
 public:
  // At the picture's own size.
  explicit Uni_image(const std::string& name);
  // Made and shown at w x h device pixels.
  Uni_image(const std::string& name, int32_t w, int32_t h);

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

  // Shows another picture at the present displayed size, made at the size
  // this one is made at. The same name again does nothing; so does a name
  // with no picture (the lookup logs it once).
  void new_preload_texture(const std::string& name);

  // Shows the picture `name` made at w x h device pixels, and g at that size.
  // A name with no picture keeps the one shown (at the new size).
  void show(const std::string& name, int32_t w, int32_t h);
  // The picture shown now, made and shown at w x h device pixels.
  void size(int32_t w, int32_t h) { show(text_texture, w, h); }
  // The size the shown picture is made at, in device pixels.
  int32_t made_w() const { return made_w_; }
  int32_t made_h() const { return made_h_; }

 private:
  std::unique_ptr<pf::Image> owned_;
  int32_t x_ = 0, y_ = 0;
  int32_t made_w_ = 0, made_h_ = 0;
};
