// The game_save in its two places: what is written, what a new run reads, and
// which place wins.
#include <sys/resource.h>

#include <csignal>
#include <limits>
#include <map>

#include "save_fixture.h"

using namespace save_test;

namespace {

// The kinds tell a float from an integer even where the values are equal: a real holding 4 must be
// stored as 4.0.
enum class K { real, integer, list, records, texts };
struct Key_kind {
  const char* key;
  K kind;
  // Stays 0 for scalars and for the texts list, whose length is free and is not checked.
  size_t length = 0;  // lists and record lists
};

// Every key of the record as the game has always named it, with its kind.
const std::vector<Key_kind> kAllKeys = {
    {"main_param_real_money_coin", K::real},
    {"main_param_total_money", K::real},
    {"main_param_status_study", K::integer},
    {"main_param_first_build", K::integer},
    {"Lbuilding_building_array", K::records, 11},
    {"Lcity_count_of_people", K::real},
    {"Lcity_stars_in_this_reset", K::real},
    {"Lcompany_array_level_upgrades", K::list, 20},
    {"Lcompany_now_exp", K::real},
    {"Lcompany_level_company", K::integer},
    {"Lcompany_you_have_stars", K::real},
    {"Lmain_scene_selected_house", K::integer},
    {"Lworkers_workers_array", K::records, 200},
    {"Lworkers_open_worker", K::integer},
    {"Lworkers_office_peoples_array", K::records, 100},
    {"Lworkers_total_electro_in_office", K::integer},
    {"Lworkers_total_space_in_office", K::integer},
    {"Lworkers_status_open_buton", K::integer},
    {"Lmain_scene_main_text_study", K::integer},
    {"Main_sound_on", K::integer},
    {"Main_mus_on", K::integer},
    {"main_param_timer_get_free_exp", K::real},
    {"main_param_now_time", K::real},
    {"main_param_flury_just_load", K::integer},
    {"main_param_flury_first_level", K::integer},
    {"main_param_flury_first_build", K::integer},
    {"main_param_flury_first_open_build", K::integer},
    {"main_param_flury_first_hire", K::integer},
    {"main_param_flury_first_company", K::integer},
    {"main_param_flury_first_window_buy_build", K::integer},
    {"main_param_flury_first_worker", K::integer},
    {"main_param_flury_before_open_build", K::integer},
    {"main_param_flury_lab", K::integer},
    {"main_param_flury_city", K::integer},
    {"main_param_popr", K::integer},
    {"Lworkers_office_hireplace_array", K::list, 3},
    {"Lworkers_office_hireplace_img_array", K::list, 3},
    {"Lworkers_office_hireplace_value_array", K::list, 3},
    {"Lworkers_office_tech_level_array", K::list, 10},
    {"Lidle_time", K::real},
    {"Llab_points_lab", K::real},
    {"office_workers_hire_timer_timer_text", K::real},
    {"attraction_scr_timer_timer_carnaval", K::real},
    {"more_exp_timer_free_btn", K::real},
    {"office_worker_item_upgrade_timer_free_up", K::real},
    // Added with the orders ledger: saves without it still load.
    {"main_param_credited_orders", K::texts},
    {"have_save", K::integer},
};

// Each record list's fields: 't' text, 'i' int, 'r' real.
const std::map<std::string, std::map<std::string, char>> kRecordFields = {
    {"Lbuilding_building_array",
     {{"name", 't'}, {"type_image", 'i'}, {"level", 'i'}, {"count_in_city", 'r'}, {"open", 'i'},
      {"now_build_point", 'r'}, {"need_build_point", 'r'}, {"build_it_with_worker", 'i'}}},
    {"Lworkers_workers_array",
     {{"name", 't'}, {"type_image", 'i'}, {"level", 'i'}, {"have_exp", 'r'}, {"need_exp", 'r'},
      {"open", 'i'}}},
    {"Lworkers_office_peoples_array",
     {{"name", 't'}, {"type_image", 'i'}, {"level", 'i'}, {"role", 'i'}, {"value", 'r'},
      {"open", 'i'}}},
};

// Checks one place through get, which returns nothing for a missing key, so the store and the file
// are held to the same table. It returns void because the ASSERT macros need that; a fatal failure
// leaves this function only, and the caller goes on.
void expect_record_shape(const std::string& where, const std::function<std::optional<json>(const std::string&)>& get) {
  SCOPED_TRACE(where);
  // A key added to or dropped from the record has to be entered in the table and in the counts of
  // 47 in these tests.
  ASSERT_EQ(kAllKeys.size(), 47u);
  for (const auto& k : kAllKeys) {
    SCOPED_TRACE(k.key);
    auto v = get(k.key);
    ASSERT_TRUE(v);
    switch (k.kind) {
      // The type is asked for, not the value, because json compares 4 and 4.0 as equal.
      case K::real: EXPECT_TRUE(v->is_number_float()); break;
      case K::integer: EXPECT_TRUE(v->is_number_integer()); break;
      case K::texts:
        ASSERT_TRUE(v->is_array());
        for (const auto& e : *v) EXPECT_TRUE(e.is_string());
        break;
      case K::list:
        ASSERT_TRUE(v->is_array());
        EXPECT_EQ(v->size(), k.length);
        for (const auto& e : *v) EXPECT_TRUE(e.is_number_integer());
        break;
      case K::records:
        ASSERT_TRUE(v->is_array());
        ASSERT_EQ(v->size(), k.length);
        for (const auto& rec : *v) {
          const auto& fields = kRecordFields.at(k.key);
          // Equal size here and every listed name found below together mean that the record has
          // exactly these fields and no extra one.
          ASSERT_EQ(rec.size(), fields.size());
          for (const auto& [name, kind] : fields) {
            // Must come before the lookup: operator[] on a const json may not be used with a
            // missing key.
            ASSERT_TRUE(rec.contains(name)) << name;
            const json& f = rec[name];
            bool right = kind == 't'   ? f.is_string()
                         : kind == 'i' ? f.is_number_integer()
                                       : f.is_number_float();
            EXPECT_TRUE(right) << name;
          }
        }
        break;
    }
  }
  EXPECT_EQ(*get("have_save"), 1);
}

// The record as the fields hold it, with the one value the load rule cannot
// bring back as it was (a NaN time loads as 0).
json state_after_load_of(json record) {
  double t = record["Lidle_time"].get<double>();
  // NaN is not equal to itself, so a record that kept it would differ from any other, even from
  // its own copy.
  if (std::isnan(t)) record["Lidle_time"] = 0.0;
  // current_state() drops the same key, so the two results compare field by field on the game's
  // values alone.
  record.erase("have_save");
  return record;
}

json current_state() {
  json r = game_save::build();
  r.erase("have_save");
  return r;
}

}  // namespace

