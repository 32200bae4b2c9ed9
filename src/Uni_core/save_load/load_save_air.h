#pragma once
// The game_save in the save file main_param::file_save_air: one serialised
// record, replaced whole on every write.
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/data_dir.h"

struct load_save_air {
  // The save file lives in `documents_dir`. Temporary files that an earlier
  // run left behind when it died mid-write are removed.
  static void open(std::shared_ptr<const pf::DataDir> documents_dir);
  static void close();

  // Writes the whole record, have_save = 1. An existing file that cannot be
  // read is first set aside (see set_aside_unreadable); when that fails nothing
  // is written. Errors are not shown; they are counted and said once per run on
  // stderr. False on failure.
  static bool saveState();

  // The record in the file, or nothing when it is missing, cannot be read back
  // whole or holds a value of the wrong kind.
  static std::optional<nlohmann::json> loadState();

  // What the file holds: a record, nothing, a file that cannot be read, or a
  // record read whole that holds a value of a kind the game never writes
  // (unreadable too, but its record is there to fall back on).
  enum class Copy { none, save, unreadable, wrong_kinds };
  static Copy read(nlohmann::json& record);

  // Keeps an unreadable file as "tqzsave1.bin.<UTC time>.bad" (the last few
  // such copies are kept) and says so once per run on stderr. True when there
  // is no unreadable file left in the save file's place.
  static bool set_aside_unreadable();

  // Applies the file's record to the fields; a missing or unreadable file applies nothing.
  // True when a record was applied.
  static bool load();

  static int write_failures();
};
