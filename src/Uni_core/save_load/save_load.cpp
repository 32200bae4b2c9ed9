#include "Uni_core/save_load/save_load.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "Uni_core/save_load/game_save.h"
#include "Uni_core/save_load/load_save.h"
#include "Uni_core/save_load/load_save_air.h"
#include "main_param.h"

namespace save_load {

namespace {
bool g_last_kept = false;
// The saved time of the latest copy on storage: the next save must be later.
double g_last_time = 0;
}

bool open(std::shared_ptr<const pf::DataDir> data_dir,
          std::shared_ptr<const pf::DataDir> documents_dir) {
  g_last_kept = false;
  g_last_time = 0;
  load_save_air::open(std::move(documents_dir));
  return load_save::open(std::move(data_dir));
}

void close() {
  load_save::close();
  load_save_air::close();
  g_last_kept = false;
  g_last_time = 0;
}

Source load_at_start() {
  nlohmann::json in_store, in_file;
  const load_save::Copy store = load_save::read(in_store);
  const bool store_wrong = store == load_save::Copy::wrong_kinds;
  const bool new_store =
      (store == load_save::Copy::damaged || store_wrong) && load_save::replace_damaged();
  const load_save_air::Copy file = load_save_air::read(in_file);
  const bool file_wrong = file == load_save_air::Copy::wrong_kinds;
  if (file == load_save_air::Copy::unreadable || file_wrong) load_save_air::set_aside_unreadable();

  // The later of two copies; on a tie, the store.
  auto later = [](bool store_has, double store_time, bool file_has, double file_time) {
    if (file_has && (!store_has || file_time > store_time)) return Source::file;
    return store_has ? Source::store : Source::none;
  };
  // A copy holding a value of the wrong kind loses to an intact one. With no
  // intact copy it is still the player's game: taken by the load rules, that
  // value as none, rather than started afresh (it is kept aside all the same).
  const bool store_saved = store == load_save::Copy::save;
  const bool file_saved = file == load_save_air::Copy::save;
  const bool store_read = store_saved || store_wrong, file_read = file_saved || file_wrong;
  const double store_time = store_read ? game_save::saved_time(in_store) : 0;
  const double file_time = file_read ? game_save::saved_time(in_file) : 0;
  g_last_time = std::max({g_last_time, store_time, file_time});
  Source from = later(store_saved, store_time, file_saved, file_time);
  if (from == Source::none) from = later(store_wrong, store_time, file_wrong, file_time);
  if (from == Source::file) game_save::apply_record(in_file);
  if (from == Source::store) game_save::apply_record(in_store);
  // A store started afresh takes the game that was loaded at once.
  if (new_store && from != Source::none)
    load_save::save();
  else
    load_save::flush();
  load_save::set_frame_wait();
  return from;
}

bool save_all() {
  // Each save is later than every copy before it, even when the clock is not
  // (it was set back, or two saves fall in one frame), so that the next start
  // takes what was written last.
  if (!(main_param::now_time > g_last_time))
    main_param::now_time = std::nextafter(g_last_time, std::numeric_limits<double>::infinity());
  bool store_ok = load_save::save();
  bool file_ok = load_save_air::saveState();
  g_last_kept = store_ok || file_ok;
  if (g_last_kept) g_last_time = main_param::now_time;
  return store_ok && file_ok;
}

bool last_save_kept() { return g_last_kept; }

}  // namespace save_load
