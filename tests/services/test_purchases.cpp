// Premium-coin purchases: set-up, crediting the six packs once per order, the
// packs left owned at launch, and what must change nothing.
#include <gtest/gtest.h>

#include "fakes.h"
#include "main_param.h"

namespace {

class Purchases : public Services_test {
 protected:
  void set_up_billing() {
    Main::setup_billing(&billing);
    billing.calls.clear();
  }
};

TEST_F(Purchases, SetUpRegistersTheFourHandlersThenStartsWithTheKey) {
  main_param::google_inapp = "KEY-FROM-SETTINGS";
  Main::setup_billing(&billing);
  EXPECT_EQ(Main::billing, &billing);
  EXPECT_EQ(billing.calls, (std::vector<std::string>{"ready_handler", "success_handler", "failed_handler",
                                                     "inventory_handler", "start:KEY-FROM-SETTINGS"}));
  billing.ready();
  EXPECT_EQ(billing.calls.back(), "load_inventory");
}

TEST_F(Purchases, WithoutBillingAShopTapDoesNothing) {
  billing.supported = false;
  Main::setup_billing(&billing);
  EXPECT_EQ(Main::billing, nullptr);
  EXPECT_TRUE(billing.calls.empty());
  Main::buy_product("money100");
  EXPECT_TRUE(billing.calls.empty());
  Main::setup_billing(nullptr);
  Main::buy_product("money100");  // no client at all: no crash
  EXPECT_EQ(main_param::real_money_coin, 99);
}

TEST_F(Purchases, ShopTapAsksTheStoreOnlyForCoinPacks) {
  set_up_billing();
  Main::buy_product("money2500");
  Main::buy_product("money3000");
  Main::buy_product("");
  EXPECT_EQ(billing.calls, (std::vector<std::string>{"purchase:money2500"}));
}

TEST_F(Purchases, EachPackCreditsItsRowSavesConsumesAndSendsItsEvent) {
  struct Row {
    const char* id;
    double coins;
    const char* event;
  };
  const Row rows[] = {{"money100", 100, "purshase2"},    {"money250", 300, "purshase5"},
                      {"money500", 650, "purshase10"},   {"money1000", 1500, "purshase20"},
                      {"money2500", 4000, "purshase50"}, {"money5000", 10000, "purshase100"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    SetUp();
    set_up_billing();
    scene_recorder().clear();
    billing.success({r.id, std::string("GPA.") + r.id});
    EXPECT_EQ(main_param::real_money_coin, 99 + r.coins);
    // Both stores are written before the store forgets the purchase.
    EXPECT_EQ(billing.calls, (std::vector<std::string>{"save", std::string("consume:") + r.id}));
    EXPECT_EQ(analytics.calls, (std::vector<std::string>{std::string("event:") + r.event}));
    EXPECT_TRUE(analytics.params.back().empty());
    // No redraw and no message: the next full redraw shows the new total.
    EXPECT_TRUE(scene_recorder().calls.empty());
  }
}

TEST_F(Purchases, ARepeatedSuccessForTheSameOrderCreditsOnce) {
  set_up_billing();
  billing.success({"money500", "GPA.1"});
  billing.success({"money500", "GPA.1"});
  EXPECT_EQ(main_param::real_money_coin, 99 + 650);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(analytics.count("event:purshase10"), 1);
  // A second order of the same product is a new purchase.
  billing.success({"money500", "GPA.2"});
  EXPECT_EQ(main_param::real_money_coin, 99 + 1300);
}

TEST_F(Purchases, APackOwnedAtLaunchIsCreditedOnceThenConsumed) {
  set_up_billing();
  billing.inventory({{"money1000", "GPA.7"}, {"no_ads", "GPA.8"}});
  EXPECT_EQ(main_param::real_money_coin, 99 + 1500);
  // Anything that is not a coin pack is left alone.
  EXPECT_EQ(billing.calls, (std::vector<std::string>{"save", "consume:money1000"}));
  EXPECT_EQ(analytics.count("event:purshase20"), 1);
  // The store reporting it again (or its success arriving late) pays nothing more.
  billing.inventory({{"money1000", "GPA.7"}});
  billing.success({"money1000", "GPA.7"});
  EXPECT_EQ(main_param::real_money_coin, 99 + 1500);
  EXPECT_EQ(saves, 1);
}

TEST_F(Purchases, UnknownProductsAndFailuresChangeNothing) {
  set_up_billing();
  billing.success({"money300", "GPA.1"});
  billing.success({"", "GPA.2"});
  billing.failed("money100");
  billing.failed("");
  EXPECT_EQ(main_param::real_money_coin, 99);
  EXPECT_TRUE(billing.calls.empty());
  EXPECT_TRUE(analytics.calls.empty());
  EXPECT_EQ(saves, 0);
  EXPECT_TRUE(scene_recorder().calls.empty());
}

// The order is credited with the coins; until a save keeps both, the store
// keeps the pack and the event waits, so that a game that ends first is paid
// again at its next launch, and only then tells analytics.
TEST_F(Purchases, WhenTheSaveFailsThePackStaysOwnedUntilALaterSaveKeepsIt) {
  set_up_billing();
  save_ok = false;
  billing.success({"money100", "GPA.1"});
  EXPECT_EQ(main_param::real_money_coin, 199);
  EXPECT_EQ(main_param::credited_orders, (std::vector<std::string>{"GPA.1"}));
  EXPECT_EQ(billing.count("consume:money100"), 0);
  EXPECT_EQ(analytics.count("event:purshase2"), 0);
  billing.success({"money100", "GPA.1"});  // not credited a second time, nor consumed
  billing.inventory({{"money100", "GPA.1"}});
  EXPECT_EQ(main_param::real_money_coin, 199);
  EXPECT_EQ(billing.count("consume:money100"), 0);

  // The next save that is kept settles every order before it.
  save_ok = true;
  billing.success({"money500", "GPA.2"});
  EXPECT_EQ(main_param::real_money_coin, 199 + 650);
  EXPECT_EQ(billing.count("consume:money100"), 1);
  EXPECT_EQ(billing.count("consume:money500"), 1);
  EXPECT_EQ(analytics.count("event:purshase2"), 1);
  EXPECT_EQ(analytics.count("event:purshase10"), 1);
  // From now on a report of either order is only consumed.
  billing.inventory({{"money100", "GPA.1"}});
  EXPECT_EQ(billing.count("consume:money100"), 2);
  EXPECT_EQ(main_param::real_money_coin, 199 + 650);
}

// Only an order that the store's inventory no longer lists is consumed for
// good: beyond 256, the oldest of those are forgotten, and no other.
TEST_F(Purchases, TheLedgerKeepsTheNewestOrders) {
  set_up_billing();
  for (int i = 0; i < 300; ++i) billing.success({"money100", "GPA." + std::to_string(i)});
  EXPECT_EQ(main_param::credited_orders.size(), 300u);  // consumed, but the store may not have done it
  EXPECT_EQ(main_param::real_money_coin, 99 + 300 * 100);
  billing.inventory({});  // the next launch: the store owns none of them
  ASSERT_EQ(main_param::credited_orders.size(), 256u);
  EXPECT_EQ(main_param::credited_orders.front(), "GPA.44");
  EXPECT_EQ(main_param::credited_orders.back(), "GPA.299");
}

// An order the store still reports is never forgotten, however many come
// after it, whether its consume went astray in this run or an earlier one.
TEST_F(Purchases, AnOrderTheStoreStillOwnsIsNeverCreditedAgain) {
  set_up_billing();
  billing.success({"money100", "GPA.stuck"});
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    for (int i = 0; i < 300; ++i) billing.success({"money250", "GPA." + std::to_string(run * 300 + i)});
    billing.inventory({{"money100", "GPA.stuck"}});  // the next launch
    EXPECT_EQ(main_param::real_money_coin, 99 + 100 + (run + 1) * 300 * 300);
    EXPECT_EQ(main_param::credited_orders.size(), 256u);
    EXPECT_EQ(main_param::credited_orders.front(), "GPA.stuck");
  }
}

// Orders credited and consumed in one long session are forgotten once the
// store shows them gone, so an order the store reported at launch stays kept
// however many come after it in that session, and is never paid twice.
TEST_F(Purchases, AnOrderTheStoreReportedAtLaunchOutlastsAThousandCreditsInOneSession) {
  set_up_billing();
  main_param::credited_orders = {"GPA.stuck"};
  main_param::real_money_coin = 199;
  const std::vector<pf::Purchase> owned = {{"money100", "GPA.stuck"}};
  billing.inventory(owned);  // the launch: found credited, consumed, and still owned
  // The store answers each time the game asks for its inventory: it still
  // owns only that order.
  size_t answered = 0;
  int asked = 0;
  for (int i = 0; i < 1100; ++i) {
    billing.success({"money250", "GPA." + std::to_string(i)});
    for (; answered < billing.calls.size(); ++answered) {
      if (billing.calls[answered] != "load_inventory") continue;
      ++asked;
      billing.inventory(owned);
    }
  }
  EXPECT_GT(asked, 0);
  EXPECT_EQ(main_param::real_money_coin, 199 + 1100 * 300);
  EXPECT_EQ(main_param::credited_orders.front(), "GPA.stuck");
  EXPECT_LE(main_param::credited_orders.size(), 257u);
  EXPECT_EQ(main_param::credited_orders.back(), "GPA.1099");
  billing.inventory(owned);  // the next launch
  EXPECT_EQ(main_param::real_money_coin, 199 + 1100 * 300);
}

// The game ended after the credit's save and before the consume and the event:
// at the next launch the store reports the order, found credited. It is
// consumed and told then, once.
TEST_F(Purchases, AnOrderFoundCreditedAtLaunchIsConsumedAndToldOnce) {
  main_param::credited_orders = {"GPA.9"};
  main_param::real_money_coin = 199;
  set_up_billing();
  billing.inventory({{"money100", "GPA.9"}});
  EXPECT_EQ(main_param::real_money_coin, 199);
  EXPECT_EQ(billing.calls, (std::vector<std::string>{"consume:money100"}));
  EXPECT_EQ(analytics.calls, (std::vector<std::string>{"event:purshase2"}));
  // Reported again in this run: consumed again, never told again.
  billing.inventory({{"money100", "GPA.9"}});
  billing.success({"money100", "GPA.9"});
  EXPECT_EQ(billing.count("consume:money100"), 3);
  EXPECT_EQ(analytics.count("event:purshase2"), 1);
  EXPECT_EQ(saves, 0);
}

TEST_F(Purchases, AnOrderWithoutIdIsStillCredited) {
  set_up_billing();
  billing.success({"money100", ""});
  EXPECT_EQ(main_param::real_money_coin, 199);
  EXPECT_EQ(billing.count("consume:money100"), 1);
}

}  // namespace
