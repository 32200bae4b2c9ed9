#pragma once
// Picture lookup: a name becomes a texture drawn once at the device's
// resolution (a W x H picture shows as W x H design pixels on every screen)
// and cached for the whole run. The drawing waits until the picture is first
// shown: a lookup only reads the picture's size.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "platform/texture.h"

struct Assets {
  // The assets dir (pictures in its "pictures" folder). Set before the first lookup.
  static void set_dir(const std::string& assets_dir);

  // The texture of a picture name, made on the first request. A name that is
  // neither artwork nor generated gets a checkered placeholder, logged once.
  static std::shared_ptr<pf::Texture> get_textur(const std::string& name);
  // The same picture made at w x h device pixels, the size it is drawn at, so
  // that drawing copies it instead of stretching it on the frame. It looks as
  // the picture at its own size stretched to w x h has always looked. The
  // picture's own size, a size of 0, and generated or unknown names give the
  // texture above.
  static std::shared_ptr<pf::Texture> get_textur(const std::string& name, int w, int h);
  // True when the name has a picture (artwork or generated).
  static bool has_picture(const std::string& name);

  // The device-resolution redraw of an artwork picture (shared with its
  // texture); an empty bitmap for a name the artwork does not hold.
  static const pf::Bitmap& get_bitmap_data(const std::string& name);

  // Names asked for that have no picture, each reported once.
  static const std::set<std::string>& missing() { return missing_; }
  // Drops every cached picture (tests that change the scale).
  static void clear_caches();

  static inline std::map<std::string, std::shared_ptr<pf::Texture>> gameTextures;
  static inline std::map<std::string, std::shared_ptr<pf::Texture>> gameTextures_bitmap_data;
  // Artwork made at the sizes it is drawn at, other than its own, for the
  // whole run: windows opened again find them made.
  static inline std::map<std::tuple<std::string, int, int>, std::shared_ptr<pf::Texture>>
      gameTextures_sized;

 private:
  static std::shared_ptr<pf::Texture> placeholder();
  // The texture of an artwork picture (its pixels made on first use), or
  // nullptr for a name the artwork does not hold.
  static std::shared_ptr<pf::Texture> artwork(const std::string& name);
  // Where an artwork picture comes from and the size it is made at: false
  // for a name the artwork does not hold or cannot read.
  struct Source;
  static bool source_of(const std::string& name, Source& out);
  static inline std::set<std::string> missing_;
  static inline std::shared_ptr<pf::Texture> placeholder_;
};
