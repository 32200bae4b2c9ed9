// How a stored save is taken back: the scalar rule, lists and records, and the
// checks that keep a damaged or edited save from poisoning the game.
#include <functional>
#include <limits>

#include "save_fixture.h"
#include "Logic/economy_tick.h"

using namespace save_test;

namespace {

// Both are stored as real numbers beside ordinary ones. They count as no number at all rather than
// as very large ones: a scalar holding either is expected to load as 0, a list entry to keep its
// fresh value.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A field of the model as the record names it: key, then list index and field.
json model_value(const std::string& key, int index = -1, const std::string& field = "") {
  // The record is built again on each call, so the result is a snapshot of the model at that
  // moment, not a view into it. With the default index the whole list comes back; with an empty
  // field the entry itself does, which is how plain number lists are read. A misspelt key makes
  // at() throw and fails the test.
  json all = game_save::build();
  json v = all.at(key);
  if (index >= 0) v = v.at(size_t(index));
  if (!field.empty()) v = v.at(field);
  return v;
}

bool same_number_or_text(const json& a, const json& b) {
  // Both sides are widened to double, so an int field that comes back as 2 matches a wanted 2.0.
  // NaN equals nothing, itself included, so a NaN left in the model cannot pass as the wanted
  // value.
  if (a.is_number() && b.is_number()) return a.get<double>() == b.get<double>();
  return a == b;
}

}  // namespace

TEST_F(SaveTest, ScalarsFollowTheLoadRule) {
  struct Case {
    const char* what;
    json record;
    std::function<void()> check;
  };
  // A braced list of pairs that start with a string becomes a json object, so each record below is
  // a small save holding just the keys it names. A check reads only the fields its case is about,
  // because the scalars left out load as 0.
  const std::vector<Case> cases = {
      {"negative money loads as 0", {{"main_param_total_money", -5.0}},
       [] { EXPECT_EQ(main_param::total_money, 0); }},
      {"NaN population loads as 0", {{"Lcity_count_of_people", kNaN}},
       [] { EXPECT_EQ(Lcity::count_of_people, 0); }},
      {"infinite amounts load as 0",
       {{"main_param_total_money", kInf}, {"Lcompany_you_have_stars", -kInf}},
       [] {
         // An infinity is dropped and not held to the bound: it gives 0 here, while the finite
         // 1e305 further down gives 1e300.
         EXPECT_EQ(main_param::total_money, 0);
         EXPECT_EQ(Lcompany::you_have_stars, 0);
       }},
      {"a missing scalar is 0, not its fresh value", json::object(),
       [] {
         // The record is an empty object, so all six values come from absent keys. Lists follow
         // the opposite rule and keep their start-up content when their key is absent.
         EXPECT_EQ(Main::sound_on, 0);
         EXPECT_EQ(Main::mus_on, 0);
         EXPECT_EQ(Lcompany::level_company, 0);
         EXPECT_EQ(main_param::real_money_coin, 0);
         EXPECT_EQ(Lworkers::total_space_in_office, 0);
         EXPECT_EQ(Lidle::time, 0);
       }},
      {"an int field takes a real cut toward zero",
       {{"Lcompany_level_company", 7.9}, {"Lworkers_open_worker", 0.99}},
       [] {
         // The fraction is cut, not rounded: 7.9 gives 7, and 0.99 gives 0 where rounding would
         // give 1.
         EXPECT_EQ(Lcompany::level_company, 7);
         EXPECT_EQ(Lworkers::open_worker, 0);
       }},
      {"a number beyond what play can reach is held to its bound",
       {{"Lcompany_level_company", 3e9}, {"Lworkers_total_space_in_office", 2147483647},
        {"Lworkers_total_electro_in_office", 1e12}, {"Lworkers_open_worker", 5000},
        {"Lmain_scene_main_text_study", 9}, {"main_param_total_money", 1e305},
        {"Lcity_count_of_people", 5e200}, {"Lidle_time", 1e20}},
       [] {
         // The bound has to be applied before the value becomes an int: 3e9 does not fit in 32
         // bits, and C++ leaves such a conversion undefined. The second value, 2147483647, does
         // fit and is still held to 300, so the limit belongs to the field and not to its type.
         EXPECT_EQ(Lcompany::level_company, 10000);
         EXPECT_EQ(Lworkers::total_space_in_office, 300);
         EXPECT_EQ(Lworkers::total_electro_in_office, 10000);
         EXPECT_EQ(Lworkers::open_worker, 200);
         EXPECT_EQ(Lmain_scene::main_text_study, 7);
         EXPECT_EQ(main_param::total_money, 1e300);
         EXPECT_EQ(Lcity::count_of_people, 1e100);
         EXPECT_EQ(Lidle::time, 8.64e15);
       }},
      {"values that play reaches load exactly",
       {{"Lcompany_level_company", 10000}, {"main_param_total_money", 1e300},
        {"Lcity_count_of_people", 1e100}, {"Lworkers_total_space_in_office", 300},
        {"main_param_real_money_coin", 123456789.125}, {"Lcompany_now_exp", 0.1}},
       [] {
         // The bounds are inclusive, so a value sitting exactly on one comes back unchanged. The
         // two amounts with fractions must survive bit for bit; passing through a float on the way
         // would alter both.
         EXPECT_EQ(Lcompany::level_company, 10000);
         EXPECT_EQ(main_param::total_money, 1e300);
         EXPECT_EQ(Lcity::count_of_people, 1e100);
         EXPECT_EQ(Lworkers::total_space_in_office, 300);
         EXPECT_EQ(main_param::real_money_coin, 123456789.125);
         EXPECT_EQ(Lcompany::now_exp, 0.1);
       }},
      {"a real field takes an int", {{"main_param_total_money", 42}},
       [] { EXPECT_EQ(main_param::total_money, 42.0); }},
      {"switches end at 0 or 1",
       {{"Main_mus_on", 5}, {"Main_sound_on", 0.5}, {"main_param_flury_lab", 2.0},
        {"main_param_popr", 1}, {"Lworkers_status_open_buton", 1e300}},
       [] {
         // The cut toward zero comes before the hold to 0 or 1. So 0.5 becomes 0 and stays off,
         // while 5 and 1e300 are held to 1.
         EXPECT_EQ(Main::mus_on, 1);
         EXPECT_EQ(Main::sound_on, 0);
         EXPECT_EQ(main_param::flury_lab, 1);
         EXPECT_EQ(main_param::popr, 1);
         EXPECT_EQ(Lworkers::status_open_buton, 1);
       }},
      {"a cooldown of 0 and an offline time of 0 stay 0",
       {{"more_exp_timer_free_btn", 0.0}, {"Lidle_time", 0.0}},
       [] {
         EXPECT_EQ(more_exp_statics::timer_free_btn, 0);
         EXPECT_EQ(Lidle::time, 0);
       }},
      {"large clock values are kept exactly",
       {{"Lidle_time", 1767225590123.0}, {"main_param_now_time", 1767225600999.0}},
       [] {
         // Times of this size are far beyond 32 bits but below 2 to the 53rd, so a double holds
         // them without loss. Any detour through an int or a float would break the equality.
         EXPECT_EQ(Lidle::time, 1767225590123.0);
         EXPECT_EQ(main_param::now_time, 1767225600999.0);
       }},
      {"unknown keys and have_save change nothing",
       {{"no_such_key", 5}, {"have_save", 1}, {"main_param_total_money", 9.0}},
       [] { EXPECT_EQ(main_param::total_money, 9.0); }},
  };
  // The whole table runs for both places, because the store keeps a value under its own key and
  // the file keeps one record. The two are decoded differently and must end in the same model.
  for (Place where : {Place::store, Place::file}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(place_name(where)) + ": " + c.what);
      load_from(where, c.record);
      c.check();
    }
  }
  // Text and switches of json are no numbers. A copy holding them is damaged
  // (see AValueOfTheWrongKindDamagesItsCopy); applied all the same, they are 0.
  fresh_game(2);
  game_save::apply_record({{"main_param_real_money_coin", "500"},
                           {"main_param_total_money", true},
                           {"Lcompany_level_company", json::array({3})}});
  // Zero shows that the text was not parsed to 500, and the next line that true was not counted as
  // 1.
  EXPECT_EQ(main_param::real_money_coin, 0);
  EXPECT_EQ(main_param::total_money, 0);
  EXPECT_EQ(Lcompany::level_company, 0);
}

