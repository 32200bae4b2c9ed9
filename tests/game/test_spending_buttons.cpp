// Every button that spends money, stars or premium coins, or starts a store
// purchase, in the window it lives in and with plenty of each: a touch that
// drags from it past the threshold spends nothing and changes nothing, one
// that stays within the threshold spends once. At 800x480 a design pixel is a
// device pixel, so the distances below are the threshold's own.
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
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

// Runs one test over a table of buttons. Each case holds functions that open the button's window,
// read its price and, where needed, finish the payment, and they run only inside the test, on its
// own fixture. The test snapshots the game after opening, drags from the button twice and expects
// no difference, then makes one short touch and expects one payment or one store request. The
// class is declared ahead because the case type names it in its function signatures while the
// fixture takes that case type as its parameter.
class Spending_test;

// The table fills this with designated initialisers, so new fields must keep the declaration order
// used there. The name becomes part of the test's name and must be unique, with letters and digits
// only.
struct Spend_case {
  std::string name;
  // What the button spends; nullptr for a shop tile, which asks the store for
  // its product instead.
  double* wallet;
  // Compared only when wallet is null.
  std::string product{};
  // Opens the button's window by taps and gives the button.
  std::function<Uni_griditem&(Spending_test&)> open;
  // Its price, read once the window shows it.
  std::function<double(Spending_test&)> price = {};
  // The list the button lies in, and whether that list scrolls.
  std::function<Uni_zone*(Spending_test&)> list = {};
  // Checked only when list is set: after the drags the list must have moved exactly when this is
  // true.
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
  // Both cases keep their own copy of the opener, and the prices are read from the globals when
  // the test runs. The suffix keeps the names apart, as in OfficeSeatsFromCompany and
  // OfficeSeatsFromOfficeTab.
  cases.push_back({.name = "OfficeSeatsFrom" + from, .wallet = &Lcompany::you_have_stars,
                   .open = [open](Spending_test& t) -> Uni_griditem& {
                     return *open(t).button_more_people;
                   },
                   .price = [](Spending_test&) { return Lworkers::spread_office_price; }});
  cases.push_back({.name = "OfficeElectricityFrom" + from, .wallet = &Lcompany::you_have_stars,
                   .open = [open](Spending_test& t) -> Uni_griditem& {
                     return *open(t).button_more_electro;
                   },
                   .price = [](Spending_test&) { return Lworkers::more_electro_price; }});
}

