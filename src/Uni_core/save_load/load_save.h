#pragma once
// The game_save in the local key-value store: one entry per key.
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/kv_store.h"

struct load_save {
  // Opens the store named main_param::Save_store_id in `data_dir`, replacing an
  // open one. False when it could not be opened; the store then reads nothing.
  static bool open(const std::filesystem::path& data_dir);
  static void close();
  // The open store, or null before open().
  static pf::KvStore* store();

  // The store's have_save is 1.
  static bool has_save();

  // Sets every key to the field's current value, have_save last, and flushes,
  // so what the store holds on disk is always the last save. False when the
  // flush failed (counted and logged once per run; not shown).
  static bool save();

  // Applies the store's entries to the fields (see game_save::apply).
  static void load();

  // Flushes whatever is staged; false on failure.
  static bool flush();

  // Saves that did not reach storage in this run.
  static int write_failures();
};
