/*
 * Backs the save tests with a gtest fixture whose store lives under root/data and whose save file
 * lives under root/docs. The game model is a set of globals, so a test fills them directly
 * (play_a_while) or writes a record to disk (plant), calls restart, and then reads the same
 * globals back. Every helper that removes files by hand calls save_load::close() first, and
 * restart is what opens the places again. expect_sane_model states the ranges the globals must
 * satisfy after a load.
 */
#pragma once
// A fresh game with both save places in a private directory, and helpers to
// restart the game, plant hand-made saves and check what loading may leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Logic/Lbuilding.h"
#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "Logic/Lidle.h"
#include "Logic/Llab.h"
#include "Logic/Lmain_scene.h"
#include "Logic/Lworkers.h"
#include "Logic/window_statics.h"
#include "Main.h"
#include "Uni_core/save_load/game_save.h"
#include "Uni_core/save_load/load_save.h"
#include "Uni_core/save_load/load_save_air.h"
#include "Uni_core/save_load/save_load.h"
#include "support/fresh_game.h"
#include "main_param.h"
#include "platform/kv_store.h"
#include "platform/object_file.h"

namespace save_test {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that can't be opened gives an empty vector, so a missing file and an empty one look the
// same here.
inline std::vector<uint8_t> file_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The directory must already exist, since ofstream creates none.
inline void put_bytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The copies set aside as "<name>.<time>.bad" in `dir`, oldest first.
inline std::vector<fs::path> kept_copies(const fs::path& dir, const std::string& name) {
  std::vector<fs::path> out;
  std::error_code ec;
  // With ec passed, a directory that can't be opened yields no entries, so the result is empty and
  // nothing is thrown.
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    const std::string n = e.path().filename().string();
    // The length test demands at least one character between "name." and ".bad": for "a.bin" (5),
    // "a.bin.7.bad" has 11 > 10 and passes, while "a.bin.bad" has 9 and doesn't. It also keeps
    // n.size() - 4 from wrapping below zero.
    if (n.size() > name.size() + 5 && n.compare(0, name.size() + 1, name + ".") == 0 &&
        n.compare(n.size() - 4, 4, ".bad") == 0 && n != name + ".bad")
      out.push_back(e.path());
  }
  // Paths compare as text, which is age order while the time parts have the same number of digits.
  std::sort(out.begin(), out.end());
  return out;
}

// Temporary files left in `dir`.
inline std::vector<fs::path> temporaries(const fs::path& dir) {
  std::vector<fs::path> out;
  std::error_code ec;
  // Only the last extension counts, so "x.bin.tmp" matches. The order of the result is whatever
  // the directory gives.
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".tmp") out.push_back(e.path());
  return out;
}

// The store is the key-value database in `data`; the file is the single object file in `docs`.
enum class Place { store, file };
inline const char* place_name(Place p) { return p == Place::store ? "store" : "file"; }

// save_load is open from SetUp on, but wipe_store and plant leave it closed; call restart (or
// load_from, which does) before using it again.
class SaveTest : public ::testing::Test {
 protected:
  fs::path root, data, docs;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised tests have slashes in their names, which would nest directories:
    // "P/SaveTest.Loads/0" becomes "P_SaveTest.Loads_0".
    for (char& c : name)
      if (c == '/') c = '_';
    root = fs::path(BV_BINARY_DIR) / "test_tmp" / "save" / name;
    // Clears what an earlier run left, because TearDown closes the places but deletes nothing.
    fs::remove_all(root);
    data = root / "data";
    docs = root / "docs";
    fresh_game(1);
    ASSERT_TRUE(open_places());
  }

  void TearDown() override { save_load::close(); }

  // Both places opened as a start of the game opens them: the directories
  // made when missing (as resolving the data directory does), then held open.
  bool open_places() {
    std::error_code ec;
    // An existing directory is no error, so the same call serves the first open and each restart.
    fs::create_directories(data, ec);
    fs::create_directories(docs, ec);
    return save_load::open(pf::DataDir::open(data), pf::DataDir::open(docs));
  }

  // Both places emptied and a fresh game, as at the start of the test.
  void start_over() {
    // Close before deleting: the directories are held open, and save_load would otherwise keep
    // hold of removed ones.
    save_load::close();
    fs::remove_all(root);
    fresh_game(1);
    ASSERT_TRUE(open_places());
  }

  fs::path save_file() const { return docs / "tqzsave1.bin"; }
  fs::path store_file() const { return data / (main_param::Save_store_id + ".db"); }

  // A new run of the game: the model initialised afresh (another seed, so other
  // builder names), both places opened again and the start-up load.
  save_load::Source restart(uint64_t seed = 2) {
    // The files stay as they are, but the globals outlive the close within one process. Without
    // fresh_game, values left in memory would pass for loaded ones.
    save_load::close();
    fresh_game(seed);
    open_places();
    return save_load::load_at_start();
  }

  // The local store's files gone, as on a device whose store was cleared.
  void wipe_store() {
    save_load::close();
    // The -wal and -shm files are SQLite's companions to the database; the first can hold
    // committed data, so all three go together. The save file in `docs` is untouched.
    for (const char* ext : {".db", ".db-wal", ".db-shm"})
      fs::remove(data / (main_param::Save_store_id + ext));
  }

  // A hand-made save in one place only (the store gets have_save = 1).
  void plant(Place where, json record) {
    // `record` must be a JSON object and is taken by value, since the store branch adds a key to
    // it.
    save_load::close();
    fs::remove_all(root);
    fs::create_directories(data);
    fs::create_directories(docs);
    if (where == Place::store) {
      auto store = pf::KvStore::open(pf::DataDir::open(data), main_param::Save_store_id);
      ASSERT_TRUE(store->ok());
      // Overwrites any have_save the caller supplied, so this helper can't plant a store with
      // another value.
      record["have_save"] = 1;
      // The store gets one entry per top-level key, whereas the file below takes the record as one
      // object.
      for (auto it = record.begin(); it != record.end(); ++it) store->set(it.key(), it.value());
      ASSERT_TRUE(store->flush());
    } else {
      ASSERT_TRUE(pf::ObjectFile(pf::DataDir::open(docs), "tqzsave1.bin").write(record));
    }
  }

  // Plants `record` and starts a game from it.
  void load_from(Place where, const json& record) {
    plant(where, record);
    // Checking the source shows that the planted save was really the one read, not a fresh start.
    save_load::Source from = restart();
    EXPECT_EQ(from, where == Place::store ? save_load::Source::store : save_load::Source::file);
  }
};

