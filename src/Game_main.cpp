#include "Game_main.h"

#include <memory>

#include "Game/main_scene.h"
#include "Uni_core/Uni_screen.h"

void Game_main::add_to_stage() {
  if (added_) return;  // the event is heard once
  added_ = true;
  Uni_screen::on_full_redraw = &Game_main::full_redraw;
  auto scene = std::make_unique<main_scene>();
  // Stored before it is added: its windows already find it while they build.
  _main_scene = scene.get();
  Uni_sprite::put_on(*this, std::move(scene));
}

void Game_main::full_redraw() {
  // Every caller runs from the scene's step or its windows; before that
  // there is nothing to redraw.
  if (!_main_scene) return;
  _main_scene->redraw_f();
  _main_scene->redraw_line();
}
