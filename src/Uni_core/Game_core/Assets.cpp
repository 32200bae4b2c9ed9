#include "Uni_core/Game_core/Assets.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "Logic/conv.h"
#include "Main.h"
#include "Uni_core/Game_core/bitmap_blocks.h"
#include "Uni_core/Game_core/only_png_files.h"
#include "platform/utf8.h"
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

// An artwork picture's file, the size it is drawn at on this screen (its
// own size scaled by f, cut to whole pixels) and the texture's size (at least
// one pixel).
struct Assets::Source {
  std::string path;
  int w = 0, h = 0;
  int tw = 1, th = 1;
};

namespace {

// The picture made at w x h device pixels: decoded and resampled to its own
// size on this screen, then stretched to w x h as the screen stretches it. A
// sound header over damaged data is found only now, maybe on the pictures'
// own thread.
pf::Bitmap make_picture(const std::string& path, int own_w, int own_h, int w, int h) {
  pf::Bitmap src = pf::Bitmap::decode_png(path);
  if (src.empty()) {
    static std::mutex log;
    std::lock_guard<std::mutex> lock(log);
    std::fprintf(stderr, "brickvale: the picture %s cannot be read\n", pf::utf8::quote_path(path).c_str());
    return checker(w, h, std::max(1, std::min(w, h) / 2));
  }
  if (own_w < 1 || own_h < 1) return pf::Bitmap::transparent(w, h);
  pf::Bitmap own = src.resized(own_w, own_h);
  src = {};  // the decoded source goes as soon as it is resampled
  if (own_w == w && own_h == h) return own;
  pf::Bitmap out = own.stretched_as_sdl(w, h);
  return out.empty() ? std::move(own) : std::move(out);
}

}  // namespace

void Assets::set_dir(const std::string& assets_dir) { only_png_files::set_dir(assets_dir); }

void Assets::clear_caches() {
  gameTextures.clear();
  gameTextures_bitmap_data.clear();
  gameTextures_sized.clear();
  missing_.clear();
  placeholder_.reset();
}

const pf::Bitmap& Assets::get_bitmap_data(const std::string& name) {
  static const pf::Bitmap none;
  const auto tex = artwork(name);
  return tex ? tex->bitmap() : none;
}

bool Assets::source_of(const std::string& name, Source& out) {
  if (!only_png_files::has(name)) return false;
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
  if (!only_png_files::size_of(source, sw, sh)) return false;
  out.path = only_png_files::path_of(source);
  out.w = conv::to_int(sw * f);
  out.h = conv::to_int(sh * f);
  out.tw = out.w < 1 ? 1 : out.w;
  out.th = out.h < 1 ? 1 : out.h;
  return true;
}

std::shared_ptr<pf::Texture> Assets::artwork(const std::string& name) {
  auto cached = gameTextures_bitmap_data.find(name);
  if (cached != gameTextures_bitmap_data.end()) return cached->second;
  Source src;
  if (!source_of(name, src)) return nullptr;
  // Decoded and resampled when first drawn (or asked for, or ahead on the
  // pictures' own thread, so the maker holds its file's name). Cached under
  // the picture's own name.
  auto tex = std::make_shared<pf::Texture>(
      src.tw, src.th, [src] { return make_picture(src.path, src.w, src.h, src.tw, src.th); });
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

std::shared_ptr<pf::Texture> Assets::get_textur(const std::string& name, int w, int h) {
  if (w <= 0 || h <= 0) return get_textur(name);
  const auto key = std::make_tuple(name, w, h);
  auto cached = gameTextures_sized.find(key);
  if (cached != gameTextures_sized.end()) return cached->second;
  Source src;
  // Not artwork: the picture as it is.
  if (!source_of(name, src)) return get_textur(name);
  // At its own size: the same, kept under this size too, so that asking
  // again reads no file header.
  if (src.tw == w && src.th == h) return gameTextures_sized[key] = get_textur(name);
  // Made at the drawn size, ahead like the others; the picture at its own
  // size is made only if something draws it so.
  auto tex = std::make_shared<pf::Texture>(
      w, h, [src, w, h] { return make_picture(src.path, src.w, src.h, w, h); });
  gameTextures_sized[key] = tex;
  return tex;
}

bool Assets::has_picture(const std::string& name) {
  if (gameTextures.count(name)) return true;
  Source src;
  return source_of(name, src) || bitmap_blocks::get_bmp_class(name) != nullptr;
}

std::shared_ptr<pf::Texture> Assets::placeholder() {
  if (!placeholder_) {
    // 16 x 16 design pixels of magenta and black squares.
    constexpr int n = 16;
    placeholder_ = std::make_shared<pf::Texture>(checker(n, n, n / 2), static_cast<float>(Main::scale));
  }
  return placeholder_;
}
