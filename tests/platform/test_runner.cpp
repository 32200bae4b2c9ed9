// The headless runner's script, its frames on the fake clock, taps in design
// pixels, screenshots; and the command line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/data_dir.h"
#include "platform/display.h"
#include "platform/runner.h"
#include "platform/settings.h"
#include "platform/texture.h"

namespace fs = std::filesystem;
using namespace pf;

namespace {

// Gives the running test its own directory, named after it and emptied first, so files from an
// earlier run cannot make a check pass. Call it once per test, and only inside one: a second call
// would wipe what the test has written, and outside a test there is no test info to read.
fs::path tmp_dir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path d = fs::path(BV_BINARY_DIR) / "test_tmp" / "runner" / info->name();
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// Reads a script from memory. The name "s.txt" is made up, but it starts each parse error, so the
// tests below match on "s.txt:LINE: ".
bool parse(const std::string& text, Script& s, std::string& err) {
  std::istringstream in(text);
  return parse_script(in, "s.txt", s, err);
}

// The arguments come by value so the program name can go in front of them, which makes the first
// one given argument 1. The pointers are taken only after that insertion, since it may move the
// strings, and they hold until this function returns.
ParseOutcome parse_args(std::vector<std::string> args, Settings& s, std::string& msg) {
  args.insert(args.begin(), "brickvale");
  std::vector<const char*> argv;
  for (auto& a : args) argv.push_back(a.c_str());
  return parse_command_line(int(argv.size()), argv.data(), s, msg);
}

}  // namespace

TEST(Script, ReadsEveryCommand) {
  Script s;
  std::string err;
  ASSERT_TRUE(parse(
      "# a comment\n"
      "frames 200\n"
      "\n"
      "tap 400 240.5   # trailing comment\n"
      "drag 10 20 -30 40\n"
      "clock +120001\n"
      "deactivate\n"
      "activate\n"
      "screenshot out dir/shot.PNG\n"
      "quit\n",
      s, err))
      << err;
  // Ten lines give eight steps: the comment and the blank line add none.
  ASSERT_EQ(s.steps.size(), 8u);
  EXPECT_EQ(s.steps[0].kind, ScriptStep::Kind::frames);
  EXPECT_EQ(s.steps[0].count, 200);
  EXPECT_EQ(s.steps[0].line, 2);
  // The numbers of a step stand in a[] in the order written: a[1] is the Y of the tap, a[2] the
  // second X of the drag, and a[0] the milliseconds of the clock step.
  EXPECT_DOUBLE_EQ(s.steps[1].a[1], 240.5);
  EXPECT_DOUBLE_EQ(s.steps[2].a[2], -30);
  EXPECT_DOUBLE_EQ(s.steps[3].a[0], 120001);
  // The path runs to the end of the line, so a space in it needs no quotes, and the ending is
  // matched without regard to case.
  EXPECT_EQ(s.steps[6].path, "out dir/shot.PNG");
  EXPECT_EQ(s.steps[7].kind, ScriptStep::Kind::quit);
  EXPECT_EQ(s.steps[7].line, 10);
}

