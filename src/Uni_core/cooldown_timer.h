#pragma once
// A window's cooldown_timer: `start` is the clock (ms) of the last use, saved
// with the game; the free action is ready once start + period - now is below 0.
#include <cstdint>
#include <string>

class Uni_griditem;

namespace cooldown_timer {

// The redraw step: shows the time left on `label` while the timer runs, or
// `ready_text` once it is over; returns the status the free action checks
// (1 ready, 0 running).
int32_t refresh(double start, double period, Uni_griditem& label, const std::string& ready_text);

// The free action's gate: true when the last redraw found the timer over.
// Clears the status at once, so a second tap before the next redraw cannot
// claim the same readiness again.
bool claim(int32_t& status);

}  // namespace cooldown_timer
