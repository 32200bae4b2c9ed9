#pragma once
// The local key-value store: one SQLite database per store name, one row per
// key, each value kept as a CBOR blob so ints stay ints, reals stay reals (NaN
// included) and lists and records keep their names and nesting.
//
// Writes are staged in memory and reach the database only at flush(), all in
// one transaction: a store on disk always holds one whole flush or the one
// before it, never half of each.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct sqlite3;

namespace pf {

class KvStore {
 public:
  // Opens (creating when missing) the store `name` in `dir`. A store that cannot
  // be opened or whose file is damaged gives a store that reads nothing and
  // whose flush fails; ok() tells which.
  static std::unique_ptr<KvStore> open(const std::filesystem::path& dir, const std::string& name);

  ~KvStore();
  KvStore(const KvStore&) = delete;
  KvStore& operator=(const KvStore&) = delete;

  bool ok() const { return db_ != nullptr; }
  // The database file this store lives in (also for a store that failed to open).
  const std::filesystem::path& path() const { return path_; }

  // The value under `key`: a staged value first, else the stored one. A missing
  // key, or a stored value that does not decode, reads as absent.
  std::optional<nlohmann::json> get(const std::string& key) const;

  // Stages `value` under `key`, replacing what was there, until the next flush.
  // Ignored by a store that failed to open.
  void set(const std::string& key, const nlohmann::json& value);

  // Writes every staged entry in one transaction. True when they are on storage;
  // on failure nothing of this flush is kept on disk and the entries stay staged.
  bool flush();

  // Entries staged since the last successful flush.
  size_t staged() const { return staged_.size(); }

 private:
  KvStore() = default;
  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  std::map<std::string, nlohmann::json> staged_;
};

}  // namespace pf
