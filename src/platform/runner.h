#pragma once
// The headless runner: no window, a software renderer into memory, and a fake
// clock that starts at the wall clock and moves 1000/60 ms per frame. A script
// drives it, one command a line:
//   frames N            run N frames
//   tap X Y             a touch down and up at design pixel (X, Y)
//   drag X1 Y1 X2 Y2    a touch from one point to the other
//   clock +MS           move the clock on by MS milliseconds
//   deactivate, activate
//   screenshot PATH.png the stage as last drawn, as PNG
//   quit
// Blank lines and text after '#' are ignored.
#include <cstddef>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/display_list.h"

namespace pf {

class Renderer;

struct ScriptStep {
  enum class Kind { frames, tap, drag, clock, deactivate, activate, screenshot, quit };
  Kind kind = Kind::frames;
  int line = 0;
  long long count = 0;  // frames
  double a[4] = {0, 0, 0, 0};  // tap / drag points, clock ms
  std::string path;    // screenshot
};

struct Script {
  std::string name;  // for messages
  std::vector<ScriptStep> steps;
};

// Longer lines are refused: no script needs them.
constexpr std::size_t max_script_line = 4096;

// Reads every line first, so a bad line stops the run before it starts. On a
// bad line returns false with error "NAME:LINE: what is wrong"; the error
// quotes at most the first 40 characters of what it names.
bool parse_script(std::istream& in, const std::string& name, Script& out, std::string& error);
bool load_script(const std::string& path, Script& out, std::string& error);

class Headless {
 public:
  // A w x h software stage, and the fake clock installed as the game's.
  static std::unique_ptr<Headless> open(const Settings& s, std::string& error);
  ~Headless();

  DisplayList& display() { return display_; }
  Renderer& renderer() { return *renderer_; }
  clock::Fake& fake_clock() { return clock_; }
  int stage_width() const { return display_.viewport_width(); }
  int stage_height() const { return display_.viewport_height(); }

  // One frame: the clock moves on by one frame, then the frame runs.
  void frame(const AppHandlers& h);

  // Runs the steps in order; the end of the script quits as `quit` does.
  // Returns 0, or 1 with error set when a step fails (a screenshot that
  // cannot be written).
  int run(const Script& script, const AppHandlers& h, std::string& error);

 private:
  Headless() = default;
  std::unique_ptr<Renderer> renderer_;
  DisplayList display_;
  clock::Fake clock_;
  // The clock as start + jumps + frames * 1000 / 60, so no error builds up.
  double start_ms_ = 0, jumped_ms_ = 0;
  long long frames_ = 0;
  void set_clock();
};

}  // namespace pf
