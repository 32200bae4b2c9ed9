// Every button that spends money, stars or premium coins, or starts a store
// purchase, in the window it lives in and with plenty of each: a touch that
// drags from it past the threshold spends nothing and changes nothing, one
// that stays within the threshold spends once: the price the game's rules
// give (never the one the window shows), for what the rules say it buys. At
// 800x480 a design pixel is a device pixel, so the distances below are the
// threshold's own.
#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Game/City/attraction_scr.h"
#include "Game/City/change_city_scr.h"
#include "Game/City/city_scr.h"
#include "Game/Company/more_exp.h"
#include "Game/Company/new_build.h"
#include "Game/Company/special_upgrades_scr.h"
#include "Game/Lab/Lab_scr.h"
#include "Game/get_real_coins.h"
#include "Logic/Lcity.h"
#include "Uni_core/save_load/game_save.h"
#include "test_workers_env.h"

namespace {

// The prices and what they buy as the rules give them, worked out here
// apart from the code under test, from the model's state.
namespace rule {

int count_open(const auto& records) {
  int n = 0;
  for (const auto& r : records) n += r.open == 1;
  return n;
}
int builders() { return count_open(Lworkers::workers_array); }
int open_types() { return count_open(Lbuilding::building_array); }
int office_staff() { return count_open(Lworkers::office_peoples_array); }
double half_up(double x) { return std::floor(x + 0.5); }

double next_builder() { return std::pow(9.0, builders() + 1); }
// Equipment kind i: its first level costs (i + 1)^(i + 2) x 100 money.
double equipment_money(int i) {
  const int level = Lworkers::office_tech_level_array[std::size_t(i)];
  return std::pow(std::pow(i + 1.0, i + 2.0) * 100, 0.1 * level + 1);
}
double equipment_coins(int i) {
  return 20.0 * Lworkers::office_tech_level_array[std::size_t(i)] + 20;
}
double next_type_stars() { return 100 * std::pow(3.0, open_types() - 1) - 87; }
double next_type_coins() { return 100.0 * open_types() + 50; }
double office_seat() { return std::pow(6.0, Lworkers::total_space_in_office) * 10 + 50; }
double office_power() { return std::pow(4.0, Lworkers::total_electro_in_office * 0.04) * 15 + 100; }
// A lab level of type t: L x 5 x the type's base money x (0.75 + 0.25 x L).
double lab_level(int t) {
  static constexpr double base_money[] = {4,     15,    100,   200,    2000, 5000,
                                          25000, 50000, 30000, 100000, 25000};
  const double L = Lbuilding::building_array[std::size_t(t)].level;
  return L * 5 * base_money[t] * (0.75 + 0.25 * L);
}
double special_upgrade(int n) {
  const double L = Lcompany::array_level_upgrades[std::size_t(n)];
  return half_up(std::pow(3.0, L + 1) * (1 + n / 10.0) + 10.0 * n);
}
// The experience a company level needs, and all the company has gathered.
double need_exp(int L) {
  if (L < 4) return 15 + L;
  const double need = 110 * std::pow(1.07, L - 1) - 95;
  return L < 10 ? need * 0.5 : need;
}
double experience() {
  double all = Lcompany::now_exp;
  for (int L = 1; L < Lcompany::level_company; ++L) all += need_exp(L);
  return all;
}

}  // namespace rule

// What a spend buys: run just before the touch, it works out what the rule
// makes of the state then, and gives the check to run after it.
using Buys = std::function<std::function<void()>()>;

// `what` ends as `value` gives it before the spend.
Buys becomes(std::string what, std::function<double()> now, std::function<double()> value) {
  return [what, now, value] {
    const double want = value();
    return [what, now, want] {
      EXPECT_NEAR(now(), want, 1e-9 * std::max(1.0, std::abs(want))) << what;
    };
  };
}
// `what` goes up by `by` (worked out before the spend).
Buys goes_up(std::string what, std::function<double()> now,
             std::function<double()> by = [] { return 1.0; }) {
  return becomes(what + ", up by the rule's amount", now, [now, by] { return now() + by(); });
}

// Runs one test over a table of buttons. Each case holds functions that open the button's window,
// read its price and, where needed, finish the payment, and they run only inside the test, on its
// own fixture. The test snapshots the game after opening, drags from the button twice and expects
// no difference, then makes one short touch and expects one payment or one store request. The
// class is declared ahead because the case type names it in its function signatures while the
// fixture takes that case type as its parameter.
class Spending_test;

struct Spend_case {
  std::string name;
  // What the button spends; nullptr for a shop tile, which asks the store for
  // its product instead.
  double* wallet;
  std::string product{};
  // Opens the button's window by taps and gives the button.
  std::function<Uni_griditem&(Spending_test&)> open;
  // Its price by the rule, from the state the window opened on.
  std::function<double()> price = {};
  // What one spend buys.
  Buys buys = {};
  // The list the button lies in, and whether that list scrolls.
  std::function<Uni_zone*(Spending_test&)> list = {};
  bool scrolls = false;
  // What completes the payment after the touch (a video watched to its end).
  std::function<void(Spending_test&)> then = {};
};

// gtest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const Spend_case& c, std::ostream* os) { *os << c.name; }

// The parameter interface adds GetParam to a fixture that has none of its own. The table is public
// because the instantiation at the end of the file calls it from outside the class; the helpers
// stay protected and the table's lambdas reach them as code of a member function.
class Spending_test : public Workers_env, public ::testing::WithParamInterface<Spend_case> {
 public:
  // The table; its openers use the fixture's own ways into the windows.
  static std::vector<Spend_case> cases();

