// When a place fails: a damaged or locked store, an unreadable or oversized
// file, two writers. Each ends with the later progress loaded and nothing
// overwritten by an older state.
#include <sqlite3.h>

#include <atomic>
#include <functional>
#include <random>
#include <thread>

#include "save_fixture.h"
#include "support/store_lock.h"

using namespace save_test;

namespace {

// A game well on: company level 9 with 77 stars and 55 buildings.
void level_nine() {
  play_a_while();
  Lcompany::level_company = 9;
  Lcompany::you_have_stars = 77;
  for (auto& b : Lbuilding::building_array) b.count_in_city = 0;
  Lbuilding::building_array[0].count_in_city = 30;
  Lbuilding::building_array[1].count_in_city = 25;
}

double buildings() {
  double n = 0;
  for (const auto& b : Lbuilding::building_array) n += b.count_in_city;
  return n;
}

size_t count_of(const std::string& log, const std::string& what) {
  size_t n = 0;
  for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
  return n;
}

std::vector<uint8_t> random_bytes(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> b(n);
  for (auto& x : b) x = uint8_t(rng());
  return b;
}

}  // namespace

// Whatever page of the store is damaged, the start takes the intact file, and
// its next saves never write an older state over it.
TEST_F(SaveTest, PartlyDamagedStoreNeverWinsOverAnIntactFile) {
  level_nine();
  ASSERT_TRUE(save_load::save_all());
  save_load::close();  // the journal goes into the database file
  const auto store_bytes = file_bytes(store_file());
  const auto save_bytes = file_bytes(save_file());
  const size_t pages = store_bytes.size() / 4096;
  ASSERT_GE(pages, 5u);

  for (size_t page = 1; page <= pages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    save_load::close();
    fs::remove_all(root);
    fs::create_directories(data);
    fs::create_directories(docs);
    auto damaged = store_bytes;
    auto junk = random_bytes(4096, uint32_t(page));
    std::copy(junk.begin(), junk.end(), damaged.begin() + long((page - 1) * 4096));
    put_bytes(store_file(), damaged);
    put_bytes(save_file(), save_bytes);

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(restart(), save_load::Source::file);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lcompany::level_company, 9);
    EXPECT_EQ(Lcompany::you_have_stars, 77);
    EXPECT_EQ(buildings(), 55);
    EXPECT_EQ(kept_copies(data, main_param::Save_store_id + ".db").size(), 1u);
    // The game goes on; its saves, and the start after them, keep what it did.
    Lcompany::you_have_stars = 78;
    EXPECT_TRUE(save_load::save_all());
    restart();
    EXPECT_EQ(Lcompany::level_company, 9);
    EXPECT_EQ(Lcompany::you_have_stars, 78);
    EXPECT_EQ(buildings(), 55);
  }
}

TEST_F(SaveTest, StoreThatIsNotADatabaseIsKeptAsideAndStartedFromTheLoadedGame) {
  level_nine();
  ASSERT_TRUE(save_load::save_all());
  save_load::close();
  const auto junk = random_bytes(8192, 99);
  put_bytes(store_file(), junk);
  fs::remove(data / (main_param::Save_store_id + ".db-wal"));

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(restart(), save_load::Source::file);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Lcompany::level_company, 9);
  auto kept = kept_copies(data, main_param::Save_store_id + ".db");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(file_bytes(kept[0]), junk);
  EXPECT_EQ(count_of(log, "the local store was damaged; it is kept as \"" + kept[0].string() + "\""), 1u) << log;
  // The new store already holds the game that was loaded, and takes every save.
  {
    auto other = pf::KvStore::open(pf::DataDir::open(data), main_param::Save_store_id);
    ASSERT_TRUE(other->ok());
    EXPECT_EQ(*other->get("have_save"), 1);
    EXPECT_EQ(*other->get("Lcompany_level_company"), 9);
  }
  Lcompany::level_company = 10;
  EXPECT_TRUE(save_load::save_all());
  fs::remove(save_file());
  EXPECT_EQ(restart(), save_load::Source::store);
  EXPECT_EQ(Lcompany::level_company, 10);
}

