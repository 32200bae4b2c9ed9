// The premium-coin shop: both instances start purchases by product id, and
// only the store's success credits coins.
#include "general_windows_env.h"

namespace {

// Drives the coin shop with a recording store in the place of real billing. Taps on the tiles only
// add product ids to the store's list; the tests then play the store's answer themselves by
// calling success or failed, and watch the coin balance. The shop exists twice, once under the
// main scene and once under the not-enough-money box, and both are held to the same requests.
class Shop_test : public General_windows_env {
 protected:
  Recording_store store;
  void SetUp() override {
    General_windows_env::SetUp();
    Main::setup_billing(&store);
  }
  // Taps the six tiles of a shop, left to right, top row first.
  void tap_tiles(get_real_coins& shop) {
    // Item names count from buy1, so the requests arrive in the order of all_packs.
    for (int i = 1; i <= 6; ++i) tap(shop.item("buy" + std::to_string(i)));
  }
};

// Listed in tile order; the comparisons cover order and count, so a swapped, missing or doubled
// request fails.
const std::vector<std::string> all_packs = {"money100",  "money250",  "money500",
                                            "money1000", "money2500", "money5000"};

TEST_F(Shop_test, TilesRequestTheirPacksAndTheShopStaysOpen) {
  tap(*scene->object_nomer25x25);
  get_real_coins& shop = *main_scene::s_get_real_coins;
  ASSERT_TRUE(shop.visible);
  const double coins = main_param::real_money_coin;
  tap_tiles(shop);
  EXPECT_EQ(store.purchases, all_packs);
  EXPECT_TRUE(shop.visible);
  EXPECT_EQ(main_param::real_money_coin, coins) << "nothing is credited by a tap";

  tap(shop.item("buy1"));
  // Six tiles and two repeats make 8 requests.
  tap(shop.item("buy1"));  // never blocked by an earlier request
  EXPECT_EQ(store.purchases.size(), 8u);
}

TEST_F(Shop_test, ASuccessCreditsOnceAlsoAfterTheShopClosed) {
  tap(*scene->object_nomer25x25);
  get_real_coins& shop = *main_scene::s_get_real_coins;
  tap(shop.item("buy2"));
  tap(*shop.cross);
  EXPECT_FALSE(shop.visible);

  const double coins = main_param::real_money_coin;
  // The pack named money250 credits 300 coins. Repeating the same order id below adds nothing, so
  // a delivery reported twice is paid once.
  store.success({"money250", "order-1"});
  EXPECT_EQ(main_param::real_money_coin, coins + 300);
  EXPECT_EQ(events("purshase5"), 1);
  store.success({"money250", "order-1"});
  EXPECT_EQ(main_param::real_money_coin, coins + 300);

  store.failed("money500");
  EXPECT_EQ(main_param::real_money_coin, coins + 300);
}

TEST_F(Shop_test, TheDimmingLayerClosesAndThePanelDoesNot) {
  scene->f_object_nomer25x25_click();
  get_real_coins& shop = *main_scene::s_get_real_coins;
  tap(400, 100);  // the panel between the title and the tiles
  EXPECT_TRUE(shop.visible);
  tap(40, 240);
  EXPECT_FALSE(shop.visible);
  EXPECT_TRUE(store.purchases.empty());
}

TEST_F(Shop_test, TheNotEnoughBoxHasItsOwnShopAboveIt) {
  info_scr_not_real_money& box = *main_scene::s_info_scr_not_real_money;
  box.generate_info_scr("Not enough money", "You need 25");
  tap(box.item("get"));
  get_real_coins& shop = *info_scr_not_real_money::s_get_real_coins;
  // Without two separate instances the two visibility checks below would contradict each other.
  ASSERT_NE(&shop, main_scene::s_get_real_coins);
  EXPECT_TRUE(shop.visible);
  EXPECT_FALSE(main_scene::s_get_real_coins->visible);

  tap_tiles(shop);
  EXPECT_EQ(store.purchases, all_packs);
  // One tap closes only the topmost layer: the box underneath stays open with its text unchanged.
  tap(40, 240);  // the shop's dimming layer lies over the box's
  EXPECT_FALSE(shop.visible);
  EXPECT_TRUE(box.visible);
  EXPECT_EQ(text_of(*box.text), "You need 25");
}

TEST_F(Shop_test, WithoutBillingATapDoesNothing) {
  Main::setup_billing(nullptr);
  scene->f_object_nomer25x25_click();
  tap_tiles(*main_scene::s_get_real_coins);
  EXPECT_TRUE(store.purchases.empty());
  EXPECT_TRUE(main_scene::s_get_real_coins->visible);
}

}  // namespace