// Runs while gtest registers the tests, before any fixture is set up, so no scene or window may be
// touched here directly. Whatever needs one belongs inside a lambda, which receives the running
// fixture.
std::vector<Spend_case> Spending_test::cases() {
  using T = Spending_test;
  // Only addresses of globals are stored, so each test reads the balance its own SetUp put there.
  double* const money = &main_param::total_money;
  double* const coins = &main_param::real_money_coin;
  double* const stars = &Lcompany::you_have_stars;
  std::vector<Spend_case> cases = {
      {.name = "HireABuilder", .wallet = money,
       .open = [](T& t) -> Uni_griditem& {
         t.open_staff();
         return *t.builders().hire_button;
       },
       .price = [](T& t) { return t.builders().price_it; }},
      {.name = "PaidRefreshOfCandidates", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& {
         office_workers_hire::start_timer_timer_text();  // the free refresh not ready
         t.open_hiring();
         return *t.hiring().pay_money_for_refresh;
       },
       .price = [](T&) { return 20.0; }},
      {.name = "PaidCandidate", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& {
         t.open_hiring();
         return *t.candidate(2).button;
       },
       .price = [](T&) { return double(office_hire_new_item::price_real); },
       .list = [](T& t) { return t.hiring().zone; }},
      {.name = "PaidRaise", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& {
         t.hire_staff(1);
         t.open_member(0);
         return *t.member().spend_real;
       },
       .price = [](T&) { return double(office_worker_item_upgrade::price_real); }},
      {.name = "EquipmentForMoney", .wallet = money,
       .open = [](T& t) -> Uni_griditem& { return *t.equipment().money_btn; },
       .price = [](T& t) { return t.details().price; }},
      {.name = "EquipmentForCoins", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& { return *t.equipment().real_btn; },
       .price = [](T&) { return double(tech_info::price_real_int); }},
      {.name = "NewBuildingForStars", .wallet = stars,
       .open = [](T& t) -> Uni_griditem& {
         return t.new_build_button(&new_build::button_normal_price);
       },
       .price = [](T&) { return Lcompany::price_for_new_build(); }},
      // The video only takes a quarter off: the stars are paid once it ends.
      {.name = "NewBuildingForStarsAfterAVideo", .wallet = stars,
       .open = [](T& t) -> Uni_griditem& {
         // The expected price is three quarters rounded down: a full price of 25 gives 18.75, so
         // 18 stars. The touch alone pays nothing; the reward call in the last field does.
         return t.new_build_button(&new_build::button_good_price);
       },
       .price = [](T&) { return std::floor(Lcompany::price_for_new_build() * 0.75); },
       .then = [](T& t) { t.ads.reward("", 0); }},
      {.name = "NewBuildingForCoins", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& {
         return t.new_build_button(&new_build::button_realmoney);
       },
       .price = [](T&) { return double(Lcompany::get_price_new_build_from_real_money()); }},
      {.name = "Experience50", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& { return t.more_exp_button(&more_exp::btn_3); },
       .price = [](T&) { return 50.0; }},
      {.name = "Experience150", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& { return t.more_exp_button(&more_exp::btn_4); },
       .price = [](T&) { return 150.0; }},
      {.name = "Carnival", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& {
         t.open_city();
         t.tap(main_scene::s_city_scr->item("object_nomer155x70"));
         return *city_scr::s_attraction_scr->carnaval_btn;
       },
       .price = [](T&) { return attraction_scr::carnaval_price; }},
      {.name = "StarsWithoutMoving", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& {
         // Set before the city opens, so the windows that follow are reached with 1000 stars in
         // this reset.
         Lcity::stars_in_this_reset = 1000;
         t.open_city();
         t.tap(main_scene::s_city_scr->item("object_nomer155x70__13"));
         t.tap(*city_scr::s_change_city_scr->real_money_btn);  // only opens the confirmation
         // The button under test is the one in the confirmation, because that is where the coins
         // are paid.
         return change_city_scr::s_agree_scr_spend_real->item("confirm");
       },
       .price = [](T&) { return change_city_scr::no_move_price; }},
      {.name = "OfflineBonusForCoins", .wallet = coins,
       .open = [](T& t) -> Uni_griditem& {
         t.offline_result(180, 180, 5);
         // The bonus button leads on to the offers window, whose own button is the one that pays.
         t.tap(*t.idle().all_bonus);
         return t.offers().item("real_button");
       },
       .price = [](T&) { return idle_bonus_ads::price_real; }},
  };

  // The lambdas run long after this loop has ended, so each captures its n by value; n also picks
  // the item, btn1 to btn4.
  for (int n = 1; n <= 4; ++n)
    cases.push_back({.name = "ChangeOfProfession" + std::to_string(n), .wallet = coins,
                     .open = [n](T& t) -> Uni_griditem& {
                       t.hire_staff(1);
                       t.open_member(0);
                       t.tap(t.member().item("change_btn"));
                       return t.change().item("btn" + std::to_string(n));
                     },
                     .price = [](T&) { return double(change_office_proffesion::price_real); }});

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
    // Hires as many people as there are seats, read when the test runs, so the list is opened with
    // the office full.
    t.hire_staff(Lworkers::total_space_in_office);
    t.open_staff_list();
    t.tap(*t.staff_list().btn_sproffice);
    return *office_workers_control::s_upgrade_office;
  });

  // Rows of lists too short to scroll and of lists that scroll.
  for (const auto& [types, scrolls] : {std::pair{3, false}, std::pair{11, true}}) {
    // A plain copy of the structured binding for the lambda to capture by value, since the opener
    // outlives the loop.
    const int open = types;
    cases.push_back({.name = "LabLevelUpWith" + std::to_string(open) + "Types", .wallet = money,
                     .open = [open](T& t) -> Uni_griditem& {
                       // Replaces the two types opened by SetUp, before the lab opens. Three types
                       // must leave the list still and eleven must let it scroll; row index 2, the
                       // third row, has to exist in both.
                       T::open_types(open);
                       t.open_lab();
                       return *T::lab_row(2).buy_btn_up_btn_active;
                     },
                     .price = [](T&) { return T::lab_row(2).this_price; },
                     .list = [](T&) { return Lab_scr::s_level_lab_scr->zone; },
                     .scrolls = scrolls});
  }
  for (const auto& [types, scrolls] : {std::pair{2, false}, std::pair{11, true}}) {
    const int open = types;
    cases.push_back({.name = "SpecialUpgradeWith" + std::to_string(open) + "Types",
                     .wallet = stars,
                     .open = [open](T& t) -> Uni_griditem& {
                       // As for the lab, the number of types is settled before the window is
                       // opened, here with 2 for a still list and 11 for a scrolling one.
                       T::open_types(open);
                       t.open_company();
                       t.tap(*T::company().button_special);
                       return *T::special_row(2).button;
                     },
                     .price = [](T&) { return T::special_row(2).price; },
                     .list = [](T&) {
                       return company_scr::s_special_upgrades_scr->zone_object_nomer600x300;
                     },
                     .scrolls = scrolls});
  }

  // Both shops: the menu's, and the one the not-enough box opens.
  for (int i = 1; i <= 6; ++i) {
    const std::string tile = "buy" + std::to_string(i);
    // Tiles count from 1 and products from 0, so buy1 expects products[0]. The string is copied
    // now, while the table is built.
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
                       // The box is raised directly, without a failed payment; only its button to
                       // the shop is tapped.
                       t.coins_box().generate_info_scr("Not enough money", "You need 25");
                       t.tap(t.coins_box().item("get"));
                       return info_scr_not_real_money::s_get_real_coins->item(tile);
                     }});
  }
  return cases;
}

