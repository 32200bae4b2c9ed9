// The local key-value store and the object file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/data_dir.h"
#include "platform/kv_store.h"
#include "platform/object_file.h"
#include "support/store_lock.h"
#include "support/unprivileged.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

fs::path fresh_dir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path dir = fs::path(BV_BINARY_DIR) / "test_tmp" / "store" /
                 (std::string(info->test_suite_name()) + "." + info->name());
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::vector<uint8_t> file_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put_bytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Values that must come back exactly as they went in, type included.
struct Sample {
  const char* key;
  json value;
};

std::vector<Sample> samples() {
  json record = {{"name", "Иван Петров "},
                 {"level", 3},
                 {"have_exp", 12.5},
                 {"need_exp", 900.0},
                 {"inner", {{"list", {1, 2, 3}}, {"empty", json::array()}}}};
  return {
      {"int", 7},
      {"negative_int", -2147483647 - 1},
      {"whole_real", 5.0},
      {"real", 0.1},
      {"huge_real", 1.7976931348623157e308},
      {"nan", std::numeric_limits<double>::quiet_NaN()},
      {"cyrillic", "Строитель Ёжиков "},
      {"empty_text", ""},
      {"list", {0, 1, 2, 40}},
      {"record", record},
      {"list_of_records", json::array({record, record})},
  };
}

// Same value and same kind of number (an int never comes back as a real).
void expect_same(const json& want, const json& got, const std::string& where) {
  SCOPED_TRACE(where);
  // CBOR reads a positive int back as unsigned: both are ints, never reals.
  auto kind = [](const json& j) {
    return j.is_number_integer() ? json::value_t::number_integer : j.type();
  };
  ASSERT_EQ(kind(want), kind(got));
  if (want.is_number_float()) {
    double a = want.get<double>(), b = got.get<double>();
    if (std::isnan(a))
      EXPECT_TRUE(std::isnan(b));
    else
      EXPECT_EQ(a, b);
  } else if (want.is_number_integer()) {
    EXPECT_EQ(want.get<int64_t>(), got.get<int64_t>());
  } else if (want.is_array()) {
    ASSERT_EQ(want.size(), got.size());
    for (size_t i = 0; i < want.size(); ++i) expect_same(want[i], got[i], where + "[" + std::to_string(i) + "]");
  } else if (want.is_object()) {
    ASSERT_EQ(want.size(), got.size());
    for (auto it = want.begin(); it != want.end(); ++it) {
      ASSERT_TRUE(got.contains(it.key())) << it.key();
      expect_same(it.value(), got[it.key()], where + "." + it.key());
    }
  } else {
    EXPECT_EQ(want, got);
  }
}

std::vector<fs::path> temporaries(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".tmp") out.push_back(e.path());
  return out;
}

}  // namespace

TEST(KvStore, ValuesSurviveFlushAndReopenWithTheirKinds) {
  fs::path dir = fresh_dir();
  {
    auto store = pf::KvStore::open(pf::DataDir::open(dir), "reu213ins9058obse45yu7");
    ASSERT_TRUE(store->ok());
    for (const auto& s : samples()) store->set(s.key, s.value);
    // Staged values read back before the flush too.
    for (const auto& s : samples()) {
      auto got = store->get(s.key);
      ASSERT_TRUE(got) << s.key;
      expect_same(s.value, *got, std::string("staged ") + s.key);
    }
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(store->staged(), 0u);
  }
  auto store = pf::KvStore::open(pf::DataDir::open(dir), "reu213ins9058obse45yu7");
  ASSERT_TRUE(store->ok());
  for (const auto& s : samples()) {
    auto got = store->get(s.key);
    ASSERT_TRUE(got) << s.key;
    expect_same(s.value, *got, std::string("reopened ") + s.key);
  }
  EXPECT_TRUE(store->get("int")->is_number_integer());
  EXPECT_TRUE(store->get("whole_real")->is_number_float());
}

