#pragma once
// The scrolling list: a clipped viewport whose rows are made once, laid out
// along one axis in one or more lanes, and dragged along that axis. The list
// knows nothing of what its rows show: each row refreshes (and hides) itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Uni_core/Uni_sprite.h"

struct Zone_setup {
  bool vertical = false;        // the axis: x (false) or y (true)
  int32_t width = 0, height = 0;  // viewport, design pixels
  int32_t pitch = 0;            // between rows of one lane, along the axis
  int32_t lanes = 1;            // rows side by side across the axis
  int32_t cross_pitch = 0;      // between lanes
  int32_t rows = 0;             // rows made
};

class Uni_zone : public Uni_sprite {
 public:
  using Row_factory = std::function<std::unique_ptr<Uni_sprite>(int32_t index)>;
  using Count = std::function<double()>;

  // count: how many items the model has to show now.
  Uni_zone(Zone_setup setup, Row_factory make_row, Count count);

  // A factory for a row class constructed from its index.
  template <class Row>
  static Row_factory rows_of() {
    return [](int32_t i) { return std::make_unique<Row>(i); };
  }

  // 1 from the moment a touch on the list begins until it ends.
  int32_t mouse_mode = 0;
  // Content length along the axis (design pixels), from the model's count.
  int32_t content_length = 0;
  // Where the touch began along the axis (device pixels), also set at its end.
  int32_t old_mouse_pos = 0;
  // 1 once the present touch moved past the drag threshold along the axis.
  int32_t mouse_mode_10px = 0;
  // The scroll offset: 0 at the start, negative when scrolled on.
  int32_t pos = 0;
  // The drag anchor: the touch's design position minus the offset at its start.
  int32_t old = 0;

  pf::Box* g_fon = nullptr;
  std::vector<Uni_sprite*> array_of_items;

  const Zone_setup& setup() const { return setup_; }
  int32_t viewport_length() const { return setup_.vertical ? setup_.height : setup_.width; }

  // Puts every row at its place along the axis, then recomputes the content length.
  void repos();
  // Recomputes the content length; moves nothing.
  void redraw_f() override;

 protected:
  void InitScreen() override;
  virtual void generate_items();

 private:
  void compute_length();
  void on_touch_event(const pf::TouchEvent& ev);

  Zone_setup setup_;
  Row_factory make_row_;
  Count count_;
};
