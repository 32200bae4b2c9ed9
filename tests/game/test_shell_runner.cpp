// The game program run headless with a script, as end-to-end tests and
// anyone without a display use it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "Logic/Lbuilding.h"
#include "Logic/Lcompany.h"
#include "Logic/Lmain_scene.h"
#include "Logic/Lworkers.h"
#include "Uni_core/save_load/game_save.h"
#include "Uni_core/save_load/save_load.h"
#include "main_param.h"
#include "platform/billing.h"
#include "platform/instance_lock.h"
#include "platform/kv_store.h"
#include "platform/object_file.h"
#include "platform/texture.h"
#include "support/fresh_game.h"
#include "support/store_lock.h"
#include "support/unprivileged.h"
#include "test_workers_env.h"

namespace fs = std::filesystem;

namespace {

struct Game_run {
  int status = -1;
  std::string output;
};

// Runs the game (or `program`) with args; output holds what it printed (both
// streams). `before` goes before the program: variables of its environment,
// or the command that runs it as another user.
Game_run run_game(const std::string& args, const std::string& before = "",
                  const std::string& program = "'" BV_BINARY_DIR "/brickvale'") {
  const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + before + " " + program +
                          " " + args + " 2>&1";
  Game_run r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) r.output += buf;
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

fs::path tmp_dir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path d = fs::path(BV_BINARY_DIR) / "test_tmp" / "shell_runner" / info->name();
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

fs::path write(const fs::path& p, const std::string& text) {
  std::ofstream(p) << text;
  return p;
}

fs::path write_bytes(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  return p;
}

std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game's record for `edit` applied to a fresh game.
nlohmann::json a_save(const std::function<void()>& edit) {
  fresh_game();
  edit();
  nlohmann::json record = game_save::build();
  fresh_game();
  return record;
}

void put_in_store(const fs::path& data, const nlohmann::json& record) {
  auto store = pf::KvStore::open(pf::DataDir::open(data), main_param::Save_store_id);
  ASSERT_TRUE(store->ok());
  for (auto it = record.begin(); it != record.end(); ++it) store->set(it.key(), it.value());
  ASSERT_TRUE(store->flush());
}

void put_in_file(const fs::path& data, const nlohmann::json& record) {
  ASSERT_TRUE(pf::ObjectFile(pf::DataDir::open(data), main_param::file_save_air).write(record));
}

// What the save file holds after a run (its quit saves).
nlohmann::json saved(const fs::path& data) {
  auto r = pf::ObjectFile(pf::DataDir::open(data), main_param::file_save_air).read();
  return r ? *r : nlohmann::json();
}

// The copies of `name` set aside in `data`, with their bytes.
std::vector<std::string> kept_copies(const fs::path& data, const std::string& name) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(data)) {
    const std::string n = e.path().filename().string();
    if (n.rfind(name + ".", 0) == 0 && n.size() > name.size() + 5 && n.compare(n.size() - 4, 4, ".bad") == 0)
      out.push_back(read_bytes(e.path()));
  }
  return out;
}

std::string headless(const fs::path& data, const fs::path& script) {
  return "--headless --size 800x480 --data-dir '" + data.string() + "' --script '" + script.string() + "'";
}

// A game running in the background, its output going to a file. One the
// test never waited for (it failed first) is ended with it.
struct Running_game {
  pid_t pid = -1;
  fs::path out;
  int wait() {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  ~Running_game() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
};

// A point where a game running a script waits for the test: a screenshot
// into a pipe, which the game cannot open until the test opens it to read.
struct Pause_point {
  fs::path fifo;
  explicit Pause_point(fs::path at) : fifo(std::move(at)) {
    fs::remove(fifo);
    EXPECT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    chmod(fifo.c_str(), 0666);
  }
  ~Pause_point() { fs::remove(fifo); }
  std::string step() const { return "screenshot " + fifo.string() + "\n"; }
  // Lets the game on, once it gets there.
  void release() const {
    const int fd = open(fifo.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    char buf[65536];
    while (read(fd, buf, sizeof buf) > 0) {
    }
    close(fd);
  }
};

// Waits for the game's first autosave, which it makes before any pause point
// placed after frame 151.
void wait_for_first_save(const fs::path& data) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!fs::exists(data / main_param::file_save_air) &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(fs::exists(data / main_param::file_save_air)) << "no first autosave";
}

Running_game start_game(const std::string& args, const fs::path& out,
                        const std::string& program = "'" BV_BINARY_DIR "/brickvale'") {
  const std::string cmd = "exec " + program + " " + args + " >'" + out.string() + "' 2>&1";
  Running_game g;
  g.out = out;
  g.pid = fork();
  if (g.pid == 0) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return g;
}

double houses(const nlohmann::json& save) {
  double n = 0;
  for (const auto& b : save["Lbuilding_building_array"]) n += b["count_in_city"].get<double>();
  return n;
}

// Taps on the first house: each builds a little.
std::string build_houses(int taps) {
  std::string s;
  for (int i = 0; i < taps; ++i) s += "tap 400 300\nframes 2\n";
  return s;
}

}  // namespace

