#include "platform/kv_store.h"

#include <sqlite3.h>

#include <cstdint>
#include <vector>

#include "platform/object_file.h"

namespace pf {

namespace {

// A store name becomes a file name: only plain characters, so no name can
// reach outside the directory it was given.
bool plain_name(const std::string& name) {
  if (name.empty() || name.size() > 128 || name[0] == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

bool exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

struct Stmt {
  sqlite3_stmt* s = nullptr;
  Stmt(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) s = nullptr;
  }
  ~Stmt() { sqlite3_finalize(s); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
};

}  // namespace

std::unique_ptr<KvStore> KvStore::open(const std::filesystem::path& dir, const std::string& name) {
  std::unique_ptr<KvStore> store(new KvStore());
  if (!plain_name(name)) return store;
  store->path_ = dir / (name + ".db");

  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(store->path_.string().c_str(), &db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_close(db);
    return store;
  }
  sqlite3_busy_timeout(db, 2000);
  // A damaged file only shows itself on the first statement, so every set-up
  // step is checked, and the table is read once before the store counts as open.
  bool ready = exec(db, "PRAGMA journal_mode=WAL") && exec(db, "PRAGMA synchronous=FULL") &&
               exec(db,
                    "CREATE TABLE IF NOT EXISTS entries ("
                    "key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)") &&
               exec(db, "SELECT count(*) FROM entries");
  if (!ready) {
    sqlite3_close(db);
    return store;
  }
  store->db_ = db;
  return store;
}

KvStore::~KvStore() {
  if (db_) sqlite3_close(db_);
}

std::optional<nlohmann::json> KvStore::get(const std::string& key) const {
  if (!db_) return std::nullopt;
  if (auto it = staged_.find(key); it != staged_.end()) return it->second;

  Stmt st(db_, "SELECT value FROM entries WHERE key = ?1");
  if (!st.s) return std::nullopt;
  sqlite3_bind_text(st.s, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(st.s) != SQLITE_ROW) return std::nullopt;
  const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(st.s, 0));
  int n = sqlite3_column_bytes(st.s, 0);
  if (!bytes || n <= 0) return std::nullopt;
  return ObjectFile::decode(bytes, size_t(n));
}

void KvStore::set(const std::string& key, const nlohmann::json& value) {
  if (!db_) return;
  staged_[key] = value;
}

bool KvStore::flush() {
  if (!db_) return false;
  if (staged_.empty()) return true;

  if (!exec(db_, "BEGIN IMMEDIATE")) return false;
  bool good = true;
  {
    Stmt st(db_, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)");
    good = st.s != nullptr;
    std::vector<uint8_t> blob;
    for (auto it = staged_.begin(); good && it != staged_.end(); ++it) {
      blob.clear();
      nlohmann::json::to_cbor(it->second, blob);
      sqlite3_bind_text(st.s, 1, it->first.data(), int(it->first.size()), SQLITE_STATIC);
      sqlite3_bind_blob(st.s, 2, blob.data(), int(blob.size()), SQLITE_STATIC);
      good = sqlite3_step(st.s) == SQLITE_DONE;
      sqlite3_reset(st.s);
      sqlite3_clear_bindings(st.s);
    }
  }
  if (good && exec(db_, "COMMIT")) {
    staged_.clear();
    return true;
  }
  exec(db_, "ROLLBACK");
  return false;
}

}  // namespace pf
