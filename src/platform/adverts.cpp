/*
 * Plays a simulated rewarded video: a card whose countdown pays a reward when it runs out and pays
 * nothing when closed early. is_ready, show and update first call tick(), which turns clock
 * readings into elapsed time; warm-up, cooldown and countdown are all measured on that time. A
 * show that can start puts up the card and holds its callbacks until finish() picks one, called
 * from update() or from the close button. A show that cannot start leaves its callback in a queue
 * that update() empties, so update() has to run every frame.
 */
#include "platform/adverts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/overlay.h"

namespace pf {
namespace {

struct Texts {
  const char* title;
  const char* video;
  const char* note;
  const char* countdown_before;  // "Reward in " N " s"
  const char* countdown_after;
  const char* done;
  const char* close;
};

const Texts kEnglish{"Advert", "DEMO VIDEO",
                     "A local stand-in for a rewarded video. Watch it to the end to get the "
                     "reward; closing it early gives nothing.",
                     "Reward in ", " s", "Reward earned", "Close"};
const Texts kRussian{"Реклама", "ДЕМО-РОЛИК",
                     "Местная замена рекламного ролика. Досмотрите до конца, чтобы получить "
                     "награду; если закрыть раньше, награды не будет.",
                     "Награда через ", " с", "Награда получена", "Закрыть"};

// Whole seconds left, rounded up, for the countdown line.
long seconds_left(double ms) {
  // The clamp caps the wait at an hour and counts a time already past as 0. Both 4001 ms and 5000
  // ms give 5, so the number reaches 0 only when no time is left.
  double s = std::ceil(std::clamp(ms, 0.0, 3600000.0) / 1000.0);
  return std::lround(s);
}

}  // namespace

struct DesktopAds::Impl {
  Container& layer;
  std::function<double()> clock;
  DesktopAdsOptions opt;
  const Texts& tx;

  // Time that only moves forward: a clock set back does not stall the card.
  double last_now = std::nan("");
  // Milliseconds gathered by tick(). ready_at and started are points on this scale, not clock
  // readings.
  double mono = 0;
  bool seen_clock = false;
  double ready_at = 0;

  bool showing = false;
  double started = 0;
  RewardFn reward;
  std::function<void()> declined, unavailable;
  std::vector<std::function<void()>> refused;  // shows that could not start

  // Null until build(). The overlay owns these objects, so nothing here frees them.
  Container* card = nullptr;
  Box* shade = nullptr;
  Box* panel = nullptr;
  TextField* title = nullptr;
  Box* video = nullptr;
  TextField* video_label = nullptr;
  TextField* note = nullptr;
  TextField* countdown = nullptr;
  Box* bar_bg = nullptr;
  Box* bar = nullptr;
  card::Button close;

  Impl(Container& l, std::function<double()> c, DesktopAdsOptions o)
      : layer(l), clock(std::move(c)), opt(std::move(o)), tx(opt.lang == "ru" ? kRussian : kEnglish) {
    tick();
  }

  void tick() {
    double now = clock ? clock() : std::nan("");
    // A missing clock or a reading that is not finite leaves all the times as they were.
    if (!std::isfinite(now)) return;
    if (!seen_clock) {
      seen_clock = true;
      // mono is still 0 here, so the warm-up length is itself the moment of readiness.
      ready_at = opt.warmup_ms;
    } else if (now > last_now) {
      mono += now - last_now;
    }
    // Stored even when the clock went back, so counting goes on from the lower reading: 1000,
    // 1500, 900, 1000 bring mono to 0, 500, 500, 600.
    last_now = now;
  }

  // Judges by the last tick() and reads no clock, so callers tick first.
  bool ready(const std::string& placement) const {
    return opt.enabled && placement == opt.placement && seen_clock && !showing && mono >= ready_at;
  }

  // Runs once, on the first show; later shows reuse the card and only set its texts and places
  // again.
  void build() {
    card = layer.add<Container>();
    card->name = "advert_card";
    card->visible = false;
    // The shade takes every touch, so nothing of the game can be reached.
    shade = card::add_box(*card, {14, 18, 30, 255});
    panel = card::add_box(*card, {250, 247, 238, 255}, {40, 40, 60, 255}, 3);
    title = card::add_text(*card, {40, 40, 60, 255});
    title->bold = true;
    video = card::add_box(*card, {52, 84, 150, 255});
    video_label = card::add_text(*card, {255, 255, 255, 255});
    video_label->bold = true;
    note = card::add_text(*card, {60, 60, 70, 255}, HAlign::Center, true);
    countdown = card::add_text(*card, {40, 40, 60, 255});
    bar_bg = card::add_box(*card, {210, 205, 195, 255});
    bar = card::add_box(*card, {232, 140, 40, 255});
    // The lambda holds its own copy of the shared pointer, so the slot it checks outlives this
    // client and reads null once the client is gone.
    close = card::add_button(*card, {200, 70, 60, 255}, [me = self] {
      if (*me) (*me)->on_close();
    });
    close.root->name = "advert_close";
  }

