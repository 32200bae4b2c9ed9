// The real program in a real window, on an X server of its own (Xvfb, which
// scripts/deps.sh installs) with no window manager: the window is resized
// as a player would, its pixels are read back from the server and clicks
// are sent as the server's own pointer events. A resized window shows the
// whole start-up frame scaled to fit, a click at the fitted place of a
// button presses it, and back at its first size every pixel is as before;
// full screen covers the display and is laid out for it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/fit.h"
#include "platform/texture.h"
#include "support/fitted.h"
#include "support/shot_files.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the rest.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace fs = std::filesystem;
using pf::Bitmap;
using pf::IRect;
using pf::testing::apart;
using pf::testing::fitted;

namespace {

using Clock = std::chrono::steady_clock;
constexpr uint32_t backdrop = 0xFF6A7EA3u;  // "null_fon", the game's backdrop
constexpr int screen_w = 1920, screen_h = 1080;

void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A child process with these arguments and extra environment.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // However the test ends, what it started ends with it.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  for (const std::string& e : env) putenv(strdup(e.c_str()));
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

// Ends a child and reaps it; its exit status (or -1).
int end(pid_t& pid) {
  if (pid <= 0) return -1;
  kill(pid, SIGTERM);
  int status = 0;
  for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) == 0; ++i) sleep_ms(50);
  if (waitpid(pid, &status, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  pid = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs a child to its end; its exit status.
int run(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  const pid_t pid = spawn(argv, env);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::string program = BV_BINARY_DIR "/brickvale";
const std::vector<std::string> services_off = {"--adverts=none", "--billing=none",
                                               "--analytics=none"};

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A game past its first two houses (12 coins): the staff button opens the
// staff window, and nothing on the main screen moves while it waits.
fs::path prepared_game(const fs::path& root) {
  const fs::path dir = root / "prepared";
  fs::create_directories(dir);
  std::ofstream script(root / "prepare.txt");
  script << "frames 60\n";
  for (int house = 0; house < 2; ++house)
    for (int y = 300; y <= 360; y += 20)
      for (int x = 400; x <= 460; x += 20) script << "tap " << x << " " << y << "\n";
  script << "frames 120\nquit\n";
  script.close();
  const int rc = run(with({program, "--headless", "--size", "1280x720", "--data-dir", dir.string(),
                           "--script", (root / "prepare.txt").string()},
                          services_off),
                     {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
  EXPECT_EQ(rc, 0);
  return dir;
}

// What the window showed, in build/window_screens/ when shots are asked for.
void shot(const std::string& name, const Bitmap& b) {
  shot_files::save(b, fs::path(BV_BINARY_DIR) / "window_screens", name + ".png");
}

fs::path copy_of(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
  return to;
}

// What the headless program shows of that game at w x h after a script.
Bitmap headless_shot(const fs::path& game, const fs::path& root, int w, int h,
                     const std::string& steps) {
  const fs::path dir = copy_of(game, root / "headless");
  const fs::path shot = root / "headless.png";
  std::ofstream script(root / "headless.txt");
  script << "frames 60\n" << steps << "frames 90\nscreenshot " << shot.string() << "\nquit\n";
  script.close();
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  EXPECT_EQ(run(with({program, "--headless", "--size", size, "--data-dir", dir.string(), "--script",
                      (root / "headless.txt").string()},
                     services_off),
                {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}),
            0);
  return Bitmap::decode_png(shot.string());
}

class Real_window : public ::testing::Test {
 protected:
  static inline pid_t xvfb = -1;
  static inline std::string display_name;

  // One X server for the suite, on a display number it picks itself.
  static void SetUpTestSuite() {
    int fds[2];
    if (pipe(fds) != 0) return;
    xvfb = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                  std::to_string(screen_w) + "x" + std::to_string(screen_h) + "x24", "-nolisten",
                  "tcp", "-noreset"},
                 {});
    close(fds[1]);
    std::string number;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    pollfd p{fds[0], POLLIN, 0};
    while (Clock::now() < deadline && number.find('\n') == std::string::npos) {
      if (poll(&p, 1, 200) <= 0) continue;
      char buf[32];
      const ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) break;  // it ended (not installed, or could not start)
      number.append(buf, std::size_t(n));
    }
    close(fds[0]);
    if (number.find('\n') != std::string::npos)
      display_name = ":" + number.substr(0, number.find('\n'));
  }
  static void TearDownTestSuite() { end(xvfb); }

  Display* x = nullptr;
  pid_t app = -1;
  Window win = 0;
  // Each test's files, apart from those of a test run at the same time.
  fs::path root;
  fs::path game;

  void SetUp() override {
    ASSERT_FALSE(display_name.empty())
        << "no X server: Xvfb is missing or did not start (scripts/deps.sh installs xvfb)";
    root = fs::path(BV_BINARY_DIR) / "test_tmp" / "window" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(root);
    fs::create_directories(root);
    ASSERT_NO_FATAL_FAILURE(game = prepared_game(root));
    x = XOpenDisplay(display_name.c_str());
    ASSERT_NE(x, nullptr) << "cannot reach " << display_name;
    // A request about a window that went is a failure to report, not an exit.
    XSetErrorHandler([](Display*, XErrorEvent* e) {
      ADD_FAILURE() << "X error " << int(e->error_code) << " on request " << int(e->request_code);
      return 0;
    });
  }
  void TearDown() override {
    if (app > 0) {
      EXPECT_EQ(end(app), 0) << "the game did not end cleanly";
    }
    if (x) XCloseDisplay(x);
  }

  // The top-level windows now.
  std::vector<Window> windows() {
    Window root_w = 0, parent = 0, *kids = nullptr;
    unsigned n = 0;
    std::vector<Window> out;
    if (XQueryTree(x, DefaultRootWindow(x), &root_w, &parent, &kids, &n))
      out.assign(kids, kids + n);
    if (kids) XFree(kids);
    return out;
  }

  // Starts the game in a window on the X server; waits for its window,
  // which SDL may make again once (for its GL renderer), to stay.
  void start(const std::vector<std::string>& args, const fs::path& data) {
    // A window of a game that ended before may linger a moment.
    const std::vector<Window> before = windows();
    app = spawn(with(with({program, "--data-dir", data.string()}, services_off), args),
                {"DISPLAY=" + display_name, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    int seen = 0;
    while (seen < 5 && Clock::now() < deadline) {
      sleep_ms(100);
      Window found = 0;
      for (Window w : windows()) {
        if (std::find(before.begin(), before.end(), w) != before.end()) continue;
        char* name = nullptr;
        XWindowAttributes a{};
        if (XFetchName(x, w, &name) && name && std::string(name) == "Brickvale" &&
            XGetWindowAttributes(x, w, &a) && a.map_state == IsViewable)
          found = w;
        if (name) XFree(name);
      }
      seen = found && found == win ? seen + 1 : 0;
      win = found;
    }
    ASSERT_EQ(seen, 5) << "the game's window did not show";
  }

  XWindowAttributes attributes() {
    XWindowAttributes a{};
    XGetWindowAttributes(x, win, &a);
    return a;
  }

  // What the window shows now, read back from the server.
  Bitmap capture() {
    const XWindowAttributes a = attributes();
    XImage* im = XGetImage(x, win, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!im) return {};
    Bitmap out = Bitmap::solid(a.width, a.height, 0xFF000000u);
    auto* px = static_cast<uint32_t*>(out.surface()->pixels);
    const int pitch = out.surface()->pitch / 4;
    for (int y = 0; y < a.height; ++y)
      for (int xx = 0; xx < a.width; ++xx) {
        const unsigned long p = XGetPixel(im, xx, y);
        const auto channel = [p](unsigned long mask) {
          int shift = 0;
          while (mask && !(mask & 1)) mask >>= 1, ++shift;
          return uint32_t((p >> shift) & 255);
        };
        px[y * pitch + xx] = 0xFF000000u | channel(im->red_mask) << 16 |
                             channel(im->green_mask) << 8 | channel(im->blue_mask);
      }
    XDestroyImage(im);
    return out;
  }

  // The window's picture once it is w x h and has stopped changing for
  // `quiet_ms` (and, given `unlike`, differs from it): an action's outcome,
  // animations done.
  Bitmap settled(int w, int h, const Bitmap* unlike = nullptr, int quiet_ms = 300) {
    const auto deadline = Clock::now() + std::chrono::seconds(15);
    Bitmap last;
    int same = 0;
    while (Clock::now() < deadline) {
      sleep_ms(100);
      Bitmap now = capture();
      // Not that size yet, or not drawn yet (one colour): a slow start, as
      // under the sanitizers, is still starting.
      if (now.width() != w || now.height() != h ||
          apart(now, Bitmap::solid(w, h, now.pixel(0, 0))).pixels == 0) {
        last = {};
        continue;
      }
      if (!last.empty() && apart(now, last).pixels == 0) {
        if (++same * 100 >= quiet_ms && (!unlike || apart(now, *unlike).pixels > 0)) return now;
      } else {
        same = 0;
      }
      last = std::move(now);
    }
    ADD_FAILURE() << "the window did not settle at " << w << "x" << h;
    return last;
  }

  // A click of the first button at a window pixel, as the server sends it.
  void click(int wx, int wy) {
    const XWindowAttributes a = attributes();
    XTestFakeMotionEvent(x, -1, a.x + wx, a.y + wy, CurrentTime);
    XSync(x, False);
    sleep_ms(40);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XSync(x, False);
    sleep_ms(40);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XSync(x, False);
  }

  void resize(int w, int h) {
    XMoveResizeWindow(x, win, 0, 0, unsigned(w), unsigned(h));
    XSync(x, False);
  }
};

// Pixel p of the 1280x720 frame as a window of w x h shows it.
std::pair<int, int> in_window(std::pair<int, int> p, int w, int h) {
  const IRect at = pf::show_all(1280, 720, w, h);
  const double k = double(at.x1 - at.x0) / 1280;
  return {int(at.x0 + (p.first + 0.5) * k), int(at.y0 + (p.second + 0.5) * k)};
}

TEST_F(Real_window, ResizedItShowsTheWholeFrameFittedAndClicksLandOnWhatItShows) {
  ASSERT_NO_FATAL_FAILURE(start({"--size", "1280x720"}, copy_of(game, root / "resized")));
  resize(1280, 720);  // to the screen's corner, so every pixel of it is on the screen
  // The 1280x720 layout: the staff button and a menu window's cross.
  const std::pair staff{125, 192}, cross{1162, 84};
  const Bitmap main_screen = settled(1280, 720);
  // An open window settles within the economy's next tick, once a second
  // (the main scene's redraw then hides the hint's arrow under it).
  constexpr int tick_ms = 1200;
  click(staff.first, staff.second);
  const Bitmap staff_window = settled(1280, 720, &main_screen, tick_ms);
  shot("main_1280x720", main_screen);
  shot("staff_1280x720", staff_window);
  click(cross.first, cross.second);
  EXPECT_EQ(apart(settled(1280, 720, &staff_window), main_screen).pixels, 0);

  const struct {
    int w, h;
    std::pair<int, int> bar;  // a window pixel on the bars beside the picture
  } sizes[] = {{1600, 600, {100, 160}}, {900, 720, {104, 50}}, {1920, 1080, {-1, -1}}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    resize(s.w, s.h);
    const Bitmap shown = settled(s.w, s.h);
    shot("main_" + std::to_string(s.w) + "x" + std::to_string(s.h), shown);
    EXPECT_LE(apart(shown, fitted(main_screen, s.w, s.h, backdrop)).most, 2)
        << apart(shown, fitted(main_screen, s.w, s.h, backdrop));
    if (s.bar.first >= 0) {
      // Level with the staff button, or above it: the click reaches nothing.
      click(s.bar.first, s.bar.second);
      sleep_ms(300);
      EXPECT_EQ(apart(settled(s.w, s.h), shown).pixels, 0);
    }
    const auto [sx, sy] = in_window(staff, s.w, s.h);
    click(sx, sy);
    const Bitmap opened = settled(s.w, s.h, &shown, tick_ms);
    EXPECT_LE(apart(opened, fitted(staff_window, s.w, s.h, backdrop)).most, 2)
        << "staff window: " << apart(opened, fitted(staff_window, s.w, s.h, backdrop));
    shot("staff_" + std::to_string(s.w) + "x" + std::to_string(s.h), opened);
    const auto [cx, cy] = in_window(cross, s.w, s.h);
    click(cx, cy);
    EXPECT_EQ(apart(settled(s.w, s.h, &opened), shown).pixels, 0) << "closed again";
  }
  resize(1280, 720);
  const Bitmap back = settled(1280, 720);
  EXPECT_EQ(apart(back, main_screen).pixels, 0) << apart(back, main_screen);
}

// With no window manager nothing makes a window full screen: it is opened as
// large as the display, and the game lays itself out for that.
TEST_F(Real_window, FullScreenWithoutAWindowManagerCoversTheDisplayAndPlays) {
  ASSERT_NO_FATAL_FAILURE(start({"--fullscreen"}, copy_of(game, root / "fullscreen")));
  const XWindowAttributes a = attributes();
  EXPECT_EQ(a.x, 0);
  EXPECT_EQ(a.y, 0);
  ASSERT_EQ(a.width, screen_w);
  ASSERT_EQ(a.height, screen_h);
  const Bitmap shown = settled(screen_w, screen_h);
  shot("fullscreen_main", shown);
  const Bitmap want = headless_shot(game, root, screen_w, screen_h, "");
  EXPECT_EQ(apart(shown, want).pixels, 0) << apart(shown, want);
  // The staff button where the 1920x1080 layout puts it.
  click(188, 288);
  const Bitmap opened = settled(screen_w, screen_h, &shown, 1200);
  shot("fullscreen_staff", opened);
  const Bitmap want_open = headless_shot(game, root, screen_w, screen_h, "tap 57 128\n");
  EXPECT_EQ(apart(opened, want_open).pixels, 0) << apart(opened, want_open);
}

}  // namespace
