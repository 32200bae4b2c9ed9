/*
 * Keeps one replaceable time source for the whole program: install() swaps it, and now_ms() calls
 * it or falls back to the system clock when it is empty.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>

namespace pf::clock {
namespace {
std::function<double()>& source() {
  static std::function<double()> s;
  return s;
}
}  // namespace

double wall_ms() {
  using namespace std::chrono;
  return double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

double now_ms() { return source() ? source()() : wall_ms(); }

void install(std::function<double()> s) { source() = std::move(s); }

// Rounds down: from 0, three advances of 0.4 ms read 0, 0 and then 1.
double Fake::now() const { return std::floor(t_); }

void Fake::install_as_game_clock() {
  install([this] { return now(); });
}

}  // namespace pf::clock
