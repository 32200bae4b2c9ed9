#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Logic/get_name.h"
#include "Translater.h"

namespace {

// The font files behind the two font names, and what each must draw: the
// Russian face every text of both languages (it is also the fallback of the
// English one), the English face whatever an English device shows.
struct font_file {
  const char* name;
  const char* path;
  bool english_only;
};
const font_file font_files[] = {
    {"Verdana", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", false},
    {"Verdana bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", false},
    {"Cocogoose (regular and bold)", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
     true},
};

// Code points of valid UTF-8; an invalid byte shows as U+FFFD (and fails).
void add_code_points(const std::string& s, std::map<uint32_t, std::string>& out) {
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    uint32_t cp = 0xFFFD;
    if (len && i + len <= s.size()) {
      cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
      for (std::size_t k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) { cp = 0xFFFD; len = k; break; }
        cp = (cp << 6) | (cc & 0x3Fu);
      }
    }
    if (len == 0) len = 1;
    if (cp != '\n') out.emplace(cp, s);
    i += len;
  }
}

// Every character that a text field may be given: the table, the numbered
// slots, the builder names (an English device names its builders in English
// or Spanish) and the printable ASCII of numbers and prices.
std::map<uint32_t, std::string> shown_code_points(bool english) {
  std::map<uint32_t, std::string> cps;
  for (const auto& e : Translater::keys()) {
    if (!english) add_code_points(e.ru, cps);
    add_code_points(e.en, cps);
  }
  for (const auto& s : Translater::slots()) {
    if (!english) add_code_points(s.ru, cps);
    add_code_points(s.en, cps);
  }
  std::vector<const std::vector<std::string>*> lists = {
      &get_name::eng_name(), &get_name::eng_fam(), &get_name::es_name(), &get_name::es_fam()};
  if (!english) {
    lists.push_back(&get_name::rus_name());
    lists.push_back(&get_name::rus_fam());
  }
  for (const auto* list : lists)
    for (const auto& n : *list) add_code_points(n, cps);
  std::string ascii;
  for (char c = ' '; c <= '~'; ++c) ascii += c;
  add_code_points(ascii, cps);
  return cps;
}

class FontCoverage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ttf_ok = TTF_Init() == 0; }
  static void TearDownTestSuite() {
    if (ttf_ok) TTF_Quit();
  }
  static inline bool ttf_ok = false;
};

}  // namespace

TEST_F(FontCoverage, BothFontsHaveAGlyphForEveryShownCharacter) {
  ASSERT_TRUE(ttf_ok) << TTF_GetError();
  for (const font_file& f : font_files) {
    SCOPED_TRACE(f.name);
    const auto cps = shown_code_points(f.english_only);
    ASSERT_GT(cps.size(), 95u);  // more than the ASCII: the texts and names are there
    EXPECT_EQ(cps.count(0xFFFD), 0u) << "invalid UTF-8 in: " << cps.at(0xFFFD);
    ASSERT_TRUE(std::filesystem::exists(f.path)) << f.path;
    TTF_Font* font = TTF_OpenFont(f.path, 16);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    for (const auto& [cp, text] : cps) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
      EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << hex << " in \"" << text << "\"";
    }
    // The glyph test can say no: neither face has CJK.
    EXPECT_FALSE(TTF_GlyphIsProvided32(font, 0x4E2D));
    EXPECT_EQ(TTF_GlyphIsProvided32(font, 0x0416) != 0, !f.english_only);  // Ж
    TTF_CloseFont(font);
  }
}
