#include <gtest/gtest.h>

#include <string>

#include "platform/utf8.h"

namespace {

using namespace pf;

// Each kind of malformed input, and the well-formed edges next to it.
TEST(Utf8_reader, TellsWellFormedCharactersFromEveryMalformedKind) {
  const struct {
    std::string s;
    std::size_t len;  // of the character at 0, 0 when there is none
    char32_t cp;
  } cases[] = {
      {"a", 1, U'a'},
      {std::string("\0", 1), 1, 0},
      {"\xD0\x94", 2, U'Д'},
      {"\xE2\x82\xAC", 3, U'€'},
      {"\xF0\x9F\x99\x82", 4, 0x1F642},
      {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},   // the last code point
      {"\xEF\xBF\xBF", 3, 0xFFFF},
      {"\x80", 0, 0},                      // a stray continuation byte
      {"\xD0", 0, 0},                      // cut
      {"\xE2\x82", 0, 0},                  // cut
      {"\xD0x", 0, 0},                     // no continuation
      {"\xC0\xAF", 0, 0},                  // overlong, 2 bytes
      {"\xC1\xBF", 0, 0},
      {"\xE0\x80\x80", 0, 0},              // overlong, 3 bytes
      {"\xF0\x8F\xBF\xBF", 0, 0},          // overlong, 4 bytes
      {"\xED\xA0\x80", 0, 0},              // a surrogate
      {"\xF4\x90\x80\x80", 0, 0},          // past U+10FFFF
      {"\xF5\x80\x80\x80", 0, 0},
      {"\xFF", 0, 0},
  };
  for (const auto& c : cases) {
    char32_t cp = 0xDEAD;
    EXPECT_EQ(utf8::char_at(c.s, 0, &cp), c.len) << testing::PrintToString(c.s);
    if (c.len) {
      EXPECT_EQ(cp, c.cp) << testing::PrintToString(c.s);
    }
    EXPECT_EQ(utf8::is_valid(c.s), c.len == c.s.size()) << testing::PrintToString(c.s);
  }
  EXPECT_EQ(utf8::char_at("ab", 2), 0u);  // past the end
}

TEST(Utf8_reader, CountsCharactersNotBytesAndSanitizeKeepsTheRest) {
  EXPECT_TRUE(utf8::is_valid("Дом", 3));
  EXPECT_FALSE(utf8::is_valid("Дома", 3));
  EXPECT_TRUE(utf8::is_valid("", 0));
  EXPECT_EQ(utf8::sanitize("\x80Д\xFFо\xE2\x82м"), "Дом");
}

TEST(Utf8_reader, QuoteKeepsTheStartOfLongInputWholeCharactersOnly) {
  struct Case { std::string in; std::size_t max; std::string out; };
  const Case cases[] = {
      {"", 40, "\"\""},
      {"abc", 3, "\"abc\""},
      {"abcd", 3, "\"abc...\""},
      {"ДомДом", 4, "\"ДомД...\""},
      {"\xFFД\x80о", 40, "\"До\""},
      {std::string(10000000, 'x'), 40, "\"" + std::string(40, 'x') + "...\""},
      // Control characters are shown, never sent to the terminal.
      {"/tmp/a\x1b[2J\x1b]0;t\x07" "b", 40, "\"/tmp/a\\x1b[2J\\x1b]0;t\\x07b\""},
      {"\n\r\t\x7f", 40, "\"\\x0a\\x0d\\x09\\x7f\""},
      {"\u009b31m\u00a0Д", 40, "\"\\u009b31m\u00a0Д\""},
      {"\x1b\x1b\x1b", 2, "\"\\x1b\\x1b...\""},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8::quote(c.in, c.max), c.out) << c.in.substr(0, 50);
}

}  // namespace
