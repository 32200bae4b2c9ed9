#include "Uni_core/save_load/save_load.h"

#include <system_error>

#include "Uni_core/save_load/load_save.h"
#include "Uni_core/save_load/load_save_air.h"

namespace save_load {

bool open(const std::filesystem::path& data_dir, const std::filesystem::path& documents_dir) {
  std::error_code ec;
  std::filesystem::create_directories(data_dir, ec);
  std::filesystem::create_directories(documents_dir, ec);
  load_save_air::open(documents_dir);
  return load_save::open(data_dir);
}

void close() {
  load_save::close();
  load_save_air::close();
}

Source load_at_start() {
  Source from = Source::none;
  if (load_save::has_save()) {
    load_save::load();
    from = Source::store;
  } else if (load_save_air::load()) {
    from = Source::file;
  }
  load_save::flush();
  return from;
}

bool save_all() {
  bool store_ok = load_save::save();
  bool file_ok = load_save_air::saveState();
  return store_ok && file_ok;
}

}  // namespace save_load