// A read error is no missing key: a value that does not decode, or one larger
// than any save, makes the whole store damaged.
TEST_F(SaveTest, AStoreValueThatCannotBeReadDamagesTheWholeStore) {
  struct Case {
    const char* what;
    std::vector<uint8_t> blob;
  };
  std::vector<uint8_t> big = json::to_cbor(json(std::string(pf::ObjectFile::kMaxBytes, 'x')));
  for (const Case& c : std::vector<Case>{{"not CBOR", {0xFF, 0xFF, 0x00}},
                                         {"over a megabyte", big},
                                         {"texts nested in texts", std::vector<uint8_t>(40000, 0x7F)},
                                         {"bytes nested in bytes", std::vector<uint8_t>(40000, 0x5F)}}) {
    SCOPED_TRACE(c.what);
    start_over();
    level_nine();
    ASSERT_TRUE(save_load::save_all());
    save_load::close();
    {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(store_file().string().c_str(), &db), SQLITE_OK);
      sqlite3_stmt* st = nullptr;
      ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE entries SET value = ?1 WHERE key = 'Lcompany_level_company'",
                                   -1, &st, nullptr),
                SQLITE_OK);
      sqlite3_bind_blob(st, 1, c.blob.data(), int(c.blob.size()), SQLITE_STATIC);
      ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
      sqlite3_finalize(st);
      sqlite3_close(db);
    }
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(restart(), save_load::Source::file);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lcompany::level_company, 9);  // not 0, as a missing key would give
    EXPECT_EQ(kept_copies(data, main_param::Save_store_id + ".db").size(), 1u);
    EXPECT_TRUE(load_save::has_save());
  }
}

// A value of the wrong kind is no value the game wrote: its copy is damaged,
// as one that cannot be read is, and the intact copy loads whole, builder
// names and all, even where the damaged one would win (the store on a tie,
// the file when saved later).
TEST_F(SaveTest, AValueOfTheWrongKindDamagesItsCopyAndTheIntactOneLoads) {
  auto nulls = [](size_t n) {
    json list = json::array();
    list.get_ref<json::array_t&>().resize(n);
    return list;
  };
  json builders = json::array();
  for (int i = 0; i < 201; ++i) builders.push_back({{"level", 3}});
  struct Case {
    const char* what;
    const char* key;
    json value;
  };
  const std::vector<Case> cases = {
      {"a text for the builders", "Lworkers_workers_array", "builders"},
      {"a million nulls for the builders", "Lworkers_workers_array", nulls(1000000)},
      {"201 builders", "Lworkers_workers_array", builders},
      {"a record for a list of numbers", "Lworkers_office_tech_level_array", json::object()},
      {"a text for money", "main_param_total_money", "5"},
      {"a list for a level", "Lcompany_level_company", json::array({3})},
      {"a switch of json for a switch", "Main_sound_on", true},
      {"nothing for the time", "main_param_now_time", nullptr},
  };
  for (Place damaged : {Place::store, Place::file}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(place_name(damaged)) + ": " + c.what);
      start_over();
      level_nine();
      main_param::total_money = 777;
      std::vector<std::string> names;
      for (const auto& w : Lworkers::workers_array) names.push_back(w.name);
      ASSERT_TRUE(save_load::save_all());
      json record = game_save::build();
      save_load::close();
      record[c.key] = c.value;
      if (damaged == Place::store) {
        auto store = pf::KvStore::open(pf::DataDir::open(data), main_param::Save_store_id);
        store->set(c.key, c.value);
        ASSERT_TRUE(store->flush());
      } else {
        if (record["main_param_now_time"].is_number())
          record["main_param_now_time"] = record["main_param_now_time"].get<double>() + 1000;
        if (c.value.size() == 1000000)
          record[c.key] = nulls(900000);  // a file of a megabyte at most
        const auto bytes = json::to_cbor(record);
        ASSERT_TRUE(pf::ObjectFile::decode(bytes.data(), bytes.size(), game_save::list_limit));
        put_bytes(save_file(), bytes);
      }
      ::testing::internal::CaptureStderr();
      EXPECT_EQ(restart(12),
                damaged == Place::store ? save_load::Source::file : save_load::Source::store);
      const std::string said = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(main_param::total_money, 777);
      EXPECT_EQ(Lcompany::level_company, 9);
      EXPECT_EQ(Main::sound_on, 0);
      EXPECT_EQ(buildings(), 55);
      size_t names_kept = 0;
      for (size_t i = 0; i < names.size(); ++i)
        names_kept += Lworkers::workers_array[i].name == names[i];
      EXPECT_EQ(names_kept, names.size());
      // The damaged copy is kept aside, and said so.
      if (damaged == Place::store) {
        EXPECT_EQ(kept_copies(data, main_param::Save_store_id + ".db").size(), 1u);
        EXPECT_NE(said.find("the local store was damaged"), std::string::npos) << said;
      } else {
        EXPECT_EQ(kept_copies(docs, "tqzsave1.bin").size(), 1u);
        EXPECT_NE(said.find("the save file could not be read"), std::string::npos) << said;
      }
    }
  }
}