TEST_F(SaveTest, FreshInstallLoadsNothingAndStillFlushesTheStore) {
  // With neither place holding a save, the values checked below are the game's own starting ones.
  // Tests further down rely on them too: 4 money and level 1 are how they recognise a fresh start.
  EXPECT_EQ(restart(), save_load::Source::none);
  EXPECT_EQ(main_param::total_money, 4);
  EXPECT_EQ(main_param::real_money_coin, 99);
  EXPECT_EQ(Lcompany::you_have_stars, 9);
  EXPECT_EQ(Lcompany::level_company, 1);
  EXPECT_EQ(Lcity::count_of_people, 10);
  EXPECT_EQ(Main::sound_on, 1);
  EXPECT_EQ(Main::mus_on, 1);
  for (int i = 0; i < Lbuilding::type_count; ++i)
    EXPECT_EQ(Lbuilding::building_array[size_t(i)].open, i == 0 ? 1 : 0) << i;
  EXPECT_TRUE(std::isnan(Lidle::time));
  // Starting up creates the database, but an existing database is not yet a save: has_save() stays
  // false and no save file appears until something is saved.
  EXPECT_TRUE(fs::exists(data / (main_param::Save_store_id + ".db")));
  EXPECT_FALSE(fs::exists(save_file()));
  EXPECT_FALSE(load_save::has_save());
}

