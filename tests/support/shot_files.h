#pragma once
// Window shots are drawn and checked in every run, but written as PNG files
// (most of a shot's cost) only when BRICKVALE_SHOTS is set to anything but
// "" or "0": for a look by eye, or to compare folders of shots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/texture.h"

namespace shot_files {

inline bool wanted() {
  const char* v = std::getenv("BRICKVALE_SHOTS");
  return v && *v && std::string(v) != "0";
}

// Saves the shot as dir/name when shots are wanted; the shot must hold pixels either way.
inline void save(const pf::Bitmap& shot, const std::filesystem::path& dir, const std::string& name) {
  EXPECT_FALSE(shot.empty()) << name;
  if (!wanted()) return;
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(shot.save_png((dir / name).string())) << name;
}

}  // namespace shot_files
