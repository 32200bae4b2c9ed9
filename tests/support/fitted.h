#pragma once
// What a window of another size than the frame must show: the frame scaled
// to fit by SDL's own linear scaler, centred, the rest of the window in the
// backdrop's colour; and how far two pictures lie apart.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>

#include "platform/fit.h"
#include "platform/texture.h"

namespace pf::testing {

// The frame as a window of w x h shows it.
inline Bitmap fitted(const Bitmap& frame, int w, int h, uint32_t backdrop) {
  Bitmap out = Bitmap::solid(w, h, backdrop);
  const IRect at = show_all(frame.width(), frame.height(), w, h);
  if (out.empty() || at.empty()) return out;
  SDL_Rect d{at.x0, at.y0, at.x1 - at.x0, at.y1 - at.y0};
  SDL_SoftStretchLinear(frame.surface(), nullptr, out.surface(), &d);
  return out;
}

// Pixels whose colour differs (a window's alpha counts for nothing), the
// largest difference of one channel, and where the first one lies.
struct Apart {
  int pixels = 0, most = 0, x = -1, y = -1;
  bool sizes_differ = false;
};
inline Apart apart(const Bitmap& a, const Bitmap& b) {
  Apart out;
  if (a.width() != b.width() || a.height() != b.height()) {
    out.sizes_differ = true;
    return out;
  }
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const uint32_t p = a.pixel(x, y), q = b.pixel(x, y);
      int d = 0;
      for (int sh = 0; sh < 24; sh += 8)
        d = std::max(d, std::abs(int(p >> sh & 255) - int(q >> sh & 255)));
      if (d == 0) continue;
      if (out.pixels++ == 0) out.x = x, out.y = y;
      out.most = std::max(out.most, d);
    }
  return out;
}
inline std::ostream& operator<<(std::ostream& os, const Apart& a) {
  if (a.sizes_differ) return os << "sizes differ";
  return os << a.pixels << " pixels differ, by " << a.most << " at most, first at " << a.x << ","
            << a.y;
}

}  // namespace pf::testing
