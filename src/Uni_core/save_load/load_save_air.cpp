/*
 * Keeps the game in one file and remembers in g_seen whether the copy on disk may be overwritten.
 * read() sets that mark, set_aside_unreadable() acts on it, and saveState() consults it before
 * writing, so a file that could not be read is moved away first. open() must come before the rest:
 * without it reads find nothing and saves fail.
 */
#include "Uni_core/save_load/load_save_air.h"

#include <cstdio>
#include <optional>

#include "Uni_core/save_load/game_save.h"
#include "main_param.h"
#include "platform/object_file.h"
#include "platform/utf8.h"

namespace {

// What this run knows of the file on disk: an unreadable one is kept aside
// before the first write, never overwritten.
enum class Seen { unknown, readable, unreadable };

std::optional<pf::ObjectFile> g_file;
Seen g_seen = Seen::unknown;
int g_failures = 0;
bool g_told_aside = false;

// `what` completes the printed sentence; later failures are counted, but their wording is not
// shown.
void count_failure(const char* what) {
  if (g_failures++ == 0)
    std::fprintf(stderr, "brickvale: the save file could not be %s (%s)\n", what,
                 g_file ? pf::utf8::quote_path(g_file->path().string()).c_str()
                        : "no documents directory");
}

}  // namespace

void load_save_air::open(std::shared_ptr<const pf::DataDir> documents_dir) {
  g_file.emplace(std::move(documents_dir), main_param::file_save_air);
  g_file->remove_stale_temporaries();
  // Forgets what was known of an earlier file, so a save made before any read looks at the disk
  // first.
  g_seen = Seen::unknown;
  g_failures = 0;
  g_told_aside = false;
}

void load_save_air::close() {
  g_file.reset();
  g_seen = Seen::unknown;
  g_failures = 0;
  g_told_aside = false;
}

// Drops a wrong_kinds record that read() would still hand over; calling it also refreshes g_seen.
std::optional<nlohmann::json> load_save_air::loadState() {
  nlohmann::json record;
  if (read(record) != Copy::save) return std::nullopt;
  return record;
}

load_save_air::Copy load_save_air::read(nlohmann::json& record) {
  record = nlohmann::json::object();
  if (!g_file || !g_file->exists()) {
    g_seen = Seen::readable;  // nothing there to keep
    return Copy::none;
  }
  std::optional<nlohmann::json> got = g_file->read(game_save::list_limit);
  if (!got) {
    g_seen = Seen::unreadable;
    return Copy::unreadable;
  }
  record = std::move(*got);
  // A value of the wrong kind makes the file as unreadable as a cut one.
  const bool whole = game_save::kinds_hold(record);
  g_seen = whole ? Seen::readable : Seen::unreadable;
  return whole ? Copy::save : Copy::wrong_kinds;
}

bool load_save_air::set_aside_unreadable() {
  if (!g_file) return false;
  // Called only for its effect on g_seen. Saving straight after open(), with a wrong_kinds file on
  // disk, turns unknown into unreadable here, and the file is then moved below.
  if (g_seen == Seen::unknown) loadState();
  if (g_seen != Seen::unreadable || !g_file->exists()) return true;
  auto kept = pf::set_aside(*g_file->dir(), main_param::file_save_air);
  if (!kept) return false;
  g_seen = Seen::readable;
  if (!g_told_aside) {
    g_told_aside = true;
    std::fprintf(stderr, "brickvale: the save file could not be read; it is kept as %s\n",
                 pf::utf8::quote_path(kept->string()).c_str());
  }
  return true;
}

bool load_save_air::load() {
  auto record = loadState();
  if (!record) return false;
  game_save::apply_record(*record);
  return true;
}

bool load_save_air::saveState() {
  if (!g_file) {
    count_failure("written");
    return false;
  }
  if (!set_aside_unreadable()) {
    count_failure("kept aside");
    return false;
  }
  if (!g_file->write(game_save::build())) {
    count_failure("written");
    return false;
  }
  // The file now holds this run's own record, so the next save need not read it back.
  g_seen = Seen::readable;
  return true;
}

int load_save_air::write_failures() { return g_failures; }