TEST_F(SaveTest, ListsReplaceEntriesUpToTheStoredLength) {
  fresh_game(2);  // the game that restart() builds before loading
  std::vector<std::string> fresh_names;
  // The names are noted before any load, since slots 150 to 199 are compared with them afterwards.
  // That works only while this game and the one a load starts from are given the same names.
  for (const auto& w : Lworkers::workers_array) fresh_names.push_back(w.name);

  json builders = json::array();
  for (int i = 0; i < 150; ++i)
    builders.push_back({{"name", "Stored " + std::to_string(i) + " "}, {"type_image", 0},
                        {"level", 2}, {"have_exp", 1.0}, {"need_exp", 300.0}, {"open", 1}});
  for (Place where : {Place::store, Place::file}) {
    SCOPED_TRACE(place_name(where));
    load_from(where, {{"Lworkers_workers_array", builders},
                      {"Lworkers_office_tech_level_array", {4, 5}}});
    // Slot 149 is the last one stored and slot 150 the first that must be untouched. The asserts
    // end the test at the first wrong slot instead of reporting up to 200 of them.
    for (int i = 0; i < 200; ++i) {
      const auto& w = Lworkers::workers_array[size_t(i)];
      if (i < 150) {
        ASSERT_EQ(w.name, "Stored " + std::to_string(i) + " ");
        ASSERT_EQ(w.level, 2);
        ASSERT_EQ(w.open, 1);
      } else {
        ASSERT_EQ(w.name, fresh_names[size_t(i)]) << i;
        ASSERT_EQ(w.level, 1);
        ASSERT_EQ(w.open, 0);
      }
    }
    EXPECT_EQ(Lworkers::office_tech_level_array[0], 4);
    EXPECT_EQ(Lworkers::office_tech_level_array[1], 5);
    // Two numbers were stored for a list of ten, so index 2 is the first slot the load must leave
    // alone.
    EXPECT_EQ(Lworkers::office_tech_level_array[2], 0);
    // A list key that is missing leaves its list as start-up made it.
    EXPECT_EQ(Lbuilding::building_array[0].open, 1);
    EXPECT_EQ(Lbuilding::building_array[0].need_build_point, 16);
  }
}

