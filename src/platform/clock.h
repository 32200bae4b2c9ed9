#pragma once
// The wall clock in whole milliseconds since the Unix epoch. The game reads it
// only through now_ms(); tests and the headless runner install a fake one.
#include <functional>

namespace pf::clock {

// Whole ms since the epoch from the installed source (the wall clock unless
// one is installed).
double now_ms();
double wall_ms();

// Installs a source (empty: back to the wall clock).
void install(std::function<double()> source);

// A clock that moves only when told: starts at a reading and advances by
// exact amounts; it reports whole milliseconds.
class Fake {
 public:
  explicit Fake(double start_ms = 0) : t_(start_ms) {}
  double now() const;
  void advance(double ms) { t_ += ms; }
  void set(double ms) { t_ = ms; }
  // Installs this clock as the game's (it must outlive its use).
  void install_as_game_clock();

 private:
  double t_;
};

}  // namespace pf::clock