TEST_F(SaveTest, EveryKeyIsWrittenWithItsKindToBothPlaces) {
  play_a_while();
  ASSERT_TRUE(save_load::save_all());
  // A second connection sees the store's entries: the write was flushed.
  auto other = pf::KvStore::open(pf::DataDir::open(data), main_param::Save_store_id);
  expect_record_shape("store", [&](const std::string& k) { return other->get(k); });
  auto file = pf::ObjectFile(pf::DataDir::open(docs), "tqzsave1.bin").read();
  ASSERT_TRUE(file);
  // The shape check looks up known keys only and would miss an extra one; the count of the whole
  // file catches it.
  EXPECT_EQ(file->size(), 47u);
  expect_record_shape("file", [&](const std::string& k) -> std::optional<json> {
    // Without this test, operator[] on a non-const json would insert a null for a missing key, and
    // the failure would read as a wrong kind instead of a missing value.
    if (!file->contains(k)) return std::nullopt;
    return (*file)[k];
  });
  EXPECT_EQ(game_save::keys().size(), 47u);
}

TEST_F(SaveTest, EveryValueComesBackInANewRunFromEitherPlace) {
  for (Place from : {Place::store, Place::file}) {
    SCOPED_TRACE(place_name(from));
    start_over();
    play_a_while();
    json written = game_save::build();
    ASSERT_TRUE(save_load::save_all());
    // Both copies come from one save and a tie goes to the store, so the file is loaded only once
    // the store is gone.
    if (from == Place::file) wipe_store();
    EXPECT_EQ(restart(7), from == Place::store ? save_load::Source::store : save_load::Source::file);
    // Compares the whole record in one go. Both sides come from game_save::build(), so a field
    // that build() itself left out or mixed up would not show here.
    EXPECT_EQ(current_state(), state_after_load_of(written));
    // Spot checks that do not go through the record builder.
    EXPECT_EQ(main_param::total_money, 98765432.25);
    // Letters outside ASCII and the space at the end must come back unchanged, neither re-encoded
    // nor trimmed.
    EXPECT_EQ(Lworkers::workers_array[3].name, "Пётр Ёлкин 3 ");
    EXPECT_EQ(Lbuilding::building_array[2].name, "Дом");
    EXPECT_EQ(Lbuilding::building_array[5].level, 7);
    EXPECT_EQ(Lworkers::office_peoples_array[9].role, 5);
    EXPECT_EQ(Lmain_scene::selected_house, 4);
    EXPECT_EQ(Main::sound_on, 0);
    // Far beyond the range of a 32-bit integer, so a time narrowed on the way would show.
    EXPECT_EQ(more_exp_statics::timer_free_btn, 1767223000000.0);
  }
}

TEST_F(SaveTest, UnsetOfflineTimeIsStoredAsNaNAndLoadsAsZero) {
  ASSERT_TRUE(std::isnan(Lidle::time));
  ASSERT_TRUE(save_load::save_all());
  auto stored = load_save::store()->get("Lidle_time");
  // The kind is checked as well because a NaN has no form in JSON text and is dumped there as
  // null; the places must keep it as a float.
  ASSERT_TRUE(stored && stored->is_number_float());
  EXPECT_TRUE(std::isnan(stored->get<double>()));
  auto in_file = pf::ObjectFile(pf::DataDir::open(docs), "tqzsave1.bin").read();
  EXPECT_TRUE(std::isnan((*in_file)["Lidle_time"].get<double>()));
  restart();
  // After a load the field is a number again. NaN therefore marks only a game that has not loaded
  // a save since it was started.
  EXPECT_EQ(Lidle::time, 0);
}

TEST_F(SaveTest, BuilderNamesOfTheSaveReplaceTheNamesDrawnAtStart) {
  fresh_game(11);
  std::vector<std::string> saved;
  // The names are copied out, since the restart fills workers_array again and nothing would be
  // left to compare with.
  for (const auto& w : Lworkers::workers_array) saved.push_back(w.name);
  ASSERT_TRUE(save_load::save_all());
  restart(12);
  for (size_t i = 0; i < saved.size(); ++i) ASSERT_EQ(Lworkers::workers_array[i].name, saved[i]) << i;
}

