#pragma once
// Random builder names in the device's language.
#include <string>

struct get_name {
  // A random "First Last " name (ends in a blank) for main_param::this_lang.
  static std::string get_n();
};
