/*
 * Holds the one open store, with a failure count and a notice flag, in file statics that close()
 * clears. read() gathers the keys into one record and grades it, while save() stages a freshly
 * built record and flushes it. Damage met by save() goes through replace_damaged() at once; read()
 * only reports it and leaves the choice to its caller. Without an open store, reads answer none
 * and saves answer false.
 */
#include "Uni_core/save_load/load_save.h"

#include <cstdio>
#include <memory>

#include "Uni_core/save_load/game_save.h"
#include "main_param.h"
#include "platform/utf8.h"

namespace {

std::unique_ptr<pf::KvStore> g_store;
// Counts failed save() calls made with a store open; a flush() that fails outside save() is not
// added.
int g_failures = 0;
bool g_told_damaged = false;

void count_failure() {
  // The first failure reads 0 and goes on to print, the second reads 1 and returns, yet both are
  // counted.
  if (g_failures++ > 0) return;
  const bool busy = g_store && g_store->health() == pf::KvStore::Health::busy;
  std::fprintf(stderr,
               "brickvale: the local store could not be written (%s%s); progress is kept in the save "
               "file, and the store is tried again at every save\n",
               g_store ? pf::utf8::quote_path(g_store->path().string()).c_str() : "not open",
               busy ? ": another program holds its lock" : "");
}

// Start-up waits out another program's lock once: a store found busy is not
// waited on again (it is tried at every save), or each step of start-up
// would wait as long once more.
void wait_no_more_if_busy() {
  if (g_store && g_store->health() == pf::KvStore::Health::busy) g_store->set_busy_wait_ms(load_save::kFrameWaitMs);
}

}  // namespace

bool load_save::open(std::shared_ptr<const pf::DataDir> data_dir) {
  g_store = pf::KvStore::open(std::move(data_dir), main_param::Save_store_id, kStartWaitMs);
  wait_no_more_if_busy();
  // Damage is not told here: replace_damaged() reports it, with the path the store was moved to.
  if (!g_store->ok() && g_store->health() != pf::KvStore::Health::damaged) {
    std::fprintf(stderr, "brickvale: the local store cannot be opened now (%s); it is tried again at every save\n",
                 pf::utf8::quote_path(g_store->path().string()).c_str());
  }
  return g_store->ok();
}

void load_save::close() {
  g_store.reset();
  g_failures = 0;
  g_told_damaged = false;
}

pf::KvStore* load_save::store() { return g_store.get(); }

bool load_save::has_save() { return g_store && game_save::marks_save(g_store->get("have_save")); }

// Look at the result before using `record`: a read that stops halfway leaves the keys gathered so
// far in it.
load_save::Copy load_save::read(nlohmann::json& record) {
  using Is = pf::KvStore::Read::Is;
  record = nlohmann::json::object();
  if (!g_store) return Copy::none;
  auto outcome = [](Is is) {
    wait_no_more_if_busy();
    return is == Is::damaged ? Copy::damaged : Copy::not_now;
  };

  pf::KvStore::Read have = g_store->read("have_save");
  if (have.is == Is::not_now || have.is == Is::damaged) return outcome(have.is);
  // Without the have_save mark the other keys are not looked at, so a store holding only those
  // counts as no save.
  if (have.is == Is::missing || !game_save::marks_save(have.value)) return Copy::none;
  for (const std::string& key : game_save::keys()) {
    pf::KvStore::Read r = g_store->read(key, game_save::list_limit);
    if (r.is == Is::not_now || r.is == Is::damaged) return outcome(r.is);
    if (r.is == Is::value) record[key] = std::move(r.value);
  }
  // A value of the wrong kind is no value the game wrote: damage, as one that
  // cannot be read is, so that an intact file wins over it.
  if (!game_save::kinds_hold(record)) return Copy::wrong_kinds;
  return Copy::save;
}

bool load_save::replace_damaged() {
  if (!g_store) return false;
  std::filesystem::path kept;
  if (!g_store->set_aside(&kept)) return false;
  if (!g_told_damaged) {
    g_told_damaged = true;
    std::fprintf(stderr, "brickvale: the local store was damaged; it is kept as %s and a new one is started\n",
                 pf::utf8::quote_path(kept.string()).c_str());
  }
  return true;
}

bool load_save::save() {
  if (!g_store) return false;
  nlohmann::json record = game_save::build();
  for (const auto& key : game_save::keys()) g_store->set(key, record[key]);
  bool ok = g_store->flush();
  // Only damage leads to a second try; a busy store keeps its place. The keys are not set again,
  // so the second flush relies on the staged values outliving the move.
  if (!ok && g_store->health() == pf::KvStore::Health::damaged && replace_damaged()) ok = g_store->flush();
  if (!ok) count_failure();
  return ok;
}

bool load_save::flush() { return g_store && g_store->flush(); }

void load_save::set_frame_wait() {
  if (g_store) g_store->set_busy_wait_ms(kFrameWaitMs);
}

int load_save::write_failures() { return g_failures; }