// Both places are read; the later save wins, the store on a tie.
TEST_F(SaveTest, TheLaterSaveWinsAndATieKeepsTheStore) {
  // The two copies carry different money, 100 in the store and 200 in the file, so the amount
  // tells which was loaded. In the tie both times are 2000 and only the money can tell.
  struct Case {
    const char* what;
    double store_time, file_time;
    save_load::Source want;
  };
  for (const Case& c : std::vector<Case>{{"later file", 1000, 2000, save_load::Source::file},
                                         {"later store", 3000, 2000, save_load::Source::store},
                                         {"same time", 2000, 2000, save_load::Source::store}}) {
    SCOPED_TRACE(c.what);
    start_over();
    main_param::now_time = c.store_time;
    main_param::total_money = 100;
    // The two places are written by separate calls, each with its own time. save_all() would put
    // the same state in both and leave nothing to choose between.
    ASSERT_TRUE(load_save::save());
    main_param::now_time = c.file_time;
    main_param::total_money = 200;
    ASSERT_TRUE(load_save_air::saveState());
    EXPECT_EQ(restart(), c.want);
    EXPECT_EQ(main_param::total_money, c.want == save_load::Source::store ? 100 : 200);
    // The time is loaded from the winning copy along with the rest: for the later file, now_time
    // is 2000 and not the store's 1000.
    EXPECT_EQ(main_param::now_time, c.want == save_load::Source::store ? c.store_time : c.file_time);
  }
}

TEST_F(SaveTest, FileIsReadOnlyWhenTheStoreHoldsNoSave) {
  main_param::total_money = 300;
  ASSERT_TRUE(load_save_air::saveState());
  // Entries without have_save = 1 are no save, whatever else they hold.
  for (json have : {json(), json(0), json(2), json("1")}) {
    SCOPED_TRACE(have.dump());
    // The game's own connection is closed before the test opens the same database to plant entries
    // in it.
    save_load::close();
    {
      auto store = pf::KvStore::open(pf::DataDir::open(data), main_param::Save_store_id);
      // Differs from the file's 300, so a load that took the store, or mixed the two, would show
      // in the money.
      store->set("main_param_total_money", 50.0);
      if (!have.is_null()) store->set("have_save", have);
      ASSERT_TRUE(store->flush());
    }
    EXPECT_EQ(restart(), save_load::Source::file);
    EXPECT_EQ(main_param::total_money, 300);
  }
  // The next write puts the game into both places.
  main_param::total_money = 301;
  ASSERT_TRUE(save_load::save_all());
  EXPECT_TRUE(load_save::has_save());
  // The store now has have_save = 1 and the same time as the file, so the tie goes to it.
  EXPECT_EQ(restart(), save_load::Source::store);
  EXPECT_EQ(main_param::total_money, 301);
  EXPECT_EQ(
      (*pf::ObjectFile(pf::DataDir::open(docs), "tqzsave1.bin").read())["main_param_total_money"],
      301.0);
}

TEST_F(SaveTest, EveryWriteReachesTheStoreOnDisk) {
  for (double money : {10.0, 20.0, 30.0}) {
    main_param::total_money = money;
    ASSERT_TRUE(save_load::save_all());
    // A new connection sees only what was committed, whereas the game's own could also answer from
    // values not yet on disk.
    auto other = pf::KvStore::open(pf::DataDir::open(data), main_param::Save_store_id);
    EXPECT_EQ(*other->get("main_param_total_money"), money);
    // Nothing may wait for a later flush once save_all() has returned true.
    EXPECT_EQ(load_save::store()->staged(), 0u);
  }
}