TEST_P(Spending_test, ADragSpendsNothingATouchWithinTheThresholdSpendsOnce) {
  const Spend_case& c = GetParam();
  // Opening comes before the snapshot, so the taps and hires it needs are not counted as changes.
  Uni_griditem& button = c.open(*this);
  ASSERT_TRUE(button.g()->visible_on_stage());
  // Read before the touch, so a price that moves with a purchase cannot alter the expected sum.
  const double price = c.price ? c.price(*this) : 0;
  if (c.wallet) {
    // With a price of zero, paying and not paying would look alike.
    ASSERT_GT(price, 0);
  }

  // Both drags are compared with this one snapshot, so the second check also covers anything left
  // over from the first.
  const Snapshot before = snapshot();
  // One sideways drag and one upwards, each 20 pixels long; the upward one is along the direction
  // in which a list can scroll.
  for (auto [dx, dy] : {std::pair{20.0, 0.0}, std::pair{0.0, -20.0}}) {
    drag_from(button, dx, dy);
    EXPECT_EQ(changes_since(before), "") << "after a drag of " << dx << "," << dy;
  }
  if (c.list) {
    // Shows that the drag really reached the list and was not simply lost. The scroll position is
    // not part of the snapshot, so moving the list does not count as a change.
    EXPECT_EQ(c.list(*this)->pos != 0, c.scrolls) << "whether the list scrolled";
  }

  // Read again after the drags, so a drag that did spend fails its own check without upsetting the
  // payment check below.
  const double held = c.wallet ? *c.wallet : 0;
  // Seven pixels on each axis is a slanted distance of about 9.9, still a tap by the rule under
  // test.
  drag_from(button, 7, -7);
  if (c.then) c.then(*this);
  if (c.wallet) {
    // Exactly one price must be gone. Experience150 starts with 100000 coins and must end with
    // 99850; a touch counted twice would leave 99700.
    EXPECT_DOUBLE_EQ(*c.wallet, held - price);
  } else {
    // Comparing the whole list catches a second request as well as a wrong product.
    EXPECT_EQ(store.purchases, std::vector<std::string>{c.product});
  }
  // Confirms that the snapshot can see this button's effect; otherwise the empty differences after
  // the drags would prove nothing.
  EXPECT_NE(changes_since(before), "");
}

INSTANTIATE_TEST_SUITE_P(EverySpendingButton, Spending_test,
                         ::testing::ValuesIn(Spending_test::cases()),
                         [](const ::testing::TestParamInfo<Spend_case>& p) { return p.param.name; });

}  // namespace
