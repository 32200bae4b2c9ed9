#pragma once
// What the shell calls to keep the game: open both places at start, load once,
// and write both whenever the game must not lose what it has.
#include <filesystem>

namespace save_load {

// Opens the local store in `data_dir` and names the save file in
// `documents_dir` (each created when missing). False when the store could not
// be opened; the game still runs and keeps its save in the file.
bool open(const std::filesystem::path& data_dir, const std::filesystem::path& documents_dir);
void close();

enum class Source { none, store, file };

// Start-up step: after the model's initialisation, the store's save when its
// have_save is 1, else the file's when there is one; then one flush of the store.
Source load_at_start();

// Writes both places: the store (with its flush), then the file. Call on every
// 151st active frame, on deactivation, on quit and after premium coins are
// credited. True when both writes reached storage.
bool save_all();

}  // namespace save_load
