#include "Game_main.h"

#include <memory>

#include "Game/main_scene.h"
#include "Main.h"
#include "Uni_core/Game_core/Assets.h"
#include "Uni_core/Uni_screen.h"
#include "q.h"

void Game_main::add_to_stage() {
  if (added_) return;  // the event is heard once
  added_ = true;
  Uni_screen::on_full_redraw = &Game_main::full_redraw;
  add_stage_edges();
  auto scene = std::make_unique<main_scene>();
  // Stored before it is added: its windows already find it while they build.
  _main_scene = scene.get();
  Uni_sprite::put_on(*this, std::move(scene));
}

void Game_main::add_stage_edges() {
  // A screen wider than the canvas shows the stage beside it: the backdrop's
  // own edges, stretched, so the sky and the meadow run on to the screen's
  // sides instead of black bars. One device pixel of overlap hides rounding.
  if (Main::x800 <= 0) return;
  const float canvas_right = float(Main::x800 + q::r(800));
  for (const bool right : {false, true}) {
    const float x = right ? canvas_right - 1 : 0;
    const int w = right ? Main::wid - int(x) : Main::x800 + 1;
    auto edge = std::make_unique<pf::Image>(
        Assets::get_textur(right ? "bg_edge_right" : "bg_edge_left", w, Main::hei));
    edge->name = right ? "stage_edge_right" : "stage_edge_left";
    edge->x = x;
    edge->y = 0;
    edge->width = float(w);
    edge->height = float(Main::hei);
    edge->touchable = false;
    add_child(std::move(edge));
  }
}

void Game_main::full_redraw() {
  // Every caller runs from the scene's step or its windows; before that
  // there is nothing to redraw.
  if (!_main_scene) return;
  _main_scene->redraw_f();
  _main_scene->redraw_line();
}
