#include "platform/kv_store.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

namespace pf {

namespace {

// SQLite's own file layer, except that it takes a database's name as given:
// by default it resolves the symbolic links in it, and the name DataDir gives
// is one (through the open directory) that must stay unresolved, for its
// journals as for itself.
sqlite3_vfs* vfs_taking_names_as_given() {
  static sqlite3_vfs vfs;
  static sqlite3_vfs* base = nullptr;
  static std::once_flag once;
  std::call_once(once, [] {
    base = sqlite3_vfs_find(nullptr);
    if (!base) return;
    vfs = *base;
    vfs.zName = KvStore::kSqliteVfs;
    vfs.pNext = nullptr;
    vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int out_size, char* out) {
      if (name[0] != '/') return base->xFullPathname(base, name, out_size, out);
      const std::size_t n = std::strlen(name);
      if (n >= std::size_t(out_size)) return SQLITE_CANTOPEN;
      std::memcpy(out, name, n + 1);
      return SQLITE_OK;
    };
    if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK) base = nullptr;
  });
  return base ? &vfs : nullptr;
}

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

struct Stmt {
  sqlite3_stmt* s = nullptr;
  int rc = SQLITE_OK;
  Stmt(sqlite3* db, const char* sql) {
    rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc != SQLITE_OK) s = nullptr;
  }
  ~Stmt() { sqlite3_finalize(s); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
};

// Runs `sql`; SQLITE_OK or the code that stopped it.
int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Every page of every table and index is read and checked: a damaged page
// must not wait until a read or a write happens to touch it.
int check_pages(sqlite3* db) {
  Stmt st(db, "PRAGMA quick_check(1)");
  if (!st.s) return st.rc;
  int rc = sqlite3_step(st.s);
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
  return text && std::string(text) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

}  // namespace

std::unique_ptr<KvStore> KvStore::open(std::shared_ptr<const DataDir> dir, const std::string& name,
                                       int busy_wait_ms) {
  std::unique_ptr<KvStore> store(new KvStore());
  store->busy_ms_ = busy_wait_ms < 0 ? 0 : busy_wait_ms;
  store->dir_ = dir ? std::move(dir) : DataDir::open({});
  store->path_ = store->dir_->shown(name + ".db");
  if (!plain_name(name)) return store;
  store->file_name_ = name + ".db";
  store->connect();
  return store;
}

KvStore::~KvStore() { disconnect(); }

void KvStore::disconnect() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void KvStore::failed(int rc, bool reading) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: health_ = Health::busy; break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT: health_ = Health::damaged; break;
    case SQLITE_NOMEM: health_ = Health::unavailable; break;  // says nothing of the file
    // A read that fails for any other reason is damage as well; a write may
    // fail on a full disk or a read-only directory, which is no damage.
    default: health_ = reading ? Health::damaged : Health::unavailable; break;
  }
  // Connected again, and checked again, at the next read or flush (a damaged
  // store only after set_aside).
  disconnect();
}

bool KvStore::connect() {
  if (health_ == Health::damaged || file_name_.empty()) return false;
  if (db_ && health_ == Health::ok) return true;
  disconnect();
  // Through the directory the game holds, wherever it is now.
  const std::string name = dir_->library_name(file_name_);
  sqlite3_vfs* vfs = vfs_taking_names_as_given();
  int rc = name.empty() || !vfs
               ? SQLITE_CANTOPEN
               : sqlite3_open_v2(name.c_str(), &db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 vfs->zName);
  if (rc != SQLITE_OK) {
    disconnect();
    health_ = Health::unavailable;
    return false;
  }
  sqlite3_busy_timeout(db_, busy_ms_);
  // A damaged file only shows itself on the first statement, so every set-up
  // step is checked.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                          "CREATE TABLE IF NOT EXISTS entries ("
                          "key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)"}) {
    rc = exec(db_, sql);
    if (rc != SQLITE_OK) break;
  }
  if (rc == SQLITE_OK) rc = check_pages(db_);
  if (rc != SQLITE_OK) {
    failed(rc, /*reading=*/false);
    return false;
  }
  health_ = Health::ok;
  return true;
}

