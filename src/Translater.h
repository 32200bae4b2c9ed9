#pragma once
// The text table, keyed by the Russian wording.
//
// Every shown text is looked up by its Russian key, always written as a
// constant text in one of the forms that the key check of the tests scans for
// (so a mistyped key fails a test instead of silently showing nothing):
//     Translater::tr("Закрыть")
//     T("Закрыть")                  // the short alias declared below
//     TK("Закрыть")                 // a key kept as data (a widget table) and
//                                   // looked up later; gives the key itself
// The parentheses hold only string literals; adjacent literals ("a" "b")
// count as one key.
// A live number inside a text: look the key up, then swap the first
// occurrence of its placeholder digits:
//     Translater::replace_first(T("Вам нужно 100"), "100", price)
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct Translater {
  // Russian key -> text of the current language.
  static inline std::unordered_map<std::string, std::string> all_texts_d;
  // The numbered text slots, 0 to 599.
  static inline std::vector<std::string> all_texts;

  static constexpr int32_t slot_count = 600;

  // Every slot back to the empty text (and the table sized to 600 slots).
  static void Initialization();
  // English: font "Cocogoose", slots 1 to 69 in English, every English entry
  // into all_texts_d (the two Russian-only keys get none).
  static void to_us();
  // Russian: font "Verdana", slots 1 to 69 in Russian, every key maps to itself.
  static void to_rus();

  // The text for a key in the current language; a missing key gives "".
  static std::string tr(const std::string& key);
  // Slot n, or "" outside 0..599.
  static std::string slot(int32_t n);

  // text with the first occurrence of digits replaced by value; text as it is
  // when digits do not occur in it.
  static std::string replace_first(const std::string& text, const std::string& digits,
                                   const std::string& value);
  // The same with a number shown in its shortest decimal form (650 -> "650").
  static std::string replace_first(const std::string& text, const std::string& digits,
                                   double value);

  // The table as compiled in (for tests and checks).
  struct entry {
    std::string ru;
    std::string en;
    bool has_en = false;
  };
  struct numbered {
    int32_t n = 0;
    std::string ru;
    std::string en;
  };
  static const std::vector<entry>& keys();
  static const std::vector<numbered>& slots();
};

// Short alias of Translater::tr for shown texts.
inline std::string T(const std::string& key) { return Translater::tr(key); }

// Marks a constant text key held as data, so the key check sees it.
constexpr const char* TK(const char* key) { return key; }
