#include "platform/runner.h"

#include <SDL.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/renderer.h"
#include "platform/utf8.h"

namespace pf {
namespace {

std::vector<std::string> split(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream is(s);
  std::string w;
  while (is >> w) out.push_back(w);
  return out;
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// from_chars takes no leading '+', so one is stepped over first. It does accept "inf" and "nan",
// which isfinite then refuses, and p == e refuses trailing text such as "12px".
bool number(const std::string& t, double& v) {
  const char* b = t.data();
  const char* e = b + t.size();
  if (b != e && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, v);
  return ec == std::errc() && p == e && std::isfinite(v) && std::fabs(v) <= 1e6;
}

// The type is signed, so "-1" parses and is then refused by the range check. A value too big for
// long long comes back as an error code.
bool whole(const std::string& t, long long max, long long& v) {
  if (t.empty()) return false;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return ec == std::errc() && p == t.data() + t.size() && v >= 0 && v <= max;
}

// One line without its '\n', read no further than max bytes: false at the end
// of the input, true with too_long set when the line goes on past max.
bool read_line(std::istream& in, std::string& out, std::size_t max, bool& too_long) {
  out.clear();
  too_long = false;
  bool any = false;
  for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
    any = true;
    if (c == '\n') return true;
    // This follows the newline test, so a line of exactly max bytes passes and the byte after them
    // sets too_long. The rest of that line stays unread.
    if (out.size() == max) {
      too_long = true;
      return true;
    }
    out.push_back(char(c));
  }
  return any;
}

bool ends_with_png(const std::string& p) {
  // Five characters is the least that leaves a name before the ending: "a.png" passes, a bare
  // ".png" does not.
  if (p.size() < 5) return false;
  std::string tail = p.substr(p.size() - 4);
  for (char& c : tail) c = char(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".png";
}

}  // namespace

bool parse_script(std::istream& in, const std::string& name, Script& out, std::string& error) {
  out.name = name;
  out.steps.clear();
  std::string raw;
  int line = 0;
  auto fail = [&](const std::string& what) {
    error = name + ":" + std::to_string(line) + ": " + what;
    return false;
  };
  bool too_long = false;
  // A byte order mark, as some editors begin a file with, is no part of the
  // first line.
  static constexpr std::string_view bom = "\xEF\xBB\xBF";
  while (read_line(in, raw, max_script_line + (line == 0 ? bom.size() : 0), too_long)) {
    ++line;
    if (line == 1 && !too_long) {
      if (raw.compare(0, bom.size(), bom) == 0) raw.erase(0, bom.size());
      too_long = raw.size() > max_script_line;
    }
    if (too_long) return fail("the line is longer than " + std::to_string(max_script_line) + " bytes");
    std::string text = raw;
    if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    text = trim(text);
    if (text.empty()) continue;
    const std::vector<std::string> w = split(text);
    const std::string& cmd = w[0];
    ScriptStep st;
    st.line = line;
    auto args = [&](std::size_t n, const char* usage) {
      if (w.size() != n + 1) return fail(std::string("expected \"") + usage + "\"");
      return true;
    };
    if (cmd == "frames") {
      if (!args(1, "frames N")) return false;
      st.kind = ScriptStep::Kind::frames;
      if (!whole(w[1], 100000000, st.count))
        return fail("frames: N must be a whole number from 0 to 100000000, got " + utf8::quote(w[1]));
    } else if (cmd == "tap" || cmd == "drag") {
      const bool tap = cmd == "tap";
      if (!args(tap ? 2 : 4, tap ? "tap X Y" : "drag X1 Y1 X2 Y2")) return false;
      st.kind = tap ? ScriptStep::Kind::tap : ScriptStep::Kind::drag;
      for (std::size_t i = 1; i < w.size(); ++i)
        if (!number(w[i], st.a[i - 1]))
          return fail(cmd + ": " + utf8::quote(w[i]) + " is not a coordinate in design pixels");
    } else if (cmd == "clock") {
      if (!args(1, "clock +MS")) return false;
      st.kind = ScriptStep::Kind::clock;
      long long ms = 0;
      if (w[1].size() < 2 || w[1][0] != '+' || !whole(w[1].substr(1), 10000000000000LL, ms))
        return fail("clock: expected +MS, a whole number of milliseconds, got " + utf8::quote(w[1]));
      st.a[0] = double(ms);
    } else if (cmd == "deactivate" || cmd == "activate" || cmd == "quit") {
      if (w.size() != 1) return fail(cmd + " takes no arguments");
      st.kind = cmd == "quit"       ? ScriptStep::Kind::quit
                : cmd == "activate" ? ScriptStep::Kind::activate
                                    : ScriptStep::Kind::deactivate;
    } else if (cmd == "screenshot") {
      st.kind = ScriptStep::Kind::screenshot;
      st.path = trim(text.substr(cmd.size()));
      if (st.path.empty()) return fail("expected \"screenshot PATH.png\"");
      if (!ends_with_png(st.path)) return fail("screenshot: the file name must end in .png");
    } else {
      return fail("unknown command " + utf8::quote(cmd) +
                  " (frames, tap, drag, clock, deactivate, activate, screenshot, quit)");
    }
    out.steps.push_back(std::move(st));
  }
  if (in.bad()) {
    error = name + ": cannot be read";
    return false;
  }
  return true;
}

bool load_script(const std::string& path, Script& out, std::string& error) {
  std::ifstream f(path);
  if (!f) {
    error = path + ": cannot open the script";
    return false;
  }
  return parse_script(f, path, out, error);
}

std::unique_ptr<Headless> Headless::open(const Settings& s, std::string& error) {
  std::unique_ptr<Headless> h(new Headless());
  h->renderer_ = Renderer::offscreen(s.width, s.height);
  if (!h->renderer_) {
    error = std::string("cannot make the headless stage: ") + SDL_GetError();
    return nullptr;
  }
  // What a screenshot shows before anything is drawn.
  h->renderer_->draw_stage(h->display_.stage(), true);
  h->display_.set_renderer(h->renderer_.get());
  h->display_.set_viewport(s.width, s.height);
  // The start time goes into the clock before the game is given the clock, so the first reading is
  // the wall time.
  h->start_ms_ = clock::wall_ms();
  h->set_clock();
  h->clock_.install_as_game_clock();
  return h;
}

// The body runs before the members are destroyed, so the installed clock is replaced while clock_
// still exists.
Headless::~Headless() { clock::install({}); }

void Headless::set_clock() {
  // For example, a 500 ms jump and 3 frames give start + 500 + 3000 / 60 = start + 550.
  clock_.set(start_ms_ + jumped_ms_ + double(frames_ * 1000) / 60.0);
}

void Headless::frame(const AppHandlers& h) {
  ++frames_;
  set_clock();
  if (run_frame(display_, h)) renderer_->present();
}

int Headless::run(const Script& script, const AppHandlers& h, std::string& error) {
  auto to_device = [&](double x, double y) -> std::pair<float, float> {
    if (h.design_to_device) return h.design_to_device(float(x), float(y));
    return {float(x), float(y)};
  };
  for (const ScriptStep& st : script.steps) {
    switch (st.kind) {
      case ScriptStep::Kind::frames:
        for (long long i = 0; i < st.count; ++i) frame(h);
        break;
      case ScriptStep::Kind::tap: {
        auto [x, y] = to_device(st.a[0], st.a[1]);
        display_.touch(TouchPhase::Begin, x, y);
        display_.touch(TouchPhase::End, x, y);
        break;
      }
      case ScriptStep::Kind::drag: {
        auto [x1, y1] = to_device(st.a[0], st.a[1]);
        auto [x2, y2] = to_device(st.a[2], st.a[3]);
        constexpr int steps = 10;
        display_.touch(TouchPhase::Begin, x1, y1);
        for (int i = 1; i <= steps; ++i) {
          const float k = float(i) / steps;
          display_.touch(TouchPhase::Move, x1 + (x2 - x1) * k, y1 + (y2 - y1) * k);
        }
        display_.touch(TouchPhase::End, x2, y2);
        break;
      }
      case ScriptStep::Kind::clock:
        jumped_ms_ += st.a[0];
        set_clock();
        break;
      case ScriptStep::Kind::deactivate:
        if (h.deactivate) h.deactivate();
        break;
      case ScriptStep::Kind::activate:
        if (h.activate) h.activate();
        break;
      case ScriptStep::Kind::screenshot: {
        Bitmap shot = renderer_->read_pixels();
        if (shot.empty() || !shot.save_png(st.path)) {
          error = script.name + ":" + std::to_string(st.line) + ": cannot write the screenshot " +
                  utf8::quote_path(st.path) +
                  (shot.empty() ? "" : std::string(": ") + SDL_GetError());
          return 1;
        }
        break;
      }
      case ScriptStep::Kind::quit:
        if (h.quit) h.quit();
        return 0;
    }
  }
  if (h.quit) h.quit();
  return 0;
}

}  // namespace pf