TEST(Script, BadLineNamesItsLineNumber) {
  const struct {
    const char* line;
    // Only a fragment of the message; the file and line in front of it are checked apart.
    const char* says;
  } cases[] = {
      {"jump 3", "unknown command \"jump\""},
      {"frames", "expected \"frames N\""},
      {"frames -1", "whole number"},
      {"frames 2.5", "whole number"},
      {"frames 1e3", "whole number"},
      {"frames 100000001", "whole number"},
      {"tap 1", "expected \"tap X Y\""},
      {"tap x 2", "not a coordinate"},
      {"tap nan 2", "not a coordinate"},
      {"drag 1 2 3", "expected \"drag X1 Y1 X2 Y2\""},
      {"clock 500", "expected +MS"},
      {"clock -500", "expected +MS"},
      {"clock +5.5", "expected +MS"},
      {"screenshot", "screenshot PATH.png"},
      {"screenshot out.bmp", "must end in .png"},
      {"quit now", "takes no arguments"},
  };
  for (const auto& c : cases) {
    Script s;
    std::string err;
    // The bad line is always the third, after a step and a comment, so a count that left out
    // comments would report 2 and fail.
    EXPECT_FALSE(parse(std::string("frames 1\n# fine\n") + c.line + "\nframes 2\n", s, err)) << c.line;
    // Searching backwards from position 0 can match only there, so this asks whether the message
    // starts with the prefix.
    EXPECT_EQ(err.rfind("s.txt:3: ", 0), 0u) << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
  Script s;
  std::string err;
  EXPECT_FALSE(load_script("/nonexistent/script.txt", s, err));
  EXPECT_NE(err.find("cannot open"), std::string::npos);
}

TEST(Script, LongLinesAreRefusedAndLongWordsQuotedShort) {
  // A line of exactly the bound is read; one byte more is refused by number.
  const std::string fits = "frames 1 #" + std::string(max_script_line - 10, 'x');
  // "frames 1 #" takes 10 bytes and the filler the rest. The filler is a comment, which shows that
  // the bound is on the raw line, before comments are dropped.
  ASSERT_EQ(fits.size(), max_script_line);
  Script s;
  std::string err;
  EXPECT_TRUE(parse("frames 2\n" + fits + "\nquit\n", s, err)) << err;
  EXPECT_EQ(s.steps.size(), 3u);
  EXPECT_FALSE(parse("frames 2\n" + fits + "x\nquit\n", s, err));
  EXPECT_EQ(err, "s.txt:2: the line is longer than 4096 bytes");
  // Ten megabytes of words: refused before anything is split.
  std::string words;
  while (words.size() < 10000000) words += "tap 1 2 ";
  EXPECT_FALSE(parse("quit\n\n" + words, s, err));
  EXPECT_EQ(err, "s.txt:3: the line is longer than 4096 bytes");

  // A long word inside the bound is quoted by its first 40 characters.
  const std::string word(4000, 'z');
  // The long word stands in turn as the command, a count, a coordinate, a clock step and the last
  // number of a drag, since each has its own message. The longest of these lines is 4011 bytes, so
  // none is refused for its length instead.
  for (const std::string& line :
       {word, "frames " + word, "tap " + word + " 1", "clock " + word, "drag 1 2 3 " + word}) {
    EXPECT_FALSE(parse(line + "\n", s, err));
    EXPECT_EQ(err.rfind("s.txt:1: ", 0), 0u) << err;
    EXPECT_NE(err.find("\"" + std::string(40, 'z') + "...\""), std::string::npos) << err;
    EXPECT_LT(err.size(), 200u);
  }
  // Cut on a character, never inside one.
  EXPECT_FALSE(parse("tap " + std::string(39, 'a') + "\u0436\u0436 1\n", s, err));
  // The letter after the 39 a's takes two bytes in UTF-8. Forty characters are therefore 41 bytes,
  // and a cut at 40 bytes would leave half a letter.
  EXPECT_NE(err.find("\"" + std::string(39, 'a') + "\u0436...\""), std::string::npos) << err;
}

TEST(Script, AByteOrderMarkIsNoPartOfTheFirstLine) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string fits = "frames 1 #" + std::string(max_script_line - 10, 'x');
  Script s;
  std::string err;
  ASSERT_TRUE(parse(bom + "frames 2\nquit\n", s, err)) << err;
  ASSERT_EQ(s.steps.size(), 2u);
  EXPECT_EQ(s.steps[0].count, 2);
  EXPECT_EQ(s.steps[0].line, 1);
  // A file with nothing but the mark is a valid empty script. The two steps of the parse before
  // must be gone, so a parse replaces the steps and does not add to them.
  EXPECT_TRUE(parse(bom, s, err)) << err;
  EXPECT_TRUE(s.steps.empty());
  // The mark counts toward no line's bound.
  EXPECT_TRUE(parse(bom + fits + "\n", s, err)) << err;
  EXPECT_EQ(s.steps.size(), 1u);
  EXPECT_FALSE(parse(bom + fits + "x\n", s, err));
  EXPECT_EQ(err, "s.txt:1: the line is longer than 4096 bytes");
  // As long as the accepted line above, three bytes over the bound, but without the mark. The
  // allowance is for the mark alone.
  EXPECT_FALSE(parse(fits + "xyz\n", s, err));
  EXPECT_EQ(err, "s.txt:1: the line is longer than 4096 bytes");
  // Only at the start of the file.
  EXPECT_FALSE(parse("frames 1\n" + bom + "frames 2\n", s, err));
  EXPECT_EQ(err.rfind("s.txt:2: unknown command", 0), 0u) << err;
}

