#include "Uni_core/Game_core/Assets.h"

#include <cstdio>

#include "Logic/conv.h"
#include "Main.h"
#include "Uni_core/Game_core/bitmap_blocks.h"
#include "Uni_core/Game_core/only_png_files.h"
#include "q.h"

void Assets::set_dir(const std::string& assets_dir) { only_png_files::set_dir(assets_dir); }

void Assets::clear_caches() {
  gameTextures.clear();
  gameTextures_bitmap_data.clear();
  missing_.clear();
  placeholder_.reset();
}

const pf::Bitmap& Assets::get_bitmap_data(const std::string& name) {
  static const pf::Bitmap none;
  auto cached = gameTextures_bitmap_data.find(name);
  if (cached != gameTextures_bitmap_data.end()) return cached->second->bitmap();
  if (!only_png_files::has(name)) return none;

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
  pf::Bitmap src = only_png_files::get_png_class(source);
  if (src.empty()) return none;  // listed but unreadable: treated as missing

  const int w = conv::to_int(src.width() * f);
  const int h = conv::to_int(src.height() * f);
  pf::Bitmap out = pf::Bitmap::transparent(w < 1 ? 1 : w, h < 1 ? 1 : h);
  out.draw_scaled(src, 0, 0, w, h);
  // Cached under the picture's own name; the decoded source goes with `src`.
  auto tex = std::make_shared<pf::Texture>(std::move(out), 1.0f);
  gameTextures_bitmap_data[name] = tex;
  return tex->bitmap();
}

std::shared_ptr<pf::Texture> Assets::get_textur(const std::string& name) {
  auto cached = gameTextures.find(name);
  if (cached != gameTextures.end()) return cached->second;

  std::shared_ptr<pf::Texture> tex;
  if (only_png_files::has(name)) {
    get_bitmap_data(name);
    auto it = gameTextures_bitmap_data.find(name);
    if (it != gameTextures_bitmap_data.end()) tex = it->second;
  }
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
    pf::Bitmap bmp = pf::Bitmap::solid(n, n, 0xFFFF00FFu);
    pf::Bitmap dark = pf::Bitmap::solid(n / 2, n / 2, 0xFF000000u);
    bmp.draw_scaled(dark, 0, 0, n / 2, n / 2);
    bmp.draw_scaled(dark, n / 2, n / 2, n / 2, n / 2);
    placeholder_ = std::make_shared<pf::Texture>(std::move(bmp), static_cast<float>(Main::scale));
  }
  return placeholder_;
}