TEST(Headless_game, TwoHundredFramesAndAScreenshot) {
  const fs::path d = tmp_dir();
  const fs::path shot = d / "out.png";
  const fs::path script = write(d / "s.txt", "frames 200\nscreenshot " + shot.string() + "\n");
  const Game_run r = run_game("--headless --size 1280x720 --data-dir '" + (d / "data").string() +
                         "' --script '" + script.string() + "'");
  ASSERT_EQ(r.status, 0) << r.output;
  pf::Bitmap png = pf::Bitmap::decode_png(shot.string());
  ASSERT_FALSE(png.empty());
  EXPECT_EQ(png.width(), 1280);
  EXPECT_EQ(png.height(), 720);
  // The canvas (1200 device pixels wide at this size, from x 40) is drawn,
  // and beside it the stage continues the backdrop: no black bar.
  EXPECT_NE(png.pixel(640, 360) & 0xFFFFFF, 0u);
  EXPECT_NE(png.pixel(10, 360) & 0xFFFFFF, 0u);
  // The end of the script quits, and quitting saves.
  EXPECT_TRUE(fs::exists(d / "data" / "tqzsave1.bin"));
}

TEST(Headless_game, ABadLineStopsTheRunWithItsNumber) {
  const fs::path d = tmp_dir();
  const fs::path shot = d / "never.png";
  const fs::path script =
      write(d / "s.txt", "frames 2\n\nframes two\nscreenshot " + shot.string() + "\n");
  const Game_run r = run_game("--headless --data-dir '" + (d / "data").string() + "' --script '" +
                         script.string() + "'");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find(script.string() + ":3:"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(shot));  // nothing ran

  const Game_run missing = run_game("--headless --data-dir '" + (d / "data").string() +
                               "' --script '" + (d / "none.txt").string() + "'");
  EXPECT_NE(missing.status, 0);
  EXPECT_NE(missing.output.find("cannot open"), std::string::npos) << missing.output;

  const Game_run bad_size = run_game("--headless --size 12x --script '" + script.string() + "'");
  EXPECT_NE(bad_size.status, 0);
  EXPECT_NE(bad_size.output.find("--size"), std::string::npos) << bad_size.output;
}

// One game per data directory: a second one says so and writes nothing.
TEST(Headless_game, ASecondGameOnADataDirectoryInUseEndsWithoutWriting) {
  const fs::path d = tmp_dir(), data = d / "data";
  fs::create_directories(data);
  const std::string args = "--headless --size 800x480 --data-dir '" + data.string() + "' --script '" +
                           write(d / "s.txt", "frames 400\n").string() + "'";
  pf::InstanceLock::Outcome outcome;
  std::string error;
  auto held = pf::InstanceLock::acquire(pf::DataDir::open(data), outcome,
                                        error);  // as a first game holds it
  ASSERT_TRUE(held) << error;
  const Game_run second = run_game(args);
  EXPECT_EQ(second.status, 1) << second.output;
  EXPECT_NE(second.output.find("another Brickvale is already running on the data directory"), std::string::npos)
      << second.output;
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(data)) left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{pf::InstanceLock::kFile});

  held.reset();  // the first game has ended: the next one starts as usual
  const Game_run next = run_game(args);
  EXPECT_EQ(next.status, 0) << next.output;
  EXPECT_TRUE(fs::exists(data / main_param::file_save_air));
}

TEST(Headless_game, WhileOneGameRunsASecondEndsAndTheFirstKeepsItsWholeSession) {
  const fs::path d = tmp_dir(), data = d / "data";
  // The first game taps the first house, so that its save shows its session,
  // then runs on for a few seconds.
  std::string taps;
  for (int i = 0; i < 100; ++i) taps += "tap 400 300\nframes 2\n";
  const fs::path long_script = write(d / "long.txt", taps + "frames 30000\n");
  Game_run first;
  std::thread first_game([&] {
    first = run_game("--headless --size 800x480 --data-dir '" + data.string() + "' --script '" +
                     long_script.string() + "'");
  });
  // Its first autosave shows that it runs, holding the lock.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!fs::exists(data / main_param::file_save_air) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const Game_run second = run_game("--headless --size 800x480 --data-dir '" + data.string() + "' --script '" +
                                   write(d / "short.txt", "frames 10\n").string() + "'");
  first_game.join();
  EXPECT_EQ(second.status, 1) << second.output;
  EXPECT_NE(second.output.find("already running"), std::string::npos) << second.output;
  EXPECT_EQ(first.status, 0) << first.output;
  // The first game's quit wrote its whole session: 100 taps built houses.
  auto saved = pf::ObjectFile(pf::DataDir::open(data), main_param::file_save_air).read();
  ASSERT_TRUE(saved);
  EXPECT_GE((*saved)["Lbuilding_building_array"][0]["count_in_city"].get<double>(), 5);
}

