/*
 * Turns the text of a manifest into checked Picture rows and works out their pixel sizes. A row is
 * cut at tabs, then its name, its two sides and its look are checked in that order. The first
 * fault throws with path and line number, so a caller gets the complete list in file order or
 * nothing.
 */
#include "manifest.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Logic/conv.h"

namespace art {

namespace {
// Keeps empty columns: two tabs in a row give an empty string between them, and an empty input
// gives one empty column. The column count in read_manifest relies on this, while words() swallows
// runs of blanks.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The name becomes part of an output path, so dots, slashes and spaces are refused.
bool plain_name(const std::string& n) {
  if (n.empty() || n.size() > 64) return false;
  for (char c : n) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_';
    if (!ok) return false;
  }
  return true;
}

int side(const std::string& s, const std::string& where) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars accepts no leading blank or plus sign and reports overflow through ec. The pointer
  // test refuses trailing text such as "12px", and the range test refuses 0 and negatives.
  if (ec != std::errc() || p != s.data() + s.size() || v < 1 || v > 4096)
    throw std::runtime_error(where + ": size '" + s + "' is not a whole number from 1 to 4096");
  return v;
}
}  // namespace

std::vector<Picture> read_manifest(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open manifest " + path);
  std::vector<Picture> rows;
  std::set<std::string> seen;
  std::string text;
  // Skipped lines are counted too, so n matches the line number in an editor.
  for (int n = 1; std::getline(in, text); ++n) {
    // Drops the carriage return of CRLF files, which would otherwise stick to the last column or
    // make a blank line look filled.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || text[0] == '#') continue;
    const std::string where = path + ":" + std::to_string(n);
    auto cols = split(text, '\t');
    if (cols.size() != 4) throw std::runtime_error(where + ": expected 4 tab-separated columns");
    Picture p;
    p.line = n;
    p.name = cols[0];
    if (!plain_name(p.name)) throw std::runtime_error(where + ": bad picture name '" + p.name + "'");
    if (!seen.insert(p.name).second) throw std::runtime_error(where + ": '" + p.name + "' repeated");
    p.w = side(cols[1], where);
    p.h = side(cols[2], where);
    auto look = words(cols[3]);
    if (look.empty()) throw std::runtime_error(where + ": empty look");
    p.kind = look[0];
    p.args.assign(look.begin() + 1, look.end());
    rows.push_back(std::move(p));
  }
  return rows;
}

// 33 at 1.5 is 49.5 and gives 50. A factor that binary cannot hold exactly may add a pixel: 100 *
// 1.1 lands just above 110 and gives 111.
int scaled_side(int design, double factor) {
  // Whole halves come out exact in binary, so ceil does not overshoot.
  return conv::to_int(std::ceil(design * factor));
}

}  // namespace art
