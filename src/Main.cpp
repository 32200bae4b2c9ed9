#include "Main.h"

#include <memory>

#include "Game/main_scene.h"
#include "Game_main.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "Logic/Lidle.h"
#include "Logic/Llab.h"
#include "Logic/Lworkers.h"
#include "Logic/conv.h"
#include "Translater.h"
#include "Uni_core/Game_core/Assets.h"
#include "Uni_core/Game_core/bitmap_blocks.h"
#include "Uni_core/save_load/load_save.h"
#include "Uni_core/save_load/save_load.h"
#include "main_param.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/display_list.h"
#include "platform/overlay.h"
#include "q.h"

void Main::class_setup() {
  Assets::set_dir(runtime.assets_dir);
  // The store's name is main_param's, so the parameters are set up first.
  save_load::open(runtime.data_dir, runtime.data_dir);
  save_all_game = load_save::store();
}

void Main::construct() {
  // 1. Billing set-up: made with the services (install_desktop_services),
  //    or skipped where the device offers no billing.
  // 2. Start-up: the stage exists as soon as the runtime does.
  init();
  // 3. Single touch points: the runtime delivers one touch point, the mouse
  //    or the first finger.
}

void Main::init() {
  no_change_init();

  Translater::to_us();
  if (main_param::this_lang == "ru") {
    Translater::to_rus();
  } else {
    Translater::to_us();
  }

  // Names the builders from the filled table, so after the texts; before the
  // load, which fills the model's lists.
  Lbuilding::init();
  Lcity::init();
  Lcompany::init();
  Lworkers::init();
  Llab::init();
  Lidle::init();

  // The store's save when its have_save is 1, else the file's; then the one
  // flush of the store at start.
  save_load::load_at_start();

  if (pf::DisplayList* d = runtime.display) {
    d->set_viewport(runtime.screen_w, runtime.screen_h);
    d->set_backdrop(pf::Color::rgb(bitmap_blocks::null_fon_argb));
    if (runtime.device_overlay) pf::set_overlay_size(float(runtime.screen_w), float(runtime.screen_h));
    d->start([] { return std::make_unique<Game_main>(); },
             [d](pf::Container& root) {
               static_cast<Game_main&>(root).add_to_stage();
               // The device's cards lie above the game.
               if (runtime.device_overlay) pf::attach_overlay(d->stage());
             });
  }

  start_analytics_session();
  // The runtime calls onEnterFrame, activate, deactivate, stageResized and
  // onStageOrientationChange from here on (see app/main.cpp).
}

void Main::no_change_init() {
  wid = runtime.screen_w;
  hei = runtime.screen_h;
  Resize();
  q::init();
  bitmap_blocks::generate_all_bitmap_data();
  Translater::Initialization();
  if (!runtime.device_lang.empty()) main_param::this_lang = runtime.device_lang;
  now_date_time = pf::clock::now_ms();
  main_param::init();
}

void Main::Resize() {
  // A minimised or not yet shown window reports no size: keep the last fit.
  if (wid <= 0 || hei <= 0) return;
  const double w = wid, h = hei;
  const double box_aspect = w / h < 1.45 ? 4.0 / 3.0 : 5.0 / 3.0;
  double box_h = w / box_aspect;
  if (box_h > h) box_h = h;
  scale = 480.0 / box_h;
  x800 = conv::to_int((w - 800.0 / scale) / 2.0);
}

void Main::onEnterFrame() {
  now_date_time = pf::clock::now_ms();
  main_param::now_time = now_date_time;
  if (deact == 1) return;

  timer_save += 1;
  if (timer_save > 150) {
    timer_save = 0;
    save_game();
  }

  if (Game_main::_main_scene) Game_main::_main_scene->onEnterFrame();
}

void Main::activate() {
  if (runtime.display) runtime.display->restart();  // only when it is stopped
  deact = 0;
  now_date_time = pf::clock::now_ms();
  services_activate();  // music back to 0.5 when it is on
}

void Main::deactivate() {
  if (runtime.display) runtime.display->stop();
  deact = 1;
  services_deactivate();  // ends the analytics session, music to 0
  // What the player did since the last autosave is kept.
  save_game();
}

void Main::stageResized(int32_t w, int32_t h) {
  // On a desktop the window took w x h: the stage keeps the start-up size,
  // drawn as before and shown scaled to fit the window.
  if (runtime.display) runtime.display->show_in(w, h);
  // Still the start-up size: the scale, x800 and every layout stay.
  Resize();
}

bool Main::onStageOrientationChange(pf::Orientation after) {
  return after != pf::Orientation::Default && after != pf::Orientation::UpsideDown;
}

void Main::quit() { save_game(); }

bool Main::save_game() {
  const bool both = save_load::save_all();
  if (save_load::last_save_kept()) services_saved();
  return both;
}

std::pair<float, float> Main::design_to_device(float x, float y) {
  return {float(x800 + x / scale), float(y / scale)};
}
