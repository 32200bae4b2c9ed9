#pragma once
// The once-a-second economy driver and the per-frame economy step, so the
// whole economy runs with or without a window.
#include "Logic/window_statics.h"

// The main scene's economy tick, from Main::now_date_time: the first call only
// takes the time; once more than 1000 ms have passed it runs the city, the
// builders and the lab for the elapsed time, then a full redraw. A clock that
// went backwards restarts the timer; after a pause that the offline pass pays
// (a frame gap of more than 120 s) the tick counts one second only.
void economy_tick();

// One active frame's economy: economy_tick, then the offline check Lidle::ef.
void economy_frame();
