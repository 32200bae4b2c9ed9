#pragma once
// What the shell calls to keep the game: open both places at start, load once,
// and write both whenever the game must not lose what it has.
#include <memory>

#include "platform/data_dir.h"

namespace save_load {

// Opens the local store in `data_dir` and names the save file in
// `documents_dir`: both kept in those directories as they were opened, even
// should they be moved while the game runs. False when the store cannot be
// used now; the game still runs, keeps its save in the file and tries the
// store again at every save.
bool open(std::shared_ptr<const pf::DataDir> data_dir,
          std::shared_ptr<const pf::DataDir> documents_dir);
void close();

enum class Source { none, store, file };

// Start-up step, after the model's initialisation: reads both places whole. A
// damaged store is set aside and a new one started from what is loaded; an
// unreadable file is set aside. When both hold a save, the one saved later
// (main_param_now_time) is loaded, the store on a tie; else the one that holds
// a save. Then the store is flushed once.
Source load_at_start();

// Writes both places: the store (with its flush), then the file. Call on every
// 151st active frame, on deactivation, on quit and after premium coins are
// credited. True when both writes reached storage. The saved time is the
// clock's, or just after the latest copy's when the clock is not later.
bool save_all();

// True when the last save_all reached storage in at least one place: that
// copy is the later one, so the next start loads what it holds.
bool last_save_kept();

}  // namespace save_load