// With no intact copy beside it, a copy holding a value of the wrong kind is
// still the player's game: the rest of it loads, that value by the load rule
// (a scalar as 0, a list as none), and the copy is kept aside all the same.
TEST_F(SaveTest, AValueOfTheWrongKindInTheOnlyCopyLeavesTheRestOfTheGame) {
  struct Case {
    const char* what;
    const char* key;
    json value;
    std::function<void()> loaded_as;
  };
  const std::vector<Case> cases = {
      {"a text for the builders", "Lworkers_workers_array", "builders",
       [] { EXPECT_EQ(Lworkers::workers_array[0].open, 0); }},
      {"a text for money", "main_param_total_money", "5",
       [] { EXPECT_EQ(main_param::total_money, 0); }},
      {"a switch of json for a switch", "Main_sound_on", true,
       [] { EXPECT_EQ(Main::sound_on, 0); }},
      {"nothing for the time", "main_param_now_time", nullptr, [] {}},
  };
  for (Place only : {Place::store, Place::file}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(place_name(only)) + ": " + c.what);
      start_over();
      level_nine();
      main_param::total_money = 777;
      Lworkers::workers_array[0].open = 1;
      ASSERT_TRUE(save_load::save_all());
      save_load::close();
      if (only == Place::store) {
        fs::remove(save_file());
        auto store = pf::KvStore::open(pf::DataDir::open(data), main_param::Save_store_id);
        store->set(c.key, c.value);
        ASSERT_TRUE(store->flush());
      } else {
        wipe_store();
        json record = game_save::build();
        record[c.key] = c.value;
        put_bytes(save_file(), json::to_cbor(record));
      }
      ::testing::internal::CaptureStderr();
      EXPECT_EQ(restart(12), only == Place::store ? save_load::Source::store : save_load::Source::file);
      const std::string said = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(Lcompany::level_company, 9);
      EXPECT_EQ(buildings(), 55);
      c.loaded_as();
      if (only == Place::store) {
        EXPECT_EQ(kept_copies(data, main_param::Save_store_id + ".db").size(), 1u);
        EXPECT_NE(said.find("the local store was damaged"), std::string::npos) << said;
      } else {
        EXPECT_EQ(kept_copies(docs, "tqzsave1.bin").size(), 1u);
        EXPECT_NE(said.find("the save file could not be read"), std::string::npos) << said;
      }
      // What loaded is written back at once or by the next save, and kept.
      ASSERT_TRUE(save_load::save_all());
      EXPECT_NE(restart(13), save_load::Source::none);
      EXPECT_EQ(Lcompany::level_company, 9);
      EXPECT_EQ(buildings(), 55);
    }
  }
}

