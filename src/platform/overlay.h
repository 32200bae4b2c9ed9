#pragma once
// The layer of the device's own cards and dialogs (the advert card, the store's
// confirmation). It lies above the game root: the runner attaches it to the
// stage after the game root, so it is drawn last and hit first.
#include <functional>
#include <string>

#include "platform/display.h"

namespace pf {

// The overlay container. Until attached it is held here.
Container& overlay_layer();

// Makes the overlay the stage's last child. Call once, after the game root is
// on the stage; later calls do nothing.
void attach_overlay(Stage& stage);

// The screen size in device pixels that cards cover; the runner sets it at
// start and on every resize.
void set_overlay_size(float width, float height);

// Building blocks of a card, in device pixels. One design unit of a card is
// the screen's fit of the 800x480 canvas, so cards read the same at any size.
namespace card {

// The unit for the layer's size (1 when it has none).
float unit(const Container& layer);
// The covered screen: the layer's size, or 800x480 when it has none.
Rect screen(const Container& layer);
// A rectangle of w x h units centred on the screen.
Rect centred(const Container& layer, float w, float h);

void place(DisplayObject& o, Rect r);

Box* add_box(Container& parent, Color fill, Color border = {}, float border_width = 0);
TextField* add_text(Container& parent, Color color, HAlign halign = HAlign::Center, bool wrap = false);

// A pressable box with a centred label; `action` runs when a touch that began
// on it ends.
struct Button {
  Container* root = nullptr;
  Box* face = nullptr;
  TextField* label = nullptr;
};
Button add_button(Container& parent, Color fill, std::function<void()> action);
void place(Button& b, Rect r, float text_size);

}  // namespace card

}  // namespace pf