// A game well past its start: every saved field away from its fresh value.
inline void play_a_while() {
  // The fractions used here are halves, quarters and eighths, which a double holds exactly, so
  // tests can compare with plain equality.
  main_param::real_money_coin = 1234.5;
  main_param::total_money = 98765432.25;
  main_param::status_study = 3;
  main_param::first_build = 1;
  for (int i = 0; i < Lbuilding::type_count; ++i) {
    auto& b = Lbuilding::building_array[size_t(i)];
    b.name = i == 2 ? "Дом" : "";
    b.type_image = i;
    b.level = 2 + i;
    b.count_in_city = 10.5 * i;
    // Open entries must come first in the list, and selected_house = 4 below must be among them.
    b.open = i < 6 ? 1 : 0;
    b.now_build_point = 0.25 + i;
    b.need_build_point = 100.0 * (i + 1);
    b.build_it_with_worker = i % 2;
  }
  Lcity::count_of_people = 54321.75;
  Lcity::stars_in_this_reset = 17;
  for (size_t i = 0; i < Lcompany::array_level_upgrades.size(); ++i)
    Lcompany::array_level_upgrades[i] = int32_t(i * 3);
  Lcompany::now_exp = 4567.125;
  Lcompany::level_company = 12;
  Lcompany::you_have_stars = 88;
  Lmain_scene::selected_house = 4;
  for (size_t i = 0; i < Lworkers::workers_array.size(); ++i) {
    auto& w = Lworkers::workers_array[i];
    // Every third name is replaced by a non-ASCII one with a trailing space, such as "Пётр Ёлкин 3
    // "; the rest keep the names fresh_game gave them.
    if (i % 3 == 0) w.name = "Пётр Ёлкин " + std::to_string(i) + " ";
    w.type_image = 0;
    w.level = 1 + int32_t(i % 7);
    w.have_exp = 1.5 * double(i);
    // Follows the level: i = 9 gives level 3, need_exp 300 and have_exp 13.5.
    w.need_exp = 100.0 * double(1 + i % 7);
    w.open = i < 40 ? 1 : 0;
  }
  // Agrees with the i < 40 test above; change both together.
  Lworkers::open_worker = 40;
  for (size_t i = 0; i < Lworkers::office_peoples_array.size(); ++i) {
    auto& o = Lworkers::office_peoples_array[i];
    o.type_image = 1 + int32_t(i % 2);
    o.role = 1 + int32_t(i % 5);
    o.value = 2.5 + double(i);
    o.open = i < 7 ? 1 : 0;
  }
  Lworkers::total_electro_in_office = 150;
  Lworkers::total_space_in_office = 9;
  Lworkers::status_open_buton = 1;
  Lmain_scene::main_text_study = 5;
  Main::sound_on = 0;
  Main::mus_on = 1;
  main_param::timer_get_free_exp = 0;
  main_param::now_time = 1767225600123.0;
  // Only these six flags are raised; the other flury_ flags checked in expect_sane_model are left
  // as fresh_game set them.
  for (int32_t* f : {&main_param::flury_just_load, &main_param::flury_first_level,
                     &main_param::flury_first_build, &main_param::flury_first_open_build,
                     &main_param::flury_first_hire, &main_param::flury_lab})
    *f = 1;
  main_param::popr = 1;
  Lworkers::office_hireplace_array = {2, 5, 3};
  Lworkers::office_hireplace_img_array = {1, 2, 1};
  Lworkers::office_hireplace_value_array = {4, 9, 13};
  Lworkers::office_tech_level_array = {1, 2, 3, 0, 5, 0, 7, 1, 0, 0};
  main_param::credited_orders = {"GPA.1234-5678", "DEMO-2-1767225000000"};
  // This and the timers below lie before now_time, here by 10123.
  Lidle::time = 1767225590000.0;
  Llab::points_lab = 321.5;
  office_workers_hire_statics::timer_timer_text = 1767225000000.0;
  attraction_scr_statics::timer_timer_carnaval = 1767224000000.0;
  more_exp_statics::timer_free_btn = 1767223000000.0;
  office_worker_item_upgrade_statics::timer_free_up = 1767222000000.0;
}