TEST(Headless, FramesStepTheFakeClockAndScreenshotWritesAPng) {
  const fs::path dir = tmp_dir();
  Settings st;
  st.width = 160;
  st.height = 96;
  std::string err;
  auto rt = Headless::open(st, err);
  ASSERT_TRUE(rt) << err;
  const double start = clock::now_ms();
  // The fake clock starts from the real time and moves only with the script from then on; the five
  // seconds leave room for a slow machine.
  EXPECT_NEAR(start, clock::wall_ms(), 5000);

  Box* b = rt->display().stage().add<Box>();
  // The box covers the left half of the 160-pixel stage, so the screenshot has a filled side and a
  // bare one to compare.
  b->width = 80;
  b->height = 96;
  b->fill = {255, 0, 0, 255};
  int frames = 0;
  std::vector<double> times;
  AppHandlers h;
  // The handlers capture locals by reference, so these must outlive every run that is given them.
  h.frame = [&] {
    ++frames;
    times.push_back(clock::now_ms());
  };
  bool quit = false;
  h.quit = [&] { quit = true; };
  rt->display().start([] { return std::make_unique<Container>(); });

  Script s;
  const std::string shot = (dir / "out.png").string();
  ASSERT_TRUE(parse("frames 200\nclock +1000\nframes 1\nscreenshot " + shot + "\n", s, err)) << err;
  EXPECT_EQ(rt->run(s, h, err), 0) << err;
  EXPECT_EQ(frames, 201);
  EXPECT_TRUE(quit);  // the end of the script quits
  // Whole ms, 1000/60 apart on average, never backwards.
  EXPECT_EQ(times[0], start + 16);
  EXPECT_EQ(times[199], start + 3333);
  EXPECT_EQ(times[200], start + 3350 + 1000);
  for (double t : times) EXPECT_EQ(t, std::floor(t));

  Bitmap png = Bitmap::decode_png(shot);
  ASSERT_FALSE(png.empty());
  EXPECT_EQ(png.width(), 160);
  EXPECT_EQ(png.height(), 96);
  // x = 10 lies inside the box and x = 120 to the right of it, where the frame is opaque black.
  EXPECT_EQ(png.pixel(10, 10), 0xFFFF0000u);
  EXPECT_EQ(png.pixel(120, 10), 0xFF000000u);

  // A screenshot that cannot be written fails the run with its line, and
  // names its path once, quoted.
  ASSERT_TRUE(parse("frames 1\nscreenshot /nonexistent/dir\x1b[2J/x.png\nframes 5\n", s, err));
  // Counted anew for this run: one frame comes before the failed screenshot, and the five after it
  // must not be run.
  frames = 0;
  EXPECT_EQ(rt->run(s, h, err), 1);
  // The escape byte in the path must come out as the four characters \x1b, so that printing the
  // message cannot send a control sequence to the terminal.
  EXPECT_EQ(
      err,
      "s.txt:2: cannot write the screenshot \"/nonexistent/dir\\x1b[2J/x.png\": No such file or "
      "directory");
  EXPECT_EQ(frames, 1);
}

TEST(Headless, TapsAndDragsArriveInStagePixelsThroughTheDesignMapping) {
  Settings st;
  st.width = 200;
  st.height = 100;
  std::string err;
  auto rt = Headless::open(st, err);
  ASSERT_TRUE(rt) << err;
  Box* target = rt->display().stage().add<Box>();
  target->x = 100;
  target->width = 20;
  target->height = 20;
  std::vector<std::string> seen;
  // Records each touch as "phase@x,y"; as the checks below show, 0 is the begin, 1 a move and 2
  // the end.
  target->on_touch = [&](DisplayObject&, const TouchEvent& e) {
    seen.push_back(std::to_string(int(e.phase)) + "@" + std::to_string(int(e.stage_x)) + "," +
                   std::to_string(int(e.stage_y)));
  };
  rt->display().start([] { return std::make_unique<Container>(); });
  AppHandlers h;
  // Design (110, 10) becomes stage (105, 5), inside the box that spans x 100 to 120. The drag runs
  // from (100, 0) to (200, 90), and the tap at (0, 0) lands on (50, 0), left of the box.
  h.design_to_device = [](float x, float y) { return std::pair<float, float>{50 + x / 2, y / 2}; };
  int activations = 0, deactivations = 0;
  h.activate = [&] { ++activations; };
  h.deactivate = [&] { ++deactivations; };
  Script s;
  ASSERT_TRUE(parse("tap 110 10\ndrag 100 0 300 180\ntap 0 0\ndeactivate\nactivate\nquit\nframes 9\n", s, err));
  // The frame and quit handlers were left unset, so the runner has to do without them.
  EXPECT_EQ(rt->run(s, h, err), 0);
  ASSERT_EQ(seen.size(), 14u);  // tap: 2; drag: begin, 10 moves, end; the miss: none
  EXPECT_EQ(seen[0], "0@105,5");
  EXPECT_EQ(seen[1], "2@105,5");
  EXPECT_EQ(seen[2], "0@100,0");
  // The last move is already at the end point, far outside the box: a touch that began on the box
  // keeps reporting to it.
  EXPECT_EQ(seen[12], "1@200,90");
  EXPECT_EQ(seen[13], "2@200,90");
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(deactivations, 1);
}

