#pragma once
// Icons: each draws itself centred in a box, keeping its own proportions.
#include <cairo.h>

#include <string>

namespace art {

using Icon = void (*)(cairo_t* cr, double x, double y, double w, double h);

// The icon of that name ("coin", "gem", "star", ...), or null.
Icon find_icon(const std::string& name);

// Maps a box aw x ah, centred, into the box x, y, w, h (uniform scale).
void fit(cairo_t* cr, double x, double y, double w, double h, double aw, double ah);

}  // namespace art
