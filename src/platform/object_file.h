#pragma once
// One serialised object in a file: a json value written as CBOR. The file is
// replaced whole: written to a temporary file beside it, synced, and renamed
// over the old one, so a crash or a full disk never leaves a cut file behind.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace pf {

class ObjectFile {
 public:
  // The file `name` in `dir`. A name with a path separator or starting with a
  // dot names no file: it never exists, reads nothing and cannot be written.
  ObjectFile(std::filesystem::path dir, std::string name);

  const std::filesystem::path& path() const { return path_; }
  bool exists() const;

  // The object in the file, or nothing when the file is missing, cut short,
  // holds trailing bytes or is not CBOR.
  std::optional<nlohmann::json> read() const;

  // What read() makes of the file's bytes: one whole CBOR value, nothing else.
  static std::optional<nlohmann::json> decode(const uint8_t* bytes, size_t size);

  // Replaces the file with `value`. False on any failure, in which case the old
  // file is untouched and no temporary file is left.
  bool write(const nlohmann::json& value) const;

  // Renames the file to `new_name` in the same directory, replacing a file of
  // that name. False when there is nothing to move or the rename fails.
  bool move_aside(const std::string& new_name) const;

 private:
  std::filesystem::path dir_;
  std::filesystem::path path_;
  bool valid_ = false;
};

}  // namespace pf
