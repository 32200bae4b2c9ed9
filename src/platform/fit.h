#pragma once
// The frame's place in a window of another size: scaled to fit with its
// aspect ratio kept (show all) and centred, as the renderer presents it and
// as touches are mapped back.
#include <cstdint>

#include "platform/damage.h"

namespace pf {

// Where a frame of w x h shows in an area of into_w x into_h: the whole area
// when the sizes are equal; else as large as fits, its other side rounded to
// the nearest pixel, centred (an odd spare pixel goes after it). Empty when
// either size is not positive.
inline IRect show_all(int w, int h, int into_w, int into_h) {
  if (w <= 0 || h <= 0 || into_w <= 0 || into_h <= 0) return {};
  // into_w / w against into_h / h, in integers.
  int sw = into_w, sh = into_h;
  if (int64_t(into_w) * h <= int64_t(into_h) * w) {
    sh = int((int64_t(h) * into_w * 2 + w) / (int64_t(w) * 2));
  } else {
    sw = int((int64_t(w) * into_h * 2 + h) / (int64_t(h) * 2));
  }
  if (sw < 1) sw = 1;
  if (sh < 1) sh = 1;
  const int x0 = (into_w - sw) / 2, y0 = (into_h - sh) / 2;
  return {x0, y0, x0 + sw, y0 + sh};
}

}  // namespace pf
