// The program: reads the settings, starts the device's runtime (a window, or
// the headless runner with its script) and the game in it.
#include <SDL.h>  // only for SDL_main: on Windows and Android the entry point is SDL's

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "Main.h"
#include "Uni_core/Game_core/only_png_files.h"
#include "main_param.h"
#include "platform/app.h"
#include "platform/data_dir.h"
#include "platform/instance_lock.h"
#include "platform/runner.h"
#include "platform/settings.h"
#include "platform/utf8.h"

namespace {

// The handlers capture nothing and only forward to Main's static functions, so main can build them
// before start_game has set the game up.
pf::AppHandlers shell_handlers() {
  pf::AppHandlers h;
  h.frame = [] {
    Main::onEnterFrame();
    Main::services_frame();
  };
  h.activate = [] { Main::activate(); };
  h.deactivate = [] { Main::deactivate(); };
  h.resized = [](int w, int hh) { Main::stageResized(w, hh); };
  h.orientation_change = [](pf::Orientation o) { return Main::onStageOrientationChange(o); };
  h.quit = [] { Main::quit(); };
  h.design_to_device = [](float x, float y) { return Main::design_to_device(x, y); };
  return h;
}

// The language the game speaks: --lang, else the device's.
std::string language(const pf::Settings& s) {
  return s.lang.empty() ? pf::device_language() : s.lang;
}

// A start that cannot go on, told in a message box too when the game has a
// window: in Russian or in English, as the game would speak.
void tell_in_a_box(const pf::Settings& s, const std::string& ru, const std::string& en) {
  if (!s.headless) pf::show_error_box("Brickvale", language(s) == "ru" ? ru : en);
}

// Class set-up, the services, then the construction (start-up).
void start_game(const pf::Settings& s, const std::shared_ptr<const pf::DataDir>& data_dir,
                const std::string& assets_dir, pf::DisplayList& display, int stage_w, int stage_h) {
  Main::runtime.display = &display;
  Main::runtime.screen_w = stage_w;
  Main::runtime.screen_h = stage_h;
  Main::runtime.device_lang = language(s);
  Main::runtime.data_dir = data_dir;
  Main::runtime.assets_dir = assets_dir;
  Main::runtime.device_overlay = true;
  main_param::Analytics_id = s.analytics_key;
  main_param::google_inapp = s.billing_key;

  Main::class_setup();
  Main::Services_config cfg;
  cfg.data_dir = data_dir;
  cfg.sounds_dir = (std::filesystem::path(Main::runtime.assets_dir) / "sounds").string();
  cfg.lang = Main::runtime.device_lang;
  cfg.adverts = s.adverts;
  cfg.billing = s.billing;
  cfg.analytics = s.analytics;
  Main::install_desktop_services(cfg);
  Main::construct();
}

// A game that cannot write its data directory would play a whole session and
// keep none of it: it says so and ends. A disk that fills later in play is
// the saves' own affair.
bool can_keep_progress_in(const pf::DataDir& data_dir, const pf::Settings& s) {
  std::string why;
  if (data_dir.can_write(why)) return true;
  const std::string dir = pf::utf8::quote_path(data_dir.path().string());
  std::fprintf(stderr,
               "brickvale: progress cannot be kept in the data directory %s: no file can be made "
               "there (%s); choose another with --data-dir DIR\n",
               dir.c_str(), why.c_str());
  tell_in_a_box(s,
                "Brickvale не может сохранять прогресс в папке\n" + dir +
                    ":\nв ней нельзя создать файл (" + why +
                    ").\nЗапустите игру с --data-dir и папкой, в которую можно записывать.",
                "Brickvale cannot keep your progress in\n" + dir +
                    ":\nno file can be made there (" + why +
                    ").\nStart the game with --data-dir and a folder you can write to.");
  return false;
}

// One game per data directory: a second one would write over the first one's
// saves. It says so and ends before anything is written.
bool only_game_on(const std::shared_ptr<const pf::DataDir>& data_dir, const pf::Settings& s,
                  std::unique_ptr<pf::InstanceLock>& lock) {
  pf::InstanceLock::Outcome outcome;
  std::string error;
  lock = pf::InstanceLock::acquire(data_dir, outcome, error);
  const std::string dir = pf::utf8::quote_path(data_dir->path().string());
  if (outcome == pf::InstanceLock::Outcome::failed) {
    std::fprintf(stderr, "brickvale: %s; going on without knowing whether another game uses %s\n",
                 error.c_str(), dir.c_str());
    return true;
  }
  if (outcome == pf::InstanceLock::Outcome::held) return true;
  std::fprintf(stderr,
               "brickvale: another Brickvale is already running on the data directory %s; "
               "this one ends without writing anything\n",
               dir.c_str());
  tell_in_a_box(s,
                "Brickvale уже запущена с этим сохранением.\n"
                "Закройте её окно и запустите игру снова.",
                "Brickvale is already running with this save.\n"
                "Close its window, then start the game again.");
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  pf::Settings& settings = pf::settings();
  std::string message;
  switch (pf::parse_command_line(argc, argv, settings, message)) {
    case pf::ParseOutcome::exit_ok:
      std::printf("%s", message.c_str());
      return 0;
    case pf::ParseOutcome::error:
      std::fprintf(stderr, "brickvale: %s\n", message.c_str());
      return 2;
    case pf::ParseOutcome::run: break;
  }

  // Without artwork every window is squares of the placeholder: said before
  // anything is made.
  const std::string assets_dir = pf::resolve_assets_dir(settings);
  if (const std::string none = only_png_files::no_artwork_in(assets_dir); !none.empty()) {
    std::fprintf(stderr, "brickvale: %s%s\n", none.c_str(),
                 settings.assets_dir.empty() ? " (pass --assets DIR)" : "");
    return 1;
  }
  std::string error;
  const std::string data_dir = pf::resolve_data_dir(settings, error);
  if (data_dir.empty()) {
    std::fprintf(stderr, "brickvale: %s\n", error.c_str());
    return 1;
  }
  // Held open: everything the game keeps goes into the directory it locked.
  const auto dir = pf::DataDir::open(data_dir);
  if (!can_keep_progress_in(*dir, settings)) return 1;
  std::unique_ptr<pf::InstanceLock> lock;
  if (!only_game_on(dir, settings, lock)) return 1;
  const pf::AppHandlers handlers = shell_handlers();

  if (settings.headless) {
    pf::Script script;
    if (!pf::load_script(settings.script, script, error)) {
      std::fprintf(stderr, "brickvale: %s\n", error.c_str());
      return 2;
    }
    auto rt = pf::Headless::open(settings, error);
    if (!rt) {
      std::fprintf(stderr, "brickvale: %s\n", error.c_str());
      return 1;
    }
    start_game(settings, dir, assets_dir, rt->display(), rt->stage_width(), rt->stage_height());
    const int rc = rt->run(script, handlers, error);
    if (rc != 0) std::fprintf(stderr, "brickvale: %s\n", error.c_str());
    return rc;
  }

  pf::restrict_orientations(handlers.orientation_change);
  auto rt = pf::App::open(settings, error);
  if (!rt) {
    std::fprintf(stderr, "brickvale: %s\n", error.c_str());
    return 1;
  }
  start_game(settings, dir, assets_dir, rt->display(), rt->stage_width(), rt->stage_height());
  return rt->run(handlers);
}
