// The desktop demo store: its dialog, its kept inventory, and a paid pack that
// survives a crash at any point between the store's success and the consume.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>

#include "Uni_core/save_load/save_load.h"
#include "fakes.h"
#include "main_param.h"
#include "platform/object_file.h"
#include "support/store_lock.h"

namespace {

using nlohmann::json;

struct Store_screen {
  pf::Stage stage;
  pf::Box* game = nullptr;  // the game beneath, to see what it receives
  int game_touches = 0;
  pf::Container* layer = nullptr;
  double now = 1.7e12;

  Store_screen() {
    game = stage.add<pf::Box>();
    game->width = 1280;
    game->height = 720;
    game->on_touch = [this](pf::DisplayObject&, const pf::TouchEvent&) { ++game_touches; };
    layer = stage.add<pf::Container>();
    layer->width = 1280;
    layer->height = 720;
  }
  std::function<double()> clock() {
    return [this] { return now; };
  }
};

struct Events {
  int ready = 0;
  std::vector<pf::Purchase> success;
  std::vector<std::string> failed;
  std::vector<std::vector<pf::Purchase>> inventories;
  void attach(pf::DemoStore& s) {
    s.on_service_ready([this] { ++ready; });
    s.on_purchase_success([this](const pf::Purchase& p) { success.push_back(p); });
    s.on_purchase_failed([this](const std::string& id) { failed.push_back(id); });
    s.on_inventory_loaded([this](const std::vector<pf::Purchase>& v) { inventories.push_back(v); });
  }
};

std::string all_texts(const pf::Container& c) {
  std::string out;
  for (const auto& child : c.children()) {
    if (auto* t = dynamic_cast<const pf::TextField*>(child.get())) out += t->text + "\n";
    if (auto* k = dynamic_cast<const pf::Container*>(child.get())) out += all_texts(*k);
  }
  return out;
}

// Buys `product` through the dialog and returns the order, without letting
// the success event reach anyone (as if the game died right after the tap).
pf::Purchase buy_and_crash(const std::filesystem::path& dir, const std::string& product) {
  Store_screen screen;
  pf::DemoStore store(*screen.layer, screen.clock(), {true, pf::DataDir::open(dir), ""});
  store.start("K");
  store.purchase(product);
  tap_centre(screen.stage, *store.buy_button());
  return store.owned().at(0);
}

TEST(DemoStore, ConfirmingInTheDialogReportsSuccessWithAnOrderAndKeepsIt) {
  Temp_dir dir;
  Store_screen screen;
  Events ev;
  pf::DemoStore store(*screen.layer, screen.clock(), {true, pf::DataDir::open(dir.path), ""});
  EXPECT_TRUE(store.is_supported());
  ev.attach(store);
  store.start("K");
  EXPECT_EQ(ev.ready, 0);  // events come between frames
  store.update();
  EXPECT_EQ(ev.ready, 1);

  store.purchase("money500");
  ASSERT_TRUE(store.dialog_open());
  EXPECT_TRUE(store.dialog()->visible_on_stage());
  std::string texts = all_texts(*store.dialog());
  EXPECT_NE(texts.find("demo store"), std::string::npos) << texts;
  EXPECT_NE(texts.find("nothing is charged"), std::string::npos) << texts;
  EXPECT_NE(texts.find("money500"), std::string::npos) << texts;

  // The shade swallows a tap beside the dialog; the game gets nothing.
  tap(screen.stage, 5, 5);
  EXPECT_TRUE(store.dialog_open());
  tap_centre(screen.stage, *store.buy_button());
  EXPECT_EQ(screen.game_touches, 0);
  EXPECT_FALSE(store.dialog_open());
  EXPECT_FALSE(store.dialog()->visible);
  store.update();
  ASSERT_EQ(ev.success.size(), 1u);
  EXPECT_EQ(ev.success[0].product_id, "money500");
  EXPECT_EQ(ev.success[0].order_id.rfind("DEMO-", 0), 0u) << ev.success[0].order_id;

  // Kept until consumed, also by a store opened later on the same directory.
  pf::DemoStore later(*screen.layer, screen.clock(), {true, pf::DataDir::open(dir.path), ""});
  EXPECT_EQ(later.owned(), ev.success);
  store.consume("money500");
  EXPECT_TRUE(store.owned().empty());
  pf::DemoStore after(*screen.layer, screen.clock(), {true, pf::DataDir::open(dir.path), ""});
  EXPECT_TRUE(after.owned().empty());
}

TEST(DemoStore, CancelReportsFailureAndOwnsNothing) {
  Store_screen screen;
  Events ev;
  pf::DemoStore store(*screen.layer, screen.clock(), {true, {}, "ru"});
  ev.attach(store);
  store.start("K");
  store.purchase("money100");
  EXPECT_NE(all_texts(*store.dialog()).find("Демо-магазин"), std::string::npos);
  tap_centre(screen.stage, *store.cancel_button());
  store.update();
  EXPECT_EQ(ev.failed, (std::vector<std::string>{"money100"}));
  EXPECT_TRUE(ev.success.empty());
  EXPECT_TRUE(store.owned().empty());
}

TEST(DemoStore, RefusesWhatARealStoreWouldRefuse) {
  Store_screen screen;
  Events ev;
  pf::DemoStore store(*screen.layer, screen.clock(), {});
  ev.attach(store);
  store.purchase("money100");  // not started
  store.start("K");
  store.purchase("money100");
  store.purchase("money250");  // a dialog is already open
  tap_centre(screen.stage, *store.buy_button());
  store.purchase("money100");  // owned and not yet consumed
  store.update();
  EXPECT_EQ(ev.failed, (std::vector<std::string>{"money100", "money250", "money100"}));
  EXPECT_EQ(ev.success.size(), 1u);

  pf::DemoStore off(*screen.layer, screen.clock(), {false, {}, ""});
  EXPECT_FALSE(off.is_supported());
}

TEST(DemoStore, OrderIdsStayUniqueAcrossRuns) {
  Temp_dir dir;
  pf::Purchase a = buy_and_crash(dir.path, "money100");
  Store_screen screen;
  pf::DemoStore store(*screen.layer, screen.clock(), {true, pf::DataDir::open(dir.path), ""});
  store.consume("money100");
  pf::Purchase b = buy_and_crash(dir.path, "money100");
  EXPECT_NE(a.order_id, b.order_id);
}

// An edited counter, however large, never overflows: order numbers stay whole
// numbers of 1 or more, each order its own.
TEST(DemoStore, AnEditedOrderCounterStaysInItsRange) {
  const json counters[] = {json(INT64_MAX),
                           json(UINT64_MAX),
                           json(pf::DemoStore::kLastOrder),
                           json(pf::DemoStore::kLastOrder - 1),
                           json(-5),
                           json(0)};
  for (const json& counter : counters) {
    SCOPED_TRACE(counter.dump());
    Temp_dir dir;
    ASSERT_TRUE(pf::ObjectFile(pf::DataDir::open(dir.path), pf::DemoStore::kInventoryFile)
                    .write(json{{"next_order", counter}, {"owned", json::array()}}));
    std::set<std::string> orders;
    double now = 1.7e12;
    for (const char* product : {"money100", "money250", "money500"}) {
      Store_screen screen;
      screen.now = now += 1000;  // a purchase a second, each in a run of its own
      pf::DemoStore store(*screen.layer, screen.clock(), {true, pf::DataDir::open(dir.path), ""});
      store.start("K");
      store.purchase(product);
      tap_centre(screen.stage, *store.buy_button());
      ASSERT_EQ(store.owned().size(), 1u);
      const std::string id = store.owned()[0].order_id;
      store.consume(product);
      // "DEMO-<number>-<time>", the number from 1 to the last.
      const size_t cut = id.find('-', 5);
      ASSERT_EQ(id.rfind("DEMO-", 0), 0u) << id;
      ASSERT_NE(cut, std::string::npos) << id;
      const std::string number = id.substr(5, cut - 5);
      ASSERT_FALSE(number.empty()) << id;
      ASSERT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << id;
      const long long n = std::stoll(number);
      EXPECT_GE(n, 1) << id;
      EXPECT_LE(n, pf::DemoStore::kLastOrder) << id;
      EXPECT_TRUE(orders.insert(id).second) << id;
    }
    auto kept = pf::ObjectFile(pf::DataDir::open(dir.path), pf::DemoStore::kInventoryFile).read();
    ASSERT_TRUE(kept);
    EXPECT_GE((*kept)["next_order"].get<int64_t>(), 1);
    EXPECT_LE((*kept)["next_order"].get<int64_t>(), pf::DemoStore::kLastOrder);
  }
}

// The services keep their files in the directory they were given, held open:
// moved away while the game runs, with a directory made anew at its path, the
// inventory, the analytics log and the old ledger go on in the one moved away.
TEST(DemoStore, ItsFilesStayInTheDirectoryItWasGivenWhenThatIsMoved) {
  Temp_dir dir;
  const auto held = pf::DataDir::open(dir.path);
  Store_screen screen;
  pf::DemoStore store(*screen.layer, screen.clock(), {true, held, ""});
  pf::JsonlAnalytics analytics(held, [] { return 1.0; });
  pf::OrderLedger ledger(held);
  store.start("K");
  store.purchase("money100");
  tap_centre(screen.stage, *store.buy_button());
  analytics.log_event("first", {});
  ASSERT_TRUE(ledger.add("A"));

  const std::filesystem::path away = dir.path.string() + ".away";
  std::filesystem::remove_all(away);
  std::filesystem::rename(dir.path, away);
  std::filesystem::create_directories(dir.path);
  store.purchase("money250");
  tap_centre(screen.stage, *store.buy_button());
  store.consume("money100");
  analytics.log_event("second", {});
  ASSERT_TRUE(ledger.add("B"));

  EXPECT_TRUE(std::filesystem::is_empty(dir.path));
  Store_screen later;
  const auto owned =
      pf::DemoStore(*later.layer, later.clock(), {true, pf::DataDir::open(away), ""}).owned();
  ASSERT_EQ(owned.size(), 1u);
  EXPECT_EQ(owned[0].product_id, "money250");
  const std::string log = file_text(away / pf::JsonlAnalytics::kFile);
  EXPECT_NE(log.find("\"first\""), std::string::npos) << log;
  EXPECT_NE(log.find("\"second\""), std::string::npos) << log;
  EXPECT_TRUE(pf::OrderLedger(pf::DataDir::open(away)).contains("B"));
  std::filesystem::remove_all(away);
}

// The copies of `name` set aside in `dir`, with their bytes, in name order.
std::vector<std::string> kept_copies(const std::filesystem::path& dir, const std::string& name) {
  std::vector<std::pair<std::string, std::string>> found;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string n = e.path().filename().string();
    if (n.rfind(name + ".", 0) == 0 && n.size() > 4 && n.compare(n.size() - 4, 4, ".bad") == 0)
      found.emplace_back(n, file_text(e.path()));
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> bytes;
  for (auto& f : found) bytes.push_back(f.second);
  return bytes;
}

// An unreadable inventory, or ledger of earlier versions, is kept aside under a
// name of its own each time, never written over; strings nested deep in each
// other among them.
TEST(DemoStore, AnUnreadableInventoryOrLedgerIsSetAsideNotWrittenOver) {
  const std::string junk[] = {"not cbor at all", std::string(40000, '\x7F'), std::string(40000, '\x5F')};
  for (const std::string& file : {pf::DemoStore::kInventoryFile, pf::OrderLedger::kFile}) {
    SCOPED_TRACE(file);
    Temp_dir dir;
    for (const std::string& bytes : junk) {
      std::ofstream(dir.path / file, std::ios::binary) << bytes;
      if (file == pf::OrderLedger::kFile) {
        EXPECT_FALSE(pf::OrderLedger(pf::DataDir::open(dir.path)).contains(""));
      } else {
        Store_screen screen;
        EXPECT_TRUE(
            pf::DemoStore(*screen.layer, screen.clock(), {true, pf::DataDir::open(dir.path), ""})
                .owned()
                .empty());
      }
      EXPECT_FALSE(std::filesystem::exists(dir.path / file));
    }
    EXPECT_EQ(kept_copies(dir.path, file), std::vector<std::string>(std::begin(junk), std::end(junk)));
  }
}

TEST(DemoStore, ADroppedStoreLeavesItsDialogInert) {
  Store_screen screen;
  Events ev;
  pf::DisplayObject* buy = nullptr;
  {
    pf::DemoStore store(*screen.layer, screen.clock(), {});
    ev.attach(store);
    store.start("K");
    store.purchase("money100");
    buy = store.buy_button();
  }
  ASSERT_TRUE(buy->visible_on_stage());
  tap_centre(screen.stage, *buy);  // reaches no freed store
  EXPECT_TRUE(ev.success.empty());
  EXPECT_TRUE(ev.failed.empty());
}

TEST(OrderLedger, RemembersCreditedOrdersAcrossRuns) {
  Temp_dir dir;
  {
    pf::OrderLedger ledger(pf::DataDir::open(dir.path));
    EXPECT_FALSE(ledger.contains("A"));
    EXPECT_TRUE(ledger.add("A"));
    EXPECT_TRUE(ledger.add("B"));
  }
  pf::OrderLedger again(pf::DataDir::open(dir.path));
  EXPECT_TRUE(again.contains("A"));
  EXPECT_TRUE(again.contains("B"));
  EXPECT_FALSE(again.contains("C"));
  pf::OrderLedger memory;
  EXPECT_TRUE(memory.add("A"));
  EXPECT_TRUE(memory.contains("A"));
}

// The game with the desktop providers on one data directory.
class Desktop_purchases : public Services_test {
 protected:
  Temp_dir dir;
  void launch() {
    fresh_game();
    saves = 0;
    Main::services_reset();
    Main::install_desktop_services({pf::DataDir::open(dir.path), "", "", true, true, true});
    Main::save_after_credit = [this] {
      ++saves;
      return save_ok;
    };
    Main::services_frame();  // the service is ready
    Main::services_frame();  // the inventory is loaded
  }
  std::vector<pf::Purchase> on_disk() {
    Store_screen screen;
    return pf::DemoStore(*screen.layer, screen.clock(), {true, pf::DataDir::open(dir.path), ""})
        .owned();
  }
};

TEST_F(Desktop_purchases, APackPaidJustBeforeACrashIsCreditedAtTheNextLaunch) {
  pf::Purchase paid = buy_and_crash(dir.path, "money2500");
  launch();
  EXPECT_EQ(main_param::real_money_coin, 99 + 4000);
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(on_disk().empty());
  EXPECT_NE(file_text(dir.path / pf::JsonlAnalytics::kFile).find("\"purshase50\""), std::string::npos);
  launch();  // and never again
  EXPECT_EQ(main_param::real_money_coin, 99);
  EXPECT_EQ(saves, 0);
  (void)paid;
}

TEST_F(Desktop_purchases, APackCreditedAndSavedButNotConsumedIsOnlyConsumed) {
  pf::Purchase paid = buy_and_crash(dir.path, "money100");
  pf::OrderLedger(pf::DataDir::open(dir.path))
      .add(paid.order_id);  // the credit reached both stores
  launch();
  EXPECT_EQ(main_param::real_money_coin, 99);
  EXPECT_EQ(saves, 0);
  EXPECT_TRUE(on_disk().empty());
  // Whether the game had told it before it ended is not known: told now.
  EXPECT_NE(file_text(dir.path / pf::JsonlAnalytics::kFile).find("\"purshase2\""), std::string::npos);
}

TEST_F(Desktop_purchases, TheKeysNeverReachTheDataDirectory) {
  main_param::google_inapp = "BILLINGKEYxyz123";
  main_param::Analytics_id = "ANALYTICSKEY0000XYZ9";
  launch();
  Main::start_analytics_session();
  analytics::log("flury_just_load");
  Main::services_deactivate();
  buy_and_crash(dir.path, "money100");
  for (const auto& e : std::filesystem::directory_iterator(dir.path)) {
    std::string bytes = file_text(e.path());
    EXPECT_EQ(bytes.find("BILLINGKEYxyz123"), std::string::npos) << e.path();
    EXPECT_EQ(bytes.find("ANALYTICSKEY0000XYZ9"), std::string::npos) << e.path();
  }
}

// The game on one data directory as the program runs it: both save places,
// the desktop providers, crashes and relaunches. Nothing stands in for a save.
class Purchases_on_disk : public ::testing::Test {
 protected:
  Temp_dir dir;

