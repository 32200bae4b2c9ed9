#pragma once
// The picture manifest: one row per picture (name, design size, look).
#include <string>
#include <vector>

namespace art {

struct Picture {
  std::string name;
  int w = 0, h = 0;                 // design size
  std::string kind;                 // first word of the look
  std::vector<std::string> args;    // the rest of the look
  int line = 0;                     // row's line in the manifest, for messages
};

// Reads a manifest: tab-separated rows, '#' starts a comment line, blank lines are
// skipped. Throws std::runtime_error naming the line on a malformed row, a size
// outside 1..4096, a repeated name or a name that is not a plain file name.
std::vector<Picture> read_manifest(const std::string& path);

// Pixel size of a picture drawn at a factor: each side is the design side times the
// factor, rounded up, so a variant never comes out smaller than asked.
int scaled_side(int design, double factor);

}  // namespace art
