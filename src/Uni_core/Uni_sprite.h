#pragma once
// The base of every window, tab panel, list, list row and progress bar: a
// container that records its children in order and walks them to redraw.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display.h"

// A touch that moves more than this many device pixels from where it began,
// along either axis, is a drag: lists follow it, spending buttons drop it.
inline constexpr int32_t drag_threshold_px = 10;

class Uni_sprite : public pf::Container {
 public:
  // Number of children added so far; objects[n - 1] is the n-th. Never shrinks.
  int32_t position_in_dictionary = 0;
  std::vector<pf::DisplayObject*> objects;

  // Records the child under the next number, then adds it on top. A
  // Uni_sprite child added while this one is on stage lays itself out here.
  template <class T>
  T* addChild(std::unique_ptr<T> child) {
    T* raw = child.get();
    ++position_in_dictionary;
    objects.push_back(raw);
    add_child(std::move(child));
    if (auto* s = dynamic_cast<Uni_sprite*>(static_cast<pf::DisplayObject*>(raw)); s && on_stage())
      s->on_added_to_stage();
    return raw;
  }

  // The redraw walk: only while this container is visible, each recorded
  // child in order walks its own children, then redraws itself (post-order).
  // An error in one child ends that child's steps and the walk goes on.
  virtual void redraw_line();
  // This object's refresh from the model; bars and plain containers have none.
  virtual void redraw_f() {}

  // Runs the one-time layout (InitScreen) the first time this object is on
  // the stage, then reaches children added before that.
  void on_added_to_stage();
  bool laid_out() const { return laid_out_; }
  // True when the root of this object's tree is a pf::Stage.
  bool on_stage() const;

  // Adds a Uni_sprite to any container (the display root, a test's stage) and
  // lays it out at once when that container is on stage.
  template <class T>
  static T* put_on(pf::Container& parent, std::unique_ptr<T> child) {
    if (auto* u = dynamic_cast<Uni_sprite*>(&parent)) return u->addChild(std::move(child));
    T* raw = child.get();
    parent.add_child(std::move(child));
    if (raw->on_stage()) raw->on_added_to_stage();
    return raw;
  }

  // Called when the walk swallows an error (the debug build also logs it).
  static void note_walk_error(const char* what);
  static inline int32_t walk_errors = 0;

 protected:
  // The one-time layout; windows, rows, lists and bars build themselves here.
  virtual void InitScreen() {}

 private:
  bool laid_out_ = false;
};
