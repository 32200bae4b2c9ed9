// Damaged saves by the thousand: the loader must neither crash nor leave a
// value in the game that the checks should have kept out.
#include <random>

#include "save_fixture.h"

using namespace save_test;

namespace {

std::vector<uint8_t> mutate_bytes(std::vector<uint8_t> b, std::mt19937& rng) {
  // Gives an index from 0 to n - 1. For n = 0 it gives 0, because n - 1 would wrap round to the
  // largest size_t.
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n ? n - 1 : 0)(rng); };
  static const uint8_t interesting[] = {0x00, 0xFF, 0x7F, 0x80, 0x9F, 0xBF, 0xF9, 0xFA, 0xFB,
                                        0x1B, 0x3B, 0x5B, 0x7B, 0x9B, 0xBB, 0xF4, 0xF5, 0xF6};
  int edits = 1 + int(pick(8));
  // A cut can leave nothing, and the next edit would then index an empty vector, so the loop stops
  // there.
  for (int e = 0; e < edits && !b.empty(); ++e) {
    switch (pick(6)) {
      case 0: b[pick(b.size())] ^= uint8_t(1u << pick(8)); break;
      case 1: b[pick(b.size())] = interesting[pick(sizeof interesting)]; break;
      case 2: b.resize(pick(b.size())); break;
      case 3: b.insert(b.begin() + long(pick(b.size())), uint8_t(pick(256))); break;
      case 4: {
        // The length is held to what is left: with 100 bytes and from = 90, a drawn 64 becomes 10.
        // The chunk is copied out first because a vector must not insert a range of itself.
        size_t from = pick(b.size()), len = std::min<size_t>(pick(64) + 1, b.size() - from);
        std::vector<uint8_t> chunk(b.begin() + long(from), b.begin() + long(from + len));
        b.insert(b.begin() + long(pick(b.size())), chunk.begin(), chunk.end());
        break;
      }
      default: b.erase(b.begin() + long(pick(b.size()))); break;
    }
  }
  return b;
}

// Any value a hand-edited save might hold in place of the right one.
json odd_value(std::mt19937& rng) {
  switch (std::uniform_int_distribution<int>(0, 13)(rng)) {
    case 0: return std::numeric_limits<double>::quiet_NaN();
    case 1: return std::numeric_limits<double>::infinity();
    case 2: return -std::numeric_limits<double>::infinity();
    case 3: return -1;
    case 4: return 0;
    case 5: return 1e300;
    case 6: return 4294967296.0;
    case 7: return "\xFF\xFE text";
    case 8: return json::array({1, "a", nullptr});
    case 9: return json::object({{"level", -3}});
    case 10: return true;
    case 11: return nullptr;
    case 12: return std::string(100, 'z');
    default: return -2147483648.0;
  }
}

// Replaces or removes one value somewhere in the record, at any depth.
void mutate_record(json& r, std::mt19937& rng) {
  // Needs n > 0; the loop below keeps to this by stopping at an empty object or list.
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  json* at = &r;
  // Three steps reach a field inside a record list, such as Lworkers_workers_array, entry 5,
  // level. An empty container, or one still nested at the third step, can leave the record
  // unedited.
  for (int depth = 0; depth < 3 && (at->is_object() || at->is_array()) && !at->empty(); ++depth) {
    json* next = nullptr;
    if (at->is_object()) {
      auto it = at->begin();
      std::advance(it, long(pick(at->size())));
      next = &*it;
    } else {
      next = &(*at)[pick(at->size())];
    }
    if (pick(3) == 0 || !(next->is_object() || next->is_array())) {
      if (pick(8) == 0 && at->is_object()) {
        auto it = at->begin();
        // The key to remove is drawn afresh, so it need not be the one next points to.
        std::advance(it, long(pick(at->size())));
        at->erase(it);
      } else {
        *next = odd_value(rng);
      }
      return;
    }
    at = next;
  }
}

}  // namespace

TEST_F(SaveTest, MutatedSaveFilesNeverCrashOrPoisonTheGame) {
  play_a_while();
  ASSERT_TRUE(load_save_air::saveState());
  const auto good = file_bytes(save_file());
  ASSERT_TRUE(load_save_air::load());
  ASSERT_NO_FATAL_FAILURE(expect_sane_model());

  std::mt19937 rng(20240611);
  int applied = 0;
  for (int i = 0; i < 3000; ++i) {
    // Each round damages the good bytes anew, so mutations do not pile up and a failure belongs to
    // one index.
    put_bytes(save_file(), mutate_bytes(good, rng));
    applied += load_save_air::load() ? 1 : 0;
    ASSERT_NO_FATAL_FAILURE(expect_sane_model()) << "mutation " << i;
  }
  // The mutations must reach the loader, not only the decoder.
  EXPECT_GT(applied, 100);
}

TEST_F(SaveTest, EditedRecordsNeverPoisonTheGameFromEitherPlace) {
  play_a_while();
  const json good = game_save::build();
  game_save::apply_record(good);
  ASSERT_NO_FATAL_FAILURE(expect_sane_model());

  std::mt19937 rng(7);
  for (int i = 0; i < 2000; ++i) {
    json r = good;
    int edits = 1 + int(rng() % 6);
    for (int e = 0; e < edits; ++e) mutate_record(r, rng);
    // Applied directly, without the places' check of kinds, so wrong values reach the load rules
    // themselves.
    game_save::apply_record(r);
    // The replace handler keeps the message itself from throwing on text that is not UTF-8, which
    // odd_value can put in.
    ASSERT_NO_FATAL_FAILURE(expect_sane_model()) << "edit " << i << ": " << r.dump(-1, ' ', false, json::error_handler_t::replace).substr(0, 300);
  }
  // A few through the real places as well (a value of the wrong kind keeps
  // its copy from loading at all).
  int loaded = 0;
  for (int i = 0; i < 40; ++i) {
    json r = good;
    for (int e = 0; e < 1 + i % 10; ++e) mutate_record(r, rng);
    // Odd rounds go to the store with 2 to 10 edits, even ones to the file with 1 to 9.
    plant(i % 2 ? Place::store : Place::file, r);
    ::testing::internal::CaptureStderr();
    const bool applied = restart() != save_load::Source::none;
    ::testing::internal::GetCapturedStderr();
    if (!applied) continue;
    ++loaded;
    ASSERT_NO_FATAL_FAILURE(expect_sane_model()) << "planted " << i;
  }
  // Records that did not load are skipped above, so without this floor the loop could pass with
  // nothing checked.
  EXPECT_GT(loaded, 5);
}