TEST(KvStore, MissingKeyIsAbsentAndUnflushedEntriesDoNotPersist) {
  fs::path dir = fresh_dir();
  {
    auto store = pf::KvStore::open(pf::DataDir::open(dir), "s");
    EXPECT_FALSE(store->get("have_save"));
    store->set("kept", 1);
    ASSERT_TRUE(store->flush());
    store->set("kept", 2);       // replaced but never flushed
    store->set("dropped", 3);
  }
  auto store = pf::KvStore::open(pf::DataDir::open(dir), "s");
  EXPECT_EQ(*store->get("kept"), 1);
  EXPECT_FALSE(store->get("dropped"));
  EXPECT_FALSE(store->get(""));
}

TEST(KvStore, LaterFlushReplacesEarlierValue) {
  fs::path dir = fresh_dir();
  auto store = pf::KvStore::open(pf::DataDir::open(dir), "s");
  store->set("k", json::array({1, 2, 3}));
  ASSERT_TRUE(store->flush());
  store->set("k", "text");
  ASSERT_TRUE(store->flush());
  store.reset();
  EXPECT_EQ(*pf::KvStore::open(pf::DataDir::open(dir), "s")->get("k"), "text");
}

TEST(KvStore, DamagedFileGivesAStoreThatReadsNothingAndFailsToFlush) {
  fs::path dir = fresh_dir();
  {
    auto store = pf::KvStore::open(pf::DataDir::open(dir), "s");
    store->set("have_save", 1);
    ASSERT_TRUE(store->flush());
  }
  fs::path db = dir / "s.db";
  ASSERT_TRUE(fs::exists(db));
  // Garbage over the whole file, header included; the write-ahead log goes too.
  std::vector<uint8_t> junk(8192);
  for (size_t i = 0; i < junk.size(); ++i) junk[i] = uint8_t(i * 131 + 7);
  put_bytes(db, junk);
  fs::remove(dir / "s.db-wal");
  fs::remove(dir / "s.db-shm");

  auto store = pf::KvStore::open(pf::DataDir::open(dir), "s");
  EXPECT_FALSE(store->ok());
  EXPECT_EQ(store->health(), pf::KvStore::Health::damaged);
  EXPECT_EQ(store->read("have_save").is, pf::KvStore::Read::Is::damaged);  // not "missing"
  EXPECT_FALSE(store->get("have_save"));
  store->set("x", 1);
  EXPECT_FALSE(store->flush());
  EXPECT_EQ(file_bytes(db), junk);  // nothing writes into it
  // Set aside, it leaves a new store that takes what was staged.
  fs::path kept;
  ASSERT_TRUE(store->set_aside(&kept));
  EXPECT_EQ(file_bytes(kept), junk);
  EXPECT_EQ(kept.parent_path(), dir);
  EXPECT_TRUE(store->ok());
  EXPECT_TRUE(store->flush());
  store.reset();
  EXPECT_EQ(*pf::KvStore::open(pf::DataDir::open(dir), "s")->get("x"), 1);
}

// Another connection holding the write lock makes the store busy, never
// damaged: the flush fails at once, keeps its entries, and a later one works.
TEST(KvStore, ALockedStoreIsBusyAndTakesItsEntriesOnceFree) {
  fs::path dir = fresh_dir();
  auto store = pf::KvStore::open(pf::DataDir::open(dir), "s");
  store->set("k", 1);
  ASSERT_TRUE(store->flush());
  auto other = pf::KvStore::open(pf::DataDir::open(dir), "s");
  {
    Store_lock lock(dir / "s.db");
    store->set("k", 2);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(store->health(), pf::KvStore::Health::busy);
    EXPECT_EQ(store->staged(), 1u);
    EXPECT_EQ(*other->get("k"), 1);  // reading is still allowed
  }
  EXPECT_TRUE(store->flush());
  EXPECT_TRUE(store->ok());
  EXPECT_EQ(store->read("k").value, 2);
  EXPECT_EQ(store->read("gone").is, pf::KvStore::Read::Is::missing);
  EXPECT_TRUE(fs::exists(dir / "s.db"));
}

TEST(KvStore, NamesThatLeaveTheDirectoryOrMissingDirectoryFail) {
  fs::path dir = fresh_dir();
  for (const char* bad : {"", "../escape", "a/b", ".hidden", "a\\b"}) {
    auto store = pf::KvStore::open(pf::DataDir::open(dir), bad);
    EXPECT_FALSE(store->ok()) << bad;
    EXPECT_FALSE(store->flush()) << bad;
  }
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.db"));
  auto missing = pf::KvStore::open(pf::DataDir::open(dir / "no" / "such" / "dir"), "s");
  EXPECT_FALSE(missing->ok());
}

