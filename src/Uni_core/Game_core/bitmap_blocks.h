#pragma once
// Single-colour bitmaps made in code at start-up and served by the picture
// lookup under their names.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/texture.h"

struct bitmap_blocks {
  // Makes "fon3_4" (1 x 1) and "null_fon" (the screen's size). Needs
  // Main::wid, Main::hei and Main::scale; called once right after q::init.
  static void generate_all_bitmap_data();

  // The colour of "null_fon", the game's backdrop: also what a window shows
  // beside the game when it is shown scaled to fit.
  static constexpr uint32_t null_fon_argb = 0xFF6A7EA3u;

  // The generated picture of that name (its texture, already scaled so one
  // bitmap pixel covers one design pixel), or nullptr.
  static std::shared_ptr<pf::Texture> get_bmp_class(const std::string& name);

 private:
  static inline std::map<std::string, std::shared_ptr<pf::Texture>> blocks_;
};
