#include "Uni_core/Game_core/Assets.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "Logic/conv.h"
#include "Main.h"
#include "Uni_core/Game_core/bitmap_blocks.h"
#include "Uni_core/Game_core/only_png_files.h"
#include "q.h"

namespace {

// Magenta and black squares of `cell` pixels: a picture that is missing or
// damaged stands out instead of leaving a hole.
pf::Bitmap checker(int w, int h, int cell) {
  pf::Bitmap bmp = pf::Bitmap::solid(w, h, 0xFFFF00FFu);
  const pf::Bitmap dark = pf::Bitmap::solid(cell, cell, 0xFF000000u);
  for (int y = 0; y < h; y += cell)
    for (int x = (y / cell % 2) * cell; x < w; x += 2 * cell) bmp.draw_scaled(dark, x, y, cell, cell);
  return bmp;
}

}  // namespace

void Assets::set_dir(const std::string& assets_dir) { only_png_files::set_dir(assets_dir); }

void Assets::clear_caches() {
  gameTextures.clear();
  gameTextures_bitmap_data.clear();
  missing_.clear();
  placeholder_.reset();
}

const pf::Bitmap& Assets::get_bitmap_data(const std::string& name) {
  static const pf::Bitmap none;
  const auto tex = artwork(name);
  return tex ? tex->bitmap() : none;
}

std::shared_ptr<pf::Texture> Assets::artwork(const std::string& name) {
  auto cached = gameTextures_bitmap_data.find(name);
  if (cached != gameTextures_bitmap_data.end()) return cached->second;
  if (!only_png_files::has(name)) return nullptr;

  // The biggest variant the screen wants, scaled by f so that one design
  // pixel of the picture covers 1 / Main::scale device pixels.
  const double s = Main::scale;
  std::string source = name;
  double f = 1 / s;
  if (q::sc_image == "x20" && only_png_files::has(name + "x20")) {
    source = name + "x20";
    f = 0.5 / s;
  } else if ((q::sc_image == "x20" || q::sc_image == "x15") && only_png_files::has(name + "x15")) {
    source = name + "x15";
    f = (1 / 1.5) / s;
  }
  int sw = 0, sh = 0;
  // Listed but not readable as a picture: treated as missing.
  if (!only_png_files::size_of(source, sw, sh)) return nullptr;

  const int w = conv::to_int(sw * f);
  const int h = conv::to_int(sh * f);
  const int tw = w < 1 ? 1 : w, th = h < 1 ? 1 : h;
  // Decoded and resampled when first drawn (or asked for, or ahead on the
  // pictures' own thread, so the maker holds its file's name); the decoded
  // source goes as soon as the picture is made. Cached under the picture's
  // own name.
  auto tex =
      std::make_shared<pf::Texture>(tw, th, [path = only_png_files::path_of(source), w, h, tw, th] {
        pf::Bitmap src = pf::Bitmap::decode_png(path);
        if (src.empty()) {
          // A sound header over damaged data: found only now, maybe on the
          // pictures' own thread.
          static std::mutex log;
          std::lock_guard<std::mutex> lock(log);
          std::fprintf(stderr, "brickvale: the picture %s cannot be read\n", path.c_str());
          return checker(tw, th, std::max(1, std::min(tw, th) / 2));
        }
        if (w < 1 || h < 1) return pf::Bitmap::transparent(tw, th);
        return src.resized(w, h);
      });
  gameTextures_bitmap_data[name] = tex;
  return tex;
}

std::shared_ptr<pf::Texture> Assets::get_textur(const std::string& name) {
  auto cached = gameTextures.find(name);
  if (cached != gameTextures.end()) return cached->second;

  std::shared_ptr<pf::Texture> tex = artwork(name);
  if (!tex) tex = bitmap_blocks::get_bmp_class(name);
  if (!tex) {
    // A wrong name must not take a window down: show something that stands
    // out, say so once, and keep asking (the artwork may still arrive).
    if (missing_.insert(name).second)
      std::fprintf(stderr, "brickvale: no picture named \"%s\"\n", name.c_str());
    return placeholder();
  }
  gameTextures[name] = tex;
  return tex;
}

std::shared_ptr<pf::Texture> Assets::placeholder() {
  if (!placeholder_) {
    // 16 x 16 design pixels of magenta and black squares.
    constexpr int n = 16;
    placeholder_ = std::make_shared<pf::Texture>(checker(n, n, n / 2), static_cast<float>(Main::scale));
  }
  return placeholder_;
}
