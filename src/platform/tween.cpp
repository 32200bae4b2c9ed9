/*
 * Moves numeric properties linearly toward targets, on a clock that goes forward only through
 * advance(). Both to() overloads end up appending one entry to a shared list, and begin() starts
 * it, ending earlier entries with the same owner and property. Each advance() begins the entries
 * that are due, writes the values for the new time, drops what has ended and then runs the done
 * callbacks. Cancelling marks entries dead, and they are erased at once only when no advance is in
 * progress.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/display.h"

namespace pf {
namespace {

// Negative, infinite and NaN times become 0, so time arithmetic stays finite and such a tween has
// no delay or jumps straight to its target.
double sane_ms(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

float* field(DisplayObject& o, TweenProp p) {
  switch (p) {
    case TweenProp::X: return &o.x;
    case TweenProp::Y: return &o.y;
    case TweenProp::Width: return &o.width;
    case TweenProp::Alpha: return &o.alpha;
  }
  return &o.x;
}

}  // namespace

Tweener& tweens() {
  // Never destroyed: display objects that outlive main() still cancel theirs.
  static Tweener* t = new Tweener();
  return *t;
}

uint64_t Tweener::to(DisplayObject& obj, TweenProp prop, float target, double duration_ms,
                     double delay_ms, Done done) {
  // Both lambdas keep this raw pointer into obj, so the tween must be cancelled before obj is
  // destroyed.
  float* f = field(obj, prop);
  return to(
      &obj, prop, [f] { return double(*f); }, [f](double v) { *f = float(v); }, target,
      duration_ms, delay_ms, std::move(done));
}

uint64_t Tweener::to(const void* owner, TweenProp prop, std::function<double()> get,
                     std::function<void(double)> set, double target, double duration_ms,
                     double delay_ms, Done done) {
  auto t = std::make_unique<Tween>();
  t->id = next_id_++;
  t->owner = owner;
  t->prop = prop;
  t->get = std::move(get);
  t->set = std::move(set);
  t->target = target;
  t->duration = sane_ms(duration_ms);
  t->begin_at = time_ + sane_ms(delay_ms);
  t->done = std::move(done);
  // Read before the move below, which leaves t null.
  const uint64_t id = t->id;
  tweens_.push_back(std::move(t));
  // Without a delay it begins now, from the value the property has now.
  if (tweens_.back()->begin_at <= time_) begin(tweens_.size() - 1);
  return id;
}

void Tweener::begin(std::size_t i) {
  Tween& t = *tweens_[i];
  // The list is in creation order, so lower indexes are older. With an older tween going 0 to 100
  // over 100 ms and a newer one due at 50, an advance landing on 60 first sets 50, and the newer
  // starts from there.
  for (std::size_t j = 0; j < i; ++j) {
    Tween& older = *tweens_[j];
    if (older.dead || older.owner != t.owner || older.prop != t.prop) continue;
    // The older one goes exactly as far as the moment the newer begins.
    if (older.begun && older.set) older.set(older.value_at(t.begin_at));
    older.dead = true;
  }
  t.begun = true;
  t.from = t.get ? t.get() : t.target;
}

double Tweener::Tween::value_at(double time) const {
  // A zero duration counts as complete, which also avoids dividing by zero.
  const double k = duration > 0 ? std::clamp((time - begin_at) / duration, 0.0, 1.0) : 1.0;
  return k >= 1 ? target : from + (target - from) * k;
}

void Tweener::cancel(const void* owner) {
  for (auto& t : tweens_)
    if (t->owner == owner) t->dead = true;
  // Erasing during an advance would shift the indexes its loops use, so there the dead entry waits
  // for the erase at the end of the pass.
  if (!advancing_)
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->dead; });
}

void Tweener::cancel_id(uint64_t id) {
  for (auto& t : tweens_)
    if (t->id == id) t->dead = true;
  if (!advancing_)
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->dead; });
}

void Tweener::clear() {
  for (auto& t : tweens_) t->dead = true;
  if (!advancing_) tweens_.clear();
  have_now_ = false;
}

void Tweener::rebase() { have_now_ = false; }

void Tweener::advance(double now_ms) {
  if (advancing_ || !std::isfinite(now_ms)) return;
  // The first reading only sets the baseline. Readings of 100, 90, 95 add 0 and then 5, because
  // the baseline follows the clock back.
  if (have_now_ && now_ms > last_now_) time_ += now_ms - last_now_;
  last_now_ = now_ms;
  have_now_ = true;

  advancing_ = true;
  std::vector<Done> finished;
  // Tweens made by callbacks during this pass are appended and move from the
  // next advance on.
  const std::size_t n = tweens_.size();
  // Those due begin first, each from where the older one of its property
  // stood at its own beginning.
  for (std::size_t i = 0; i < n; ++i) {
    Tween& t = *tweens_[i];
    if (!t.dead && !t.begun && time_ >= t.begin_at) begin(i);
  }
  for (std::size_t i = 0; i < n; ++i) {
    // The reference survives a setter that appends tweens, since the vector holds pointers and
    // only those move.
    Tween& t = *tweens_[i];
    if (t.dead || !t.begun) continue;
    if (t.set) t.set(t.value_at(time_));
    if (time_ - t.begin_at >= t.duration) {
      t.dead = true;
      if (t.done) finished.push_back(std::move(t.done));
    }
  }
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->dead; });
  advancing_ = false;
  // Run last, with the list settled and the flag cleared, so a callback can start or cancel tweens
  // freely.
  for (auto& d : finished) d();
}

// Tweens still waiting out their delay count as active too.
bool Tweener::active(const void* owner) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return !t->dead && t->owner == owner; });
}

bool Tweener::active(const void* owner, TweenProp prop) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
    return !t->dead && t->owner == owner && t->prop == prop;
  });
}

std::size_t Tweener::count() const {
  return std::size_t(std::count_if(tweens_.begin(), tweens_.end(),
                                   [](const auto& t) { return !t->dead; }));
}

}  // namespace pf