TEST_F(SaveTest, FileCutInTheMiddleStartsFreshAndIsKeptAside) {
  play_a_while();
  ASSERT_TRUE(save_load::save_all());
  // Leaves the file as the only copy; with the store in place its save would load and hide the
  // damage.
  wipe_store();
  auto whole = file_bytes(save_file());
  std::vector<uint8_t> cut(whole.begin(), whole.begin() + long(whole.size() / 2));
  put_bytes(save_file(), cut);

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(restart(), save_load::Source::none);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(main_param::total_money, 4);
  EXPECT_EQ(Lcompany::level_company, 1);
  // Kept at start, under a name of its own, and said.
  auto kept = kept_copies(docs, "tqzsave1.bin");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(file_bytes(kept[0]), cut);
  // The damaged file is moved, not copied, so the next save starts from a free name and cannot
  // overwrite the evidence.
  EXPECT_FALSE(fs::exists(save_file()));
  EXPECT_NE(log.find("the save file could not be read; it is kept as \"" + kept[0].string() + "\""), std::string::npos)
      << log;

  ASSERT_TRUE(save_load::save_all());
  auto fresh = pf::ObjectFile(pf::DataDir::open(docs), "tqzsave1.bin").read();
  ASSERT_TRUE(fresh);
  // Starting money, not the amount from play_a_while(): the failed load left nothing of the cut
  // save in the game.
  EXPECT_EQ((*fresh)["main_param_total_money"], 4.0);
  // Later writes replace the file as usual and leave the kept copy alone.
  ASSERT_TRUE(save_load::save_all());
  // Comparing the whole list of paths shows that no second copy was made and the first was not
  // renamed.
  EXPECT_EQ(kept_copies(docs, "tqzsave1.bin"), kept);
  EXPECT_EQ(file_bytes(kept[0]), cut);
}

TEST_F(SaveTest, UnreadableFileBehindAStoreSaveIsKeptAsideToo) {
  ASSERT_TRUE(save_load::save_all());
  put_bytes(save_file(), {0xFF, 0x00, 0x13});
  // The store's save is enough to start from, yet the file beside it is still examined.
  EXPECT_EQ(restart(), save_load::Source::store);
  ASSERT_TRUE(save_load::save_all());
  auto kept = kept_copies(docs, "tqzsave1.bin");
  ASSERT_EQ(kept.size(), 1u);
  // Checked after another save, because that save writes to the same name and would destroy the
  // unreadable bytes had they stayed there.
  EXPECT_EQ(file_bytes(kept[0]), (std::vector<uint8_t>{0xFF, 0x00, 0x13}));
  EXPECT_TRUE(pf::ObjectFile(pf::DataDir::open(docs), "tqzsave1.bin").read());
}

TEST_F(SaveTest, WriteThatFailsHalfWayLeavesTheLastSaveLoadable) {
  main_param::total_money = 111;
  // Puts 111 in both places. This is the state that each of them must still give back after the
  // failed writes.
  ASSERT_TRUE(save_load::save_all());

  play_a_while();
  std::string big(300000, 'x');
  Lworkers::workers_array[0].name = big;  // makes both writes large
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the file size limit raises SIGXFSZ, which ends the process by default. Ignored, it
  // lets the write fail with an error that the save code can handle.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // A name of 300000 bytes cannot fit under 65536, so each write breaks off part of the way. Only
  // the soft limit is lowered, which lets the process raise it again without privileges.
  small.rlim_cur = 64 * 1024;
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The results are kept in variables and judged later, so that only the two saves run under the
  // limit and it is lifted before any check can report.
  bool first = save_load::save_all();
  bool second = save_load::save_all();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(load_save_air::write_failures(), 2);
  EXPECT_EQ(load_save::write_failures(), 2);
  // Counted every time, told once per place.
  auto count = [&log](const std::string& what) {
    size_t n = 0;
    for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
  };
  // Two failures were counted for this place but one message is expected, or a full disk would
  // repeat it at every save.
  EXPECT_EQ(count("save file could not be written"), 1u);
  EXPECT_EQ(count("local store could not be written"), 1u);

  EXPECT_EQ(restart(), save_load::Source::store);
  EXPECT_EQ(main_param::total_money, 111);
  // The store wins the tie at 111, so it has to go before the file can be shown to have kept its
  // last save as well.
  wipe_store();
  EXPECT_EQ(restart(), save_load::Source::file);
  EXPECT_EQ(main_param::total_money, 111);
  // The temporary files of the two broken writes must be gone too.
  EXPECT_TRUE(temporaries(docs).empty());
}

