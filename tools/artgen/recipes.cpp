/*
 * Finds the drawing function for a kind and turns the words of a picture's look into colours and
 * numbers. find_recipe gathers the recipes of the drawing files into one table on its first call
 * and answers from that table afterwards. Recipes then read their arguments through arg, which
 * colour_arg and int_arg build on, so a missing or malformed word ends in an exception naming the
 * line and the picture.
 */
#include "recipes.h"

#include <charconv>
#include <stdexcept>

namespace art {

Recipe find_recipe(const std::string& kind) {
  static const std::map<std::string, Recipe> table = [] {
    std::map<std::string, Recipe> t;
    ui_recipes(t);
    house_recipes(t);
    people_recipes(t);
    tech_recipes(t);
    scene_recipes(t);
    return t;
  }();
  auto it = table.find(kind);
  return it == table.end() ? nullptr : it->second;
}

const std::string& arg(const Picture& p, size_t i) {
  if (i >= p.args.size())
    throw std::runtime_error("line " + std::to_string(p.line) + ": '" + p.name + "' (" + p.kind +
                             ") needs argument " + std::to_string(i + 1));
  return p.args[i];
}

bool has_word(const Picture& p, const std::string& w) {
  for (const auto& a : p.args)
    if (a == w) return true;
  return false;
}

Rgb colour_arg(const Picture& p, size_t i) {
  static const std::map<std::string, const char*> names = {
      {"green", "#6CC644"}, {"blue", "#4E9BE8"},  {"sky", "#8ED0F5"},   {"red", "#EE5A4A"},
      {"orange", "#FF9A2E"}, {"amber", "#FFC53D"}, {"gold", "#F5B325"},  {"teal", "#2DBFB0"},
      {"violet", "#9A6BEA"}, {"pink", "#F26FA0"},  {"grey", "#A9B1BB"},  {"cream", "#FFF3D9"},
      {"sand", "#F3DDB0"},  {"peach", "#FFD9B8"},  {"mint", "#D4F2D8"},  {"lilac", "#E6DCFA"},
      {"rose", "#FBD9E2"},  {"brown", "#A66A3A"},  {"navy", "#3D5A99"},  {"ice", "#DDF1FB"},
  };
  const std::string& a = arg(p, i);
  auto it = names.find(a);
  try {
    // A palette name wins; other text goes to hex as it stands, and its error is passed on with
    // the line and picture added.
    return hex(it != names.end() ? it->second : a);
  } catch (const std::exception& e) {
    throw std::runtime_error("line " + std::to_string(p.line) + ": '" + p.name + "': " + e.what());
  }
}

int int_arg(const Picture& p, size_t i) {
  const std::string& a = arg(p, i);
  int v = 0;
  auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), v);
  // The whole word must be one int: "12px" stops early, an empty word or "+5" does not parse, and
  // a number too big for int sets ec.
  if (ec != std::errc() || end != a.data() + a.size())
    throw std::runtime_error("line " + std::to_string(p.line) + ": '" + p.name + "': '" + a +
                             "' is not a whole number");
  return v;
}

}  // namespace art