// The store locked by another program for a whole session: the store falls
// behind, the file goes on, and the next start takes the file.
TEST_F(SaveTest, StoreLockedForASessionGoesStaleAndTheNextStartTakesTheFile) {
  level_nine();
  main_param::total_money = 134;
  main_param::now_time = 1000;
  ASSERT_TRUE(save_load::save_all());
  load_save::set_frame_wait();
  std::string log;
  {
    Store_lock lock(store_file());
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
      main_param::total_money = 160 + i;
      Lcompany::level_company = 10;
      main_param::now_time = 2000 + i;
      EXPECT_FALSE(save_load::save_all());
      EXPECT_TRUE(save_load::last_save_kept());
    }
    log = ::testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(count_of(log, "the local store could not be written"), 1u) << log;
  EXPECT_EQ(count_of(log, "progress is kept in the save file"), 1u) << log;
  EXPECT_EQ(load_save::write_failures(), 3);

  EXPECT_EQ(restart(), save_load::Source::file);
  EXPECT_EQ(main_param::total_money, 162);
  EXPECT_EQ(Lcompany::level_company, 10);
  EXPECT_TRUE(kept_copies(data, main_param::Save_store_id + ".db").empty());  // busy is no damage
  // Its next save brings the store up to date again.
  main_param::now_time = 3000;
  ASSERT_TRUE(save_load::save_all());
  fs::remove(save_file());
  EXPECT_EQ(restart(), save_load::Source::store);
  EXPECT_EQ(main_param::total_money, 162);
}

// Locked even for readers at start: the store is left in place, the file is
// loaded, and every save tries the store again until it takes the game.
TEST_F(SaveTest, StoreLockedAtStartIsLeftInPlaceAndTriedAgainAtEverySave) {
  level_nine();
  main_param::total_money = 500;
  ASSERT_TRUE(save_load::save_all());
  save_load::close();
  const auto before = file_bytes(store_file());
  {
    Store_lock lock(store_file(), /*readers_too=*/true);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(restart(), save_load::Source::file);
    EXPECT_EQ(main_param::total_money, 500);
    main_param::total_money = 501;
    EXPECT_FALSE(save_load::save_all());
    ::testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(file_bytes(store_file()), before);
  EXPECT_TRUE(kept_copies(data, main_param::Save_store_id + ".db").empty());
  main_param::total_money = 502;
  EXPECT_TRUE(save_load::save_all());
  fs::remove(save_file());
  EXPECT_EQ(restart(), save_load::Source::store);
  EXPECT_EQ(main_param::total_money, 502);
}

namespace {

// What SQLite asks to sleep while it waits for another connection's lock, for
// the connections opened while this lives.
// Counts the sleeps of the file layer the stores use (there once a store was opened).
struct Sleep_count {
  static inline int (*real)(sqlite3_vfs*, int) = nullptr;
  static inline std::atomic<long long> micros{0};
  sqlite3_vfs* vfs = nullptr;
  static int sleep(sqlite3_vfs* v, int us) {
    micros += us;
    return real(v, us);
  }
  Sleep_count() {
    vfs = sqlite3_vfs_find(pf::KvStore::kSqliteVfs);
    EXPECT_NE(vfs, nullptr);
    if (!vfs) return;
    real = vfs->xSleep;
    vfs->xSleep = sleep;
    micros = 0;
  }
  ~Sleep_count() {
    if (vfs) vfs->xSleep = real;
  }
  double ms() const { return double(micros) / 1000; }
};

}  // namespace

// Held exclusively by another program at start, the store is waited on once,
// for the start-up wait, not at every step of start-up.
TEST_F(SaveTest, AStoreHeldExclusivelyAtStartIsWaitedOnOnce) {
  level_nine();
  ASSERT_TRUE(save_load::save_all());
  save_load::close();
  Store_lock lock(store_file(), /*readers_too=*/true);
  Sleep_count slept;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(restart(), save_load::Source::file);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Lcompany::level_company, 9);
  EXPECT_GE(slept.ms(), load_save::kStartWaitMs * 0.9);
  EXPECT_LE(slept.ms(), load_save::kStartWaitMs + 4 * load_save::kFrameWaitMs);
  // A frame's save waits no longer than a frame's wait.
  const double before = slept.ms();
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(save_load::save_all());
  ::testing::internal::GetCapturedStderr();
  EXPECT_LE(slept.ms() - before, 2 * load_save::kFrameWaitMs);
}

