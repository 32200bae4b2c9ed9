#include "Uni_core/Game_core/only_png_files.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/utf8.h"

namespace fs = std::filesystem;

void only_png_files::set_dir(const std::string& assets_dir) {
  dir_ = assets_dir;
  pictures_ = (fs::path(assets_dir) / "pictures").string();
  names_.clear();
  sizes_.clear();
  size_reads_.clear();
  std::error_code ec;
  for (fs::directory_iterator it(pictures_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.extension() == ".png") names_.insert(p.stem().string());
  }
}

std::string only_png_files::no_artwork_in(const std::string& assets_dir) {
  const std::string named = "the artwork folder " + pf::utf8::quote_path(assets_dir);
  std::error_code ec;
  if (!fs::is_directory(assets_dir, ec))
    return named + (fs::exists(assets_dir, ec) ? " is not a folder" : " does not exist");
  const fs::path pictures = fs::path(assets_dir) / "pictures";
  for (fs::directory_iterator it(pictures, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".png") return {};
  return named + " holds no pictures (none in " + pf::utf8::quote_path(pictures.string()) + ")";
}

bool only_png_files::has(const std::string& name) { return names_.count(name) > 0; }

std::string only_png_files::path_of(const std::string& name) {
  return has(name) ? (fs::path(pictures_) / (name + ".png")).string() : std::string();
}

namespace {

// The size in a PNG file's header, or 0 x 0 when it does not begin as one.
std::pair<int, int> read_size(const std::string& path) {
  // The signature, then the IHDR chunk: length, type, width, height.
  unsigned char b[24];
  std::ifstream f(path, std::ios::binary);
  if (!f.read(reinterpret_cast<char*>(b), sizeof b)) return {0, 0};
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (b[i] != sig[i]) return {0, 0};
  if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return {0, 0};
  auto be32 = [&](int at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
  };
  const uint32_t pw = be32(16), ph = be32(20);
  // Far above any picture of the game, and small enough for every size sum.
  constexpr uint32_t most = 1u << 14;
  if (pw == 0 || ph == 0 || pw > most || ph > most) return {0, 0};
  return {int(pw), int(ph)};
}

}  // namespace

bool only_png_files::size_of(const std::string& name, int& w, int& h) {
  if (!has(name)) return false;
  // Asked for at every picture swap: the file is read once, and the answer
  // (an unreadable one too) kept with the listing.
  auto known = sizes_.find(name);
  if (known == sizes_.end()) {
    ++size_reads_[name];
    known = sizes_.emplace(name, read_size(path_of(name))).first;
  }
  if (known->second.first == 0) return false;
  w = known->second.first;
  h = known->second.second;
  return true;
}
