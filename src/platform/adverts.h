#pragma once
// Rewarded video adverts. The game asks whether a video is ready for a
// placement and shows it with three callbacks, exactly one of which the client
// calls later, once. The desktop provider is a local stand-in: a full-screen
// card with a countdown instead of a video.
#include <functional>
#include <memory>
#include <string>

#include "platform/display.h"

namespace pf {

using RewardFn = std::function<void(const std::string& kind, int amount)>;

class RewardedAds {
 public:
  virtual ~RewardedAds() = default;
  virtual bool is_ready(const std::string& placement) = 0;
  // Later exactly one of the three is called, once: `reward` when the video
  // was watched to the end, `declined` when it was closed early, `unavailable`
  // when it could not be shown. The client keeps none of them afterwards.
  virtual void show(RewardFn reward, std::function<void()> declined,
                    std::function<void()> unavailable, const std::string& placement) = 0;
};

struct DesktopAdsOptions {
  bool enabled = true;         // false (--adverts=none): never ready
  std::string placement = "HELPER";
  double warmup_ms = 3000;     // from the first clock reading (at creation or later)
  double cooldown_ms = 8000;   // after each show
  double countdown_ms = 5000;  // how long the card must be watched
  std::string lang;            // "ru": the card speaks Russian
};

class DesktopAds : public RewardedAds {
 public:
  // `layer` receives the card (the overlay); `clock` gives milliseconds.
  DesktopAds(Container& layer, std::function<double()> clock, DesktopAdsOptions opt = {});
  ~DesktopAds() override;

  bool is_ready(const std::string& placement) override;
  void show(RewardFn reward, std::function<void()> declined, std::function<void()> unavailable,
            const std::string& placement) override;

  // Advances the countdown and delivers the outcome; once per frame.
  void update();

  bool showing() const;
  // The card and its close button (null before the first show), for taps in tests.
  Container* card() const;
  DisplayObject* close_button() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace pf