void KvStore::set_busy_wait_ms(int ms) {
  busy_ms_ = ms < 0 ? 0 : ms;
  if (db_) sqlite3_busy_timeout(db_, busy_ms_);
}

KvStore::Read KvStore::read(const std::string& key, const ObjectFile::List_limit& limit) {
  if (auto it = staged_.find(key); it != staged_.end()) return {Read::Is::value, it->second};
  if (!connect()) return {health_ == Health::damaged ? Read::Is::damaged : Read::Is::not_now, nullptr};

  // The length comes from the row's header: a value too large to be ours is
  // never loaded.
  Stmt st(db_,
          "SELECT length(value), CASE WHEN length(value) <= ?2 THEN value END "
          "FROM entries WHERE key = ?1");
  if (!st.s) {
    failed(st.rc, /*reading=*/true);
    return {health_ == Health::damaged ? Read::Is::damaged : Read::Is::not_now, nullptr};
  }
  sqlite3_bind_text(st.s, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(st.s, 2, sqlite3_int64(ObjectFile::kMaxBytes));
  int rc = sqlite3_step(st.s);
  if (rc == SQLITE_DONE) return {Read::Is::missing, nullptr};
  if (rc != SQLITE_ROW) {
    failed(rc, /*reading=*/true);
    return {health_ == Health::damaged ? Read::Is::damaged : Read::Is::not_now, nullptr};
  }
  const sqlite3_int64 size = sqlite3_column_int64(st.s, 0);
  const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(st.s, 1));
  std::optional<nlohmann::json> v;
  if (size > 0 && size_t(size) <= ObjectFile::kMaxBytes && bytes &&
      sqlite3_column_bytes(st.s, 1) == int(size))
    v = ObjectFile::decode(bytes, size_t(size), limit, key);
  if (!v) {
    health_ = Health::damaged;
    return {Read::Is::damaged, nullptr};
  }
  return {Read::Is::value, std::move(*v)};
}

std::optional<nlohmann::json> KvStore::get(const std::string& key) {
  Read r = read(key);
  if (r.is != Read::Is::value) return std::nullopt;
  return std::move(r.value);
}

void KvStore::set(const std::string& key, const nlohmann::json& value) { staged_[key] = value; }

bool KvStore::flush() {
  if (!connect()) return false;
  if (staged_.empty()) return true;
  // SQLite would go on writing its open files, kept nowhere.
  if (dir_->removed()) {
    failed(SQLITE_CANTOPEN, /*reading=*/false);
    return false;
  }

  int rc = exec(db_, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) {
    failed(rc, /*reading=*/false);
    return false;
  }
  {
    Stmt st(db_, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)");
    rc = st.s ? SQLITE_DONE : st.rc;
    std::vector<uint8_t> blob;
    for (auto it = staged_.begin(); rc == SQLITE_DONE && it != staged_.end(); ++it) {
      blob.clear();
      nlohmann::json::to_cbor(it->second, blob);
      sqlite3_bind_text(st.s, 1, it->first.data(), int(it->first.size()), SQLITE_STATIC);
      sqlite3_bind_blob(st.s, 2, blob.data(), int(blob.size()), SQLITE_STATIC);
      rc = sqlite3_step(st.s);
      sqlite3_reset(st.s);
      sqlite3_clear_bindings(st.s);
    }
  }
  if (rc == SQLITE_DONE) rc = exec(db_, "COMMIT");
  if (rc == SQLITE_OK || rc == SQLITE_DONE) {
    staged_.clear();
    return true;
  }
  exec(db_, "ROLLBACK");
  failed(rc, /*reading=*/false);
  return false;
}

bool KvStore::set_aside(std::filesystem::path* kept) {
  disconnect();
  if (file_name_.empty()) return false;
  if (dir_->kind(file_name_) != DataDir::Kind::missing) {
    auto copy = pf::set_aside(*dir_, file_name_);
    if (!copy) {
      health_ = Health::unavailable;
      return false;
    }
    if (kept) *kept = *copy;
  }
  // The journal belongs to the old file; a new file must not take it up.
  pf::set_aside(*dir_, file_name_ + "-wal");
  dir_->remove(file_name_ + "-shm");
  health_ = Health::unavailable;
  connect();
  return true;
}

}  // namespace pf