  void SetUp() override { save_load::close(); }
  void TearDown() override { crash(); }

  // Start-up as the program does it, and the first two frames: the store
  // service is ready, then the inventory is loaded (and credited).
  void launch() {
    crash();
    fresh_game();
    open_game();
    Main::install_desktop_services({held, "", "", true, true, true});
    Main::services_frame();
    Main::services_frame();
  }
  // The data directory as the program holds it (made when missing, as at its
  // start), both save places in it, and the start-up load.
  std::shared_ptr<const pf::DataDir> held;
  void open_game() {
    std::filesystem::create_directories(dir.path);
    held = pf::DataDir::open(dir.path);
    save_load::open(held, held);
    save_load::load_at_start();
  }
  // A launch that credits what the store reports, keeps the credit's save,
  // and is gone before it hears back: nothing consumed, nothing told.
  void launch_that_ends_after_the_credits_save() {
    crash();
    fresh_game();
    open_game();
    Main::install_desktop_services({held, "", "", true, true, true});
    Main::save_after_credit = [] {
      save_load::save_all();
      return false;
    };
    Main::services_frame();
    Main::services_frame();
  }
  // The game ends with nothing saved.
  void crash() {
    save_load::close();
    Main::services_reset();
  }
  std::vector<pf::Purchase> owned() {
    Store_screen screen;
    return pf::DemoStore(*screen.layer, screen.clock(), {true, pf::DataDir::open(dir.path), ""})
        .owned();
  }
  int events(const std::string& name) {
    const std::string log = file_text(dir.path / pf::JsonlAnalytics::kFile);
    int n = 0;
    for (size_t at = log.find("\"" + name + "\""); at != std::string::npos; at = log.find("\"" + name + "\"", at + 1)) ++n;
    return n;
  }
  std::filesystem::path store_file() const { return dir.path / (main_param::Save_store_id + ".db"); }
  std::filesystem::path save_file() const { return dir.path / main_param::file_save_air; }
  // Relaunches that each end with a quit: every one starts with `coins` and
  // leaves the store owning nothing.
  void relaunches_keep(double coins, int runs) {
    for (int run = 0; run < runs; ++run) {
      SCOPED_TRACE("relaunch " + std::to_string(run));
      launch();
      EXPECT_EQ(main_param::real_money_coin, coins);
      EXPECT_TRUE(owned().empty());
      Main::quit();
    }
  }
  // A first session that saved: both places hold a game.
  void played_and_quit() {
    launch();
    Main::quit();
    crash();
  }
};

TEST_F(Purchases_on_disk, ADamagedStoreCreditsAPackOnceAcrossRelaunches) {
  played_and_quit();
  std::vector<uint8_t> junk(8192);
  for (size_t i = 0; i < junk.size(); ++i) junk[i] = uint8_t(i * 7919 % 251);
  {
    std::ofstream out(store_file(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(junk.data()), std::streamsize(junk.size()));
  }
  buy_and_crash(dir.path, "money100");
  ::testing::internal::CaptureStderr();
  relaunches_keep(199, 3);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(events("purshase2"), 1);
}

TEST_F(Purchases_on_disk, AFailingFileWriteCreditsAPackOnceAcrossRelaunches) {
  // A directory where the save file goes, and one where earlier versions put
  // their temporary file.
  for (const char* in_the_way : {"tqzsave1.bin", "tqzsave1.bin.tmp"}) {
    SCOPED_TRACE(in_the_way);
    crash();
    std::filesystem::remove_all(dir.path);
    std::filesystem::create_directories(dir.path / in_the_way);
    played_and_quit();
    buy_and_crash(dir.path, "money250");
    ::testing::internal::CaptureStderr();
    relaunches_keep(99 + 300, 3);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(events("purshase5"), 1);
  }
}

// The game ends after the credit's save has been kept, before it consumes the
// pack or tells analytics: the next launch finds the order credited, consumes
// it and tells it, once.
TEST_F(Purchases_on_disk, AGameEndedAfterTheCreditsSaveTellsItAtTheNextLaunch) {
  played_and_quit();
  buy_and_crash(dir.path, "money100");
  launch_that_ends_after_the_credits_save();
  EXPECT_EQ(main_param::real_money_coin, 199);
  EXPECT_EQ(owned().size(), 1u);
  EXPECT_EQ(events("purshase2"), 0);
  crash();
  relaunches_keep(199, 2);
  EXPECT_EQ(events("purshase2"), 1);
}

// The same with two and three packs ended so at once: the next launch consumes
// every one of them (each consume changes the store's list the launch read)
// and tells each once, and credits none again.
TEST_F(Purchases_on_disk, EveryPackEndedBetweenItsSaveAndItsConsumeIsConsumedAtTheNextLaunch) {
  const std::pair<const char*, const char*> packs[] = {
      {"money100", "purshase2"}, {"money250", "purshase5"}, {"money500", "purshase10"}};
  for (size_t n : {2, 3}) {
    SCOPED_TRACE(std::to_string(n) + " packs");
    crash();
    std::filesystem::remove_all(dir.path);
    played_and_quit();
    for (size_t i = 0; i < n; ++i) buy_and_crash(dir.path, packs[i].first);
    launch_that_ends_after_the_credits_save();
    const double coins = main_param::real_money_coin;
    EXPECT_EQ(coins, n == 2 ? 99 + 100 + 300 : 99 + 100 + 300 + 650);
    EXPECT_EQ(owned().size(), n);
    crash();
    relaunches_keep(coins, 2);
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(events(packs[i].second), 1) << packs[i].second;
  }
}

// Both places refuse the credit's save; what happens next decides.
TEST_F(Purchases_on_disk, AFailedSaveThenAKeptSaveOrNoneCreditsOnceAndTellsOnce) {
  enum class Then { autosave, quit, crash };
  for (Then then : {Then::autosave, Then::quit, Then::crash}) {
    SCOPED_TRACE(int(then));
    crash();
    std::filesystem::remove_all(dir.path);
    played_and_quit();
    buy_and_crash(dir.path, "money500");
    ::testing::internal::CaptureStderr();
    {
      Store_lock lock(store_file());
      std::filesystem::rename(save_file(), dir.path / "kept.bin");
      std::filesystem::create_directories(save_file());
      launch();  // credits the pack; neither place takes it
      EXPECT_EQ(main_param::real_money_coin, 99 + 650);
      EXPECT_EQ(owned().size(), 1u);
      EXPECT_EQ(events("purshase10"), 0);
      std::filesystem::remove(save_file());
      std::filesystem::rename(dir.path / "kept.bin", save_file());
    }
    if (then == Then::autosave) Main::save_game();
    if (then == Then::quit) Main::quit();
    if (then != Then::crash) {
      EXPECT_TRUE(owned().empty());
      EXPECT_EQ(events("purshase10"), 1);
    }
    relaunches_keep(99 + 650, 2);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(events("purshase10"), 1);
  }
}

}  // namespace
