#pragma once
// The game's artwork, which the build draws (tools/artgen) before the tests
// run. A test that needs it points the picture registry at it; a missing
// artwork is a broken build and fails the test, never skips it.
#include <gtest/gtest.h>

#include <string>

#include "Uni_core/Game_core/only_png_files.h"

namespace artwork {

inline std::string dir() { return BV_BINARY_DIR "/assets"; }

// Points the registry at the artwork (left as it is when already there);
// true when it holds the picture `probe`.
inline bool use(const std::string& probe) {
  if (only_png_files::dir() != dir()) only_png_files::set_dir(dir());
  return only_png_files::has(probe);
}

}  // namespace artwork

// In a test body or a SetUp: the artwork, with its picture `probe`, or the
// test fails here.
#define BV_USE_ARTWORK(probe)                                                         \
  do {                                                                                \
    if (!artwork::use(probe))                                                         \
      FAIL() << "the build draws the artwork, yet " << artwork::dir() << " has no \"" \
             << (probe) << "\"";                                                      \
  } while (0)
