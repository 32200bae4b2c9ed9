/*
 * Splits source text into identifiers, decoded string literals and punctuation, then finds lookup
 * calls by matching short runs of those tokens. Both entry points lex the whole source first:
 * scan_keys returns the matches, while scan_bare_russian runs the same matching only to mark the
 * literals that belong to a lookup, then reports unmarked ones with Cyrillic text. Macros are not
 * expanded, so a call is known only by its spelling. Tokens carry the line they start on, which
 * becomes the reported line.
 */
#include "key_scan.h"

#include <cstddef>
#include <cstdint>

namespace {

enum class kind { ident, literal, punct };

// The kind is needed beside the text: a string literal holding "(" has the same text as an opening
// parenthesis.
struct token {
  kind k;
  std::string text;  // identifier, punctuation, or the decoded literal
  int line;
};

bool ident_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool ident_char(char c) { return ident_start(c) || (c >= '0' && c <= '9'); }
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Appends one code point as one to four bytes. U+0416 takes the two-byte branch: 0x416 >> 6 is
// 0x10, giving 0xD0, and the low six bits 0x16 give 0x96.
void put_utf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

class lexer {
 public:
  explicit lexer(const std::string& s) : s_(s) {}

  std::vector<token> run() {
    std::vector<token> out;
    while (i_ < s_.size()) {
      char c = s_[i_];
      if (c == '\n') { ++line_; ++i_; continue; }
      if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') { ++i_; continue; }
      if (c == '/' && peek(1) == '/') { skip_line_comment(); continue; }
      if (c == '/' && peek(1) == '*') { skip_block_comment(); continue; }
      if (c == '\\' && peek(1) == '\n') { i_ += 2; ++line_; continue; }
      if (ident_start(c)) {
        std::size_t start = i_;
        while (i_ < s_.size() && ident_char(s_[i_])) ++i_;
        std::string word = s_.substr(start, i_ - start);
        // Encoding prefixes and raw strings belong to the literal after them.
        if (i_ < s_.size() && (s_[i_] == '"' || s_[i_] == '\'')) {
          // For u8R"(...)" the word is u8R: the R marks a raw string and u8 is left as the prefix.
          // A word that is no prefix, such as a macro name touching the quote, falls through and
          // becomes an identifier.
          bool raw = !word.empty() && word.back() == 'R';
          std::string prefix = raw ? word.substr(0, word.size() - 1) : word;
          if (prefix.empty() || prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L") {
            if (s_[i_] == '\'') { skip_char_literal(); continue; }
            // Taken before reading, since a raw string or a line continuation moves line_ on.
            int at = line_;
            std::string v = raw ? raw_string() : string_literal();
            out.push_back({kind::literal, v, at});
            continue;
          }
        }
        out.push_back({kind::ident, word, line_});
        continue;
      }
      if (c >= '0' && c <= '9') { skip_number(); continue; }
      if (c == '.' && peek(1) >= '0' && peek(1) <= '9') { skip_number(); continue; }
      if (c == '"') {
        int at = line_;
        std::string v = string_literal();
        out.push_back({kind::literal, v, at});
        continue;
      }
      if (c == '\'') { skip_char_literal(); continue; }
      // Kept whole because lookups() compares "::" and "->" as single tokens; other operators may
      // fall apart into characters.
      if (c == ':' && peek(1) == ':') { out.push_back({kind::punct, "::", line_}); i_ += 2; continue; }
      if (c == '-' && peek(1) == '>') { out.push_back({kind::punct, "->", line_}); i_ += 2; continue; }
      out.push_back({kind::punct, std::string(1, c), line_});
      ++i_;
    }
    return out;
  }

 private:
  char peek(std::size_t k) const { return i_ + k < s_.size() ? s_[i_ + k] : '\0'; }