 protected:
  Recording_store store;

  void SetUp() override {
    Workers_env::SetUp();
    Main::setup_billing(&store);
    ads.ready = true;
    // The balances are far above the prices in play, so a touch that spends nothing cannot be put
    // down to a lack of funds.
    main_param::total_money = 1e12;
    main_param::real_money_coin = 1e5;
    Lcompany::you_have_stars = 1e6;
    Lcompany::level_company = 20;
    open_types(2);  // past the company window's tutorial
  }

  // Everything a touch could change: the saved game, every window's
  // visibility, the analytics sent, the store and the adverts asked.
  struct Snapshot {
    nlohmann::json record;
    // One entry for each screen in the scene tree, in the order the walk meets them.
    std::vector<bool> shown;
    size_t events;
    std::vector<std::string> purchases;
    int adverts;
  };
  // What differs from an earlier snapshot, told; empty when nothing does.
  std::string changes_since(const Snapshot& was) {
    // Takes a second snapshot and compares it field by field. The answer is text, not a bool, so
    // that a failed comparison with the empty string prints what changed, including a JSON patch
    // from the old record to the new one.
    const Snapshot now = snapshot();
    std::string told;
    if (now.record != was.record)
      told += "saved game " + nlohmann::json::diff(was.record, now.record).dump() + "; ";
    if (now.shown != was.shown) told += "a window shown or hidden; ";
    if (now.events != was.events) told += "analytics sent; ";
    if (now.purchases != was.purchases) told += "a purchase started; ";
    if (now.adverts != was.adverts) told += "an advert shown; ";
    return told;
  }
  // The JSON library writes NaN as null, and null equals null, whereas two NaN numbers would make
  // every comparison report a change. The visibility list is filled last, by walking the whole
  // scene.
  Snapshot snapshot() {
    // Through its text, where a time not yet read (NaN) equals itself.
    Snapshot s{nlohmann::json::parse(game_save::build().dump()), {}, scene_recorder().events.size(),
               store.purchases, ads.shows};
    windows(*scene, s.shown);
    return s;
  }
  // Walks depth first, a parent before its children, and also goes into hidden containers. It
  // records the screen's own flag, whatever its ancestors show. Entries are matched by position,
  // so a screen added or removed between two snapshots also counts as a difference.
  static void windows(const pf::DisplayObject& o, std::vector<bool>& shown) {
    if (dynamic_cast<const Uni_screen*>(&o)) shown.push_back(o.visible);
    if (auto* c = dynamic_cast<const pf::Container*>(&o))
      for (const auto& child : c->children()) windows(*child, shown);
  }