TEST(Settings, CommandLine) {
  {
    Settings s;
    std::string msg;
    ASSERT_EQ(parse_args({}, s, msg), ParseOutcome::run) << msg;
    EXPECT_EQ(s.width, 1280);
    EXPECT_EQ(s.height, 720);
    EXPECT_FALSE(s.fullscreen || s.headless);
    EXPECT_TRUE(s.adverts && s.billing && s.analytics);
    // The defaults hold only while the key variables are absent from the environment, which would
    // otherwise override them.
    EXPECT_EQ(s.analytics_key, default_analytics_key());
    EXPECT_EQ(s.billing_key.size(), 392u);
  }
  {
    Settings s;
    std::string msg;
    // Options take their value as the next argument or after "=". --headless and --script come
    // together here because either one alone is an error.
    ASSERT_EQ(parse_args({"--size", "1920x1080", "--fullscreen", "--lang", "ru", "--data-dir", "/tmp/x",
                          "--headless", "--script", "s.txt", "--adverts=none", "--billing=none",
                          "--analytics=none", "--assets", "/a"},
                         s, msg),
              ParseOutcome::run)
        << msg;
    EXPECT_EQ(s.width, 1920);
    EXPECT_EQ(s.height, 1080);
    EXPECT_TRUE(s.fullscreen && s.headless);
    EXPECT_EQ(s.lang, "ru");
    EXPECT_EQ(s.data_dir, "/tmp/x");
    EXPECT_EQ(s.script, "s.txt");
    EXPECT_FALSE(s.adverts || s.billing || s.analytics);
    EXPECT_EQ(s.assets_dir, "/a");
  }
  // Each side of the size has its own limit: 7681x4320 and 7680x4321 are each a single pixel over.
  const std::vector<std::vector<std::string>> bad = {
      {"--size", "1280"},      {"--size", "0x720"},          {"--size", "1280x99999"},
      {"--size", "7681x4320"}, {"--size", "7680x4321"},      {"--size", "16384x16384"},
      {"--size", "12a0x720"},  {"--size", "-5x5"},           {"--adverts=some"},
      {"--headless"},          {"--script", "s.txt"},        {"--lang", "ru; rm"},
      {"--store-host", "a/b"}, {"--feedback-mail", "nobody"}, {"--feedback-mail", "a@b?x=1"},
      {"--no-such-option"},
  };
  for (const auto& args : bad) {
    Settings s;
    std::string msg;
    EXPECT_EQ(parse_args(args, s, msg), ParseOutcome::error) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_FALSE(msg.empty());
  }
  {
    // The largest size is accepted; beyond it the error names the bound and
    // quotes a long value short.
    Settings s;
    std::string msg;
    ASSERT_EQ(parse_args({"--size", "7680x4320"}, s, msg), ParseOutcome::run) << msg;
    EXPECT_EQ(s.width, 7680);
    EXPECT_EQ(s.height, 4320);
    EXPECT_EQ(parse_args({"--size", "8192x8192"}, s, msg), ParseOutcome::error);
    EXPECT_EQ(msg, "--size: expected WxH from 1x1 to 7680x4320, got \"8192x8192\"");
    EXPECT_EQ(parse_args({"--size", std::string(100000, '9')}, s, msg), ParseOutcome::error);
    EXPECT_LT(msg.size(), 120u);
    // Any argument past 4096 bytes is refused before the parser echoes it,
    // by the option it belongs to.
    const std::string long_value(5000, 'x');
    const struct {
      std::vector<std::string> args;
      // The start of the message. An unknown option is quoted by its first 40 characters, dashes
      // included: 2 + 38 for the bare one, and 10 + 30 for "--no-such=". A stray word is named by
      // its position, counted after the program name.
      std::string says;
    } too_long[] = {
        {{"--adverts=" + std::string(100000, 'x')}, "the value of --adverts"},
        {{"--data-dir", "/tmp/" + long_value}, "the value of --data-dir"},
        {{"--size", "800x480", "--data-dir=/tmp/" + long_value}, "the value of --data-dir"},
        {{"--" + std::string(100000, 'x')}, "the option \"--" + std::string(38, 'x') + "...\""},
        {{"--no-such=" + long_value}, "the option \"--no-such=" + std::string(30, 'x') + "...\""},
        {{long_value}, "argument 1"},
        {{"--headless", long_value}, "argument 2"},  // a flag takes no value
        {{"--data-dir=/tmp", long_value}, "argument 2"},
    };
    for (const auto& c : too_long) {
      EXPECT_EQ(parse_args(c.args, s, msg), ParseOutcome::error) << c.says;
      EXPECT_EQ(msg, c.says + " is longer than 4096 bytes");
    }
    // "/tmp/" and 4091 more make exactly 4096 bytes, the longest argument accepted.
    ASSERT_EQ(parse_args({"--data-dir", "/tmp/" + std::string(4091, 'x')}, s, msg), ParseOutcome::run)
        << msg;
  }
  Settings s;
  std::string msg;
  EXPECT_EQ(parse_args({"--help"}, s, msg), ParseOutcome::exit_ok);
  EXPECT_NE(msg.find("--headless"), std::string::npos);
  EXPECT_EQ(msg.find(default_billing_key()), std::string::npos);
  EXPECT_EQ(msg.find(default_analytics_key()), std::string::npos);
}

