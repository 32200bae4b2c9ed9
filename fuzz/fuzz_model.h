/*
 * Resets the game's global model to a known state and, once a save has been loaded over it, aborts
 * the process on the first value outside its allowed range. The order is baseline, load, then
 * check; the two share no data except the model's own statics. Values the load leaves alone are
 * checked too, so what baseline writes must itself pass.
 */
#pragma once
// The model state every fuzz input starts from, and the checks that must hold
// after any input has been loaded over it.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Logic/Lbuilding.h"
#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "Logic/Lidle.h"
#include "Logic/Llab.h"
#include "Logic/Lmain_scene.h"
#include "Logic/Lworkers.h"
#include "Logic/window_statics.h"
#include "Main.h"
#include "main_param.h"

namespace fuzz_model {

// A game a little way in; no saved value of it breaks a check below.
inline void baseline() {
  for (int i = 0; i < Lbuilding::type_count; ++i) {
    auto& b = Lbuilding::building_array[size_t(i)];
    b = building_array_item{};
    // Type 0 gets 16, type 1 gets 32 and so on: check requires this value to be above zero.
    b.need_build_point = 16.0 * (i + 1);
    // Types 0 to 2 are open, which must include the house selected at the end of this function,
    // since check rejects a closed selection.
    b.open = i < 3 ? 1 : 0;
  }
  for (size_t i = 0; i < Lworkers::workers_array.size(); ++i) {
    Lworkers::workers_array[i] = worker_array_item{};
    Lworkers::workers_array[i].name = "Иван " + std::to_string(i) + " ";
  }
  for (auto& o : Lworkers::office_peoples_array) o = office_peoples_array_item{};
  Lworkers::office_tech_level_array.fill(1);
  Lworkers::office_hireplace_array = {1, 2, 3};
  Lmain_scene::selected_house = 1;
  Lidle::time = 1767225600000.0;
}

// Aborting rather than returning makes a broken rule count as a crash for the fuzzer, and the
// message before it tells which rule broke.
[[noreturn]] inline void fail(const char* what) {
  std::fprintf(stderr, "loaded save left %s\n", what);
  std::abort();
}

// The lead byte gives the sequence length and each following byte must look like 10xxxxxx. The
// limit of 64 counts characters, not bytes: "Иван 0 " is 11 bytes but 7 characters.
inline bool utf8_ok(const std::string& s) {
  size_t chars = 0;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    // The length test comes before the inner loop so that a sequence cut off at the end is never
    // read past the string.
    if (len == 0 || i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += len;
    ++chars;
  }
  return chars <= 64;
}

inline void check() {
  for (double v : {main_param::real_money_coin, main_param::total_money, Lcity::count_of_people,
                   Lcity::stars_in_this_reset, Lcompany::now_exp, Lcompany::you_have_stars,
                   main_param::now_time, Lidle::time, Llab::points_lab, main_param::timer_get_free_exp,
                   office_workers_hire_statics::timer_timer_text,
                   attraction_scr_statics::timer_timer_carnaval, more_exp_statics::timer_free_btn,
                   office_worker_item_upgrade_statics::timer_free_up})
    if (!std::isfinite(v) || v < 0) fail("a bad scalar");
  for (int32_t v : {Main::sound_on, Main::mus_on, main_param::first_build, main_param::popr,
                    main_param::flury_lab, main_param::flury_city, Lworkers::status_open_buton})
    if (v != 0 && v != 1) fail("a switch that is not 0 or 1");
  if (Lcompany::level_company < 0 || Lworkers::open_worker < 0) fail("a negative int");
  for (const auto& b : Lbuilding::building_array) {
    if (b.level < 1) fail("a building level below 1");
    // Written as !(x > 0) so that NaN fails as well; infinity passes that test and needs isfinite.
    if (!(b.need_build_point > 0) || !std::isfinite(b.need_build_point)) fail("a bad need_build_point");
    if (!std::isfinite(b.count_in_city) || !std::isfinite(b.now_build_point)) fail("a building real not finite");
    if (!utf8_ok(b.name)) fail("a bad building name");
  }
  for (const auto& w : Lworkers::workers_array) {
    if (w.level < 1) fail("a builder level below 1");
    if (!(w.need_exp > 0) || !std::isfinite(w.need_exp) || !std::isfinite(w.have_exp)) fail("bad builder experience");
    if (!utf8_ok(w.name)) fail("a bad builder name");
  }
  for (const auto& o : Lworkers::office_peoples_array) {
    if (o.role < 1 || o.role > 5) fail("a role outside 1..5");
    if (!std::isfinite(o.value)) fail("a skill not finite");
    if (!utf8_ok(o.name)) fail("a bad staff name");
  }
  for (int32_t v : Lworkers::office_tech_level_array)
    if (v < 0) fail("a negative equipment level");
  // Unlike a staff role, 0 is accepted here.
  for (int32_t v : Lworkers::office_hireplace_array)
    if (v < 0 || v > 5) fail("a candidate role outside 0..5");
  int32_t sel = Lmain_scene::selected_house;
  // Must come before the next test, which uses the value as an index. House 0 is accepted even
  // when it is not open.
  if (!Lbuilding::valid_type(sel)) fail("a selected house outside the types");
  if (sel != 0 && Lbuilding::building_array[size_t(sel)].open != 1) fail("a closed selected house");
}

}  // namespace fuzz_model
