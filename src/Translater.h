#pragma once
// The text table, keyed by the Russian wording.
#include <string>
#include <unordered_map>
#include <vector>

struct Translater {
  // Russian key -> text of the current language.
  static inline std::unordered_map<std::string, std::string> all_texts_d;
  // The numbered text slots (600).
  static inline std::vector<std::string> all_texts;

  // The text for a key in the current language; a missing key gives "".
  static std::string tr(const std::string& key);
};
