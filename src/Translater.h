#pragma once
// The text table, keyed by the Russian wording.
#include <string>
#include <unordered_map>
#include <vector>

struct Translater {
  static inline std::unordered_map<std::string, std::string> all_texts_d;
  static inline std::vector<std::string> all_texts;
};
