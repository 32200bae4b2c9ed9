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

// Where play itself sets no upper bound, a bound far beyond any real game that
// keeps every formula finite and every whole-number conversion in range, with
// room for a level to rise.
constexpr double kAmount = 1e300;        // money, coins, stars, experience, science, counts
constexpr double kPeople = 1e100;        // the tick holds the population there
constexpr double kTime = 8.64e15;        // clock ms: no clock reads later than this
// Construction points: above the need of any level (start need x (0.9 + 0.1 x kLevel)),
// so that buildings x money per building stays finite.
constexpr double kPoints = 1e15;
// A company level's need, 110 x 1.07^(level - 1), stops being finite at 10421;
// experience up to kAmount still ends its level-ups well below that.
constexpr int32_t kCompanyLevel = 10000;
constexpr int32_t kLevel = 1000000000;   // lab and builder levels: linear in every formula
constexpr int32_t kUpgrade = 600;        // a special upgrade costs 3^(level + 1)
constexpr int32_t kSeats = 300;          // a seat costs 6^seats
constexpr int32_t kElectricity = 10000;  // electricity costs 4^(0.04 x electricity)
// A staff skill: 100 staff of one role with every equipment level at its bound
// keep that role's bonus, the stars of a level and the city bonus within 32 bits.
constexpr double kSkill = 30000;
// What the hiring list draws: skills up to 39, portraits 1 and 2, roles 1 to 5
// (0 before the first draw).
constexpr int32_t kCandidateSkill = 39;
constexpr int32_t kPortrait = 2;
constexpr int32_t kTutorialLast = 7;  // the city button's
// Credited orders: beyond kKeptOrders the oldest of those the store no longer
// owns are forgotten; one it may still report is kept, up to kMaxOrders. An id
// is at most this long.
constexpr size_t kMaxOrderBytes = 200;
// A save is stamped one step (1 ms at such times) after the latest copy
// when the clock is not later: a time this near the bound leaves too little
// room for the saves that follow it, so it counts as no time either.
constexpr double kStampRoom = 1e9;

// The highest level of equipment kind k whose next level still has a finite
// money price, (100 (k + 1)^(k + 2))^(0.1 level + 1): from 1489 for kind 0
// down to 285 for kind 7.
int32_t tech_level_bound(size_t k) {
  const double digits = std::log10(100 * std::pow(double(k) + 1, double(k) + 2));
  return int32_t(10 * (300 / digits - 1)) - 1;
}

enum class Kind { Real, Int, Switch, Buildings, Workers, Office, IntList, Orders, HaveSave };

struct Entry {
  const char* key;
  Kind kind;
  double* real = nullptr;
  int32_t* integer = nullptr;
  std::span<int32_t> list = {};
  double lo = 0, hi = kIntMax;  // a stored number is clamped into lo..hi
  // List entries outside lo..hi keep their value instead (roles name a
  // portrait and a text: no role is nearer than another).
  bool keep_outside = false;
  int32_t (*hi_at)(size_t index) = nullptr;  // a list whose bound differs by entry
};

Entry real(const char* k, double& f, double hi) { return {k, Kind::Real, &f, nullptr, {}, 0, hi}; }
Entry integer(const char* k, int32_t& f, int32_t hi = kIntMax) {
  return {k, Kind::Int, nullptr, &f, {}, 0, double(hi)};
}
Entry sw(const char* k, int32_t& f) { return {k, Kind::Switch, nullptr, &f}; }
template <size_t N>
Entry int_list(const char* k, std::array<int32_t, N>& a, int32_t lo, int32_t hi, bool keep_outside = false) {
  return {k, Kind::IntList, nullptr, nullptr, std::span<int32_t>(a), double(lo), double(hi), keep_outside};
}
template <size_t N>
Entry int_list(const char* k, std::array<int32_t, N>& a, int32_t (*hi_at)(size_t)) {
  Entry e = int_list(k, a, 0, kIntMax);
  e.hi_at = hi_at;
  return e;
}