// Strings nested in each other deep enough to overflow the reader's stack,
// wherever the game reads them: the game starts, sets the file aside and
// plays on from the other copy.
TEST(Headless_game, NestedStringsInAnyFileOfTheGameAreSetAsideAndTheGameStarts) {
  const fs::path d = tmp_dir();
  const fs::path script = write(d / "s.txt", "frames 10\nquit\n");
  const nlohmann::json game = a_save([] { main_param::total_money = 5555; });
  const std::string nests[] = {std::string(40000, '\x7F'), std::string(40000, '\x5F'),
                               std::string(pf::ObjectFile::kMaxBytes, '\x7F')};
  for (const std::string& nest : nests) {
    SCOPED_TRACE(std::to_string(nest.size()) + " bytes of " + std::to_string(int(nest[0])));
    {  // The save file: the store's copy loads.
      const fs::path data = d / "file";
      fs::remove_all(data);
      fs::create_directories(data);
      put_in_store(data, game);
      write_bytes(data / main_param::file_save_air, nest);
      const Game_run r = run_game(headless(data, script));
      ASSERT_EQ(r.status, 0) << r.output;
      EXPECT_NE(r.output.find("the save file could not be read"), std::string::npos) << r.output;
      EXPECT_EQ(kept_copies(data, main_param::file_save_air), std::vector<std::string>{nest});
      EXPECT_EQ(saved(data)["main_param_total_money"], 5555.0);
    }
    {  // One value of the store: the store is set aside, the file's copy loads.
      const fs::path data = d / "store";
      fs::remove_all(data);
      fs::create_directories(data);
      put_in_file(data, game);
      nlohmann::json in_store = game;
      in_store["Lcompany_level_company"] = 3;
      put_in_store(data, in_store);
      {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((data / (main_param::Save_store_id + ".db")).c_str(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE entries SET value = ?1 WHERE key = 'Lcompany_level_company'", -1,
                                     &st, nullptr),
                  SQLITE_OK);
        sqlite3_bind_blob(st, 1, nest.data(), int(nest.size()), SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
        sqlite3_close(db);
      }
      const Game_run r = run_game(headless(data, script));
      ASSERT_EQ(r.status, 0) << r.output;
      EXPECT_NE(r.output.find("the local store was damaged"), std::string::npos) << r.output;
      EXPECT_EQ(kept_copies(data, main_param::Save_store_id + ".db").size(), 1u);
      EXPECT_EQ(saved(data)["main_param_total_money"], 5555.0);
      EXPECT_EQ(saved(data)["Lcompany_level_company"], 1);
    }
    {  // The demo store's inventory and the ledger of earlier versions.
      const fs::path data = d / "billing";
      fs::remove_all(data);
      fs::create_directories(data);
      put_in_file(data, game);
      for (const std::string& f : {std::string("store_inventory.bin"), std::string("credited_orders.bin")})
        write_bytes(data / f, nest);
      const Game_run r = run_game(headless(data, script));
      ASSERT_EQ(r.status, 0) << r.output;
      EXPECT_EQ(kept_copies(data, "store_inventory.bin"), std::vector<std::string>{nest});
      EXPECT_EQ(kept_copies(data, "credited_orders.bin"), std::vector<std::string>{nest});
      EXPECT_EQ(saved(data)["main_param_total_money"], 5555.0);
    }
  }
}

// Packs credited and saved whose game ended before it consumed them: the next
// start consumes every one and tells each once, and credits none again.
TEST(Headless_game, EveryPackCreditedAndSavedButNotConsumedIsConsumedAtTheNextStart) {
  const fs::path d = tmp_dir();
  const fs::path script = write(d / "s.txt", "frames 10\nquit\n");
  const std::pair<const char*, const char*> packs[] = {
      {"money100", "purshase2"}, {"money250", "purshase5"}, {"money500", "purshase10"}};
  for (size_t n : {2, 3}) {
    SCOPED_TRACE(std::to_string(n) + " packs");
    const fs::path data = d / std::to_string(n);
    fs::create_directories(data);
    nlohmann::json owned = nlohmann::json::array();
    std::vector<std::string> orders;
    for (size_t i = 0; i < n; ++i) {
      orders.push_back("DEMO-" + std::to_string(i + 1) + "-1767225600000");
      owned.push_back({{"product_id", packs[i].first}, {"order_id", orders.back()}});
    }
    put_in_file(data, a_save([&] {
                  main_param::real_money_coin = 5000;
                  main_param::credited_orders = orders;
                }));
    ASSERT_TRUE(pf::ObjectFile(pf::DataDir::open(data), pf::DemoStore::kInventoryFile)
                    .write({{"next_order", n + 1}, {"owned", owned}}));
    const Game_run r = run_game(headless(data, script));
    ASSERT_EQ(r.status, 0) << r.output;
    auto inventory = pf::ObjectFile(pf::DataDir::open(data), pf::DemoStore::kInventoryFile).read();
    ASSERT_TRUE(inventory);
    EXPECT_EQ((*inventory)["owned"], nlohmann::json::array());
    const std::string log = read_bytes(data / "analytics.jsonl");
    for (size_t i = 0; i < n; ++i) {
      size_t told = 0;
      const std::string name = std::string("\"") + packs[i].second + "\"";
      for (size_t at = log.find(name); at != std::string::npos; at = log.find(name, at + 1)) ++told;
      EXPECT_EQ(told, 1u) << packs[i].second << "\n" << log;
    }
    EXPECT_EQ(saved(data)["main_param_real_money_coin"], 5000.0);
  }
}

// The data directory moved away while a game runs, and a copy made at its old
// path (a backup restored): a second game starts on the copy, as it may, and
// the first goes on writing only into the directory it locked. The next start
// at the old path has the second game's progress, and the directory moved
// away the first's.
TEST(Headless_game, AGameWritesOnlyIntoTheDirectoryItLockedWhenThatIsMoved) {
  const fs::path d = tmp_dir(), data = d / "data", away = d / "away";
  const Pause_point pause(d / "pause.png");
  // Past its first autosave, the first game waits while the directory moves
  // and the second game plays, then saves twice more and quits.
  const fs::path long_run =
      write(d / "long.txt", "frames 200\n" + pause.step() + "frames 400\nquit\n");
  const fs::path second_run = write(d / "build.txt", build_houses(60) + "quit\n");
  const fs::path look = write(d / "look.txt", "frames 5\nquit\n");

  Running_game first = start_game(headless(data, long_run), d / "first.txt");
  wait_for_first_save(data);
  fs::rename(data, away);
  fs::copy(away, data, fs::copy_options::recursive);

  const Game_run second = run_game(headless(data, second_run));
  EXPECT_EQ(second.status, 0) << second.output;
  const double built = houses(saved(data));
  pause.release();
  EXPECT_EQ(first.wait(), 0) << read_bytes(first.out);
  const double first_houses = houses(saved(away));
  ASSERT_GT(built, first_houses);

  const Game_run next = run_game(headless(data, look));
  ASSERT_EQ(next.status, 0) << next.output;
  EXPECT_EQ(houses(saved(data)), built);
  const Game_run back = run_game(headless(away, look));
  ASSERT_EQ(back.status, 0) << back.output;
  EXPECT_EQ(houses(saved(away)), first_houses);
}

// A directory that may be written and searched but not read (mode 0300), for
// a user the mode binds: the game cannot lock the directory itself, and its
// lock file keeps a second game out. Where that file cannot be had either,
// the game says so once and plays on.
TEST(Headless_game, ADirectoryThatMayNotBeReadStillTakesOneGameAtATime) {
  namespace up = unprivileged;
  const fs::path data =
      up::directory("game_write_only", fs::perms::owner_write | fs::perms::owner_exec);
  ASSERT_FALSE(data.empty()) << "cannot hand the directory to an unprivileged user";
  ASSERT_TRUE(up::cannot_list(data)) << "the mode does not keep the test's user from reading";
  const fs::path shared = data.parent_path();  // every user may reach what is in it
  // The program where that user can run it: a copy, when the build lies
  // where the user cannot reach.
  std::string program = "'" BV_BINARY_DIR "/brickvale'";
  const bool reachable = up::run([] {
                           return access(BV_BINARY_DIR "/brickvale", X_OK) == 0 &&
                                          access(BV_BINARY_DIR "/assets/pictures", R_OK | X_OK) == 0
                                      ? 0
                                      : 1;
                         }) == 0;
  if (!reachable) {
    fs::create_directories(shared / "program");
    fs::copy_file(BV_BINARY_DIR "/brickvale", shared / "program" / "brickvale");
    fs::copy(BV_BINARY_DIR "/assets", shared / "program" / "assets", fs::copy_options::recursive);
    program = "'" + (shared / "program" / "brickvale").string() + "'";
  }
  if (up::root()) program = up::command() + " " + program;
  const Pause_point pause(shared / "pause.png");
  const fs::path long_run =
      write(shared / "long.txt", "frames 200\n" + pause.step() + "frames 10\nquit\n");
  const fs::path short_run = write(shared / "short.txt", "frames 10\nquit\n");

  Running_game first = start_game(headless(data, long_run), shared / "first.txt", program);
  wait_for_first_save(data);
  const Game_run second = run_game(headless(data, short_run), "", program);
  pause.release();
  EXPECT_EQ(second.status, 1) << second.output;
  EXPECT_NE(second.output.find("another Brickvale is already running"), std::string::npos)
      << second.output;
  EXPECT_EQ(first.wait(), 0) << read_bytes(first.out);
  EXPECT_EQ(read_bytes(first.out).find("cannot lock"), std::string::npos) << read_bytes(first.out);

  // Neither lock: a directory where the lock file goes.
  fs::remove(data / pf::InstanceLock::kFile);
  fs::create_directory(data / pf::InstanceLock::kFile);
  const Game_run unlocked = run_game(headless(data, short_run), "", program);
  EXPECT_EQ(unlocked.status, 0) << unlocked.output;
  size_t said = 0;
  for (size_t at = unlocked.output.find("cannot lock"); at != std::string::npos;
       at = unlocked.output.find("cannot lock", at + 1))
    ++said;
  EXPECT_EQ(said, 1u) << unlocked.output;
  EXPECT_NE(unlocked.output.find("going on without knowing whether another game uses"),
            std::string::npos)
      << unlocked.output;
  up::remove(data);
  fs::remove_all(shared);
}

// A value of the wrong kind in the store (a text where the builders' list
// belongs) makes the store damaged: the file, which holds the whole list,
// loads, builders' names and all.
TEST(Headless_game, AStoreValueOfTheWrongKindLetsTheIntactFileLoad) {
  const fs::path d = tmp_dir(), data = d / "data";
  fs::create_directories(data);
  const nlohmann::json game = a_save([] {
    for (size_t i = 0; i < Lworkers::workers_array.size(); ++i)
      Lworkers::workers_array[i].name = "Builder " + std::to_string(i) + " ";
    main_param::total_money = 4321;
  });
  put_in_file(data, game);
  nlohmann::json in_store = game;
  in_store["Lworkers_workers_array"] = "builders";
  put_in_store(data, in_store);
  const Game_run r = run_game(headless(data, write(d / "s.txt", "frames 5\nquit\n")));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("the local store was damaged"), std::string::npos) << r.output;
  const nlohmann::json after = saved(data);
  EXPECT_EQ(after["main_param_total_money"], 4321.0);
  EXPECT_TRUE(after["Lworkers_workers_array"] == game["Lworkers_workers_array"])
      << "other builders";
}

