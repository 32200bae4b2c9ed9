#pragma once
// The drawing kinds of the manifest's look column. Each recipe draws one picture
// into a context already scaled so that the picture is p.w x p.h design units.
#include <cairo.h>

#include <map>
#include <string>

#include "manifest.h"
#include "paint.h"

namespace art {

using Recipe = void (*)(cairo_t* cr, const Picture& p);

// The recipe of a kind, or null when the kind is unknown.
Recipe find_recipe(const std::string& kind);

// Argument i of the look; throws naming the picture when it is missing.
const std::string& arg(const Picture& p, size_t i);
// Whether the look has a word equal to w among its arguments.
bool has_word(const Picture& p, const std::string& w);
// A colour argument: a palette name ("green", "cream", ...) or "#rrggbb".
Rgb colour_arg(const Picture& p, size_t i);
// A whole-number argument.
int int_arg(const Picture& p, size_t i);

// Recipes by file.
void ui_recipes(std::map<std::string, Recipe>& out);
void house_recipes(std::map<std::string, Recipe>& out);
void people_recipes(std::map<std::string, Recipe>& out);
void tech_recipes(std::map<std::string, Recipe>& out);
void scene_recipes(std::map<std::string, Recipe>& out);

// Shared by several files: one of the eleven buildings drawn into a box.
void draw_house(cairo_t* cr, int n, double x, double y, double w, double h);

}  // namespace art