// The record's keys in the writers' order.
const std::vector<Entry>& entries() {
  static const std::vector<Entry> table = {
      real("main_param_real_money_coin", main_param::real_money_coin, kAmount),
      real("main_param_total_money", main_param::total_money, kAmount),
      integer("main_param_status_study", main_param::status_study),
      sw("main_param_first_build", main_param::first_build),
      {"Lbuilding_building_array", Kind::Buildings},
      real("Lcity_count_of_people", Lcity::count_of_people, kPeople),
      real("Lcity_stars_in_this_reset", Lcity::stars_in_this_reset, kAmount),
      int_list("Lcompany_array_level_upgrades", Lcompany::array_level_upgrades, 0, kUpgrade),
      real("Lcompany_now_exp", Lcompany::now_exp, kAmount),
      integer("Lcompany_level_company", Lcompany::level_company, kCompanyLevel),
      real("Lcompany_you_have_stars", Lcompany::you_have_stars, kAmount),
      integer("Lmain_scene_selected_house", Lmain_scene::selected_house, Lbuilding::type_count - 1),
      {"Lworkers_workers_array", Kind::Workers},
      integer("Lworkers_open_worker", Lworkers::open_worker, Lworkers::worker_count),
      {"Lworkers_office_peoples_array", Kind::Office},
      integer("Lworkers_total_electro_in_office", Lworkers::total_electro_in_office, kElectricity),
      integer("Lworkers_total_space_in_office", Lworkers::total_space_in_office, kSeats),
      sw("Lworkers_status_open_buton", Lworkers::status_open_buton),
      integer("Lmain_scene_main_text_study", Lmain_scene::main_text_study, kTutorialLast),
      sw("Main_sound_on", Main::sound_on),
      sw("Main_mus_on", Main::mus_on),
      real("main_param_timer_get_free_exp", main_param::timer_get_free_exp, kTime),
      real("main_param_now_time", main_param::now_time, kTime),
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
      int_list("Lworkers_office_hireplace_array", Lworkers::office_hireplace_array, 0, 5, true),
      int_list("Lworkers_office_hireplace_img_array", Lworkers::office_hireplace_img_array, 0, kPortrait),
      int_list("Lworkers_office_hireplace_value_array", Lworkers::office_hireplace_value_array, 0,
               kCandidateSkill),
      int_list("Lworkers_office_tech_level_array", Lworkers::office_tech_level_array, tech_level_bound),
      real("Lidle_time", Lidle::time, kTime),
      real("Llab_points_lab", Llab::points_lab, kAmount),
      real("office_workers_hire_timer_timer_text", office_workers_hire_statics::timer_timer_text, kTime),
      real("attraction_scr_timer_timer_carnaval", attraction_scr_statics::timer_timer_carnaval, kTime),
      real("more_exp_timer_free_btn", more_exp_statics::timer_free_btn, kTime),
      real("office_worker_item_upgrade_timer_free_up", office_worker_item_upgrade_statics::timer_free_up,
           kTime),
      // Not one of the game's first keys: a save without it loads as before.
      {"main_param_credited_orders", Kind::Orders},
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
    case Kind::Orders: return main_param::credited_orders;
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

// A finite stored number held to lo..hi; nothing for anything else.
std::optional<double> bounded(const json& j, double lo, double hi) {
  auto v = number(j);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return std::clamp(*v, lo, hi);
}

// The scalar rule: 0 unless the stored value is a finite number of 0 or more,
// which is then held to the field's bound.
double scalar(const std::optional<json>& j, double hi) {
  if (!j) return 0;
  auto v = number(*j);
  if (!v || !std::isfinite(*v) || !(*v >= 0)) return 0;
  return std::min(*v, hi);
}

const json* field(const json& rec, const char* name) {
  auto it = rec.find(name);
  return it == rec.end() ? nullptr : &*it;
}

// Cut toward zero once held to a whole lo..hi, so it always fits.
void take_int(const json& rec, const char* name, int32_t& out, int32_t lo, int32_t hi) {
  const json* f = field(rec, name);
  if (!f) return;
  if (auto v = bounded(*f, lo, hi)) out = conv::to_int(*v);
}

// Open and automatic building are on only at 1, whatever else is stored.
void take_flag(const json& rec, const char* name, int32_t& out) {
  const json* f = field(rec, name);
  if (!f) return;
  if (auto v = bounded(*f, kIntMin, kIntMax)) out = conv::to_int(*v) == 1 ? 1 : 0;
}

// A role names a portrait and a text: one outside 1..5 keeps the field's value.
void take_role(const json& rec, const char* name, int32_t& out) {
  const json* f = field(rec, name);
  if (!f) return;
  auto v = number(*f);
  if (v && std::isfinite(*v) && *v >= 1 && *v < 6) out = conv::to_int(*v);
}

// `positive`: a need, which must be above 0; another value is not taken.
void take_real(const json& rec, const char* name, double& out, double hi, bool positive = false) {
  const json* f = field(rec, name);
  if (!f) return;
  auto v = bounded(*f, 0, hi);
  if (!v) return;
  if (positive && !(number(*f).value_or(0) > 0)) return;
  out = *v;
}

void take_name(const json& rec, const char* name, std::string& out) {
  const json* f = field(rec, name);
  if (!f || !f->is_string()) return;
  const auto& s = f->get_ref<const std::string&>();
  if (pf::utf8::is_valid(s, kMaxNameChars)) out = s;
}

void take(const json& r, building_array_item& b) {
  take_name(r, "name", b.name);
  take_int(r, "type_image", b.type_image, 0, kIntMax);
  take_int(r, "level", b.level, 1, kLevel);
  take_real(r, "count_in_city", b.count_in_city, kAmount);
  take_flag(r, "open", b.open);
  take_real(r, "now_build_point", b.now_build_point, kPoints);
  take_real(r, "need_build_point", b.need_build_point, kAmount, /*positive=*/true);
  take_flag(r, "build_it_with_worker", b.build_it_with_worker);
}

void take(const json& r, worker_array_item& w) {
  take_name(r, "name", w.name);
  take_int(r, "type_image", w.type_image, 0, kIntMax);
  take_int(r, "level", w.level, 1, kLevel);
  take_real(r, "have_exp", w.have_exp, kAmount);
  take_real(r, "need_exp", w.need_exp, kAmount, /*positive=*/true);
  take_flag(r, "open", w.open);
}

void take(const json& r, office_peoples_array_item& o) {
  take_name(r, "name", o.name);
  take_int(r, "type_image", o.type_image, 0, kPortrait);
  take_int(r, "level", o.level, 0, kLevel);
  take_role(r, "role", o.role);
  take_real(r, "value", o.value, kSkill);
  take_flag(r, "open", o.open);
}

// Stored records replace the model's at their index; an entry that is not a
// record leaves its slot alone. A list longer than the model's is no list of
// ours and is refused whole.
template <class Array>
void take_records(const json& list, Array& a) {
  if (list.size() > a.size()) return;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].is_object()) take(list[i], a[i]);
}