// The city button ends the tutorial, and a restart keeps it ended.
TEST(Headless_game, TheTutorialEndedByTheCityButtonStaysEndedAfterARestart) {
  const fs::path d = tmp_dir(), data = d / "data";
  fs::create_directories(data);
  put_in_file(data, a_save([] {
    Lcompany::level_company = 10;
    Lmain_scene::main_text_study = 6;
    main_param::first_build = 1;
    Lbuilding::building_array[1].open = 1;
  }));
  const Game_run first = run_game(headless(data, write(d / "city.txt", "frames 5\ntap 57.5 440.5\nframes 5\nquit\n")));
  ASSERT_EQ(first.status, 0) << first.output;
  ASSERT_EQ(saved(data)["Lmain_scene_main_text_study"], 7);
  for (int run = 0; run < 2; ++run) {
    const Game_run next = run_game(headless(data, write(d / "on.txt", "frames 130\nquit\n")));
    ASSERT_EQ(next.status, 0) << next.output;
    EXPECT_EQ(saved(data)["Lmain_scene_main_text_study"], 7) << run;
  }
}

// A saved time that no clock reads, in both copies: every later session whose
// store write fails (another program holds the store's lock) is still the one
// the next start loads.
TEST(Headless_game, ASavedTimeBeyondAnyClockNeverMakesTheStoreWinForGood) {
  const fs::path d = tmp_dir();
  std::string taps;
  for (int i = 0; i < 60; ++i) taps += "tap 400 300\nframes 2\n";
  const fs::path build = write(d / "build.txt", taps + "quit\n");
  const fs::path look = write(d / "look.txt", "frames 5\nquit\n");
  auto buildings = [](const nlohmann::json& save) {
    return save["Lbuilding_building_array"][0]["count_in_city"].get<double>();
  };
  for (double edited : {1e300, 8.64e15, 8639999999999999.0}) {
    SCOPED_TRACE(edited);
    const fs::path data = d / std::to_string(int64_t(edited > 1e100 ? 0 : edited));
    fs::create_directories(data);
    const nlohmann::json game = a_save([&] {
      main_param::now_time = edited;
      Lbuilding::building_array[0].count_in_city = 6;
    });
    put_in_store(data, game);
    put_in_file(data, game);
    double before = 6;
    for (int session = 0; session < 3; ++session) {
      SCOPED_TRACE(session);
      {
        Store_lock lock(data / (main_param::Save_store_id + ".db"));
        const Game_run r = run_game(headless(data, build));
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("the local store could not be written"), std::string::npos) << r.output;
      }
      ASSERT_GT(buildings(saved(data)), before);
      before = buildings(saved(data));
      // The next start keeps that session.
      const Game_run next = run_game(headless(data, look));
      ASSERT_EQ(next.status, 0) << next.output;
      EXPECT_EQ(buildings(saved(data)), before);
      // And a session with both places written between the locked ones.
      if (session == 1) {
        ASSERT_EQ(run_game(headless(data, build)).status, 0);
        EXPECT_GT(buildings(saved(data)), before);
        before = buildings(saved(data));
      }
    }
  }
}