// Each unreadable file is kept under its own time; the newest three stay, and
// a copy of the old single name is left alone.
TEST_F(SaveTest, EveryUnreadableFileIsKeptAndTheNewestFewStay) {
  put_bytes(docs / "tqzsave1.bin.bad", {1, 2, 3});
  std::vector<std::vector<uint8_t>> written;
  for (uint8_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(int(i));
    written.push_back({0xFF, i, 0x00});
    put_bytes(save_file(), written.back());
    ::testing::internal::CaptureStderr();
    restart();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count_of(log, "the save file could not be read"), 1u);
    auto kept = kept_copies(docs, "tqzsave1.bin");
    ASSERT_EQ(kept.size(), std::min<size_t>(i + 1, 3));
    for (size_t k = 0; k < kept.size(); ++k)
      EXPECT_EQ(file_bytes(kept[k]), written[written.size() - kept.size() + k]);
  }
  EXPECT_EQ(file_bytes(docs / "tqzsave1.bin.bad"), (std::vector<uint8_t>{1, 2, 3}));
}

// Strings nested in each other, up to the size bound: the file is unreadable,
// kept aside, and the store's copy loads.
TEST_F(SaveTest, AFileOfNestedStringsIsKeptAsideAndTheStoreLoads) {
  for (size_t size : {size_t(40000), pf::ObjectFile::kMaxBytes}) {
    for (uint8_t nest : {uint8_t(0x7F), uint8_t(0x5F)}) {
      SCOPED_TRACE(std::to_string(size) + " bytes of " + std::to_string(nest));
      start_over();
      level_nine();
      ASSERT_TRUE(save_load::save_all());
      const std::vector<uint8_t> bytes(size, nest);
      put_bytes(save_file(), bytes);
      ::testing::internal::CaptureStderr();
      EXPECT_EQ(restart(), save_load::Source::store);
      ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(Lcompany::level_company, 9);
      auto kept = kept_copies(docs, "tqzsave1.bin");
      ASSERT_EQ(kept.size(), 1u);
      EXPECT_EQ(file_bytes(kept[0]), bytes);
    }
  }
}

// A save is about 22 KB: a file of more than a megabyte is not one, however
// well formed, and is neither decoded nor loaded.
TEST_F(SaveTest, AFileLargerThanAMegabyteIsRefused) {
  json record = game_save::build();
  record["padding"] = std::string(pf::ObjectFile::kMaxBytes, 'p');
  record["main_param_total_money"] = 999.0;
  ASSERT_TRUE(pf::ObjectFile(pf::DataDir::open(docs), "tqzsave1.bin").write(record));
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(restart(), save_load::Source::none);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(main_param::total_money, 4);
  EXPECT_EQ(kept_copies(docs, "tqzsave1.bin").size(), 1u);
}

// Two writers of one file (the guard against two games aside): each writes
// through a temporary file of its own, so a reader only ever sees one whole
// save or the other.
TEST_F(SaveTest, TwoWritersNeverMixTheirWrites) {
  pf::ObjectFile file(pf::DataDir::open(docs), "tqzsave1.bin");
  ASSERT_TRUE(file.write(json{{"writer", 0}, {"n", 0}}));
  std::atomic<bool> stop{false};
  std::atomic<int> bad_reads{0}, failed_writes{0};
  auto writer = [&](int who) {
    for (int n = 0; n < 150; ++n)
      if (!pf::ObjectFile(pf::DataDir::open(docs), "tqzsave1.bin")
               .write(
                   json{{"writer", who}, {"n", n}, {"pad", std::string(20000, char('a' + who))}}))
        ++failed_writes;
  };
  std::thread reader([&] {
    while (!stop) {
      auto r = file.read();
      if (!r || !r->contains("writer")) ++bad_reads;
    }
  });
  std::thread a(writer, 1), b(writer, 2);
  a.join();
  b.join();
  stop = true;
  reader.join();
  EXPECT_EQ(bad_reads, 0);
  EXPECT_EQ(failed_writes, 0);
  EXPECT_TRUE(temporaries(docs).empty());
}

