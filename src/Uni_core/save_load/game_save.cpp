#include "Uni_core/save_load/game_save.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

#include "Logic/Lbuilding.h"
#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "Logic/Lidle.h"
#include "Logic/Llab.h"
#include "Logic/Lmain_scene.h"
#include "Logic/Lworkers.h"
#include "Logic/conv.h"
#include "Logic/window_statics.h"
#include "Main.h"
#include "main_param.h"
#include "platform/utf8.h"

namespace game_save {

using nlohmann::json;

namespace {

constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr size_t kMaxNameChars = 64;

enum class Kind { Real, Int, Switch, Buildings, Workers, Office, IntList, HaveSave };

struct Entry {
  const char* key;
  Kind kind;
  double* real = nullptr;
  int32_t* integer = nullptr;
  std::span<int32_t> list = {};
  int32_t lo = kIntMin;  // list entries outside lo..hi keep their value
  int32_t hi = kIntMax;
};

Entry real(const char* k, double& f) { return {k, Kind::Real, &f}; }
Entry integer(const char* k, int32_t& f) { return {k, Kind::Int, nullptr, &f}; }
Entry sw(const char* k, int32_t& f) { return {k, Kind::Switch, nullptr, &f}; }
template <size_t N>
Entry int_list(const char* k, std::array<int32_t, N>& a, int32_t lo = kIntMin, int32_t hi = kIntMax) {
  return {k, Kind::IntList, nullptr, nullptr, std::span<int32_t>(a), lo, hi};
}

// The record's keys in the writers' order.
const std::vector<Entry>& entries() {
  static const std::vector<Entry> table = {
      real("main_param_real_money_coin", main_param::real_money_coin),
      real("main_param_total_money", main_param::total_money),
      integer("main_param_status_study", main_param::status_study),
      sw("main_param_first_build", main_param::first_build),
      {"Lbuilding_building_array", Kind::Buildings},
      real("Lcity_count_of_people", Lcity::count_of_people),
      real("Lcity_stars_in_this_reset", Lcity::stars_in_this_reset),
      int_list("Lcompany_array_level_upgrades", Lcompany::array_level_upgrades),
      real("Lcompany_now_exp", Lcompany::now_exp),
      integer("Lcompany_level_company", Lcompany::level_company),
      real("Lcompany_you_have_stars", Lcompany::you_have_stars),
      integer("Lmain_scene_selected_house", Lmain_scene::selected_house),
      {"Lworkers_workers_array", Kind::Workers},
      integer("Lworkers_open_worker", Lworkers::open_worker),
      {"Lworkers_office_peoples_array", Kind::Office},
      integer("Lworkers_total_electro_in_office", Lworkers::total_electro_in_office),
      integer("Lworkers_total_space_in_office", Lworkers::total_space_in_office),
      sw("Lworkers_status_open_buton", Lworkers::status_open_buton),
      integer("Lmain_scene_main_text_study", Lmain_scene::main_text_study),
      sw("Main_sound_on", Main::sound_on),
      sw("Main_mus_on", Main::mus_on),
      real("main_param_timer_get_free_exp", main_param::timer_get_free_exp),
      real("main_param_now_time", main_param::now_time),
      sw("main_param_flury_just_load", main_param::flury_just_load),
      sw("main_param_flury_first_level", main_param::flury_first_level),
      sw("main_param_flury_first_build", main_param::flury_first_build),
      sw("main_param_flury_first_open_build", main_param::flury_first_open_build),
      sw("main_param_flury_first_hire", main_param::flury_first_hire),
      sw("main_param_flury_first_company", main_param::flury_first_company),
      sw("main_param_flury_first_window_buy_build", main_param::flury_first_window_buy_build),
      sw("main_param_flury_first_worker", main_param::flury_first_worker),
      sw("main_param_flury_before_open_build", main_param::flury_before_open_build),
      sw("main_param_flury_lab", main_param::flury_lab),
      sw("main_param_flury_city", main_param::flury_city),
      sw("main_param_popr", main_param::popr),
      // A candidate's role names its portrait and role text: 0 (none drawn) to 5.
      int_list("Lworkers_office_hireplace_array", Lworkers::office_hireplace_array, 0, 5),
      int_list("Lworkers_office_hireplace_img_array", Lworkers::office_hireplace_img_array),
      int_list("Lworkers_office_hireplace_value_array", Lworkers::office_hireplace_value_array),
      int_list("Lworkers_office_tech_level_array", Lworkers::office_tech_level_array, 0),
      real("Lidle_time", Lidle::time),
      real("Llab_points_lab", Llab::points_lab),
      real("office_workers_hire_timer_timer_text", office_workers_hire_statics::timer_timer_text),
      real("attraction_scr_timer_timer_carnaval", attraction_scr_statics::timer_timer_carnaval),
      real("more_exp_timer_free_btn", more_exp_statics::timer_free_btn),
      real("office_worker_item_upgrade_timer_free_up", office_worker_item_upgrade_statics::timer_free_up),
      {"have_save", Kind::HaveSave},
  };
  return table;
}

// --- writing ---

json to_record(const building_array_item& b) {
  return {{"name", b.name},
          {"type_image", b.type_image},
          {"level", b.level},
          {"count_in_city", b.count_in_city},
          {"open", b.open},
          {"now_build_point", b.now_build_point},
          {"need_build_point", b.need_build_point},
          {"build_it_with_worker", b.build_it_with_worker}};
}

json to_record(const worker_array_item& w) {
  return {{"name", w.name},         {"type_image", w.type_image}, {"level", w.level},
          {"have_exp", w.have_exp}, {"need_exp", w.need_exp},     {"open", w.open}};
}

json to_record(const office_peoples_array_item& o) {
  return {{"name", o.name}, {"type_image", o.type_image}, {"level", o.level},
          {"role", o.role}, {"value", o.value},           {"open", o.open}};
}

template <class Array>
json record_list(const Array& a) {
  json out = json::array();
  for (const auto& item : a) out.push_back(to_record(item));
  return out;
}

json value_of(const Entry& e) {
  switch (e.kind) {
    case Kind::Real: return *e.real;
    case Kind::Int:
    case Kind::Switch: return *e.integer;
    case Kind::Buildings: return record_list(Lbuilding::building_array);
    case Kind::Workers: return record_list(Lworkers::workers_array);
    case Kind::Office: return record_list(Lworkers::office_peoples_array);
    case Kind::IntList: {
      json out = json::array();
      for (int32_t v : e.list) out.push_back(v);
      return out;
    }
    case Kind::HaveSave: return 1;
  }
  return nullptr;
}

// --- reading ---

// A stored number as a double; nothing for anything else.
std::optional<double> number(const json& j) {
  if (!j.is_number()) return std::nullopt;
  return j.get<double>();
}

// A whole number that fits an int field, cut toward zero.
std::optional<int32_t> whole(double v) {
  if (!std::isfinite(v) || v <= double(kIntMin) - 1.0 || v >= double(kIntMax) + 1.0) return std::nullopt;
  return conv::to_int(v);
}

// The scalar rule: 0 unless the stored value is a finite number of 0 or more.
double scalar(const std::optional<json>& j) {
  if (!j) return 0;
  auto v = number(*j);
  if (!v || !std::isfinite(*v) || !(*v >= 0)) return 0;
  return *v;
}

bool valid_utf8(const std::string& s, size_t max_chars) {
  return pf::utf8::is_valid(s, max_chars);
}

const json* field(const json& rec, const char* name) {
  auto it = rec.find(name);
  return it == rec.end() ? nullptr : &*it;
}

void take_int(const json& rec, const char* name, int32_t& out, int32_t lo = kIntMin) {
  const json* f = field(rec, name);
  if (!f) return;
  auto v = number(*f);
  if (!v) return;
  auto w = whole(*v);
  if (w && *w >= lo) out = *w;
}

void take_int_in(const json& rec, const char* name, int32_t& out, int32_t lo, int32_t hi) {
  int32_t v = out;
  take_int(rec, name, v, lo);
  if (v <= hi) out = v;
}

// `positive`: only a value above 0 is taken.
void take_real(const json& rec, const char* name, double& out, bool positive = false) {
  const json* f = field(rec, name);
  if (!f) return;
  auto v = number(*f);
  if (!v || !std::isfinite(*v)) return;
  if (positive && !(*v > 0)) return;
  out = *v;
}

void take_name(const json& rec, const char* name, std::string& out) {
  const json* f = field(rec, name);
  if (!f || !f->is_string()) return;
  const auto& s = f->get_ref<const std::string&>();
  if (valid_utf8(s, kMaxNameChars)) out = s;
}

void take(const json& r, building_array_item& b) {
  take_name(r, "name", b.name);
  take_int(r, "type_image", b.type_image);
  take_int(r, "level", b.level, 1);
  take_real(r, "count_in_city", b.count_in_city);
  take_int(r, "open", b.open);
  take_real(r, "now_build_point", b.now_build_point);
  take_real(r, "need_build_point", b.need_build_point, /*positive=*/true);
  take_int(r, "build_it_with_worker", b.build_it_with_worker);
}

void take(const json& r, worker_array_item& w) {
  take_name(r, "name", w.name);
  take_int(r, "type_image", w.type_image);
  take_int(r, "level", w.level, 1);
  take_real(r, "have_exp", w.have_exp);
  take_real(r, "need_exp", w.need_exp, /*positive=*/true);
  take_int(r, "open", w.open);
}

void take(const json& r, office_peoples_array_item& o) {
  take_name(r, "name", o.name);
  take_int(r, "type_image", o.type_image);
  take_int(r, "level", o.level);
  take_int_in(r, "role", o.role, 1, 5);
  take_real(r, "value", o.value);
  take_int(r, "open", o.open);
}

// Stored records replace the model's at their index; a longer list is cut to
// the model's length, and an entry that is not a record leaves its slot alone.
template <class Array>
void take_records(const json& list, Array& a) {
  size_t n = std::min(list.size(), a.size());
  for (size_t i = 0; i < n; ++i)
    if (list[i].is_object()) take(list[i], a[i]);
}

void take_list(const json& list, const Entry& e) {
  size_t n = std::min(list.size(), e.list.size());
  for (size_t i = 0; i < n; ++i) {
    auto v = number(list[i]);
    if (!v) continue;
    auto w = whole(*v);
    if (w && *w >= e.lo && *w <= e.hi) e.list[i] = *w;
  }
}

void apply_entry(const Entry& e, const std::optional<json>& stored) {
  switch (e.kind) {
    case Kind::Real: *e.real = scalar(stored); return;
    case Kind::Int: *e.integer = whole(scalar(stored)).value_or(0); return;
    case Kind::Switch: *e.integer = scalar(stored) >= 1 ? 1 : 0; return;
    case Kind::HaveSave: return;
    default: break;
  }
  if (!stored || !stored->is_array()) return;
  switch (e.kind) {
    case Kind::Buildings: take_records(*stored, Lbuilding::building_array); return;
    case Kind::Workers: take_records(*stored, Lworkers::workers_array); return;
    case Kind::Office: take_records(*stored, Lworkers::office_peoples_array); return;
    case Kind::IntList: take_list(*stored, e); return;
    default: return;
  }
}

// Opening a type and hiring take the slot whose index is the number already
// open, so open records must lead their lists; a gap left by a damaged save
// would charge again for a slot that is open and never reach the next one.
// Builders and staff keep their order and everything they hold; a building's
// index is its type, so there the first as many types as were open stay open,
// and type 0 always.
void open_records_lead() {
  auto hired = [](const auto& r) { return r.open == 1; };
  std::stable_partition(Lworkers::workers_array.begin(), Lworkers::workers_array.end(), hired);
  std::stable_partition(Lworkers::office_peoples_array.begin(), Lworkers::office_peoples_array.end(),
                        hired);
  auto& types = Lbuilding::building_array;
  const auto open = std::max<std::ptrdiff_t>(1, std::count_if(types.begin(), types.end(), hired));
  for (std::ptrdiff_t i = 0; i < std::ptrdiff_t(types.size()); ++i) {
    auto& open_flag = types[size_t(i)].open;
    if (i < open) open_flag = 1;
    else if (open_flag == 1) open_flag = 0;
  }
}

}  // namespace

const std::vector<std::string>& keys() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> k;
    for (const auto& e : entries()) k.emplace_back(e.key);
    return k;
  }();
  return all;
}

json build() {
  json record = json::object();
  for (const auto& e : entries()) record[e.key] = value_of(e);
  return record;
}

void apply(const Lookup& lookup) {
  for (const auto& e : entries()) {
    if (e.kind == Kind::HaveSave) continue;
    apply_entry(e, lookup(e.key));
  }
  open_records_lead();
  // The main screen shows the selected type: it must be one that is open.
  int32_t sel = Lmain_scene::selected_house;
  if (!Lbuilding::valid_type(sel) || Lbuilding::building_array[size_t(sel)].open != 1)
    Lmain_scene::selected_house = 0;
}

void apply_record(const json& record) {
  if (!record.is_object()) return;
  apply([&record](const std::string& key) -> std::optional<json> {
    auto it = record.find(key);
    if (it == record.end()) return std::nullopt;
    return *it;
  });
}

bool marks_save(const std::optional<json>& have_save) {
  if (!have_save) return false;
  auto v = number(*have_save);
  return v && *v == 1;
}

}  // namespace game_save