inline bool valid_utf8_name(const std::string& s) {
  try {
    // dump() in its default strict mode throws on invalid UTF-8, which makes it the validity test.
    json j = s;
    (void)j.dump();  // throws on bad UTF-8
  } catch (const std::exception&) {
    return false;
  }
  size_t chars = 0;
  // Counts the bytes that aren't continuation bytes (10xxxxxx), so the limit is in characters:
  // "Дом" is six bytes but counts 3.
  for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
  return chars <= 64;
}

// What no save, however damaged, may leave behind.
inline void expect_sane_model() {
  // Infinity would pass v >= 0, so isfinite is needed as well. A failed ASSERT returns from this
  // function only; the calling test goes on unless it checks for fatal failures.
  auto ok_real = [](double v) { return std::isfinite(v) && v >= 0; };
  for (double v : {main_param::real_money_coin, main_param::total_money, Lcity::count_of_people,
                   Lcity::stars_in_this_reset, Lcompany::now_exp, Lcompany::you_have_stars,
                   main_param::now_time, Lidle::time, Llab::points_lab,
                   main_param::timer_get_free_exp, office_workers_hire_statics::timer_timer_text,
                   attraction_scr_statics::timer_timer_carnaval, more_exp_statics::timer_free_btn,
                   office_worker_item_upgrade_statics::timer_free_up})
    ASSERT_TRUE(ok_real(v)) << v;
  for (int32_t v : {main_param::status_study, Lcompany::level_company, Lworkers::open_worker,
                    Lworkers::total_electro_in_office, Lworkers::total_space_in_office,
                    Lmain_scene::main_text_study})
    ASSERT_GE(v, 0);
  for (int32_t v : {main_param::first_build, main_param::popr, Lworkers::status_open_buton,
                    Main::sound_on, Main::mus_on, main_param::flury_just_load,
                    main_param::flury_first_level, main_param::flury_first_build,
                    main_param::flury_first_open_build, main_param::flury_first_hire,
                    main_param::flury_first_company, main_param::flury_first_window_buy_build,
                    main_param::flury_first_worker, main_param::flury_before_open_build,
                    main_param::flury_lab, main_param::flury_city})
    ASSERT_TRUE(v == 0 || v == 1) << v;
  for (const auto& b : Lbuilding::building_array) {
    ASSERT_GE(b.level, 1);
    ASSERT_TRUE(std::isfinite(b.need_build_point) && b.need_build_point > 0);
    // These two need only be finite; a negative value passes, unlike need_build_point, which must
    // be above zero.
    ASSERT_TRUE(std::isfinite(b.count_in_city) && std::isfinite(b.now_build_point));
    ASSERT_TRUE(valid_utf8_name(b.name));
  }
  for (const auto& w : Lworkers::workers_array) {
    ASSERT_GE(w.level, 1);
    ASSERT_TRUE(std::isfinite(w.need_exp) && w.need_exp > 0);
    ASSERT_TRUE(std::isfinite(w.have_exp));
    ASSERT_TRUE(valid_utf8_name(w.name));
  }
  for (const auto& o : Lworkers::office_peoples_array) {
    ASSERT_TRUE(o.role >= 1 && o.role <= 5) << o.role;
    ASSERT_TRUE(std::isfinite(o.value));
    ASSERT_TRUE(valid_utf8_name(o.name));
  }
  for (int32_t v : Lworkers::office_tech_level_array) ASSERT_GE(v, 0);
  // Zero is allowed here, while the role of a person above starts at 1.
  for (int32_t v : Lworkers::office_hireplace_array) ASSERT_TRUE(v >= 0 && v <= 5) << v;
  // Open types, hired builders and hired staff lead their lists.
  auto leads = [](const auto& list) {
    // Skips the leading run of open entries, then fails on any later one: 1,1,0,0 passes and
    // 1,1,0,1 doesn't. An empty list passes.
    size_t i = 0;
    while (i < list.size() && list[i].open == 1) ++i;
    for (; i < list.size(); ++i)
      if (list[i].open == 1) return false;
    return true;
  };
  ASSERT_EQ(Lbuilding::building_array[0].open, 1);
  ASSERT_TRUE(leads(Lbuilding::building_array));
  ASSERT_TRUE(leads(Lworkers::workers_array));
  ASSERT_TRUE(leads(Lworkers::office_peoples_array));
  int32_t sel = Lmain_scene::selected_house;
  // Must precede the next line, which uses sel as an index.
  ASSERT_TRUE(Lbuilding::valid_type(sel));
  ASSERT_EQ(Lbuilding::building_array[size_t(sel)].open, 1) << sel;
}

}  // namespace save_test
