#pragma once
// The progress bar: a value against a maximum, shown as a fill that moves to
// its new length in one second, and a value text. Two fill styles: a fill
// picture revealed by a widening clip (mask), or a fill picture sliding in from
// the left behind the bar's own clip.
#include <cstdint>
#include <memory>
#include <string>

#include "Uni_core/Uni_core_text.h"
#include "Uni_core/Uni_image.h"
#include "Uni_core/Uni_sprite.h"

struct Polz_setup {
  bool mask = false;          // true: widening clip; false: sliding picture
  int32_t width = 0, height = 0;  // W x H, design pixels
  std::string back{};         // back picture, stretched to the bar; empty: none
  std::string fill{};         // fill picture
  int32_t text_size = 12;
  int32_t text_y = 0;         // the value text's top, below the bar's top
};

class Uni_polz : public Uni_sprite {
 public:
  explicit Uni_polz(Polz_setup setup);

  // The value text, then the fill's move. mode 1: current / max as a
  // percentage; otherwise "current / max".
  void new_values(double current, double max, int32_t mode = 0);
  // Moves the fill to target in 1 s: the clip's width in device pixels
  // (mask), or the fill picture's x in design pixels (sliding; an emptying
  // move waits 0.1 s first).
  void repos(int32_t target);

  std::unique_ptr<Uni_core_text> polz_text;
  std::unique_ptr<Uni_image> polz_back;  // nullptr when the bar has no back picture
  std::unique_ptr<Uni_image> polz_item;
  pf::Container* rect = nullptr;         // holds the fill under its clip (mask bars)

  const Polz_setup& setup() const { return setup_; }
  // Where the fill is now: the clip's width (device) or the picture's x (design).
  double fill_now() const;

  static constexpr double move_ms = 1000;
  static constexpr double empty_delay_ms = 100;

 protected:
  void InitScreen() override;

 private:
  Polz_setup setup_;
};
