#pragma once
// The local key-value store: one SQLite database per store name, one row per
// key, each value kept as a CBOR blob so ints stay ints, reals stay reals (NaN
// included) and lists and records keep their names and nesting.
//
// Writes are staged in memory and reach the database only at flush(), all in
// one transaction: a store on disk always holds one whole flush or the one
// before it, never half of each.
//
// A store is in one of four states. A busy one (another connection holds its
// lock) and an unavailable one (it cannot be opened or written, the disk is
// full) are left as they are and tried again at the next read or flush. A
// damaged one (SQLite finds no database or a corrupt one, a page check fails,
// or a stored value does not decode) stays damaged until set_aside().
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/data_dir.h"
#include "platform/object_file.h"

struct sqlite3;

namespace pf {

class KvStore {
 public:
  enum class Health { ok, busy, unavailable, damaged };

  // The SQLite file layer every store opens its database with (SQLite's own,
  // taking the database's name as given).
  static inline const char* const kSqliteVfs = "brickvale";

  // Opens (creating when missing) the store `name` in `dir` and checks every
  // page of it. A store that cannot be opened now says why in health().
  // `busy_wait_ms`: see set_busy_wait_ms.
  static std::unique_ptr<KvStore> open(std::shared_ptr<const DataDir> dir, const std::string& name,
                                       int busy_wait_ms = 2);

  ~KvStore();
  KvStore(const KvStore&) = delete;
  KvStore& operator=(const KvStore&) = delete;

  bool ok() const { return health_ == Health::ok; }
  Health health() const { return health_; }
  // The database file this store lives in (also for a store that failed to
  // open), for messages.
  const std::filesystem::path& path() const { return path_; }

  // How long a statement waits for another connection's lock before the store
  // counts as busy (for start-up, where a frame is not waiting).
  void set_busy_wait_ms(int ms);

  // What one key holds. A read error is never a missing key: `not_now` when
  // the store is busy or unavailable, `damaged` for anything else (and the
  // store is then damaged). A value larger than ObjectFile::kMaxBytes or that
  // does not decode is damage too; a list refused by `limit` reads as null.
  struct Read {
    enum class Is { value, missing, not_now, damaged } is = Is::missing;
    nlohmann::json value;
  };
  Read read(const std::string& key, const ObjectFile::List_limit& limit = {});

  // The value under `key` (a staged value first), or nothing when it is missing
  // or cannot be read.
  std::optional<nlohmann::json> get(const std::string& key);

  // Stages `value` under `key`, replacing what was there, until the next flush.
  void set(const std::string& key, const nlohmann::json& value);

  // Writes every staged entry in one transaction. True when they are on storage;
  // on failure nothing of this flush is kept on disk, the entries stay staged
  // and health() says why.
  bool flush();

  // Entries staged since the last successful flush.
  size_t staged() const { return staged_.size(); }

  // Moves the database and its journal aside (see pf::set_aside) and starts an
  // empty store in their place; the staged entries stay. `kept`: where the old
  // database went. False when it could not be moved (the store is then
  // unavailable, and tried again at the next read or flush).
  bool set_aside(std::filesystem::path* kept = nullptr);

 private:
  KvStore() = default;
  // (Re)connects when not connected: open, set up, check. Sets health_.
  bool connect();
  void disconnect();
  // Sets health_ from a failed SQLite call made while reading (true) or writing.
  void failed(int rc, bool reading);

  std::shared_ptr<const DataDir> dir_;
  std::string file_name_;
  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  Health health_ = Health::unavailable;
  int busy_ms_ = 2;
  std::map<std::string, nlohmann::json> staged_;
};

}  // namespace pf
