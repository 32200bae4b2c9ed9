#include "Uni_core/Uni_sprite.h"

#include <cstdio>
#include <exception>

void Uni_sprite::note_walk_error(const char* what) {
  ++walk_errors;
#ifndef NDEBUG
  std::fprintf(stderr, "brickvale: redraw error swallowed: %s\n", what);
#else
  (void)what;
#endif
}

void Uni_sprite::redraw_line() {
  if (!visible) return;
  // By index: a refresh never adds children, but the vector may still grow in
  // a layout that runs inside a walk, and indices survive that.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    auto* child = dynamic_cast<Uni_sprite*>(objects[i]);
    if (!child) continue;  // pictures, texts, boxes: nothing to walk or refresh
    try {
      child->redraw_line();
      child->redraw_f();
    } catch (const std::exception& e) {
      note_walk_error(e.what());
    } catch (...) {
      note_walk_error("unknown error");
    }
  }
}

void Uni_sprite::on_added_to_stage() {
  if (!laid_out_) {
    laid_out_ = true;
    InitScreen();
  }
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (auto* child = dynamic_cast<Uni_sprite*>(objects[i]); child && !child->laid_out_)
      child->on_added_to_stage();
}

bool Uni_sprite::on_stage() const {
  const pf::DisplayObject* o = this;
  while (o->parent()) o = o->parent();
  return dynamic_cast<const pf::Stage*>(o) != nullptr;
}