  // Windows the workers' fixture does not name.
  static company_scr& company() { return *main_scene::s_company_scr; }
  // The window must have been opened so that its rows exist; at() throws for a row that is not
  // there. The cast is unchecked and relies on the list holding only this row type.
  static level_zone_item& lab_row(int i) {
    return *static_cast<level_zone_item*>(Lab_scr::s_level_lab_scr->zone->array_of_items.at(i));
  }
  // Same conditions as lab_row: rows present, and all of this type.
  static special_upgrades_zone_item& special_row(int i) {
    return *static_cast<special_upgrades_zone_item*>(
        company_scr::s_special_upgrades_scr->zone_object_nomer600x300->array_of_items.at(i));
  }
  // The equipment details of the first kind, with the power it needs.
  tech_info& equipment() {
    // The power is granted before the window opens, so the details are built with it already
    // available.
    Lworkers::total_electro_in_office = 1000;
    open_tech();
    tap_tech_card(0);
    return details();
  }
  // Throws if the slot is out of range or holds another kind of item, which ends the test instead
  // of tapping the wrong card.
  office_hire_new_item& candidate(int slot) {
    return dynamic_cast<office_hire_new_item&>(*hiring().zone->array_of_items.at(slot));
  }
  // The pointer to member lets one helper serve each button of the window. In the return, the
  // window pointer is dereferenced first, the member is picked from it, and the outer star turns
  // that button pointer into a reference.
  Uni_griditem& new_build_button(Uni_griditem* new_build::*button) {
    open_company();
    tap(*company().click_new_build);
    return *(*company_scr::s_new_build.*button);
  }
  // Works as new_build_button does, for the experience window.
  Uni_griditem& more_exp_button(Uni_griditem* more_exp::*button) {
    open_company();
    tap(*company().button_more_exp);
    return *(*company_scr::s_more_exp.*button);
  }