// The directories are made before they are opened (as resolving the data
// directory does). One missing when it is opened keeps nothing, and a
// directory made at its path afterwards gets nothing either: a game writes
// only where it opened.
TEST_F(SaveTest, APlaceMissingWhenOpenedKeepsNothingEvenOnceMadeAtItsPath) {
  save_load::close();
  fs::remove_all(root);
  ::testing::internal::CaptureStderr();
  // Both directories are missing at this point, and open() reports it. The start that follows
  // still runs and simply finds no save.
  EXPECT_FALSE(save_load::open(pf::DataDir::open(data), pf::DataDir::open(docs)));
  EXPECT_EQ(save_load::load_at_start(), save_load::Source::none);
  fs::create_directories(data);
  fs::create_directories(docs);
  EXPECT_FALSE(save_load::save_all());
  ::testing::internal::GetCapturedStderr();
  // Stricter than save_all() returning false, which also happens when only one place fails. Here
  // neither took the game.
  EXPECT_FALSE(save_load::last_save_kept());
  EXPECT_TRUE(fs::is_empty(data));
  EXPECT_TRUE(fs::is_empty(docs));
  // Opening again picks up the directories that now exist, after which saving works as usual.
  EXPECT_TRUE(open_places());
  EXPECT_TRUE(save_load::save_all());
  EXPECT_TRUE(fs::exists(save_file()));
}

// The credited orders travel with the coins in both places; a save from before
// the ledger (46 keys) loads as it always did, with no order credited.
TEST_F(SaveTest, CreditedOrdersAreSavedWithTheCoinsAndOldSavesLoadWithoutThem) {
  for (Place from : {Place::store, Place::file}) {
    SCOPED_TRACE(place_name(from));
    start_over();
    play_a_while();
    json old = game_save::build();
    // Turns today's 47 keys into the 46 of an older save; everything else stays as play_a_while()
    // left it.
    old.erase("main_param_credited_orders");
    ASSERT_EQ(old.size(), 46u);
    load_from(from, old);
    EXPECT_TRUE(main_param::credited_orders.empty());
    // The missing ledger must not cost the player the coins saved beside it.
    EXPECT_EQ(main_param::real_money_coin, 1234.5);

    main_param::credited_orders = {"GPA.1", "GPA.2"};
    // Coins and orders change together, 100 coins up on 1234.5, and must come back together. Coins
    // without their order ids could be credited twice.
    main_param::real_money_coin = 1334.5;
    ASSERT_TRUE(save_load::save_all());
    if (from == Place::file) wipe_store();
    restart();
    EXPECT_EQ(main_param::credited_orders, (std::vector<std::string>{"GPA.1", "GPA.2"}));
    EXPECT_EQ(main_param::real_money_coin, 1334.5);
  }
  // Entries that are no order ids are dropped; a ledger longer than it may
  // grow is refused.
  load_from(Place::file, {{"main_param_credited_orders", json::array({"A", 5, "", std::string(201, 'x'), "B"})}});
  // Of the five entries, 5 is no text, one is empty and one is 201 characters long. The two that
  // remain keep their order.
  EXPECT_EQ(main_param::credited_orders, (std::vector<std::string>{"A", "B"}));
  load_from(Place::file, {{"main_param_credited_orders", std::vector<std::string>(1024, "C")}});
  // The longest ledger still accepted. All its entries are the same text, so the load also keeps
  // duplicates.
  EXPECT_EQ(main_param::credited_orders.size(), 1024u);
  // Longer, it is no list the game wrote: the copy is damaged, and as the only
  // one it loads without the list.
  plant(Place::file, {{"main_param_credited_orders", std::vector<std::string>(1025, "C")},
                      {"main_param_real_money_coin", 500.0}});
  ::testing::internal::CaptureStderr();
  // The file is the only copy, so it is still the source despite its damaged list of 1025 entries.
  EXPECT_EQ(restart(), save_load::Source::file);
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(main_param::credited_orders.empty());
  // Only the list is lost. The coins from the same copy load, which sets this case apart from a
  // file that cannot be decoded.
  EXPECT_EQ(main_param::real_money_coin, 500);
}
