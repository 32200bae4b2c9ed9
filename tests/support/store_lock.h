#pragma once
// Another program holding a local store's lock, for as long as this lives.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

struct Store_lock {
  sqlite3* db = nullptr;
  // The write lock, which keeps other writers out; `readers_too`: an exclusive
  // lock, which keeps readers out as well.
  explicit Store_lock(const std::filesystem::path& file, bool readers_too = false) {
    EXPECT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    if (readers_too) {
      EXPECT_EQ(sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
      EXPECT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
      // A write takes the lock that a read would need.
      EXPECT_EQ(sqlite3_exec(db, "UPDATE entries SET key = key WHERE 0", nullptr, nullptr, nullptr), SQLITE_OK);
    } else {
      EXPECT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
  }
  ~Store_lock() {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  Store_lock(const Store_lock&) = delete;
  Store_lock& operator=(const Store_lock&) = delete;
};
