#pragma once
// The application runtime on a desktop: SDL, the window and its renderer, the
// display list, the event loop at 60 frames a second, activation and
// deactivation, resizes, and the mouse or a finger as the one touch point.
// The shell hooks in through AppHandlers; nothing here knows the game.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/display_list.h"
#include "platform/settings.h"

struct SDL_Window;

namespace pf {

class Renderer;

enum class Orientation : int { Default, UpsideDown, RotatedLeft, RotatedRight, Unknown };

// What the runtime calls, one at a time, on its one thread.
struct AppHandlers {
  std::function<void()> frame;  // every frame, between the tweens and the drawing
  std::function<void()> activate;
  std::function<void()> deactivate;
  std::function<void(int w, int h)> resized;
  // Asked before the device turns; false refuses the turn.
  std::function<bool(Orientation)> orientation_change;
  std::function<void()> quit;  // the window is closing (or the script ended)
  // Design pixels of the 800x480 canvas to stage pixels (the headless taps).
  std::function<std::pair<float, float>(float, float)> design_to_device;
};

constexpr double frame_ms = 1000.0 / 60.0;

// The device's language code ("ru", "en", ...), lower case; empty when the
// system reports none.
std::string device_language();

// The SDL orientation hint that keeps only the turns `allowed` lets through.
std::string orientation_hint(const std::function<bool(Orientation)>& allowed);

// Sets that hint: call before the window opens.
void restrict_orientations(const std::function<bool(Orientation)>& allowed);

// A message box with one button, for a start that cannot go on; it waits for
// the player. Shown with or without a window; skipped where nothing can show
// it (no display, or the dummy or offscreen video driver).
void show_error_box(const std::string& title, const std::string& text);

// One frame of a runtime: tweens to the clock, the game's step, drawing.
// True when the stage was drawn.
bool run_frame(DisplayList& display, const AppHandlers& h);

class App {
 public:
  // Starts SDL's video, opens the window (the size of the settings, or the
  // desktop when full screen) and its renderer; the stage takes the size the
  // window has then. nullptr with error set when there is no display or
  // renderer; SDL's fallback to a driver that shows nothing counts as no
  // display, unless SDL_VIDEODRIVER names the driver.
  static std::unique_ptr<App> open(const Settings& s, std::string& error);
  ~App();

  // The stage keeps this size; a resized window shows it scaled to fit.
  int stage_width() const { return display_.viewport_width(); }
  int stage_height() const { return display_.viewport_height(); }
  DisplayList& display() { return display_; }
  Renderer& renderer() { return *renderer_; }

  // Runs until the window is closed; returns the exit status.
  int run(const AppHandlers& h);

 private:
  App() = default;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  DisplayList display_;
  bool touching_ = false;
  bool focused_ = true, minimised_ = false, active_ = true;
  bool pictures_ahead_ = false;
};

}  // namespace pf