void take_list(const json& list, const Entry& e) {
  if (list.size() > e.list.size()) return;
  for (size_t i = 0; i < list.size(); ++i) {
    const double hi = e.hi_at ? double(e.hi_at(i)) : e.hi;
    auto v = number(list[i]);
    if (!v || !std::isfinite(*v)) continue;
    if (e.keep_outside && !(*v >= e.lo && *v < e.hi + 1)) continue;
    e.list[i] = conv::to_int(std::clamp(*v, e.lo, hi));
  }
}

void take_orders(const json& list) {
  if (list.size() > kMaxOrders) return;
  std::vector<std::string> ids;
  for (const json& id : list)
    if (id.is_string() && !id.get_ref<const std::string&>().empty() &&
        id.get_ref<const std::string&>().size() <= kMaxOrderBytes)
      ids.push_back(id.get<std::string>());
  main_param::credited_orders = std::move(ids);
}

void apply_entry(const Entry& e, const std::optional<json>& stored) {
  switch (e.kind) {
    case Kind::Real: *e.real = scalar(stored, e.hi); return;
    case Kind::Int: *e.integer = conv::to_int(scalar(stored, e.hi)); return;
    case Kind::Switch: *e.integer = scalar(stored, 1) >= 1 ? 1 : 0; return;
    case Kind::HaveSave: return;
    default: break;
  }
  if (!stored || !stored->is_array()) return;
  switch (e.kind) {
    case Kind::Buildings: take_records(*stored, Lbuilding::building_array); return;
    case Kind::Workers: take_records(*stored, Lworkers::workers_array); return;
    case Kind::Office: take_records(*stored, Lworkers::office_peoples_array); return;
    case Kind::IntList: take_list(*stored, e); return;
    case Kind::Orders: take_orders(*stored); return;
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

bool kinds_hold(const json& record) {
  if (!record.is_object()) return false;
  for (const auto& e : entries()) {
    auto it = record.find(e.key);
    if (it == record.end()) continue;
    switch (e.kind) {
      case Kind::Real:
      case Kind::Int:
      case Kind::Switch:
        if (!it->is_number()) return false;
        break;
      case Kind::HaveSave: break;
      default:
        // A list the decoders found too long reads as null.
        if (!it->is_array() || it->size() > list_limit(e.key)) return false;
        break;
    }
  }
  return true;
}

size_t list_limit(const std::string& key) {
  for (const auto& e : entries()) {
    if (key != e.key) continue;
    switch (e.kind) {
      case Kind::Buildings: return Lbuilding::building_array.size();
      case Kind::Workers: return Lworkers::workers_array.size();
      case Kind::Office: return Lworkers::office_peoples_array.size();
      case Kind::IntList: return e.list.size();
      case Kind::Orders: return kMaxOrders;
      default: return 0;
    }
  }
  return 0;
}

void add_credited_order(const std::string& order_id, const Consumed& consumed) {
  if (order_id.empty() || order_id.size() > kMaxOrderBytes) return;
  auto& ids = main_param::credited_orders;
  if (std::find(ids.begin(), ids.end(), order_id) != ids.end()) return;
  ids.push_back(order_id);
  forget_consumed_orders(consumed);
}

void forget_consumed_orders(const Consumed& consumed) {
  auto& ids = main_param::credited_orders;
  if (ids.size() > kKeptOrders && consumed) {
    size_t excess = ids.size() - kKeptOrders;
    std::vector<std::string> kept;
    kept.reserve(ids.size());
    for (std::string& id : ids) {
      if (excess > 0 && consumed(id))
        --excess;
      else
        kept.push_back(std::move(id));
    }
    ids = std::move(kept);
  }
  // Only a store that never reports what it owns gets here.
  if (ids.size() > kMaxOrders) ids.erase(ids.begin(), ids.end() - std::ptrdiff_t(kMaxOrders));
}

double saved_time(const json& record) {
  if (!record.is_object()) return 0;
  auto it = record.find("main_param_now_time");
  if (it == record.end()) return 0;
  // No clock reads the bound or beyond: such a time was edited or damaged,
  // and held to the bound it would tie with every later save of either copy.
  const double t = scalar(*it, kTime);
  return t < kTime - kStampRoom ? t : 0;
}

bool marks_save(const std::optional<json>& have_save) {
  if (!have_save) return false;
  auto v = number(*have_save);
  return v && *v == 1;
}

}  // namespace game_save
