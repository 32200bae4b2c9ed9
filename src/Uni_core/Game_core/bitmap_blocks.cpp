#include "Uni_core/Game_core/bitmap_blocks.h"

#include <algorithm>

#include "Main.h"

void bitmap_blocks::generate_all_bitmap_data() {
  const auto scale = static_cast<float>(Main::scale);
  blocks_.clear();
  blocks_["fon3_4"] = std::make_shared<pf::Texture>(pf::Bitmap::solid(1, 1, 0xFF00BFA5u), scale);
  // A screen not measured yet still gets a real (1 x 1) bitmap. As large as
  // the screen, it is filled only if something shows it (never ahead).
  const int w = std::max(1, Main::wid), h = std::max(1, Main::hei);
  blocks_["null_fon"] = std::make_shared<pf::Texture>(
      w, h, [w, h] { return pf::Bitmap::solid(w, h, null_fon_argb); }, scale, false);
}

std::shared_ptr<pf::Texture> bitmap_blocks::get_bmp_class(const std::string& name) {
  auto it = blocks_.find(name);
  return it == blocks_.end() ? nullptr : it->second;
}
