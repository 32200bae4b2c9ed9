#pragma once
// The game_save in the save file main_param::file_save_air: one serialised
// record, replaced whole on every write.
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

struct load_save_air {
  // The save file lives in `documents_dir`.
  static void open(const std::filesystem::path& documents_dir);
  static void close();
  static std::filesystem::path file_path();
  // Where an unreadable save is kept before a new one replaces it.
  static std::filesystem::path bad_file_path();

  // Writes the whole record, have_save = 1. An existing file that cannot be
  // read is first moved aside to the ".bad" name. Errors are not shown; they
  // are counted and logged once per run. False on failure.
  static bool saveState();

  // The record in the file, or nothing when it is missing or cannot be read back whole.
  static std::optional<nlohmann::json> loadState();

  // Applies the file's record to the fields; a missing or unreadable file applies nothing.
  // True when a record was applied.
  static bool load();

  static int write_failures();
};
