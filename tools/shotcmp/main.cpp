// Compares two folders of screenshots pixel by pixel: every PNG under the
// first (the pictures before a change) against the file at the same place
// under the second. One line per picture that differs: how many pixels, the
// largest difference of one channel, and the rectangle that holds them; at
// the end how many differing pixels differ by at most 2, at most 8, and more.
//   bv_shotcmp BEFORE_DIR AFTER_DIR [DIFF_DIR]
// With DIFF_DIR, each picture that differs is also written there, grey where
// it is the same and red as strong as the difference where it is not.
// Exit status 0 when all are the same, 1 when any differs or is missing.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

SDL_Surface* load(const fs::path& p) {
  SDL_Surface* s = IMG_Load(p.string().c_str());
  if (!s) return nullptr;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}

uint32_t at(const SDL_Surface* s, int x, int y) {
  return static_cast<const uint32_t*>(static_cast<const void*>(
      static_cast<const uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch))[x];
}

void write_diff(const SDL_Surface* a, const SDL_Surface* b, const fs::path& out) {
  SDL_Surface* d = SDL_CreateRGBSurfaceWithFormat(0, a->w, a->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!d) return;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      const uint32_t p = at(a, x, y), q = at(b, x, y);
      int most = 0;
      for (int sh = 0; sh < 32; sh += 8)
        most = std::max(most, std::abs(int((p >> sh) & 255) - int((q >> sh) & 255)));
      // The old picture faintly, the difference strongly.
      const uint32_t grey = ((((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255)) / 3) / 4 + 96;
      const uint32_t red = most ? std::min(255, 128 + most * 8) : grey;
      static_cast<uint32_t*>(static_cast<void*>(static_cast<uint8_t*>(d->pixels) +
                                                std::ptrdiff_t(y) * d->pitch))[x] =
          0xFF000000u | red << 16 | (most ? 0 : grey) << 8 | (most ? 0 : grey);
    }
  std::error_code ec;
  fs::create_directories(out.parent_path(), ec);
  IMG_SavePNG(d, out.string().c_str());
  SDL_FreeSurface(d);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s BEFORE_DIR AFTER_DIR [DIFF_DIR]\n", argv[0]);
    return 2;
  }
  const fs::path before = argv[1], after = argv[2];
  const fs::path diffs = argc == 4 ? fs::path(argv[3]) : fs::path();
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(before, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".png")
      files.push_back(fs::relative(it->path(), before));
  std::sort(files.begin(), files.end());

  int same = 0, differ = 0, missing = 0;
  long long slight = 0, some = 0, more = 0;
  for (const fs::path& rel : files) {
    SDL_Surface* a = load(before / rel);
    SDL_Surface* b = load(after / rel);
    if (!a || !b) {
      std::printf("%s: %s\n", rel.string().c_str(), b ? "cannot be read" : "missing");
      ++missing;
    } else if (a->w != b->w || a->h != b->h) {
      std::printf("%s: size %dx%d, was %dx%d\n", rel.string().c_str(), b->w, b->h, a->w, a->h);
      ++differ;
    } else {
      long long n = 0;
      int most = 0, mx = 0, my = 0, x0 = a->w, y0 = a->h, x1 = -1, y1 = -1;
      for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
          const uint32_t p = at(a, x, y), q = at(b, x, y);
          if (p == q) continue;
          ++n;
          int here = 0;
          for (int sh = 0; sh < 32; sh += 8)
            here = std::max(here, std::abs(int((p >> sh) & 255) - int((q >> sh) & 255)));
          if (here > most) most = here, mx = x, my = y;
          (here <= 2 ? slight : here <= 8 ? some : more) += 1;
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
      if (n > 0 && !diffs.empty()) write_diff(a, b, diffs / rel);
      if (n == 0) {
        ++same;
      } else {
        ++differ;
        std::printf("%s: %lld pixels (%.3f%%), at most %d (at %d,%d), within %d,%d-%d,%d\n",
                    rel.string().c_str(), n, 100.0 * double(n) / (double(a->w) * a->h), most, mx,
                    my, x0, y0, x1, y1);
      }
    }
    if (a) SDL_FreeSurface(a);
    if (b) SDL_FreeSurface(b);
  }
  std::printf("differing pixels: %lld by at most 2, %lld by 3 to 8, %lld by more\n", slight, some,
              more);
  std::printf("%d the same, %d differ, %d missing\n", same, differ, missing);
  return differ || missing ? 1 : 0;
}
