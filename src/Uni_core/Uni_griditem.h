#pragma once
// The layout element of every window: a box (fill and optional border) or a
// named picture stretched to a design size, with an optional text laid over
// it, an optional tap action, or a surface that swallows taps.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Uni_core/Uni_core_text.h"
#include "Uni_core/Uni_image.h"
#include "platform/display.h"

class Uni_griditem {
 public:
  // Colours are 0xRRGGBB, alphas 0..255, sizes in design pixels. With a
  // picture name the colour, alpha and border arguments have no effect.
  Uni_griditem(double w, double h, uint32_t fill = 0, uint32_t fill_alpha = 255,
               uint32_t border = 0, uint32_t border_alpha = 255, int32_t border_width = 1,
               const std::string& picture = "");

  // The picture of a picture item (swap it with grid_item->new_preload_texture);
  // nullptr for a box.
  Uni_image* grid_item = nullptr;
  // The box's container (border and fill); nullptr for a picture.
  pf::Container* box = nullptr;
  int32_t img = 0;  // 1 picture, 0 box
  int32_t width_start = 0, height_start = 0;
  int32_t _x = 0, _y = 0;
  int32_t ml_main = 0, mt_main = 0;
  int32_t it_button = 0;

  // The object to add to the window (the button of a button item, the image
  // of a picture, the box's container), and the text field once made.
  pf::DisplayObject* g() const { return g_; }
  pf::TextField* text = nullptr;
  std::unique_ptr<pf::DisplayObject> take_g();
  std::unique_ptr<pf::TextField> take_text();

  // Design position and size (whole pixels; a fraction is cut toward zero).
  int32_t x() const { return _x; }
  int32_t y() const { return _y; }
  void x(double v);
  void y(double v);
  void width(double v);
  void height(double v);
  void visible(bool v);
  bool visible() const { return g_->visible; }

  // A text over the item, boxed by the item's size less the margins. halign
  // 0 left, 1 centre, 2 right; valign 0 top, 1 middle, 2 bottom.
  void make_text(const std::string& s, int32_t size = 12, uint32_t color = 0, int32_t halign = 1,
                 int32_t valign = 1, int32_t top = 0, int32_t ml = 0, int32_t mr = 0);
  // Replaces the text's string (valid UTF-8 only); no-op without a text.
  void set_text(const std::string& s);

  // The action runs once when a touch that began on the item ends, wherever
  // it ends, also after the touch dragged a list the item lies in, unless
  // cancels_after_drag is set. A touch that is dropped instead (focus lost,
  // the item hidden under the finger) only gives the button its full size back.
  void make_button(std::function<void()> action);
  // Set on buttons that spend money, stars or premium coins, or start a store
  // purchase: a touch that moved past the drag threshold, along either axis,
  // fires nothing, whether or not a list beneath scrolled with it. A drag
  // never spends.
  bool cancels_after_drag = false;
  // A picture that takes and swallows taps, with no action.
  void make_not_click_fon();

  bool pressed() const { return pressed_; }

 private:
  void place();  // puts g at its design rectangle (90% and centred while pressed)

  std::unique_ptr<Uni_image> image_;
  std::unique_ptr<pf::DisplayObject> owned_g_;
  pf::DisplayObject* g_ = nullptr;
  pf::Box* border_ = nullptr;
  pf::Box* fill_ = nullptr;
  int32_t border_px_ = 0;
  std::unique_ptr<Uni_core_text> text_holder_;
  std::function<void()> action_;
  bool pressed_ = false;
  // The present touch: where it began (device pixels, cut toward zero, as a
  // list takes it) and whether it has since moved past the drag threshold.
  float touch_x_ = 0, touch_y_ = 0;
  bool dragged_ = false;
};