TEST_F(SaveTest, TheOldTemporaryNameInTheWayStopsNoWriteAndLeftoversAreRemoved) {
  // A directory where earlier versions put their one temporary file.
  fs::create_directories(docs / "tqzsave1.bin.tmp");
  put_bytes(docs / "tqzsave1.bin.4242-7.tmp", {1, 2, 3});  // a writer that died mid-write
  put_bytes(docs / "store_inventory.bin.4242-8.tmp", {1});  // someone else's
  main_param::total_money = 42;
  save_load::close();
  ASSERT_TRUE(open_places());
  EXPECT_FALSE(fs::exists(docs / "tqzsave1.bin.4242-7.tmp"));
  EXPECT_TRUE(fs::exists(docs / "store_inventory.bin.4242-8.tmp"));
  EXPECT_TRUE(save_load::save_all());
  EXPECT_EQ(
      (*pf::ObjectFile(pf::DataDir::open(docs), "tqzsave1.bin").read())["main_param_total_money"],
      42.0);
}

// The later copy is the one written last, even when the clock went back
// between two runs or two saves fall in one frame.
TEST_F(SaveTest, ACopyWrittenLaterWinsWhateverTheClockSays) {
  main_param::now_time = 5000;
  main_param::total_money = 10;
  ASSERT_TRUE(save_load::save_all());
  restart();
  main_param::now_time = 1000;  // the clock was set back
  main_param::total_money = 20;
  {
    Store_lock lock(store_file());
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(save_load::save_all());  // the file alone takes it
    ::testing::internal::GetCapturedStderr();
  }
  EXPECT_GT(main_param::now_time, 5000);
  EXPECT_EQ(restart(), save_load::Source::file);
  EXPECT_EQ(main_param::total_money, 20);
  // Two saves in one frame, the second kept in the file only.
  const double frame = main_param::now_time;
  ASSERT_TRUE(save_load::save_all());
  main_param::now_time = frame;
  main_param::total_money = 30;
  {
    Store_lock lock(store_file());
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(save_load::save_all());
    ::testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(restart(), save_load::Source::file);
  EXPECT_EQ(main_param::total_money, 30);
}

// A saved time no clock reads (an edited save, a flipped bit) in both copies:
// held to the bound, both would tie at every later start and the store would
// win even where its write had failed. Just below the bound, each later save
// would be stamped a step later until it reached it. Every later session is
// kept, and so it is from a time far in the future that leaves room.
TEST_F(SaveTest, ASavedTimeBeyondAnyClockNeverMakesTheStoreWinForGood) {
  for (double edited :
       {1e300, 8.64e15, 8639999999999999.0, 8.64e15 - 1e9, 1.7976931348623157e308, 8.6e15}) {
    SCOPED_TRACE(edited);
    start_over();
    level_nine();
    main_param::total_money = 100;
    main_param::now_time = edited;
    ASSERT_TRUE(load_save::save());
    ASSERT_TRUE(load_save_air::saveState());
    restart();
    EXPECT_EQ(main_param::total_money, 100);
    double clock = 1.7e12;
    for (int session = 0; session < 3; ++session) {
      SCOPED_TRACE(session);
      main_param::now_time = clock += 60000;
      main_param::total_money = 200 + session;
      load_save::set_frame_wait();
      {
        Store_lock lock(store_file());
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(save_load::save_all());  // the file alone takes the session
        ::testing::internal::GetCapturedStderr();
      }
      EXPECT_EQ(restart(), save_load::Source::file);
      EXPECT_EQ(main_param::total_money, 200 + session);
      main_param::now_time = clock += 60000;
      ASSERT_TRUE(save_load::save_all());  // and a session both places take
      EXPECT_EQ(restart(), save_load::Source::store);
      EXPECT_EQ(main_param::total_money, 200 + session);
    }
  }
}
