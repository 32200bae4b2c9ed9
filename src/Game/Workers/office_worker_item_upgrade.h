#pragma once
// A staff member's upgrades. Its contents come with the staff windows.
#include "Uni_core/Uni_screen.h"

class office_worker_item_upgrade : public Uni_screen {
 public:
  office_worker_item_upgrade() : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 632, .h = 422}, .cross = true}) {}
};
