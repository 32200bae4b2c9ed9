/*
 * Turns a saved start and period into label text and a status, which claim lets the free action
 * spend once until another refresh.
 */
#include "Uni_core/cooldown_timer.h"

#include "Main.h"
#include "Uni_core/Uni_griditem.h"
#include "q.h"

namespace cooldown_timer {

int32_t refresh(double start, double period, Uni_griditem& label, const std::string& ready_text) {
  const double remaining = start + period - Main::now_date_time;
  // Exactly 0 left still counts as running.
  if (remaining >= 0) {
    label.set_text(q::get_text_time(remaining));
    return 0;
  }
  label.set_text(ready_text);
  return 1;
}

bool claim(int32_t& status) {
  if (status != 1) return false;
  status = 0;
  return true;
}

}  // namespace cooldown_timer
