// The game program run headless with a script, as end-to-end tests and
// anyone without a display use it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "Uni_core/save_load/save_load.h"
#include "main_param.h"
#include "platform/instance_lock.h"
#include "platform/object_file.h"
#include "platform/texture.h"
#include "test_workers_env.h"

namespace fs = std::filesystem;

namespace {

struct Game_run {
  int status = -1;
  std::string output;
};

// Runs the game with args; output holds what it printed (both streams).
Game_run run_game(const std::string& args) {
  const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" BV_BINARY_DIR
                          "/brickvale' " + args + " 2>&1";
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
  auto held = pf::InstanceLock::acquire(data, outcome, error);  // as a first game holds it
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
  auto saved = pf::ObjectFile(data, main_param::file_save_air).read();
  ASSERT_TRUE(saved);
  EXPECT_GE((*saved)["Lbuilding_building_array"][0]["count_in_city"].get<double>(), 5);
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
    ASSERT_TRUE(save_load::open(d / "data", d / "data"));
    save_load::save_all();
    save_load::close();
    const fs::path script = write(d / "s.txt", "frames 10\n" + to_hiring + c.touches + "quit\n");
    const Game_run r = run_game("--headless --size 800x480 --adverts=none --data-dir '" +
                                (d / "data").string() + "' --script '" + script.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    auto saved = pf::ObjectFile(d / "data", main_param::file_save_air).read();
    ASSERT_TRUE(saved);
    EXPECT_DOUBLE_EQ((*saved)["main_param_real_money_coin"].get<double>(), c.coins);
    int hired = 0;
    for (const auto& p : (*saved)["Lworkers_office_peoples_array"]) hired += p["open"].get<int>();
    EXPECT_EQ(hired, c.hired);
  }
}

}  // namespace