// Nothing in the data directory gets round the one-game lock, and the message
// shows the directory quoted: an escape sequence in its name reaches the
// terminal as text.
TEST(Headless_game, NoFileInTheDataDirectoryGetsRoundTheOneGameLock) {
  const fs::path d = tmp_dir(), data = d / "data\x1b[2J\x1b]0;x\x07";
  const fs::path script = write(d / "s.txt", "frames 200\n");
  const fs::path lock_file = data / pf::InstanceLock::kFile;
  auto immutable = [&](bool on) {
    return std::system(("chattr " + std::string(on ? "+i" : "-i") + " '" + lock_file.string() + "' 2>/dev/null")
                           .c_str()) == 0;
  };
  struct Unfreeze {  // however the test ends, the next run can remove the file
    std::function<bool(bool)> set;
    ~Unfreeze() { set(false); }
  } unfreeze{immutable};
  struct Way {
    const char* what;
    std::function<bool()> before;
    bool delete_while_held;
  };
  const Way ways[] = {
      {"a directory at the lock file's path", [&] { return fs::create_directories(lock_file); }, false},
      {"an immutable lock file",
       [&] {
         std::ofstream(lock_file).put('x');
         return immutable(true);
       },
       false},
      {"the lock file deleted while the first game runs", [] { return true; }, true},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    immutable(false);
    fs::remove_all(data);
    fs::create_directories(data);
    if (!w.before()) continue;
    pf::InstanceLock::Outcome outcome;
    std::string error;
    auto first = pf::InstanceLock::acquire(pf::DataDir::open(data), outcome,
                                           error);  // as a first game holds it
    ASSERT_TRUE(first) << error;
    if (w.delete_while_held) fs::remove(lock_file);
    setenv("BV_DATA_DIR", data.c_str(), 1);  // the shell passes its bytes as they are
    const Game_run second =
        run_game("--headless --size 800x480 --data-dir \"$BV_DATA_DIR\" --script '" + script.string() + "'");
    EXPECT_EQ(second.status, 1) << second.output;
    EXPECT_NE(second.output.find("another Brickvale is already running on the data directory \"" + d.string() +
                                 "/data\\x1b[2J\\x1b]0;x\\x07\""),
              std::string::npos)
        << second.output;
    EXPECT_EQ(second.output.find('\x1b'), std::string::npos);
    EXPECT_FALSE(fs::exists(data / main_param::file_save_air));
    EXPECT_FALSE(fs::exists(data / (main_param::Save_store_id + ".db")));
  }
}
namespace {

// The hiring window on the real program at 800x480: where its buttons lie
// comes from the scene laid out here at the same size.
class Headless_hiring : public Workers_env {
 protected:
  // The design point at the middle of a widget as the stage shows it.
  std::string at(const Uni_griditem& it) {
    float sx = 0, sy = 0;
    it.g()->stage_position(sx, sy);
    const long X = std::lround((sx - Main::x800) * Main::scale + it.width_start / 2.0);
    const long Y = std::lround(sy * Main::scale + it.height_start / 2.0);
    return std::to_string(X) + " " + std::to_string(Y);
  }
};

TEST_F(Headless_hiring, ADragFromThePaidCardTakesNoCoinsAndHiresNobody) {
  Lworkers::total_space_in_office = 5;
  main_param::real_money_coin = 500;
  open_hiring();
  auto& card = dynamic_cast<office_hire_new_item&>(*hiring().zone->array_of_items[2]);
  const std::string to_hiring = "tap " + at(*scene->button_3) + "\nframes 5\ntap " +
                                at(*staff().office_tab) + "\nframes 5\ntap " +
                                at(office().item("staff_btn")) + "\nframes 5\ntap " +
                                at(*staff_list().button_hire) + "\nframes 5\n";
  const std::string paid = at(*card.button);
  const long X = std::stol(paid), Y = std::stol(paid.substr(paid.find(' ') + 1));
  const auto moved = [&](long dx, long dy) {
    return std::to_string(X + dx) + " " + std::to_string(Y + dy);
  };
  // The saved game: taken a moment ago, so no time away is paid out on start.
  main_param::now_time = double(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count());
  struct Case {
    const char* name;
    std::string touches;
    double coins;
    int hired;
  };
  const Case cases[] = {
      {"drags", "drag " + paid + " " + moved(120, 0) + "\nframes 5\ndrag " + paid + " " +
                    moved(0, -92) + "\nframes 5\n", 500, 0},
      {"a tap", "tap " + paid + "\nframes 5\n", 500 - 190, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path d = fs::path(BV_BINARY_DIR) / "test_tmp" / "shell_runner" / "hiring" / c.name;
    fs::remove_all(d);
    fs::create_directories(d / "data");
    const auto held = pf::DataDir::open(d / "data");
    ASSERT_TRUE(save_load::open(held, held));
    save_load::save_all();
    save_load::close();
    const fs::path script = write(d / "s.txt", "frames 10\n" + to_hiring + c.touches + "quit\n");
    const Game_run r = run_game("--headless --size 800x480 --adverts=none --data-dir '" +
                                (d / "data").string() + "' --script '" + script.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    auto saved = pf::ObjectFile(pf::DataDir::open(d / "data"), main_param::file_save_air).read();
    ASSERT_TRUE(saved);
    EXPECT_DOUBLE_EQ((*saved)["main_param_real_money_coin"].get<double>(), c.coins);
    int hired = 0;
    for (const auto& p : (*saved)["Lworkers_office_peoples_array"]) hired += p["open"].get<int>();
    EXPECT_EQ(hired, c.hired);
  }
}

}  // namespace

namespace {

// The names in dir with the bytes of its files.
std::map<std::string, std::string> listing(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(dir))
    out[e.path().filename().string()] = e.is_regular_file() ? read_bytes(e.path()) : "(folder)";
  return out;
}

std::string sh_quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Data directories the game cannot write, each holding an earlier save, for
// the user the game runs as (`as`, put before the program). No mode stops
// root: as root the read-only one is immutable (or, where the file system has
// no such flag, played by nobody), and another user's is played by nobody. A
// case that cannot be made is a failure, never a pass.
struct Unwritable_dir {
  std::string what;
  fs::path dir;
  std::string as;
};

class Unwritable_dirs {
 public:
  explicit Unwritable_dirs(const fs::path& d) : root_(unprivileged::root()) {
    const fs::path ro = d / "read-only";
    fs::create_directories(ro);
    write(ro / main_param::file_save_air, "an earlier save");
    std::string ro_as;
    if (root_ &&
        std::system(("chattr +i " + sh_quote(ro.string()) + " 2>/dev/null").c_str()) == 0) {
      frozen_ = ro;
    } else {
      fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
      read_only_ = ro;
      ro_as = unprivileged::command();
    }
    cases.push_back({"a read-only directory", ro, ro_as});
    if (root_) {
      const fs::path theirs = d / "theirs";
      fs::create_directories(theirs);
      write(theirs / main_param::file_save_air, "root's save");
      cases.push_back({"another user's directory", theirs, unprivileged::command()});
    } else {
      cases.push_back({"another user's directory", "/", ""});
    }
    for (const Unwritable_dir& c : cases) {
      // The user can run the game but not make a file in the directory.
      if (std::system((c.as + " test -x '" BV_BINARY_DIR "/brickvale'").c_str()) != 0) {
        problem = c.what + ": cannot run the game as " + (c.as.empty() ? "this user" : c.as);
        return;
      }
      if (std::system((c.as + " sh -c " + sh_quote(": > " + sh_quote((c.dir / "probe").string())) +
                       " 2>/dev/null")
                          .c_str()) == 0) {
        problem = c.what + ": " + c.dir.string() + " can be written";
        std::error_code ec;
        fs::remove(c.dir / "probe", ec);
        return;
      }
    }
  }
  ~Unwritable_dirs() {
    if (!frozen_.empty()) std::system(("chattr -i " + sh_quote(frozen_.string())).c_str());
    if (!read_only_.empty())
      fs::permissions(read_only_, fs::perms::owner_all, fs::perm_options::add);
  }
  // Leaves no immutable directory behind from a run that ended half way.
  static void thaw(const fs::path& d) {
    std::system(("chattr -i " + sh_quote((d / "read-only").string()) + " 2>/dev/null").c_str());
  }

  std::vector<Unwritable_dir> cases;
  std::string problem;

 private:
  bool root_;
  fs::path frozen_, read_only_;
};

fs::path tmp_dir_thawed() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  Unwritable_dirs::thaw(fs::path(BV_BINARY_DIR) / "test_tmp" / "shell_runner" / info->name());
  return tmp_dir();
}

// The one line a game on an unwritable data directory says.
void expect_said_unwritable(const std::string& output, const fs::path& dir) {
  const std::string head = "brickvale: progress cannot be kept in the data directory \"" +
                           dir.string() + "\": no file can be made there (";
  const std::string tail = "); choose another with --data-dir DIR\n";
  EXPECT_EQ(output.rfind(head, 0), 0u) << output;
  EXPECT_TRUE(output.size() > head.size() + tail.size() &&
              output.compare(output.size() - tail.size(), tail.size(), tail) == 0)
      << output;
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
}

}  // namespace

