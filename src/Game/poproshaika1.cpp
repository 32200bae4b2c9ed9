/*
 * Asks for a rating and starts the chain of follow-up windows. Each answer logs its event, closes
 * this window and hands over to the main scene for the next step.
 */
#include "Game/poproshaika1.h"

#include "Game/main_scene.h"
#include "Game_main.h"
#include "Logic/Analytics.h"
#include "Logic/Lbuilding.h"
#include "Translater.h"
#include "main_param.h"
#include "platform/links.h"

poproshaika1::poproshaika1()
    : poproshaika_base(TK("Оцените игру!"), TK("Вы поставили бы игре пятерку?"),
                       {TK("Да!"), [this] { rate(); }},
                       {TK("Нет, некоторые вещи мне не нравятся"), [this] { norate(); }}) {}

bool poproshaika1::start_chain() {
  if (Lbuilding::how_much_open() <= 2 || main_param::popr != 0) return false;
  // Set before the window opens, so a chain left half-way is not started again.
  main_param::popr = 1;
  Game_main::_main_scene->popr_1();
  return true;
}

void poproshaika1::rate() {
  pf::open_store_page();
  analytics::log("popr_go_to_play_market");
  f_close_it();
  Game_main::_main_scene->popr_rate();
}

void poproshaika1::norate() {
  analytics::log("popr_no_like");
  f_close_it();
  Game_main::_main_scene->popr_2();
}