TEST_F(SaveTest, ListsLongerThanTheModelAreRefusedAndNonListsIgnored) {
  // Each list is too long for its model, some by one entry (21 for 20, 4 for 3) and some by more
  // (15 for 10). The values are legal and differ from the fresh ones, so a list cut to length
  // instead of refused would show up, for instance as a 1 in the first special upgrade.
  json upgrades = json::array(), tech = json::array(), candidates = json::array();
  for (int i = 0; i < 21; ++i) upgrades.push_back(i + 1);
  for (int i = 0; i < 15; ++i) tech.push_back(i);
  for (int i = 0; i < 4; ++i) candidates.push_back(i % 5 + 1);
  json builders = json::array(), staff = json::array(), houses = json::array();
  for (int i = 0; i < 201; ++i) builders.push_back({{"level", 3}});
  for (int i = 0; i < 130; ++i) staff.push_back({{"role", 2}});
  for (int i = 0; i < 12; ++i) houses.push_back({{"open", 1}});
  // Lists of exactly the model's length are taken.
  json full_upgrades = json::array();
  for (int i = 0; i < 20; ++i) full_upgrades.push_back(2);
  const json record = {{"Lcompany_array_level_upgrades", upgrades},
                       {"Lworkers_office_tech_level_array", tech},
                       {"Lworkers_office_hireplace_array", candidates},
                       {"Lworkers_workers_array", builders},
                       {"Lworkers_office_peoples_array", staff},
                       {"Lbuilding_building_array", houses},
                       {"Lworkers_office_hireplace_value_array", 7},
                       {"Lworkers_office_hireplace_img_array", "x"},
                       {"main_param_total_money", 77.0}};
  // Applied, each is refused and the rest of the save loads.
  auto refused = [] {
    // Every list must still look as start-up made it, and the money proves that a refusal does not
    // stop the rest of the record.
    EXPECT_EQ(Lcompany::array_level_upgrades, (std::array<int32_t, 20>{}));
    EXPECT_EQ(Lworkers::office_tech_level_array, (std::array<int32_t, 10>{}));
    EXPECT_EQ(Lworkers::office_hireplace_array, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(Lworkers::workers_array[0].level, 1);
    EXPECT_EQ(Lworkers::office_peoples_array[0].role, 1);
    // Index 1 is checked because type 0 is open in a fresh game and would read 1 whether or not
    // the list was taken.
    EXPECT_EQ(Lbuilding::building_array[1].open, 0);
    EXPECT_EQ(Lworkers::office_hireplace_value_array, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(Lworkers::office_hireplace_img_array, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(main_param::total_money, 77.0);
  };
  // Through the decoders (each long list read as null) and without them (as
  // the fuzz target applies a record).
  auto bytes = json::to_cbor(record);
  auto decoded = pf::ObjectFile::decode(bytes.data(), bytes.size(), game_save::list_limit);
  ASSERT_TRUE(decoded);
  for (const json& r : {*decoded, record}) {
    // A new game for each pass keeps the second from being judged on what the first left behind.
    // The raw record reaches apply_record with its long lists intact, so the length check there
    // has to work without help from the decoder.
    fresh_game(2);
    game_save::apply_record(r);
    refused();
  }
  // A copy that holds them is no copy the game wrote: it loses to an intact
  // one, and where it is the only one the rest of it loads, the lists refused.
  for (Place where : {Place::store, Place::file}) {
    SCOPED_TRACE(place_name(where));
    plant(where, record);
    ::testing::internal::CaptureStderr();
    // Restarting directly, rather than through load_from, gives access to the reported source. It
    // must name the planted place: with no intact copy to prefer, the damaged one is still used.
    // What is written to stderr meanwhile is captured and dropped.
    EXPECT_EQ(restart(), where == Place::store ? save_load::Source::store : save_load::Source::file);
    ::testing::internal::GetCapturedStderr();
    refused();
    load_from(where, {{"Lcompany_array_level_upgrades", full_upgrades}});
    // The last index is the one to look at, since a list of exactly 20 must be taken through to
    // its end.
    EXPECT_EQ(Lcompany::array_level_upgrades[19], 2);
  }
}

// The decoders refuse a list longer than the model's before they build it:
// a file of one long list of small records is refused at its length.
TEST_F(SaveTest, TheDecodersNeverBuildAListLongerThanTheModels) {
  struct Case {
    const char* what;
    json list;
    bool refused;
  };
  json ints = json::array(), records = json::array();
  for (int i = 0; i < 200; ++i) ints.push_back(i);
  for (int i = 0; i < 201; ++i) records.push_back({{"level", 2}});
  const std::vector<Case> cases = {
      {"200 builders", json(std::vector<json>(records.begin(), records.end() - 1)), false},
      {"201 builders", records, true},
      {"a list of 200 numbers", ints, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The limit depends on the key. Two hundred entries are allowed for the builders, but the same
    // count under the equipment key, whose list holds ten, is refused.
    const std::string key = c.list[0].is_object() ? "Lworkers_workers_array" : "Lworkers_office_tech_level_array";
    // In the file: a member of the record.
    auto bytes = json::to_cbor(json{{key, c.list}, {"main_param_total_money", 5.0}});
    auto file = pf::ObjectFile::decode(bytes.data(), bytes.size(), game_save::list_limit);
    ASSERT_TRUE(file);
    EXPECT_EQ((*file)[key].is_null(), c.refused);
    // The neighbour still decodes to 5, so refusing a list does not lose the reader's place in the
    // bytes that follow it.
    EXPECT_EQ((*file)["main_param_total_money"], 5.0);
    // In the store: the value under its key.
    bytes = json::to_cbor(c.list);
    // A value from the store is a bare list with no key in its bytes. The key is passed as the
    // last argument so that the decoder can find the right limit.
    auto value = pf::ObjectFile::decode(bytes.data(), bytes.size(), game_save::list_limit, key);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->is_null(), c.refused);
  }
  // A list that only declares a huge length is refused before anything is
  // built: the bytes end long before its entries would.
  std::vector<uint8_t> huge = {0xA1, 0x76};
  const std::string key = "Lworkers_workers_array";
  huge.insert(huge.end(), key.begin(), key.end());
  for (uint8_t b : {0x9B, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00}) huge.push_back(b);
  // The whole decode fails here. That differs from the 201 builders above, where the entries are
  // present, the list reads as null and the remaining members are kept.
  EXPECT_FALSE(pf::ObjectFile::decode(huge.data(), huge.size(), game_save::list_limit));
}

// A field that is no finite number, or no number of its kind, keeps its fresh
// value; a number beyond what play can reach is held to the nearest bound.
TEST_F(SaveTest, RecordFieldsKeepTheirFreshValueOrAreHeldToTheirBound) {
  // The name limit counts characters, not bytes. These 65 one-byte letters are one too many and
  // are refused, while the 64 Cyrillic letters below take 128 bytes in UTF-8 and are accepted.
  const std::string long_ascii(65, 'a');
  std::string cyr64;
  for (int i = 0; i < 64; ++i) cyr64 += "ж";
  struct Case {
    const char* key;
    const char* field;  // "" for a list of numbers
    json stored;
    json want;          // null: the fresh value
  };
  // Out of range does not mean the same for each field. A need of 0 or less falls back to the
  // fresh value, while progress below 0 is held to 0. A role of 6 is refused, not turned into 5,
  // but a level of 3e10 is held to 1000000000. Flags in records also differ from the scalar
  // switches: an open of 2 gives 0 here, where a switch of 5 gives 1, and 1.5 is cut to 1.
  const std::vector<Case> cases = {
      {"Lbuilding_building_array", "level", 0, nullptr},
      {"Lbuilding_building_array", "level", -2, nullptr},
      {"Lbuilding_building_array", "level", "3", nullptr},
      {"Lbuilding_building_array", "level", 3e10, 1000000000},
      {"Lbuilding_building_array", "level", 1000000000, 1000000000},
      {"Lbuilding_building_array", "level", 2.7, 2},
      {"Lbuilding_building_array", "need_build_point", 0.0, nullptr},
      {"Lbuilding_building_array", "need_build_point", -5.0, nullptr},
      {"Lbuilding_building_array", "need_build_point", kNaN, nullptr},
      {"Lbuilding_building_array", "need_build_point", kInf, nullptr},
      {"Lbuilding_building_array", "need_build_point", 20.5, 20.5},
      {"Lbuilding_building_array", "count_in_city", kNaN, nullptr},
      {"Lbuilding_building_array", "now_build_point", -kInf, nullptr},
      {"Lbuilding_building_array", "now_build_point", -1e9, 0.0},
      {"Lbuilding_building_array", "now_build_point", 1e300, 1e15},
      {"Lbuilding_building_array", "now_build_point", 12.5, 12.5},
      {"Lbuilding_building_array", "count_in_city", -3.0, 0.0},
      {"Lbuilding_building_array", "count_in_city", 1e308, 1e300},
      {"Lbuilding_building_array", "need_build_point", 1e308, 1e300},
      {"Lworkers_workers_array", "open", 2, 0},
      {"Lbuilding_building_array", "build_it_with_worker", 5, 0},
      {"Lbuilding_building_array", "build_it_with_worker", 0, 0},
      {"Lbuilding_building_array", "type_image", -4, 0},
      {"Lbuilding_building_array", "open", json::array(), nullptr},
      {"Lbuilding_building_array", "name", "\xC3\x28", nullptr},
      {"Lworkers_workers_array", "level", 0, nullptr},
      {"Lworkers_workers_array", "level", 4, 4},
      {"Lworkers_workers_array", "level", 2147483647, 1000000000},
      {"Lworkers_workers_array", "have_exp", -50.0, 0.0},
      {"Lworkers_workers_array", "need_exp", 1e305, 1e300},
      {"Lworkers_workers_array", "need_exp", 0.0, nullptr},
      {"Lworkers_workers_array", "need_exp", -100.0, nullptr},
      {"Lworkers_workers_array", "need_exp", 900.0, 900.0},
      {"Lworkers_workers_array", "have_exp", kNaN, nullptr},
      {"Lworkers_workers_array", "name", 5, nullptr},
      {"Lworkers_workers_array", "name", "\xC3\x28", nullptr},           // cut sequence
      {"Lworkers_workers_array", "name", "\xC0\xAF", nullptr},           // overlong
      {"Lworkers_workers_array", "name", "\xED\xA0\x80 x", nullptr},     // surrogate
      {"Lworkers_workers_array", "name", "\xF4\x90\x80\x80", nullptr},   // beyond U+10FFFF
      {"Lworkers_workers_array", "name", long_ascii, nullptr},
      {"Lworkers_workers_array", "name", cyr64, cyr64},
      {"Lworkers_workers_array", "name", "", ""},
      {"Lworkers_office_peoples_array", "role", 0, nullptr},
      {"Lworkers_office_peoples_array", "role", 6, nullptr},
      {"Lworkers_office_peoples_array", "role", -1, nullptr},
      {"Lworkers_office_peoples_array", "role", 5, 5},
      {"Lworkers_office_peoples_array", "role", 3.9, 3},
      {"Lworkers_office_peoples_array", "value", kInf, nullptr},
      {"Lworkers_office_peoples_array", "value", "x", nullptr},
      {"Lworkers_office_peoples_array", "value", 7.25, 7.25},
      {"Lworkers_office_peoples_array", "value", 3e9, 30000.0},
      {"Lworkers_office_peoples_array", "value", -8.0, 0.0},
      {"Lworkers_office_peoples_array", "type_image", 9, 2},
      {"Lworkers_office_peoples_array", "open", 1.5, 1},
      {"Lworkers_office_tech_level_array", "", -1, 0},
      {"Lworkers_office_tech_level_array", "", 4, 4},
      {"Lworkers_office_tech_level_array", "", 1e9, 1489},  // kind 0's money price stays finite
      {"Lworkers_office_tech_level_array", "", kNaN, nullptr},
      {"Lworkers_office_hireplace_array", "", 7, nullptr},
      {"Lworkers_office_hireplace_array", "", 5, 5},
      {"Lcompany_array_level_upgrades", "", "2", nullptr},
      {"Lcompany_array_level_upgrades", "", 2, 2},
      {"Lcompany_array_level_upgrades", "", -10, 0},
      {"Lcompany_array_level_upgrades", "", 1e6, 600},
      {"Lworkers_office_hireplace_value_array", "", 3e9, 39},
      {"Lworkers_office_hireplace_value_array", "", 39, 39},
      {"Lworkers_office_hireplace_img_array", "", -1, 0},
      {"Lworkers_office_hireplace_img_array", "", 2, 2},
  };
  for (Place where : {Place::store, Place::file}) {
    for (const auto& c : cases) {
      // The replace handler is needed because some stored names are not valid UTF-8, and a plain
      // dump would throw while the label is being built. NaN and the infinities are printed as
      // null.
      SCOPED_TRACE(std::string(place_name(where)) + ": " + c.key + "." + c.field + " = " +
                   c.stored.dump(-1, ' ', false, json::error_handler_t::replace));
      std::string field = c.field;
      fresh_game(2);
      // The fresh value must be read before the load overwrites the model. Rows that want null are
      // compared with it.
      json fresh = model_value(c.key, 0, field);
      // For a list of numbers the entry is the stored value itself; for a list of records it is a
      // record holding just the field under test.
      json entry = field.empty() ? c.stored : json{{field, c.stored}};
      load_from(where, {{c.key, json::array({entry})}});
      json got = model_value(c.key, 0, field);
      json want = c.want.is_null() ? fresh : c.want;
      // The value found is dumped with replacement too, since it would hold the bad bytes if a
      // name were wrongly accepted. The wanted value is valid text in all rows and needs no such
      // care.
      EXPECT_TRUE(same_number_or_text(got, want)) << "got " << got.dump(-1, ' ', false, json::error_handler_t::replace)
                                                   << " want " << want.dump();
    }
  }
}

TEST_F(SaveTest, RecordsKeepFreshFieldsTheyDoNotHoldAndSlotsThatAreNoRecords) {
  fresh_game(2);
  std::string fresh_name0 = Lworkers::workers_array[0].name;
  std::string fresh_name1 = Lworkers::workers_array[1].name;
  // A slot that is no record still takes up its position: after the 17 at index 1, the third entry
  // lands at index 2. The explicit json::array matters for the houses, as a bare braced pair that
  // starts with a string could be read as a key and its value.
  load_from(Place::store, {{"Lworkers_workers_array", json::array({{{"level", 4}}, 17, {{"have_exp", 50.0}}})},
                           {"Lbuilding_building_array", json::array({"house", {{"count_in_city", 3.0}}})}});
  EXPECT_EQ(Lworkers::workers_array[0].level, 4);
  EXPECT_EQ(Lworkers::workers_array[0].name, fresh_name0);
  // The need stays at its start-up 100 although the level is now 4. Absent fields are not worked
  // out anew from the ones that were stored.
  EXPECT_EQ(Lworkers::workers_array[0].need_exp, 100);
  EXPECT_EQ(Lworkers::workers_array[1].name, fresh_name1);
  EXPECT_EQ(Lworkers::workers_array[1].level, 1);
  EXPECT_EQ(Lworkers::workers_array[2].have_exp, 50.0);
  EXPECT_EQ(Lbuilding::building_array[0].open, 1);
  EXPECT_EQ(Lbuilding::building_array[1].count_in_city, 3.0);
  EXPECT_EQ(Lbuilding::building_array[1].need_build_point, 60);
}

TEST_F(SaveTest, SelectedHouseMustBeAnOpenType) {
  json houses = json::array();
  // Types 0 to 3 are open and the other seven closed, so a selection can be a valid index and
  // still be refused.
  for (int i = 0; i < 11; ++i) houses.push_back({{"open", i <= 3 ? 1 : 0}});
  struct Case {
    json stored;
    int32_t want;
  };
  // A bad selection goes to 0 and not to the nearest bound: 5 is closed, 11 is past the end, and
  // 1e12 is not held to 10. The cut comes first, so 2.5 selects type 2.
  for (const Case& c : std::vector<Case>{{3, 3}, {2.5, 2}, {5, 0}, {11, 0}, {-1, 0}, {1e12, 0}, {0, 0}}) {
    SCOPED_TRACE(c.stored.dump());
    // The result depends on both keys, so the open flags must be in the model by the time the
    // selection is judged.
    load_from(Place::file, {{"Lbuilding_building_array", houses}, {"Lmain_scene_selected_house", c.stored}});
    EXPECT_EQ(Lmain_scene::selected_house, c.want);
  }
  // Without the building list only type 0 is open.
  load_from(Place::store, {{"Lmain_scene_selected_house", 2}});
  // Type 2 was open in the loads just before. The 0 also shows that no open flag carries over from
  // one load to the next.
  EXPECT_EQ(Lmain_scene::selected_house, 0);
}

// Hiring and opening fill the slot whose index is the number already open, so
// the open records must lead their lists: a gap would charge for a slot that
// is already open and never open the next one.
TEST_F(SaveTest, OpenRecordsLeadTheirListsAfterALoad) {
  struct Case {
    const char* what;
    std::vector<int> houses, builders, staff;  // the stored `open` flags
    int want_houses, want_builders, want_staff;
  };
  // In the first case the builders flagged 0, 1, 0, 1 have levels 1 to 4, so those with levels 2
  // and 4 must end in slots 0 and 1. The houses 1, 0, 1, 1 must end with types 0, 1 and 2 open and
  // type 3 closed.
  const std::vector<Case> cases = {
      {"a gap in each list", {1, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 1}, 3, 2, 2},
      {"every house closed keeps the first open", {0, 0, 0}, {}, {}, 1, 0, 0},
      {"prefixes stay as they are", {1, 1}, {1, 1, 1}, {1}, 2, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    json houses = json::array(), builders = json::array(), staff = json::array();
    // Each stored record carries its own index in another field, so the checks can tell where it
    // came from. The builders' levels start at 1, because a level of 0 would be refused and
    // replaced by the fresh one.
    for (size_t i = 0; i < c.houses.size(); ++i)
      houses.push_back({{"open", c.houses[i]}, {"count_in_city", double(i)}});
    for (size_t i = 0; i < c.builders.size(); ++i)
      builders.push_back({{"open", c.builders[i]}, {"level", int(i) + 1}, {"name", "B" + std::to_string(i) + " "}});
    for (size_t i = 0; i < c.staff.size(); ++i)
      staff.push_back({{"open", c.staff[i]}, {"value", 10.0 + double(i)}});
    load_from(Place::file, {{"Lbuilding_building_array", houses},
                            {"Lworkers_workers_array", builders},
                            {"Lworkers_office_peoples_array", staff}});
    auto leading = [](const auto& list, int n) {
      // True only when exactly the first n entries are open, so a gap, a missing record and an
      // extra one all fail.
      for (size_t i = 0; i < list.size(); ++i)
        if ((list[i].open == 1) != (int(i) < n)) return false;
      return true;
    };
    EXPECT_TRUE(leading(Lbuilding::building_array, c.want_houses));
    EXPECT_TRUE(leading(Lworkers::workers_array, c.want_builders));
    EXPECT_TRUE(leading(Lworkers::office_peoples_array, c.want_staff));
    // Builders and staff move with everything they hold; a type stays a type.
    std::vector<int> hired_levels;
    // The flagged builders are collected in stored order, which must be kept when the gaps close.
    // For the first case this gives 2 and 4, and so the names with B1 and B3.
    for (size_t i = 0; i < c.builders.size(); ++i)
      if (c.builders[i] == 1) hired_levels.push_back(int(i) + 1);
    for (size_t i = 0; i < hired_levels.size(); ++i) {
      EXPECT_EQ(Lworkers::workers_array[i].level, hired_levels[i]);
      EXPECT_EQ(Lworkers::workers_array[i].name, "B" + std::to_string(hired_levels[i] - 1) + " ");
    }
    std::vector<double> hired_values;
    for (size_t i = 0; i < c.staff.size(); ++i)
      if (c.staff[i] == 1) hired_values.push_back(10.0 + double(i));
    for (size_t i = 0; i < hired_values.size(); ++i)
      EXPECT_EQ(Lworkers::office_peoples_array[i].value, hired_values[i]);
    // For houses just the flags move. In the first case type 3 ends up closed yet keeps its count
    // of 3, and type 1 is now open with its own count of 1.
    for (size_t i = 0; i < c.houses.size(); ++i)
      EXPECT_EQ(Lbuilding::building_array[i].count_in_city, double(i));
    // With the lists whole, opening and hiring take the next slot again.
    EXPECT_EQ(Lworkers::count_open_worker(), c.want_builders);
    // With a gap left in the list, the open count would point at a slot already taken, and the
    // count checked next would not rise.
    ASSERT_TRUE(Lworkers::buy_new_worker());
    EXPECT_EQ(Lworkers::count_open_worker(), c.want_builders + 1);
  }
}

namespace {

// Every number anywhere in a record is finite and not negative.
bool all_sane(const json& v) {
  if (v.is_number()) {
    // NaN and the infinities fail the finite test, and negative zero passes as it compares equal
    // to 0. Text, booleans, nulls and empty lists count as sane.
    const double d = v.get<double>();
    return std::isfinite(d) && d >= 0;
  }
  if (v.is_array() || v.is_object()) {
    for (const auto& e : v)
      if (!all_sane(e)) return false;
  }
  return true;
}

// A minute of play on the main screen: taps on the shown building and ticks.
void play_taps_and_ticks() {
  // The clock starts from the loaded time and moves ahead before each frame, so no frame sees it
  // stand still or run back. After 60 passes it is 1000 + 60 * 1001 = 61060 past the loaded time.
  Main::now_date_time = main_param::now_time + 1000;
  for (int second = 0; second < 60; ++second) {
    Main::now_date_time += 1001;
    economy_frame();
    Lmain_scene::click();
  }
}

}  // namespace

// Edited saves that used to break the economy load into a game that plays:
// taps and ticks raise the money, every price and bonus stays finite and not
// negative, a level still rises by one, and what is saved next is sane.
TEST_F(SaveTest, EditedSavesLoadIntoAGameThatPlaysSanely) {
  // Held as a double, which represents it exactly, so the edited records store it as a real
  // number.
  constexpr double kMaxInt = 2147483647;
  auto records_with = [](const char* key, const json& fields, size_t n) {
    // The edit is laid over the played game's own list, so the fields it does not name keep
    // believable values and entries after the first n stay as played. The second loop condition
    // stops at the list's end if n is larger.
    json base = game_save::build()[key];
    for (size_t i = 0; i < n && i < base.size(); ++i) base[i].update(fields);
    return base;
  };
  struct Case {
    const char* what;
    // A function and not a ready record, because several edits start from the game as it stands.
    // They must run after play_a_while, not while the table is being filled.
    std::function<json()> edit;  // the keys that replace the played game's
  };
  const std::vector<Case> cases = {
      {"special upgrades at -10", [] { return json{{"Lcompany_array_level_upgrades", std::vector<int>(20, -10)}}; }},
      {"money far below zero", [] { return json{{"main_param_total_money", -8.8e15}}; }},
      {"every staff skill at 3e9",
       [&] {
         return json{{"Lworkers_office_peoples_array",
                      records_with("Lworkers_office_peoples_array", {{"value", 3e9}, {"open", 1}}, 100)},
                     {"Lworkers_total_space_in_office", 100}};
       }},
      {"build points at -1e9",
       [&] { return json{{"Lbuilding_building_array", records_with("Lbuilding_building_array", {{"now_build_point", -1e9}}, 11)}}; }},
      {"builders at the top level and ready to rise",
       [&] {
         // Experience this far over the need asks for a rise at once. The load holds the level to
         // 1000000000, which leaves room below the int maximum that the check on all builders
         // looks at later.
         return json{{"Lworkers_workers_array",
                      records_with("Lworkers_workers_array",
                                   {{"level", kMaxInt}, {"have_exp", 1e308}, {"need_exp", 1.0}, {"open", 1}}, 200)}};
       }},
      {"the company at the top level with endless experience",
       [=] { return json{{"Lcompany_level_company", kMaxInt}, {"Lcompany_now_exp", 1.7e308}}; }},
      {"equipment, seats and electricity at the top",
       [&] {
         return json{{"Lworkers_office_tech_level_array", std::vector<double>(10, kMaxInt)},
                     {"Lworkers_total_space_in_office", kMaxInt},
                     {"Lworkers_total_electro_in_office", kMaxInt},
                     {"Lworkers_office_peoples_array",
                      records_with("Lworkers_office_peoples_array", {{"value", 30000.0}, {"open", 1}}, 100)}};
       }},
      {"a city of 1e300 people with every count at the top",
       [&] {
         return json{{"Lcity_count_of_people", 1e300},
                     {"Lcity_stars_in_this_reset", 1.7e308},
                     {"Lbuilding_building_array",
                      records_with("Lbuilding_building_array", {{"count_in_city", 1.7e308}}, 11)}};
       }},
  };
  for (Place where : {Place::store, Place::file}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(place_name(where)) + ": " + c.what);
      fresh_game(2);
      play_a_while();
      // Type 0 is open after any load, so the taps that follow land on a house that can earn.
      Lmain_scene::selected_house = 0;
      json record = game_save::build();
      // update replaces whole top-level keys, so an edited list takes the place of the played one
      // and is not merged with it entry by entry.
      record.update(c.edit());
      load_from(where, record);

      // Both are read after the load, so play is measured from the corrected values: where the
      // save said -8.8e15, the start is 0.
      const double money = main_param::total_money;
      const int32_t level = Lcompany::level_company;
      play_taps_and_ticks();
      EXPECT_GT(main_param::total_money, money);
      for (int t = 0; t < Lbuilding::type_count; ++t) {
        ASSERT_GT(Lbuilding::get_count_money(t), 0) << t;
        ASSERT_TRUE(std::isfinite(Lbuilding::get_count_money_type1(t))) << t;
      }
      // This call fills the five bonuses read just below, so it must come first. A sum that
      // overflowed its int would likely turn up as a negative bonus.
      Lworkers::calculate_office_bonuses();
      for (int32_t b : {Lworkers::office_bonus_1, Lworkers::office_bonus_2, Lworkers::office_bonus_3,
                        Lworkers::office_bonus_4, Lworkers::office_bonus_5})
        EXPECT_GE(b, 0);
      EXPECT_GE(Lcity::bonus_city(), 0);
      EXPECT_GT(Lcompany::how_many_get_stars(), 0);
      for (int k = 0; k < 8; ++k) ASSERT_TRUE(std::isfinite(Lworkers::price_for_up_tech(k))) << k;
      for (int n = 0; n < 12; ++n) ASSERT_TRUE(std::isfinite(Lcompany::get_price_special_upgrade(n))) << n;
      // The two prices checked next are results of this call, which has to see the loaded values
      // first.
      Lworkers::calculate_price_office_up();
      EXPECT_TRUE(std::isfinite(Lworkers::spread_office_price));
      EXPECT_TRUE(std::isfinite(Lworkers::more_electro_price));
      // A level still rises by one, and pays stars.
      EXPECT_GE(Lcompany::level_company, level);
      // The level is read again because the minute of play may have raised it. With experience
      // reset to 0, adding exactly the need must give one rise and no more. The company case loads
      // at 10000 and still rises here, so that bound limits what is loaded and not what play can
      // reach.
      const int32_t now = Lcompany::level_company;
      const double stars = Lcompany::you_have_stars;
      Lcompany::now_exp = 0;
      Lcompany::add_exp(Lcompany::get_need_exp());
      EXPECT_EQ(Lcompany::level_company, now + 1);
      EXPECT_GT(Lcompany::you_have_stars, stars);
      // Strictly below the maximum, so one more rise cannot overflow the int.
      for (const auto& w : Lworkers::workers_array) ASSERT_LT(w.level, kMaxInt);

      ASSERT_TRUE(save_load::save_all());
      // The file is read directly and not through a restart, since loading would correct bad
      // numbers and hide what was really saved.
      auto saved = pf::ObjectFile(pf::DataDir::open(docs), "tqzsave1.bin").read();
      ASSERT_TRUE(saved);
      EXPECT_TRUE(all_sane(*saved)) << saved->dump().substr(0, 400);
    }
  }
}