  void layout() {
    float u = card::unit(layer);
    // The offsets below rely on this size: margins of 30 leave 460 for the video and the bar, and
    // 180 + 160 + 180 centres the button.
    Rect p = card::centred(layer, 520, 330);
    card::place(*shade, card::screen(layer));
    card::place(*panel, p);
    card::place(*title, {p.x, p.y + 14 * u, p.w, 36 * u});
    title->size = 26 * u;
    card::place(*video, {p.x + 30 * u, p.y + 58 * u, 460 * u, 100 * u});
    card::place(*video_label, {p.x + 30 * u, p.y + 58 * u, 460 * u, 100 * u});
    video_label->size = 30 * u;
    // Three lines: the Russian note takes them all.
    card::place(*note, {p.x + 30 * u, p.y + 164 * u, 460 * u, 64 * u});
    note->size = 14 * u;
    card::place(*countdown, {p.x, p.y + 230 * u, p.w, 26 * u});
    countdown->size = 18 * u;
    card::place(*bar_bg, {p.x + 30 * u, p.y + 260 * u, 460 * u, 8 * u});
    card::place(*bar, {p.x + 30 * u, p.y + 260 * u, 0, 8 * u});
    card::place(close, {p.x + 180 * u, p.y + 278 * u, 160 * u, 40 * u}, 18 * u);
  }

  // The card belongs to the overlay and may outlive this client, or be gone
  // before it: its button reaches the client only through this.
  std::shared_ptr<Impl*> self = std::make_shared<Impl*>(this);
  ~Impl() { *self = nullptr; }

  double remaining() const { return opt.countdown_ms - (mono - started); }

  void refresh() {
    double left = remaining();
    if (left > 0)
      countdown->text = tx.countdown_before + std::to_string(seconds_left(left)) + tx.countdown_after;
    else
      countdown->text = tx.done;
    // With 1500 of 5000 ms left this is 0.7, so a background 460 wide is covered for 322. A
    // countdown of 0 or less skips the division and counts as done.
    double done = opt.countdown_ms > 0 ? std::clamp(1 - left / opt.countdown_ms, 0.0, 1.0) : 1.0;
    bar->width = float(done) * bar_bg->width;
  }

  void start(RewardFn r, std::function<void()> dcl, std::function<void()> un) {
    if (!card) build();
    title->text = tx.title;
    video_label->text = tx.video;
    note->text = tx.note;
    close.label->text = tx.close;
    // Has to come before refresh(), which takes the bar's full width from bar_bg.
    layout();
    reward = std::move(r);
    declined = std::move(dcl);
    unavailable = std::move(un);
    started = mono;
    showing = true;
    card->visible = true;
    refresh();
  }

  // Ends the show; the callbacks are dropped before the chosen one runs, so
  // it may start another show at once.
  void finish(bool watched) {
    showing = false;
    card->visible = false;
    // Set before the callback runs, so a show started from inside it is already held to the new
    // cooldown.
    ready_at = mono + opt.cooldown_ms;
    RewardFn r = std::move(reward);
    std::function<void()> dcl = std::move(declined);
    // A moved-from std::function has no defined content, hence the explicit clearing.
    reward = nullptr;
    declined = nullptr;
    unavailable = nullptr;
    if (watched) {
      if (r) r("reward", 1);
    } else if (dcl) {
      dcl();
    }
  }

  void on_close() {
    if (!showing) return;
    // The countdown may have run out since the last frame; a fresh reading lets such a close count
    // as watched.
    tick();
    finish(remaining() <= 0);
  }
};

DesktopAds::DesktopAds(Container& layer, std::function<double()> clock, DesktopAdsOptions opt)
    : d_(std::make_unique<Impl>(layer, std::move(clock), std::move(opt))) {}

DesktopAds::~DesktopAds() = default;

bool DesktopAds::is_ready(const std::string& placement) {
  d_->tick();
  return d_->ready(placement);
}

void DesktopAds::show(RewardFn reward, std::function<void()> declined,
                      std::function<void()> unavailable, const std::string& placement) {
  d_->tick();
  if (!d_->ready(placement)) {
    // Reported on the next frame, like any other outcome.
    d_->refused.push_back(std::move(unavailable));
    return;
  }
  d_->start(std::move(reward), std::move(declined), std::move(unavailable));
}

void DesktopAds::update() {
  d_->tick();
  if (!d_->refused.empty()) {
    std::vector<std::function<void()>> due;
    // Swapped out first: a callback may call show() and be refused again, which then adds to the
    // empty queue and not to the list being walked.
    due.swap(d_->refused);
    for (auto& f : due)
      if (f) f();
  }
  // Checked after the refusals, since one of their callbacks may have started a show.
  if (!d_->showing) return;
  d_->refresh();
  if (d_->remaining() <= 0) d_->finish(true);
}

bool DesktopAds::showing() const { return d_->showing; }
Container* DesktopAds::card() const { return d_->card; }
DisplayObject* DesktopAds::close_button() const { return d_->close.root; }

}  // namespace pf
