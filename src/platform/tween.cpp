#include "platform/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/display.h"

namespace pf {
namespace {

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
  const uint64_t id = t->id;
  tweens_.push_back(std::move(t));
  return id;
}

void Tweener::cancel(const void* owner) {
  for (auto& t : tweens_)
    if (t->owner == owner) t->dead = true;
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
  if (have_now_ && now_ms > last_now_) time_ += now_ms - last_now_;
  last_now_ = now_ms;
  have_now_ = true;

  advancing_ = true;
  std::vector<Done> finished;
  // Tweens made by callbacks during this pass are appended; they wait for
  // the next advance, since they begin at the present time at the earliest.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Tween& t = *tweens_[i];
    if (t.dead) continue;
    if (!t.begun) {
      if (time_ < t.begin_at) continue;
      for (std::size_t j = 0; j < i; ++j) {
        Tween& older = *tweens_[j];
        if (older.owner == t.owner && older.prop == t.prop) older.dead = true;
      }
      t.begun = true;
      t.from = t.get();
    }
    const double k = t.duration > 0 ? std::min(1.0, (time_ - t.begin_at) / t.duration) : 1.0;
    t.set(k >= 1 ? t.target : t.from + (t.target - t.from) * k);
    if (k >= 1) {
      t.dead = true;
      if (t.done) finished.push_back(std::move(t.done));
    }
  }
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->dead; });
  advancing_ = false;
  for (auto& d : finished) d();
}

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