TEST(ObjectFile, RoundTripKeepsEveryKind) {
  fs::path dir = fresh_dir();
  pf::ObjectFile file(pf::DataDir::open(dir), "tqzsave1.bin");
  EXPECT_FALSE(file.exists());
  EXPECT_FALSE(file.read());

  json all = json::object();
  for (const auto& s : samples()) all[s.key] = s.value;
  ASSERT_TRUE(file.write(all));
  EXPECT_TRUE(file.exists());
  EXPECT_TRUE(temporaries(dir).empty());
  auto got = file.read();
  ASSERT_TRUE(got);
  expect_same(all, *got, "file");
}

TEST(ObjectFile, CutGarbageOrPaddedFileReadsAsNoObject) {
  fs::path dir = fresh_dir();
  pf::ObjectFile file(pf::DataDir::open(dir), "tqzsave1.bin");
  json all = json::object();
  for (const auto& s : samples()) all[s.key] = s.value;
  ASSERT_TRUE(file.write(all));
  const std::vector<uint8_t> whole = file_bytes(file.path());
  ASSERT_GT(whole.size(), 100u);

  for (size_t cut : {size_t(0), size_t(1), whole.size() / 2, whole.size() - 1}) {
    put_bytes(file.path(), {whole.begin(), whole.begin() + long(cut)});
    EXPECT_FALSE(file.read()) << "cut at " << cut;
  }
  std::vector<uint8_t> padded = whole;
  padded.push_back(0);
  put_bytes(file.path(), padded);
  EXPECT_FALSE(file.read()) << "trailing byte";

  put_bytes(file.path(), {'h', 'e', 'l', 'l', 'o', '\n'});
  EXPECT_FALSE(file.read()) << "text";

  fs::remove(file.path());
  fs::create_directory(file.path());
  EXPECT_FALSE(file.exists());
  EXPECT_FALSE(file.read()) << "a directory";
}

