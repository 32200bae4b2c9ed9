/*
 * Checks the name lists first, their sizes and letter forms, and then the random names built from
 * them. A list entry carries its own trailing blank, so a full name is just entries joined
 * together, and entries_of can cut it back into pieces that match the lists exactly. The language
 * comes from main_param::this_lang and the draws from one seeded random source. Both are global,
 * so a test sets them before it draws and puts the language back to "us" at its end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Logic/Random.h"
#include "Logic/get_name.h"
#include "main_param.h"

namespace {

// UTF-8 text to code points (the lists are all valid UTF-8).
std::u32string decode(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells the sequence length and how many of its bits belong to the code point.
    // For Ж (D0 96) the length is 2, D0 & 1F gives 10 hex, and adding the low six bits of 96 makes
    // 416 hex.
    int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    // The second bound keeps a sequence cut off at the end of the text from reading past it.
    for (int k = 1; k < len && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += cp;
    i += static_cast<std::size_t>(len);
  }
  return out;
}

bool latin_upper(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool latin_lower(char32_t c) { return c >= U'a' && c <= U'z'; }
// Ё and ё lie outside the ranges А-Я and а-я in Unicode, so they need their own comparison here
// and in cyr_lower.
bool cyr_upper(char32_t c) { return (c >= U'А' && c <= U'Я') || c == U'Ё'; }
bool cyr_lower(char32_t c) { return (c >= U'а' && c <= U'я') || c == U'ё'; }

constexpr char32_t apostrophe = U'\u2019';

// Splits a full name into its list entries (each word with its one blank);
// text after the last blank comes back as an entry without one.
std::vector<std::string> entries_of(const std::string& name) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < name.size()) {
    // Searching from start makes the pieces follow each other without gaps. A name that ends in a
    // blank leaves start at its size, so no empty last entry appears.
    std::size_t blank = name.find(' ', start);
    if (blank == std::string::npos) {
      out.push_back(name.substr(start));
      break;
    }
    // The blank stays with its word because the list entries are stored that way: "Ana Gil "
    // becomes "Ana " and "Gil ".
    out.push_back(name.substr(start, blank + 1 - start));
    start = blank + 1;
  }
  return out;
}

bool cyrillic_word(const std::u32string& w) {
  if (w.empty() || !cyr_upper(w[0])) return false;
  for (std::size_t i = 1; i < w.size(); ++i)
    if (!cyr_lower(w[i])) return false;
  return true;
}

bool latin_word(const std::u32string& w) {
  // After the first capital both cases are allowed, so a form like McDonald passes. The
  // typographic apostrophe is accepted only as the second character, as in O’Neil.
  if (w.empty() || !latin_upper(w[0])) return false;
  for (std::size_t i = 1; i < w.size(); ++i)
    if (!latin_lower(w[i]) && !latin_upper(w[i]) && !(i == 1 && w[i] == apostrophe)) return false;
  return true;
}

void set_lang(const std::string& lang) { main_param::this_lang = lang; }

}  // namespace

TEST(GetName, ListsHaveTheirCountsAndEntryForm) {
  struct Case {
    const char* name;
    const std::vector<std::string>& list;
    std::size_t count;
    // A distinct count below the total means repeated entries: es_fam has 50 entries but 49
    // different ones, so one surname stands twice.
    std::size_t distinct;
    bool cyrillic;
    // Totals of the letter ё and of the apostrophe over the whole list. They would reveal an entry
    // respelled with е or with a plain ASCII apostrophe.
    int with_yo;
    int with_apostrophe;
  };
  const Case cases[] = {
      {"rus_name", get_name::rus_name(), 60, 60, true, 4, 0},
      {"rus_fam", get_name::rus_fam(), 152, 152, true, 7, 0},
      {"eng_name", get_name::eng_name(), 360, 360, false, 0, 0},
      {"eng_fam", get_name::eng_fam(), 401, 401, false, 0, 3},
      {"es_name", get_name::es_name(), 63, 63, false, 0, 0},
      {"es_fam", get_name::es_fam(), 50, 49, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.list.size(), c.count);
    EXPECT_EQ(std::set<std::string>(c.list.begin(), c.list.end()).size(), c.distinct);
    int yo = 0, apos = 0;
    for (const std::string& e : c.list) {
      SCOPED_TRACE(e);
      std::u32string u = decode(e);
      // The length is in code points and includes the blank, so the words themselves have 3 to 12
      // letters.
      EXPECT_GE(u.size(), 4u);
      EXPECT_LE(u.size(), 13u);
      // back() and size() - 1 below need at least one character, so an empty entry must end the
      // test here.
      ASSERT_FALSE(u.empty());
      EXPECT_EQ(u.back(), U' ');
      std::u32string w = u.substr(0, u.size() - 1);
      EXPECT_TRUE(c.cyrillic ? cyrillic_word(w) : latin_word(w));
      for (char32_t ch : w) {
        if (ch == U'ё') ++yo;
        if (ch == apostrophe) ++apos;
      }
    }
    EXPECT_EQ(yo, c.with_yo);
    EXPECT_EQ(apos, c.with_apostrophe);
  }
}

TEST(GetName, RussianSurnamesAreMasculine) {
  for (const std::string& e : get_name::rus_fam()) {
    std::u32string u = decode(e);
    ASSERT_GE(u.size(), 3u);
    // The last code point is the blank, so the ending is the two before it: "Иванов " has 7, and
    // substr(4, 2) gives "ов". The size check above keeps the unsigned subtraction from wrapping.
    std::u32string end = u.substr(u.size() - 3, 2);
    EXPECT_TRUE(end == U"ов" || end == U"ев" || end == U"ёв" || end == U"ин") << e;
  }
}

TEST(GetName, SpanishListsArePlainAscii) {
  for (const auto* list : {&get_name::es_name(), &get_name::es_fam()})
    for (const std::string& e : *list)
      for (char ch : e) EXPECT_TRUE(ch == ' ' || (ch > 0 && ch < 0x7F)) << e;
}

TEST(GetName, LanguageRuleIsExact) {
  struct Case {
    const char* lang;
    const std::vector<std::string>* first;
    const std::vector<std::string>* last;
    // Number of entries in a full name: one first name, then one surname, or two for Spanish.
    std::size_t words;
  };
  const Case cases[] = {
      {"ru", &get_name::rus_name(), &get_name::rus_fam(), 2},
      {"es", &get_name::es_name(), &get_name::es_fam(), 3},
      {"en", &get_name::eng_name(), &get_name::eng_fam(), 2},
      {"us", &get_name::eng_name(), &get_name::eng_fam(), 2},
      {"RU", &get_name::eng_name(), &get_name::eng_fam(), 2},
      {"ru-RU", &get_name::eng_name(), &get_name::eng_fam(), 2},
      {"ES", &get_name::eng_name(), &get_name::eng_fam(), 2},
      {"", &get_name::eng_name(), &get_name::eng_fam(), 2},
  };
  rnd::seed(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    set_lang(c.lang);
    const std::set<std::string> firsts(c.first->begin(), c.first->end());
    const std::set<std::string> lasts(c.last->begin(), c.last->end());
    for (int i = 0; i < 200; ++i) {
      std::string n = get_name::get_n();
      SCOPED_TRACE(n);
      std::vector<std::string> w = entries_of(n);
      ASSERT_EQ(w.size(), c.words);
      EXPECT_TRUE(firsts.count(w[0]));
      // The pieces still hold their blank, so a name joined without it, or a surname from another
      // language's list, is not found in the set.
      for (std::size_t k = 1; k < c.words; ++k) EXPECT_TRUE(lasts.count(w[k]));
    }
  }
  set_lang("us");
}

TEST(GetName, SeededSourceRepeatsItsNamesInDrawOrder) {
  set_lang("es");
  rnd::seed(12345);
  std::vector<std::string> a;
  for (int i = 0; i < 200; ++i) a.push_back(get_name::get_n());
  rnd::seed(12345);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(get_name::get_n(), a[static_cast<std::size_t>(i)]);

  // The draws are first name, surname, surname, each by a uniform index.
  rnd::seed(99);
  const auto& fn = get_name::es_name();
  const auto& fam = get_name::es_fam();
  // Separate statements fix the order of the draws; inside one expression with + the order of the
  // calls would be unspecified. The upper bounds 62 and 49 are the last indexes of lists with 63
  // and 50 entries.
  std::string expect = fn[static_cast<std::size_t>(rnd::uniform_int(0, 62))];
  expect += fam[static_cast<std::size_t>(rnd::uniform_int(0, 49))];
  expect += fam[static_cast<std::size_t>(rnd::uniform_int(0, 49))];
  rnd::seed(99);
  EXPECT_EQ(get_name::get_n(), expect);
  set_lang("us");
}

TEST(GetName, EveryEntryCanBeDrawnAndSpanishSurnamesRepeat) {
  set_lang("es");
  rnd::seed(2024);
  std::set<std::string> seen_first;
  int same_twice = 0;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    std::vector<std::string> w = entries_of(get_name::get_n());
    ASSERT_EQ(w.size(), 3u);
    if (w[1] == w[2]) ++same_twice;
  }
  // Independent surname draws: about 1 in 48 (the twice-listed surname adds a little).
  EXPECT_GT(same_twice, draws / 80);
  // The limits are 250 and 666. With 50 entries, one of them doubled, 52 of the 2500 index pairs
  // match, so about 416 of the 20000 names are expected to repeat the surname.
  EXPECT_LT(same_twice, draws / 30);

  set_lang("ru");
  for (int i = 0; i < 20000; ++i) {
    std::string n = get_name::get_n();
    seen_first.insert(n.substr(0, n.find(' ') + 1));
  }
  // The set drops repeats, so equal sizes mean that each of the 60 names came up. With 20000 draws
  // the chance of missing one is negligible.
  EXPECT_EQ(seen_first.size(), get_name::rus_name().size());
  set_lang("us");
}
