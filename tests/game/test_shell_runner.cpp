// The game program run headless with a script, as end-to-end tests and
// anyone without a display use it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/texture.h"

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