 private:
  static void add_office_enlargement(std::vector<Spend_case>& cases, const std::string& from,
                                     std::function<upgrade_office&(Spending_test&)> open);
};

// The enlargement window is a child of three windows; each instance is checked.
void Spending_test::add_office_enlargement(std::vector<Spend_case>& cases, const std::string& from,
                                           std::function<upgrade_office&(Spending_test&)> open) {
  cases.push_back({.name = "OfficeSeatsFrom" + from, .wallet = &Lcompany::you_have_stars,
                   .open = [open](Spending_test& t) -> Uni_griditem& {
                     return *open(t).button_more_people;
                   },
                   .price = rule::office_seat,
                   .buys = goes_up("seats", [] { return Lworkers::total_space_in_office; })});
  cases.push_back({.name = "OfficeElectricityFrom" + from, .wallet = &Lcompany::you_have_stars,
                   .open = [open](Spending_test& t) -> Uni_griditem& {
                     return *open(t).button_more_electro;
                   },
                   .price = rule::office_power,
                   .buys = goes_up(
                       "electricity", [] { return Lworkers::total_electro_in_office; },
                       [] { return 25.0; })});
}

std::vector<Spend_case> Spending_test::cases() {
  using T = Spending_test;
  double* const money = &main_param::total_money;
  double* const coins = &main_param::real_money_coin;
  double* const stars = &Lcompany::you_have_stars;
  const auto fixed = [](double price) { return [price] { return price; }; };
  const auto new_type = goes_up("open building types", [] { return rule::open_types(); });
  const auto equipment_level =
      goes_up("the first equipment's level", [] { return Lworkers::office_tech_level_array[0]; });
  const auto experience = [](double share, double plus) {
    return goes_up("the company's experience", rule::experience, [share, plus] {
      return rule::need_exp(Lcompany::level_company) * share + plus;
    });
  };
  std::vector<Spend_case> cases = {
      {.name = "HireABuilder", .wallet = money,
       .open = [](T& t) -> Uni_griditem& {
         t.open_staff();
         return *t.builders().hire_button;
       },
       .price = rule::next_builder,
       .buys = goes_up("hired builders", [] { return rule::builders(); })},
      {.name = "PaidRefreshOfCandidates", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& {
         office_workers_hire::start_timer_timer_text();  // the free refresh not ready
         t.open_hiring();
         return *t.hiring().pay_money_for_refresh;
       },
       .price = fixed(20),
       // Three candidates drawn anew; the free refresh's countdown goes on.
       .buys = [] {
         const auto drawn = [] {
           return std::tuple{Lworkers::office_hireplace_array,
                             Lworkers::office_hireplace_value_array};
         };
         const auto was = drawn();
         const double timer = office_workers_hire::timer_timer_text;
         return [drawn, was, timer] {
           EXPECT_NE(drawn(), was) << "the candidates";
           EXPECT_EQ(office_workers_hire::timer_timer_text, timer)
               << "the free refresh's countdown";
         };
       }},
      {.name = "PaidCandidate", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& {
         t.open_hiring();
         return *t.candidate(2).button;
       },
       .price = fixed(190),
       .buys = goes_up("office staff", [] { return rule::office_staff(); }),
       .list = [](T& t) { return t.hiring().zone; }},
      {.name = "PaidRaise", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& {
         t.hire_staff(1);
         t.open_member(0);
         return *t.member().spend_real;
       },
       .price = fixed(25),
       .buys = goes_up(
           "the member's skill", [] { return Lworkers::office_peoples_array[0].value; },
           [] { return 2.0; })},
      {.name = "EquipmentForMoney", .wallet = money,
       .open = [](T& t) -> Uni_griditem& { return *t.equipment().money_btn; },
       .price = [] { return rule::equipment_money(0); },
       .buys = equipment_level},
      {.name = "EquipmentForCoins", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& { return *t.equipment().real_btn; },
       .price = [] { return rule::equipment_coins(0); },
       .buys = equipment_level},
      {.name = "NewBuildingForStars", .wallet = stars,
       .open = [](T& t) -> Uni_griditem& {
         return t.new_build_button(&new_build::button_normal_price);
       },
       .price = rule::next_type_stars,
       .buys = new_type},
      // The video only takes a quarter off: the stars are paid once it ends.
      {.name = "NewBuildingForStarsAfterAVideo", .wallet = stars,
       .open = [](T& t) -> Uni_griditem& {
         return t.new_build_button(&new_build::button_good_price);
       },
       .price = [] { return std::floor(rule::next_type_stars() * 0.75); },
       .buys = new_type,
       .then = [](T& t) { t.ads.reward("", 0); }},
      {.name = "NewBuildingForCoins", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& {
         return t.new_build_button(&new_build::button_realmoney);
       },
       .price = rule::next_type_coins,
       .buys = new_type},
      {.name = "Experience50", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& { return t.more_exp_button(&more_exp::btn_3); },
       .price = fixed(50),
       .buys = experience(0.5, 50)},
      {.name = "Experience150", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& { return t.more_exp_button(&more_exp::btn_4); },
       .price = fixed(150),
       .buys = experience(2, 250)},
      {.name = "Carnival", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& {
         t.open_city();
         t.tap(main_scene::s_city_scr->item("object_nomer155x70"));
         return *city_scr::s_attraction_scr->carnaval_btn;
       },
       .price = fixed(90),
       .buys = goes_up("the population, doubled", [] { return Lcity::count_of_people; },
                       [] { return Lcity::count_of_people; })},
      {.name = "StarsWithoutMoving", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& {
         Lcity::stars_in_this_reset = 1000;
         Lcity::count_of_people = 100000;  // a city bonus to pay
         t.open_city();
         t.tap(main_scene::s_city_scr->item("object_nomer155x70__13"));
         t.tap(*city_scr::s_change_city_scr->real_money_btn);  // only opens the confirmation
         return change_city_scr::s_agree_scr_spend_real->item("confirm");
       },
       .price = fixed(650),
       // Stars earned here x the city bonus x the directors' bonus.
       .buys = goes_up("stars, by the city bonus", [] { return Lcompany::you_have_stars; },
                       [] {
                         const double bonus = rule::half_up(
                             Lcity::stars_in_this_reset * (0.01 * Lcity::bonus_city()) *
                             (1 + 0.01 * Lworkers::office_bonus_1));
                         EXPECT_GT(bonus, 0);
                         return bonus;
                       })},
      {.name = "OfflineBonusForCoins", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& {
         t.offline_result(180, 180, 5);
         t.tap(*t.idle().all_bonus);
         return t.offers().item("real_button");
       },
       .price = fixed(25),
       .buys = goes_up("the population, by 35% of the gain and one",
                       [] { return Lcity::count_of_people; },
                       [] { return std::floor(Lidle::new_calculate_people * 0.35 + 1); })},
  };

  // The four roles the member has not got, role 1 given: 3, 4, 5 and 2.
  for (int n = 1; n <= 4; ++n)
    cases.push_back({.name = "ChangeOfProfession" + std::to_string(n), .wallet = coins,
                     .open = [n](T& t) -> Uni_griditem& {
                       t.hire_staff(1);
                       t.open_member(0);
                       t.tap(t.member().item("change_btn"));
                       return t.change().item("btn" + std::to_string(n));
                     },
                     .price = fixed(140),
                     .buys = becomes(
                         "the member's role", [] { return Lworkers::office_peoples_array[0].role; },
                         [n] {
                           const int p = Lworkers::office_peoples_array[0].role;
                           return double(n == 4 ? p % 5 + 1 : (p + n) % 5 + 1);
                         })});

  add_office_enlargement(cases, "Company", [](T& t) -> upgrade_office& {
    t.open_company();
    t.tap(*T::company().button_office);
    return *company_scr::s_upgrade_office;
  });
  add_office_enlargement(cases, "OfficeTab", [](T& t) -> upgrade_office& {
    t.open_office();
    t.tap(t.office().item("upgrade_office_btn"));
    return *office_scr::s_upgrade_office;
  });
  add_office_enlargement(cases, "FullStaffList", [](T& t) -> upgrade_office& {
    t.hire_staff(Lworkers::total_space_in_office);
    t.open_staff_list();
    t.tap(*t.staff_list().btn_sproffice);
    return *office_workers_control::s_upgrade_office;
  });

  // Rows of lists too short to scroll and of lists that scroll.
  for (const auto& [types, scrolls] : {std::pair{3, false}, std::pair{11, true}}) {
    const int open = types;
    cases.push_back({.name = "LabLevelUpWith" + std::to_string(open) + "Types", .wallet = money,
                     .open = [open](T& t) -> Uni_griditem& {
                       T::open_types(open);
                       t.open_lab();
                       return *T::lab_row(2).buy_btn_up_btn_active;
                     },
                     .price = [] { return rule::lab_level(2); },
                     .buys = goes_up("the third type's lab level",
                                     [] { return Lbuilding::building_array[2].level; }),
                     .list = [](T&) { return Lab_scr::s_level_lab_scr->zone; },
                     .scrolls = scrolls});
  }
  for (const auto& [types, scrolls] : {std::pair{2, false}, std::pair{11, true}}) {
    const int open = types;
    cases.push_back({.name = "SpecialUpgradeWith" + std::to_string(open) + "Types",
                     .wallet = stars,
                     .open = [open](T& t) -> Uni_griditem& {
                       T::open_types(open);
                       t.open_company();
                       t.tap(*T::company().button_special);
                       return *T::special_row(2).button;
                     },
                     .price = [] { return rule::special_upgrade(2); },
                     .buys = goes_up("the second type's upgrade level",
                                     [] { return Lcompany::array_level_upgrades[2]; }),
                     .list = [](T&) {
                       return company_scr::s_special_upgrades_scr->zone_object_nomer600x300;
                     },
                     .scrolls = scrolls});
  }

  // Both shops: the menu's, and the one the not-enough box opens.
  for (int i = 1; i <= 6; ++i) {
    const std::string tile = "buy" + std::to_string(i);
    const std::string product = get_real_coins::products[i - 1];
    cases.push_back({.name = "ShopTile" + std::to_string(i), .wallet = nullptr,
                     .product = product,
                     .open = [tile](T& t) -> Uni_griditem& {
                       t.tap(*t.scene->object_nomer25x25);
                       return main_scene::s_get_real_coins->item(tile);
                     }});
    cases.push_back({.name = "ShopTile" + std::to_string(i) + "FromTheNotEnoughBox",
                     .wallet = nullptr,
                     .product = product,
                     .open = [tile](T& t) -> Uni_griditem& {
                       t.coins_box().generate_info_scr("Not enough money", "You need 25");
                       t.tap(t.coins_box().item("get"));
                       return info_scr_not_real_money::s_get_real_coins->item(tile);
                     }});
  }
  return cases;
}

TEST_P(Spending_test, ADragSpendsNothingATouchWithinTheThresholdSpendsOnce) {
  const Spend_case& c = GetParam();
  Uni_griditem& button = c.open(*this);
  ASSERT_TRUE(button.g()->visible_on_stage());
  const double price = c.price ? c.price() : 0;
  if (c.wallet) {
    ASSERT_GT(price, 0);
    ASSERT_TRUE(c.buys) << "what the spend buys";
  }

  const Snapshot before = snapshot();
  for (auto [dx, dy] : {std::pair{20.0, 0.0}, std::pair{0.0, -20.0}}) {
    drag_from(button, dx, dy);
    EXPECT_EQ(changes_since(before), "") << "after a drag of " << dx << "," << dy;
  }
  if (c.list) {
    EXPECT_EQ(c.list(*this)->pos != 0, c.scrolls) << "whether the list scrolled";
  }

  const double held = c.wallet ? *c.wallet : 0;
  const auto bought = c.buys ? c.buys() : [] {};
  drag_from(button, 7, -7);
  if (c.then) c.then(*this);
  if (c.wallet) {
    EXPECT_DOUBLE_EQ(*c.wallet, held - price) << "charged by the rule's price " << price;
    bought();
  } else {
    EXPECT_EQ(store.purchases, std::vector<std::string>{c.product});
  }
}

INSTANTIATE_TEST_SUITE_P(EverySpendingButton, Spending_test,
                         ::testing::ValuesIn(Spending_test::cases()),
                         [](const ::testing::TestParamInfo<Spend_case>& p) { return p.param.name; });

}  // namespace
