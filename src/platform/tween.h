#pragma once
// Tweens: a display object's x, y, width or alpha moved to a target over a
// duration, after an optional delay, linearly. A tween that begins while an
// older one of the same property of the same object runs (or waits) ends the
// older one and goes on from the present value. Time comes from advance(), so
// the frame loop (and tests) drive them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pf {

class DisplayObject;

enum class TweenProp : uint8_t { X, Y, Width, Alpha };

class Tweener {
 public:
  using Done = std::function<void()>;

  // Moves obj's property to target. Returns the tween's id.
  uint64_t to(DisplayObject& obj, TweenProp prop, float target, double duration_ms,
              double delay_ms = 0, Done done = {});
  // The same for a value its owner keeps behind a setter, under the key
  // (owner, prop): it takes over from, and is taken over by, any tween of
  // that key, also one made by the overload above with owner = &obj.
  uint64_t to(const void* owner, TweenProp prop, std::function<double()> get,
              std::function<void(double)> set, double target, double duration_ms,
              double delay_ms = 0, Done done = {});

  // Every tween of owner stops where it is (waiting ones never begin); no
  // done callback runs.
  void cancel(const void* owner);
  void cancel_id(uint64_t id);
  // Drops every tween (tests).
  void clear();

  // Moves time to now_ms (a clock reading). Time never runs backward here: a
  // reading earlier than the last one counts as no time passing.
  void advance(double now_ms);
  // The next advance takes no time from the gap before it (after a pause).
  void rebase();

  bool active(const void* owner) const;
  bool active(const void* owner, TweenProp prop) const;
  std::size_t count() const;

 private:
  struct Tween {
    uint64_t id;
    const void* owner;
    TweenProp prop;
    std::function<double()> get;
    std::function<void(double)> set;
    double target, duration, begin_at;
    double from = 0;
    bool begun = false, dead = false;
    Done done;
    double value_at(double time) const;
  };
  void begin(std::size_t index);
  std::vector<std::unique_ptr<Tween>> tweens_;
  double last_now_ = 0;
  bool have_now_ = false;
  double time_ = 0;  // monotonic
  uint64_t next_id_ = 1;
  bool advancing_ = false;
};

// The game's one tweener, advanced by the display list while it runs.
Tweener& tweens();

}  // namespace pf
