#include "Uni_core/Game_core/only_png_files.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

void only_png_files::set_dir(const std::string& assets_dir) {
  dir_ = assets_dir;
  pictures_ = (fs::path(assets_dir) / "pictures").string();
  names_.clear();
  std::error_code ec;
  for (fs::directory_iterator it(pictures_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.extension() == ".png") names_.insert(p.stem().string());
  }
}

bool only_png_files::has(const std::string& name) { return names_.count(name) > 0; }

pf::Bitmap only_png_files::get_png_class(const std::string& name) {
  if (!has(name)) return {};
  return pf::Bitmap::decode_png((fs::path(pictures_) / (name + ".png")).string());
}
