#pragma once
// One serialised object in a file: a json value written as CBOR. The file is
// replaced whole: written to a temporary file of this writer's own beside it,
// synced, and renamed over the old one, so a crash or a full disk never leaves
// a cut file behind.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/data_dir.h"

namespace pf {

class ObjectFile {
 public:
  // A file or a stored value larger than this is not one of ours: the largest
  // real save is a few tens of kilobytes.
  static constexpr std::size_t kMaxBytes = 1024 * 1024;

  // The most entries a list may hold, given the key it sits under: the member
  // of a top-level object, or the key a top-level list was stored under. A
  // longer list decodes as null, before any of its entries is built. Without
  // one every list may hold up to kMaxEntries.
  using List_limit = std::function<std::size_t(const std::string& key)>;
  static constexpr std::size_t kMaxEntries = 4096;

  // The file `name` in `dir`. A name with a path separator or starting with a
  // dot names no file: it never exists, reads nothing and cannot be written.
  ObjectFile(std::shared_ptr<const DataDir> dir, std::string name);

  // Where it is, for messages.
  std::filesystem::path path() const { return dir_->shown(name_); }
  const std::shared_ptr<const DataDir>& dir() const { return dir_; }
  bool exists() const;

  // The object in the file, or nothing when the file is missing, larger than
  // kMaxBytes, cut short, holds trailing bytes or is not CBOR.
  std::optional<nlohmann::json> read(const List_limit& limit = {}) const;

  // What read() makes of the file's bytes: one whole CBOR value, nothing else,
  // lists and records nested at most 32 deep, strings at most once (an
  // indefinite-length string of definite-length chunks), and of at most 32768
  // values (a list refused by `limit` counts as one). `key`: what a top-level
  // list is stored under.
  static std::optional<nlohmann::json> decode(const uint8_t* bytes, size_t size,
                                              const List_limit& limit = {},
                                              const std::string& key = {});

  // Replaces the file with `value`. False on any failure, in which case the old
  // file is untouched and no temporary file is left.
  bool write(const nlohmann::json& value) const;

  // Removes temporary files that an earlier writer of this file left behind
  // (it died mid-write). Only for the one writer of the directory.
  void remove_stale_temporaries() const;

 private:
  std::shared_ptr<const DataDir> dir_;
  std::string name_;
  bool valid_ = false;
};

// Renames `name` in `dir` to "<name>.<UTC time>.bad" (a name no earlier copy
// has) and then keeps only `keep` of those copies: this one, and the newest of
// the others by when they were last written. The copy's path (for messages),
// or nothing when there was no such file or it could not be renamed.
std::optional<std::filesystem::path> set_aside(const DataDir& dir, const std::string& name,
                                               int keep = 3);

}  // namespace pf
