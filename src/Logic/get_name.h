#pragma once
// Random builder names in the device's language.
#include <string>
#include <vector>

struct get_name {
  // A random full name for main_param::this_lang, every word followed by one
  // blank: "ru" Russian first name + surname, "es" Spanish first name + two
  // surnames drawn independently, anything else English first name + surname.
  // The language code is compared exactly ("RU" and "ru-RU" get English).
  static std::string get_n();

  // The lists; each entry is one capitalised word followed by one blank.
  static const std::vector<std::string>& rus_name();
  static const std::vector<std::string>& rus_fam();
  static const std::vector<std::string>& eng_name();
  static const std::vector<std::string>& eng_fam();
  static const std::vector<std::string>& es_name();
  static const std::vector<std::string>& es_fam();
};
