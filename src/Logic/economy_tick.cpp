#include "Logic/economy_tick.h"

#include <cmath>

#include "Logic/Lcity.h"
#include "Logic/Lidle.h"
#include "Logic/Llab.h"
#include "Logic/Lworkers.h"
#include "Logic/Scene_hooks.h"
#include "Main.h"

namespace {

// True when the offline check of this same frame will pay the time since the
// last frame (a pause of more than 120 s with no earlier result waiting).
bool offline_pass_pays(double now) {
  return Lidle::show_idle_scr == 0 && Lidle::time > 0 && now - Lidle::time > Lidle::pause_ms;
}

}  // namespace

void economy_tick() {
  const double now = Main::now_date_time;
  if (std::isnan(now)) return;
  double& last = main_scene_statics::timer_this_1;
  if (last == 0 || std::isnan(last)) {
    last = now;
    return;
  }
  double d = now - last;
  if (d < 0) {
    // The clock went backwards: start counting again from now.
    last = now;
    return;
  }
  if (!(d > 1000)) return;
  last = now;
  // The offline pass pays a pause once; this tick then counts one second.
  // Time nothing else pays is still capped like time away.
  if (offline_pass_pays(now))
    d = 1000;
  else if (d > Lidle::max_away_ms)
    d = Lidle::max_away_ms;
  Lcity::sec_tic(d);
  Lworkers::sec_tic(d);
  Llab::ef();
  scene_hooks::get().full_redraw();
}

void economy_frame() {
  economy_tick();
  Lidle::ef();
}
