/*
 * Reads UTF-8 one character at a time. char_at does the checking, and is_valid, sanitize and quote
 * walk a string by the length it returns. They differ in what they do with a 0: is_valid gives up,
 * while the other two step over one byte and try again.
 */
#include "platform/utf8.h"

#include <cstdio>

namespace pf::utf8 {

std::size_t char_at(std::string_view s, std::size_t i, char32_t* cp) {
  if (i >= s.size()) return 0;
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t len;
  char32_t v;
  // The lead byte fixes the length and the first bits. 0xC0 and 0xC1 could begin only overlong
  // forms, so they end in the last branch with stray continuation bytes and 0xF5 up.
  if (c < 0x80) {
    len = 1;
    v = c;
  } else if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
    v = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    v = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    v = c & 0x07;
  } else {
    return 0;
  }
  // i is below s.size() here, so the subtraction cannot wrap, and s[i + k] below stays inside s.
  if (len > s.size() - i) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) return 0;
    // E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
    v = (v << 6) | (cc & 0x3F);
  }
  // No overlong forms, no surrogates, nothing past U+10FFFF.
  if ((len == 3 && v < 0x800) || (len == 4 && (v < 0x10000 || v > 0x10FFFF)) ||
      (v >= 0xD800 && v <= 0xDFFF))
    return 0;
  if (cp) *cp = v;
  return len;
}

bool is_valid(std::string_view s, std::size_t max_chars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t len = char_at(s, i);
    if (len == 0 || ++chars > max_chars) return false;
    i += len;
  }
  return true;
}

std::string sanitize(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t len = char_at(s, i);
    if (len == 0) {
      ++i;  // skip one byte and resynchronise
      continue;
    }
    out.append(s.substr(i, len));
    i += len;
  }
  return out;
}

std::string quote(std::string_view s, std::size_t max_chars) {
  std::string out = "\"";
  std::size_t chars = 0, i = 0;
  for (; i < s.size() && chars < max_chars;) {
    char32_t cp = 0;
    const std::size_t len = char_at(s, i, &cp);
    if (len == 0) {
      ++i;
      continue;
    }
    // A control character (an escape sequence's start, a line break) is shown,
    // never sent: it would reach the terminal as a command.
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) {
      char code[8];
      // cp is below 0xA0, so six characters and the terminator fit in code.
      std::snprintf(code, sizeof code, cp < 0x80 ? "\\x%02x" : "\\u%04x", unsigned(cp));
      out += code;
    } else {
      out.append(s.substr(i, len));
    }
    i += len;
    ++chars;
  }
  if (i < s.size()) out += "...";
  return out + "\"";
}

std::string quote_path(std::string_view path) { return quote(path, 4096); }

}  // namespace pf::utf8
