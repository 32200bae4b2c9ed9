#include "Translater.h"

std::string Translater::tr(const std::string& key) {
  auto it = all_texts_d.find(key);
  return it == all_texts_d.end() ? std::string() : it->second;
}