// A data directory the game cannot write: one line says why, and the game
// ends before it writes anything, instead of playing a session it cannot keep.
TEST(Headless_game, ADataDirectoryThatCannotBeWrittenSaysSoOnceAndEndsWritingNothing) {
  const fs::path d = tmp_dir_thawed();
  const fs::path script = write(d / "s.txt", "frames 200\ntap 400 300\nframes 200\n");
  Unwritable_dirs dirs(d);
  ASSERT_EQ(dirs.problem, "");
  for (const Unwritable_dir& c : dirs.cases) {
    SCOPED_TRACE(c.what);
    const auto before = listing(c.dir);
    const Game_run r = run_game(headless(c.dir, script), c.as);
    EXPECT_EQ(r.status, 1) << r.output;
    expect_said_unwritable(r.output, c.dir);
    EXPECT_EQ(listing(c.dir), before);
  }
}

// Without artwork every picture would be a magenta square, each named on its
// own line: one line names the folder and the game ends. A folder that lacks
// some pictures still plays, naming each one missing.
TEST(Headless_game, AnArtworkFolderWithoutPicturesIsNamedInOneLineAndTheGameEnds) {
  const fs::path d = tmp_dir();
  const fs::path script = write(d / "s.txt", "frames 20\n");
  fs::create_directories(d / "empty");
  fs::create_directories(d / "no_png" / "pictures");
  write(d / "no_png" / "pictures" / "readme.txt", "pictures go here");
  fs::create_directories(d / "some" / "pictures");
  for (const char* name : {"bg_big2", "but_3"})
    fs::copy_file(fs::path(BV_BINARY_DIR) / "assets" / "pictures" / (std::string(name) + ".png"),
                  d / "some" / "pictures" / (std::string(name) + ".png"));
  const fs::path file = write(d / "a_file", "x");
  const struct {
    fs::path assets;
    std::string says;
  } cases[] = {
      {d / "missing", "does not exist"},
      {file, "is not a folder"},
      {d / "empty", "holds no pictures (none in \"" + (d / "empty" / "pictures").string() + "\")"},
      {d / "no_png",
       "holds no pictures (none in \"" + (d / "no_png" / "pictures").string() + "\")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.assets.string());
    const fs::path data = d / "data";
    const Game_run r = run_game("--assets '" + c.assets.string() + "' " + headless(data, script));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_EQ(r.output,
              "brickvale: the artwork folder \"" + c.assets.string() + "\" " + c.says + "\n");
    EXPECT_FALSE(fs::exists(data));  // nothing made
  }
  const Game_run some =
      run_game("--assets '" + (d / "some").string() + "' " + headless(d / "data", script));
  EXPECT_EQ(some.status, 0) << some.output;
  EXPECT_NE(some.output.find("brickvale: no picture named \"houses_bg\"\n"), std::string::npos)
      << some.output;
  EXPECT_EQ(some.output.find("no picture named \"but_3\""), std::string::npos) << some.output;
}

// An empty XDG_DATA_HOME counts as unset: the save goes under HOME, not to
// the root of the file system.
TEST(Headless_game, AnEmptyXdgDataHomeKeepsTheSaveUnderHome) {
  const fs::path d = tmp_dir(), home = d / "home";
  fs::create_directories(home);
  const fs::path script = write(d / "s.txt", "frames 5\n");
  const Game_run r = run_game("--headless --size 800x480 --script '" + script.string() + "'",
                              "HOME=" + sh_quote(home.string()) + " XDG_DATA_HOME=");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(
      fs::exists(home / ".local" / "share" / "Brickvale" / "brickvale" / main_param::file_save_air))
      << r.output;
}

// What the program says names what is wrong: the option whose value is too
// long, why a data directory cannot be used, and the screenshot's path quoted
// (an escape sequence in it reaches the terminal as text).
TEST(Headless_game, MessagesNameTheOptionTheReasonAndThePathQuoted) {
  const fs::path d = tmp_dir();
  const fs::path file = write(d / "a_file", "x");
  const fs::path shot = d / "no such dir\x1b[2J" / "shot.png";
  const fs::path script = write(d / "shot.txt", "frames 2\nscreenshot " + shot.string() + "\n");
  const std::string long_path = (d / std::string(5000, 'x')).string();
  const struct {
    std::string args;
    int status;
    std::string says;
  } cases[] = {
      {"--data-dir '" + long_path + "'", 2,
       "brickvale: the value of --data-dir is longer than 4096 bytes\n"},
      {"--size 800x480 --data-dir='" + long_path + "'", 2,
       "brickvale: the value of --data-dir is longer than 4096 bytes\n"},
      {"--adverts=" + std::string(5000, 'n'), 2,
       "brickvale: the value of --adverts is longer than 4096 bytes\n"},
      {"--headless --script '" + (d / "s.txt").string() + "' --data-dir '" + file.string() + "'", 1,
       "brickvale: cannot use the data directory \"" + file.string() +
           "\": it is a file, not a directory\n"},
      {"--headless --script '" + (d / "s.txt").string() + "' --data-dir '" +
           (file / "under").string() + "'",
       1,
       "brickvale: cannot use the data directory \"" + (file / "under").string() +
           "\": Not a directory\n"},
      {headless(d / "data", script), 1,
       "brickvale: " + script.string() + ":2: cannot write the screenshot \"" + d.string() +
           "/no such dir\\x1b[2J/shot.png\": No such file or directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    const Game_run r = run_game(c.args);
    EXPECT_EQ(r.status, c.status) << r.output;
    EXPECT_EQ(r.output, c.says);
  }
}

// A script saved with a byte order mark, as some editors write one, runs as
// it reads.
TEST(Headless_game, AScriptThatBeginsWithAByteOrderMarkRuns) {
  const fs::path d = tmp_dir();
  const fs::path shot = d / "out.png";
  const fs::path script = write_bytes(d / "s.txt",
                                      "\xEF\xBB\xBF"
                                      "frames 3\nscreenshot " +
                                          shot.string() + "\n");
  const Game_run r = run_game(headless(d / "data", script));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output, "");
  EXPECT_TRUE(fs::exists(shot));
}

namespace {

// The game windowed, its environment changed as given (nullptr unsets a
// variable), both streams to `out`, run by the command `as` when one is given.
Running_game start_windowed(const std::vector<std::string>& args,
                            const std::vector<std::pair<std::string, const char*>>& env,
                            const fs::path& out, const std::string& as) {
  // Every variable named is unset first, then those with a value are set.
  std::string program = as + " env", set;
  for (const auto& [name, value] : env) {
    program += " -u " + sh_quote(name);
    if (value) set += " " + sh_quote(name + "=" + value);
  }
  program += set + " '" BV_BINARY_DIR "/brickvale'";
  std::string line;
  for (const std::string& a : args) line += " " + sh_quote(a);
  return start_game(line, out, program);
}

struct Window_run {
  bool ended = false;  // by itself; else it played and was stopped
  int status = -1;     // its exit status, when it exited
  std::string output;
};

// Runs the game windowed until it ends by itself or shows that it plays
// frames: its save file in `data`, once written, is written again with other
// bytes (an autosave comes every 151 frames), or, for a directory it cannot
// write, it says that its autosave could not be written. A game that plays is then asked to
// quit, as a window manager asks.
Window_run run_windowed(const std::vector<std::string>& args,
                        const std::vector<std::pair<std::string, const char*>>& env,
                        const fs::path& data, const fs::path& out, const std::string& as = "") {
  Window_run r;
  Running_game game = start_windowed(args, env, out, as);
  const pid_t pid = game.pid;
  if (pid < 0) return r;
  int st = 0;
  std::string first;
  // Only against a hang: either outcome comes within seconds.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  for (;;) {
    if (::waitpid(pid, &st, WNOHANG) == pid) {
      r.ended = true;
      break;
    }
    const std::string now = read_bytes(data / main_param::file_save_air);
    if (first.empty()) first = now;
    const bool plays = (!now.empty() && now != first) ||
                       read_bytes(out).find("could not be written") != std::string::npos;
    if (plays || std::chrono::steady_clock::now() > give_up) {
      ::kill(pid, SIGTERM);
      ::waitpid(pid, &st, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  game.pid = -1;  // reaped
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.output = read_bytes(out);
  return r;
}

}  // namespace

// A window with no display to show it on would play unseen until killed: the
// game says so, naming the headless run, and ends. A video driver named in
// SDL_VIDEODRIVER is still used as asked, even one that shows nothing.
TEST(Windowed_game, WithoutADisplayItSaysSoAndEndsUnlessADriverIsNamed) {
  const fs::path d = tmp_dir_thawed();
  const char* wrong_display = ":9999";
  ASSERT_FALSE(fs::exists("/tmp/.X11-unix/X9999")) << "a display runs on " << wrong_display;
  const std::vector<std::pair<std::string, const char*>> no_display = {
      {"DISPLAY", nullptr},
      {"WAYLAND_DISPLAY", nullptr},
      {"SDL_VIDEODRIVER", nullptr},
      {"SDL_AUDIODRIVER", "dummy"}};
  const struct {
    const char* what;
    const char* display;
    std::string says;
  } cases[] = {
      {"no DISPLAY", nullptr, "(DISPLAY is not set)"},
      {"a wrong DISPLAY", wrong_display, "(the display \":9999\" cannot be opened)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto env = no_display;
    env.push_back({"DISPLAY", c.display});
    const fs::path data = d / "data";
    const Window_run r = run_windowed({"--data-dir", data.string()}, env, data, d / "out.txt");
    EXPECT_TRUE(r.ended) << "it played unseen: " << r.output;
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("brickvale: no display to show the window on " + c.says +
                            "; to run without one, use --headless --script FILE\n"),
              std::string::npos)
        << r.output;
    EXPECT_FALSE(fs::exists(data / main_param::file_save_air));
  }
  {
    // An unwritable data directory is said on stderr; its message box, with
    // nothing to show it on, does not wait for a player who cannot see it.
    SCOPED_TRACE("an unwritable data directory");
    Unwritable_dirs dirs(d);
    ASSERT_EQ(dirs.problem, "");
    const fs::path ro = dirs.cases.front().dir;
    const auto before = listing(ro);
    const Window_run r = run_windowed({"--data-dir", ro.string()}, no_display, ro, d / "out.txt",
                                      dirs.cases.front().as);
    EXPECT_TRUE(r.ended) << r.output;
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("brickvale: progress cannot be kept in the data directory \"" +
                            ro.string() + "\""),
              std::string::npos)
        << r.output;
    EXPECT_EQ(listing(ro), before);
  }
  for (const char* driver : {"dummy", "offscreen"}) {
    SCOPED_TRACE(driver);
    auto env = no_display;
    env.push_back({"SDL_VIDEODRIVER", driver});
    const fs::path data = d / driver;
    const Window_run r = run_windowed({"--data-dir", data.string()}, env, data, d / "out.txt");
    EXPECT_FALSE(r.ended) << "it did not play: " << r.output;
    EXPECT_TRUE(fs::exists(data / main_param::file_save_air));
  }
}