  void skip_line_comment() {
    while (i_ < s_.size() && s_[i_] != '\n') {
      // A backslash at the end of the line carries the comment on to the next one, so that newline
      // is counted and stepped over.
      if (s_[i_] == '\\' && peek(1) == '\n') { ++line_; ++i_; }
      ++i_;
    }
  }
  void skip_block_comment() {
    i_ += 2;
    while (i_ < s_.size() && !(s_[i_] == '*' && peek(1) == '/')) {
      if (s_[i_] == '\n') ++line_;
      ++i_;
    }
    // With an unclosed comment this goes past the end of the source, which the bounds tests in
    // run() and peek() allow for.
    i_ += 2;
  }
  // A pp-number, digit separators and exponent signs included.
  void skip_number() {
    // In 1e+5 the sign is taken because an e stands before it, and in 1'000 the quote because a
    // digit follows; otherwise that quote would open a character literal.
    while (i_ < s_.size()) {
      char c = s_[i_];
      if ((c == '+' || c == '-') && i_ > 0 &&
          (s_[i_ - 1] == 'e' || s_[i_ - 1] == 'E' || s_[i_ - 1] == 'p' || s_[i_ - 1] == 'P')) {
        ++i_;
      } else if (ident_char(c) || c == '.' || (c == '\'' && ident_char(peek(1)))) {
        ++i_;
      } else {
        break;
      }
    }
  }
  // A backslash steps over two characters, so an escaped quote does not end the literal.
  void skip_char_literal() {
    ++i_;
    while (i_ < s_.size() && s_[i_] != '\'' && s_[i_] != '\n') i_ += s_[i_] == '\\' ? 2 : 1;
    ++i_;
  }
  std::string string_literal() {
    std::string v;
    ++i_;  // opening quote
    while (i_ < s_.size() && s_[i_] != '"' && s_[i_] != '\n') {
      char c = s_[i_];
      if (c != '\\') { v += c; ++i_; continue; }
      char e = peek(1);
      i_ += 2;
      switch (e) {
        case 'n': v += '\n'; break;
        case 't': v += '\t'; break;
        case 'r': v += '\r'; break;
        case 'a': v += '\a'; break;
        case 'b': v += '\b'; break;
        case 'f': v += '\f'; break;
        case 'v': v += '\v'; break;
        case '\n': ++line_; break;  // line continuation
        case 'x': {
          uint32_t cp = 0;
          while (i_ < s_.size() && hex_value(s_[i_]) >= 0) cp = cp * 16 + static_cast<uint32_t>(hex_value(s_[i_++]));
          v += static_cast<char>(cp & 0xFF);
          break;
        }
        case 'u':
        case 'U': {
          int n = e == 'u' ? 4 : 8;
          uint32_t cp = 0;
          for (int k = 0; k < n && i_ < s_.size() && hex_value(s_[i_]) >= 0; ++k)
            cp = cp * 16 + static_cast<uint32_t>(hex_value(s_[i_++]));
          put_utf8(v, cp);
          break;
        }
        default:
          if (e >= '0' && e <= '7') {
            // The first digit is already in e, so at most two more follow: \101 gives 1 * 64 + 0 *
            // 8 + 1 = 65, the letter A.
            uint32_t cp = static_cast<uint32_t>(e - '0');
            for (int k = 0; k < 2 && i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '7'; ++k)
              cp = cp * 8 + static_cast<uint32_t>(s_[i_++] - '0');
            v += static_cast<char>(cp & 0xFF);
          } else {
            v += e;  // \\ \" \' \?
          }
      }
    }
    ++i_;  // closing quote
    return v;
  }
  std::string raw_string() {
    ++i_;  // opening quote
    std::size_t open = s_.find('(', i_);
    if (open == std::string::npos) { i_ = s_.size(); return {}; }
    // The delimiter is part of the end mark: in R"x(a)b)x" the mark is )x" and the text a)b, so
    // the inner parenthesis does not end it. Backslashes stay as they are.
    std::string close = ")" + s_.substr(i_, open - i_) + "\"";
    std::size_t end = s_.find(close, open + 1);
    if (end == std::string::npos) end = s_.size();
    std::string v = s_.substr(open + 1, end - open - 1);
    for (char c : v)
      if (c == '\n') ++line_;
    i_ = end + close.size();
    return v;
  }

  // Only a reference: the source must outlive the lexer. The tokens own their text and do not
  // depend on it.
  const std::string& s_;
  std::size_t i_ = 0;
  int line_ = 1;
};

}  // namespace

namespace {

// The lookups of a token list, and which literal tokens they take.
std::vector<key_use> lookups(const std::vector<token>& t, std::vector<bool>* taken) {
  std::vector<key_use> out;
  // Written as i + 1 < size so that an empty list does not wrap below zero. The scan goes on from
  // the next token even after a match, so a lookup nested in another's argument is found too.
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i].k != kind::ident) continue;
    std::string form;
    if (t[i].text == "tr" && i >= 2 && t[i - 1].text == "::" && t[i - 2].k == kind::ident &&
        t[i - 2].text == "Translater") {
      form = "Translater::tr";
    } else if ((t[i].text == "T" || t[i].text == "TK") &&
               !(i >= 1 && t[i - 1].k == kind::punct &&
                 (t[i - 1].text == "." || t[i - 1].text == "->" || t[i - 1].text == "::"))) {
      form = t[i].text;
    } else {
      continue;
    }
    if (t[i + 1].k != kind::punct || t[i + 1].text != "(") continue;
    std::size_t j = i + 2;
    if (j >= t.size() || t[j].k != kind::literal) continue;  // not a literal argument
    key_use use;
    use.line = t[j].line;
    use.form = form;
    while (j < t.size() && t[j].k == kind::literal) {
      // Marked even when the argument turns out not to be constant, so the leading literal of
      // T("a" + s) is not reported a second time as bare. Literals after the plus stay unmarked.
      if (taken) (*taken)[j] = true;
      use.key += t[j++].text;
    }
    // Constant only if the closing parenthesis comes right after the literals: T("a" "b") gives
    // the key ab, while T("a" + s) keeps its entry but loses its key.
    use.constant = j < t.size() && t[j].k == kind::punct && t[j].text == ")";
    if (!use.constant) use.key.clear();
    out.push_back(std::move(use));
  }
  return out;
}

// Cyrillic letters are U+0400 to U+04FF: lead bytes 0xD0 to 0xD3.
bool has_cyrillic(const std::string& s) {
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const auto n = static_cast<unsigned char>(s[i + 1]);
    // The second byte must be a continuation byte, so a stray lead byte, as an \x escape can make,
    // does not count.
    if (c >= 0xD0 && c <= 0xD3 && (n & 0xC0) == 0x80) return true;
  }
  return false;
}

}  // namespace

std::vector<key_use> scan_keys(const std::string& source) {
  return lookups(lexer(source).run(), nullptr);
}

std::vector<key_use> scan_bare_russian(const std::string& source) {
  const std::vector<token> t = lexer(source).run();
  std::vector<bool> taken(t.size(), false);
  // Called for its marks alone; the returned list is dropped. The marks are indexed by token, so
  // taken must be as long as t.
  lookups(t, &taken);
  std::vector<key_use> out;
  for (std::size_t i = 0; i < t.size();) {
    if (t[i].k != kind::literal || taken[i]) {
      ++i;
      continue;
    }
    key_use bare;
    bare.line = t[i].line;
    while (i < t.size() && t[i].k == kind::literal && !taken[i]) bare.key += t[i++].text;
    // Tested on the joined text, so a letter whose two bytes are split between adjacent literals
    // is still seen.
    if (has_cyrillic(bare.key)) out.push_back(std::move(bare));
  }
  return out;
}
