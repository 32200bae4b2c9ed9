/*
 * Puts process-wide game state back to a starting point in passes: plain values and texts, then
 * the resets, then the inits. No init runs until the resets above it are all done, so none of them
 * starts from what an earlier test left in another of these modules.
 */
#include "support/fresh_game.h"

#include <limits>

#include "Logic/Lbuilding.h"
#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "Logic/Lidle.h"
#include "Logic/Llab.h"
#include "Logic/Lmain_scene.h"
#include "Logic/Lworkers.h"
#include "Logic/Random.h"
#include "Logic/window_statics.h"
#include "Main.h"
#include "Translater.h"
#include "main_param.h"

void fresh_game(uint64_t seed) {
  rnd::seed(seed);

  Main::wid = Main::hei = 0;
  Main::scale = 1;
  Main::x800 = 0;
  Main::now_date_time = std::numeric_limits<double>::quiet_NaN();
  Main::deact = 0;
  Main::timer_save = 0;
  Main::flurru_use = 1;
  Main::mus_on = 1;
  Main::sound_on = 1;
  main_param::reset_to_fresh();

  Translater::Initialization();
  Translater::to_us();

  Lbuilding::reset_to_fresh();
  Lcity::reset_to_fresh();
  Lcompany::reset_to_fresh();
  Lworkers::reset_to_fresh();
  Llab::reset_to_fresh();
  Lidle::reset_to_fresh();
  Lmain_scene::reset_to_fresh();
  more_exp_statics::reset_to_fresh();
  office_workers_hire_statics::reset_to_fresh();
  office_worker_item_upgrade_statics::reset_to_fresh();
  attraction_scr_statics::reset_to_fresh();
  main_scene_statics::reset_to_fresh();

  Lbuilding::init();
  Lcity::init();
  Lcompany::init();
  Lworkers::init();
  Llab::init();
  Lidle::init();

  // Last, because installing also clears the recorder: hook calls made during the inits do not
  // show up in a test's counts.
  install_scene_recorder();
}
