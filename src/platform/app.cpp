#include "platform/app.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/clock.h"
#include "platform/px.h"
#include "platform/renderer.h"
#include "platform/text.h"
#include "platform/texture.h"
#include "platform/utf8.h"

namespace pf {

std::string device_language() {
  std::string lang;
  if (SDL_Locale* list = SDL_GetPreferredLocales()) {
    // The list is ordered by preference, so the first entry counts. Its text is copied because it
    // goes with the list.
    if (list[0].language) lang = list[0].language;
    SDL_free(list);
  }
  // tolower is undefined for negative values, which a plain char may hold.
  for (char& c : lang) c = char(std::tolower(static_cast<unsigned char>(c)));
  return lang;
}

// An empty predicate lets every turn through. If it accepts just the two rotated positions, the
// result is "LandscapeLeft LandscapeRight"; if it refuses all, the result is empty.
std::string orientation_hint(const std::function<bool(Orientation)>& allowed) {
  std::string out;
  auto add = [&](Orientation o, const char* name) {
    if (allowed && !allowed(o)) return;
    if (!out.empty()) out += ' ';
    out += name;
  };
  add(Orientation::RotatedLeft, "LandscapeLeft");
  add(Orientation::RotatedRight, "LandscapeRight");
  add(Orientation::Default, "Portrait");
  add(Orientation::UpsideDown, "PortraitUpsideDown");
  return out;
}

void restrict_orientations(const std::function<bool(Orientation)>& allowed) {
  SDL_SetHint(SDL_HINT_ORIENTATIONS, orientation_hint(allowed).c_str());
}

namespace {

// The video drivers that show nothing. SDL falls back to one of them when it
// reaches no display.
bool shows_nothing() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return !driver || SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
}

// Why a window would be seen by nobody, or empty when it has a display (or the
// player named a driver: that one is used as asked).
std::string no_display() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if ((asked && *asked) || !shows_nothing()) return {};
  const char* x = SDL_getenv("DISPLAY");
  const std::string why = x && *x ? "the display " + utf8::quote(x) + " cannot be opened"
                                  : std::string("DISPLAY is not set");
  return "no display to show the window on (" + why +
         "); to run without one, use --headless --script FILE";
}

}  // namespace

void show_error_box(const std::string& title, const std::string& text) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  if (!shows_nothing())
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Tweens move first, so the game's step and the drawing both see positions for the current time.
bool run_frame(DisplayList& display, const AppHandlers& h) {
  display.advance(clock::now_ms());
  if (h.frame) h.frame();
  return display.draw();
}

std::unique_ptr<App> App::open(const Settings& s, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return nullptr;
  }
  if (error = no_display(); !error.empty()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    return nullptr;
  }
  std::unique_ptr<App> app(new App());
  Uint32 flags = SDL_WINDOW_RESIZABLE | (s.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Full screen asks for a window as large as the desktop: where nothing
  // makes it full screen (no window manager), it still covers the display.
  int w = s.width, h = s.height;
  SDL_DisplayMode desktop{};
  if (s.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0)
    w = desktop.w, h = desktop.h;
  app->window_ =
      SDL_CreateWindow("Brickvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!app->window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  // Vsync paces frames only where the display runs at 60 Hz; elsewhere the
  // loop keeps 60 frames a second by itself.
  bool vsync = false;
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(app->window_)), &mode) == 0)
    vsync = mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
  app->renderer_ = Renderer::for_window(app->window_, vsync);
  if (!app->renderer_) {
    error = std::string("no renderer for the window: ") + SDL_GetError();
    return nullptr;
  }
  app->display_.set_renderer(app->renderer_.get());
  app->display_.set_viewport(app->renderer_->output_width(), app->renderer_->output_height());
  return app;
}

App::~App() {
  // Reset by hand, because the member would otherwise be destroyed after this body, when the
  // window and SDL are already gone.
  renderer_.reset();
  if (window_) SDL_DestroyWindow(window_);
  text::shutdown();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

int App::run(const AppHandlers& h) {
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const double ticks_per_frame = double(freq) * frame_ms / 1000.0;
  double deadline = double(SDL_GetPerformanceCounter());

  auto set_active = [&] {
    const bool now_active = focused_ && !minimised_;
    if (now_active == active_) return;
    active_ = now_active;
    if (touching_) touching_ = false;
    if (active_) {
      if (h.activate) h.activate();
    } else {
      if (h.deactivate) h.deactivate();
    }
  };

  for (;;) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          if (h.quit) h.quit();
          return 0;
        case SDL_APP_WILLENTERBACKGROUND:
          minimised_ = true;
          set_active();
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          minimised_ = false;
          set_active();
          break;
        case SDL_WINDOWEVENT:
          switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
            case SDL_WINDOWEVENT_EXPOSED: display_.invalidate(); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
              const int w = renderer_->output_width(), hh = renderer_->output_height();
              if (h.resized) {
                h.resized(w, hh);
              } else {
                display_.show_in(w, hh);
              }
              display_.invalidate();
              break;
            }
            default: break;
          }
          set_active();
          break;
        case SDL_RENDER_DEVICE_RESET:
          renderer_->textures_lost();
          break;
        case SDL_RENDER_TARGETS_RESET:
          // The kept frame's texture lost its pixels.
          display_.invalidate();
          break;
        case SDL_DISPLAYEVENT:
          // The turn has happened by now; the hint set at start keeps the
          // device from making refused ones.
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT && !touching_) {
            touching_ = true;
            display_.touch_window(TouchPhase::Begin, float(e.button.x), float(e.button.y));
          }
          break;
        case SDL_MOUSEMOTION:
          if (touching_)
            display_.touch_window(TouchPhase::Move, float(e.motion.x), float(e.motion.y));
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT && touching_) {
            touching_ = false;
            display_.touch_window(TouchPhase::End, float(e.button.x), float(e.button.y));
          }
          break;
        default: break;
      }
    }

    if (run_frame(display_, h)) {
      renderer_->present();
      // Once the first frame shows, the pictures no screen has shown yet are
      // made on a thread of their own, so no window waits for its pictures.
      if (!pictures_ahead_) {
        pictures_ahead_ = true;
        make_pictures_ahead();
      }
    }

    // Keep 60 frames a second whether or not a present waited for the display.
    deadline += ticks_per_frame;
    const double now = double(SDL_GetPerformanceCounter());
    if (now > deadline + 4 * ticks_per_frame) {
      deadline = now;  // fell far behind (a stall): do not race to catch up
    } else if (deadline > now) {
      // Whole ms only; the deadline carries the rest to the next frame.
      const int ms = px_floor((deadline - now) * 1000.0 / double(freq));
      if (ms >= 1) SDL_Delay(Uint32(ms));
    }
  }
}

}  // namespace pf