TEST(ObjectFile, CraftedBytesAreRefusedWithoutThrowingOrOverflowing) {
  auto nested = [](size_t depth) {
    std::vector<uint8_t> b(depth, 0x81);  // an array of one element, `depth` times
    b.push_back(0x00);
    return b;
  };
  auto decode = [](const std::vector<uint8_t>& b) { return pf::ObjectFile::decode(b.data(), b.size()); };
  EXPECT_TRUE(decode(nested(32)));
  EXPECT_FALSE(decode(nested(33)));
  EXPECT_FALSE(decode(nested(2000000)));  // would overflow the stack once copied
  // Containers declaring more entries than memory can hold.
  EXPECT_FALSE(decode({0x9B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_FALSE(decode({0xBB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_FALSE(decode({0x7B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_FALSE(decode({}));
  // A tag is not part of any save.
  EXPECT_FALSE(decode({0xC1, 0x00}));
}

TEST(ObjectFile, FailedWriteKeepsTheOldFileWhole) {
  fs::path dir = fresh_dir();
  pf::ObjectFile file(pf::DataDir::open(dir), "tqzsave1.bin");
  json old_save = {{"main_param_total_money", 123.0}, {"have_save", 1}};
  ASSERT_TRUE(file.write(old_save));
  const auto old_bytes = file_bytes(file.path());

  std::string big(200000, 'x');
  json new_save = {{"main_param_total_money", 999.0}, {"pad", big}};

  // The disk fills up half-way through the write.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool wrote = file.write(new_save);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(wrote);
  EXPECT_EQ(file_bytes(file.path()), old_bytes);
  EXPECT_TRUE(temporaries(dir).empty());
  EXPECT_EQ(*file.read(), old_save);

  // The directory is gone.
  pf::ObjectFile nowhere(pf::DataDir::open(dir / "missing"), "tqzsave1.bin");
  EXPECT_FALSE(nowhere.write(new_save));
}

TEST(ObjectFile, NamesWithPathsNameNoFile) {
  fs::path dir = fresh_dir();
  for (const char* bad : {"", "../x.bin", "a/b.bin", ".x"}) {
    pf::ObjectFile file(pf::DataDir::open(dir), bad);
    EXPECT_FALSE(file.exists()) << bad;
    EXPECT_FALSE(file.write(json{{"a", 1}})) << bad;
    EXPECT_FALSE(file.read()) << bad;
  }
  EXPECT_FALSE(fs::exists(dir.parent_path() / "x.bin"));
}

TEST(ObjectFile, SetAsideKeepsEachCopyUnderItsTimeAndOnlyTheNewestFew) {
  fs::path dir = fresh_dir();
  EXPECT_FALSE(pf::set_aside(*pf::DataDir::open(dir), "save.bin"));  // nothing to keep
  std::vector<fs::path> kept;
  for (uint8_t i = 0; i < 5; ++i) {
    put_bytes(dir / "save.bin", {i});
    auto p = pf::set_aside(*pf::DataDir::open(dir), "save.bin");
    ASSERT_TRUE(p);
    EXPECT_FALSE(fs::exists(dir / "save.bin"));
    // "save.bin.YYYYMMDD-HHMMSS-mmm.bad", later names sorting later.
    const std::string n = p->filename().string();
    EXPECT_EQ(n.size(), std::string("save.bin.20260101-120000-000.bad").size()) << n;
    if (!kept.empty()) {
      EXPECT_GT(n, kept.back().filename().string());
    }
    kept.push_back(*p);
  }
  for (size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(fs::exists(kept[i]), i >= 2) << i;
    if (i >= 2) {
      EXPECT_EQ(file_bytes(kept[i]), (std::vector<uint8_t>{uint8_t(i)}));
    }
  }
  EXPECT_FALSE(pf::set_aside(*pf::DataDir::open(dir), "../save.bin"));
}

// The clock was set back: earlier copies carry later times in their names. The
// copy just made stays, and the others go by when they were written.
TEST(ObjectFile, SetAsideKeepsTheCopyJustMadeWhateverTheClockSaid) {
  fs::path dir = fresh_dir();
  const auto now = fs::file_time_type::clock::now();
  struct Earlier {
    const char* stamp;
    int hours_ago;  // when it was written
  } earlier[] = {{"29990101-000000-000", 3}, {"29990101-000000-001", 1}, {"29980101-000000-000", 2},
                 {"20000101-000000-000", 4}};
  for (const Earlier& e : earlier) {
    const fs::path p = dir / (std::string("save.bin.") + e.stamp + ".bad");
    put_bytes(p, {1});
    fs::last_write_time(p, now - std::chrono::hours(e.hours_ago));
  }
  put_bytes(dir / "save.bin", {7});
  auto made = pf::set_aside(*pf::DataDir::open(dir), "save.bin");
  ASSERT_TRUE(made);
  EXPECT_TRUE(fs::exists(*made));
  EXPECT_EQ(file_bytes(*made), std::vector<uint8_t>{7});
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{made->filename().string(), "save.bin.29980101-000000-000.bad",
                                            "save.bin.29990101-000000-001.bad"}));
}

// Every file kept in a held directory stays in it: moved away while held
// (and a copy made at its old path), it takes every write, rename, set-aside,
// removal and store reconnection; removed, it takes nothing and says so, and
// the directory made anew at its path gets nothing either.
TEST(DataDir, FilesFollowTheDirectoryThatWasOpenedWhereverItGoes) {
  for (const bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "removed" : "moved");
    const fs::path root = fresh_dir() / (removed ? "removed" : "moved"), at = root / "data",
                   away = root / "away";
    fs::create_directories(at);
    const auto dir = pf::DataDir::open(at);
    ASSERT_TRUE(dir->ok()) << dir->error();
    pf::ObjectFile file(dir, "save.bin");
    ASSERT_TRUE(file.write(json{{"n", 1}}));
    put_bytes(at / "save.bin.1-2.tmp", {1});  // left by a writer that died
    put_bytes(at / "junk.bin", {9});
    auto store = pf::KvStore::open(dir, "s");
    store->set("n", 1);
    ASSERT_TRUE(store->flush());

    if (removed)
      fs::remove_all(at);
    else
      fs::rename(at, away);
    fs::create_directories(at);  // another game's, made anew
    if (!removed)
      fs::copy(away, at, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::vector<std::string> before;
    for (const auto& e : fs::directory_iterator(at))
      before.push_back(e.path().filename().string() + "=" +
                       std::to_string(fs::file_size(e.path())));
    std::sort(before.begin(), before.end());

    EXPECT_EQ(file.write(json{{"n", 2}}), !removed);
    file.remove_stale_temporaries();
    EXPECT_EQ(pf::set_aside(*dir, "junk.bin").has_value(), !removed);
    store->set("n", 2);
    EXPECT_EQ(store->flush(), !removed);
    if (!removed) {  // Another program holds the store for a while: it reconnects afterwards.
      Store_lock lock(away / "s.db");
      store->set("n", 3);
      EXPECT_FALSE(store->flush());
    }
    store->set("n", 4);
    EXPECT_EQ(store->flush(), !removed);
    store->set_aside();
    store->set("n", 5);
    EXPECT_EQ(store->flush(), !removed);
    EXPECT_EQ(dir->removed(), removed);
    store.reset();

    // The directory at the old path is as the other game left it.
    std::vector<std::string> after;
    for (const auto& e : fs::directory_iterator(at))
      after.push_back(e.path().filename().string() + "=" + std::to_string(fs::file_size(e.path())));
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    if (removed) {
      EXPECT_FALSE(dir->read("save.bin", 100));
      continue;
    }
    // The one moved away has it all.
    EXPECT_EQ((*pf::ObjectFile(pf::DataDir::open(away), "save.bin").read())["n"], 2);
    EXPECT_FALSE(fs::exists(away / "save.bin.1-2.tmp"));
    EXPECT_FALSE(fs::exists(away / "junk.bin"));
    size_t kept = 0;
    for (const auto& e : fs::directory_iterator(away)) kept += e.path().extension() == ".bad";
    EXPECT_EQ(kept, 2u);  // the junk and the store set aside
    EXPECT_EQ(*pf::KvStore::open(pf::DataDir::open(away), "s")->get("n"), 5);
  }
}

// A directory that may be written and searched but not read (mode 0300): its
// files are reached all the same, for a user the mode binds.
TEST(DataDir, ADirectoryThatMayNotBeReadStillKeepsItsFiles) {
  const fs::path at =
      unprivileged::directory("store_write_only", fs::perms::owner_write | fs::perms::owner_exec);
  ASSERT_FALSE(at.empty()) << "cannot hand the directory to an unprivileged user";
  ASSERT_TRUE(unprivileged::cannot_list(at))
      << "the mode does not keep the test's user from reading";
  const int status = unprivileged::run([&] {
    const auto dir = pf::DataDir::open(at);
    if (!dir->ok() || !dir->names().empty()) return 10;
    if (!pf::ObjectFile(dir, "save.bin").write(json{{"n", 1}})) return 11;
    if ((*pf::ObjectFile(dir, "save.bin").read())["n"] != 1) return 12;
    auto store = pf::KvStore::open(dir, "s");
    store->set("n", 1);
    if (!store->flush() || *pf::KvStore::open(dir, "s")->get("n") != 1) return 13;
    return 0;
  });
  EXPECT_NE(status, unprivileged::kCannotDrop) << "could not run as an unprivileged user";
  EXPECT_EQ(status, 0) << "10: opened wrong, 11: no write, 12: no read, 13: no store";
  unprivileged::remove(at);
}

// Strings nest in each other through indefinite-length chunks, which the
// reader follows recursively: a deep nest is refused unread, in a value, a
// key or a list, up to the size bound. Chunked strings as CBOR has them read.
TEST(ObjectFile, NestedStringsAreRefusedAndChunkedOnesRead) {
  auto decode = [](const std::vector<uint8_t>& b) { return pf::ObjectFile::decode(b.data(), b.size()); };
  auto times = [](std::vector<uint8_t> head, size_t n, uint8_t byte) {
    head.insert(head.end(), n, byte);
    return head;
  };
  const size_t cap = pf::ObjectFile::kMaxBytes;
  const std::vector<uint8_t> refused[] = {
      times({}, 40000, 0x7F),         times({}, 40000, 0x5F),         times({0xA1}, 40000, 0x7F),
      times({0x81}, 40000, 0x5F),     times({0xA1, 0x61, 'k'}, 40000, 0x7F), times({}, cap, 0x7F),
      times({}, cap, 0x5F),           times({}, cap + 1, 0x7F),
      {0x7F, 0x7F, 0x61, 'a', 0xFF, 0xFF},  // one chunk of chunks
      {0x5F, 0x5F, 0x41, 1, 0xFF, 0xFF},
      {0x7F, 0x41, 'a', 0xFF},              // a byte string in a text
      {0x7F, 0x62, 'a'},                    // cut short
  };
  for (const auto& b : refused) EXPECT_FALSE(decode(b)) << b.size() << " bytes from " << int(b[0]);

  EXPECT_EQ(*decode({0x7F, 0x62, 'a', 'b', 0x60, 0x61, 'c', 0xFF}), json("abc"));
  EXPECT_EQ(*decode({0x7F, 0xFF}), json(""));
  EXPECT_EQ(*decode({0x5F, 0x42, 1, 2, 0x41, 3, 0xFF}), json::binary({1, 2, 3}));
  EXPECT_EQ(*decode({0xA1, 0x7F, 0x61, 'k', 0x61, 'e', 0xFF, 0x9F, 0x7F, 0x61, 'v', 0xFF, 0xFF}),
            json({{"ke", {"v"}}}));
  // The heads of every other kind of item are stepped over whole.
  const json all = {{"int", -70000}, {"big", 1ull << 40}, {"real", 0.5}, {"f", false}, {"n", nullptr},
                    {"bin", json::binary({0x7F, 0x5F})}, {"text", std::string(300, '\x7f')}};
  EXPECT_EQ(*decode(json::to_cbor(all)), all);
}

// The decoder's bounds: a megabyte, 32768 values, and lists no longer than
// the caller's limit, which decode as null before an entry is built.
TEST(ObjectFile, DecodingIsBoundedInSizeValuesAndListLengths) {
  auto decode = [](const json& v, const pf::ObjectFile::List_limit& limit = {}, const std::string& key = {}) {
    auto b = json::to_cbor(v);
    return pf::ObjectFile::decode(b.data(), b.size(), limit, key);
  };
  EXPECT_TRUE(decode(std::string(pf::ObjectFile::kMaxBytes - 5, 'x')));
  EXPECT_FALSE(decode(std::string(pf::ObjectFile::kMaxBytes, 'x')));
  EXPECT_TRUE(decode(std::vector<int>(4096, 1)));
  EXPECT_TRUE(decode(std::vector<int>(4097, 1))->is_null());  // beyond any list without a limit
  json many = json::object();
  for (int i = 0; i < 8; ++i) many["k" + std::to_string(i)] = std::vector<int>(4096, 1);
  EXPECT_FALSE(decode(many));  // 32776 values
  auto limit = [](const std::string& key) -> size_t { return key == "short" ? 2 : 4096; };
  auto got = decode(json{{"short", {1, 2, 3}}, {"long", {1, 2, 3}}, {"n", 5}}, limit);
  ASSERT_TRUE(got);
  EXPECT_TRUE((*got)["short"].is_null());
  EXPECT_EQ((*got)["long"], json({1, 2, 3}));
  EXPECT_EQ((*got)["n"], 5);
  EXPECT_EQ(*decode(json{{"short", {1, 2}}}, limit), json({{"short", {1, 2}}}));
  EXPECT_TRUE(decode(json{1, 2, 3}, limit, "short")->is_null());
  EXPECT_EQ(*decode(json{1, 2, 3}, limit, "long"), json({1, 2, 3}));
  // Entries of a list left out count for nothing, however many they are.
  json big = {{"short", std::vector<int>(40000, 1)}, {"n", 1}};
  EXPECT_EQ(*decode(big, limit), json({{"short", nullptr}, {"n", 1}}));
  // A list nested in a record has no limit of its own but the general one.
  EXPECT_FALSE(decode(json{{"rec", {{"inner", std::vector<int>(4097, 0)}}}}, limit));
}