TEST(Settings, KeysComeFromTheEnvironmentAndAreNeverEchoed) {
  setenv("BRICKVALE_ANALYTICS_KEY", "ABCDEFGHIJ0123456789", 1);
  setenv("BRICKVALE_BILLING_KEY", "QUJD", 1);
  Settings s;
  std::string msg;
  EXPECT_EQ(parse_args({}, s, msg), ParseOutcome::run);
  EXPECT_EQ(s.analytics_key, "ABCDEFGHIJ0123456789");
  EXPECT_EQ(s.billing_key, "QUJD");

  setenv("BRICKVALE_ANALYTICS_KEY", "lowercase-secret-key", 1);
  Settings bad;
  // The billing key is still the valid one, so it is the analytics key that is refused, and the
  // message must not repeat it.
  EXPECT_EQ(parse_args({}, bad, msg), ParseOutcome::error);
  EXPECT_EQ(msg.find("lowercase-secret-key"), std::string::npos);
  // The environment belongs to the whole process; left set, these would change the defaults for
  // any test run after this one.
  unsetenv("BRICKVALE_ANALYTICS_KEY");
  unsetenv("BRICKVALE_BILLING_KEY");
}

TEST(Settings, DataAndAssetDirectories) {
  // Neither "made" nor "here" exists yet, so the parent has to be created as well.
  const fs::path dir = tmp_dir() / "made" / "here";
  Settings s;
  s.data_dir = dir.string();
  std::string err;
  EXPECT_EQ(resolve_data_dir(s, err), dir.string());
  EXPECT_TRUE(fs::is_directory(dir));
  // Not even root can create directories under /proc, so this fails for whichever user runs the
  // tests.
  s.data_dir = "/proc/no/such/place";
  EXPECT_EQ(resolve_data_dir(s, err), "");
  EXPECT_EQ(err.rfind("cannot use the data directory \"/proc/no/such/place\": ", 0), 0u) << err;
  EXPECT_GT(err.size(), 52u) << err;  // and why
  // Writable: a file is made there and removed at once.
  std::string why;
  EXPECT_TRUE(DataDir::open(dir)->can_write(why)) << why;
  EXPECT_TRUE(fs::is_empty(dir));
  EXPECT_FALSE(DataDir::open("/proc/no/such/place")->can_write(why));
  EXPECT_EQ(why, "No such file or directory");
  // This directory does exist but takes no new file. The reason is left open here; it only has to
  // be given.
  EXPECT_FALSE(DataDir::open("/proc")->can_write(why));
  EXPECT_FALSE(why.empty());
  s.assets_dir.clear();
  EXPECT_EQ(fs::path(resolve_assets_dir(s)).filename(), "assets");
  s.assets_dir = "/elsewhere";
  EXPECT_EQ(resolve_assets_dir(s), "/elsewhere");
}

TEST(Orientation, HintKeepsOnlyTheTurnsAllowed) {
  // Default and UpsideDown are the upright turns: refusing them drops Portrait and
  // PortraitUpsideDown from the hint.
  auto landscape = [](Orientation o) {
    return o != Orientation::Default && o != Orientation::UpsideDown;
  };
  EXPECT_EQ(orientation_hint(landscape), "LandscapeLeft LandscapeRight");
  // An empty predicate forbids nothing, so all four turns are listed.
  EXPECT_EQ(orientation_hint({}), "LandscapeLeft LandscapeRight Portrait PortraitUpsideDown");
}
