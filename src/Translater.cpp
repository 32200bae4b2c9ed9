/*
 * Turns the compiled-in, tab-separated text table into lookups for the current language. The bytes
 * are parsed once, on first use, and that table then stays unchanged. to_us and to_rus copy from
 * it into two shared stores, the keyed map and the numbered slots, which tr and slot read.
 * Initialization has to come before the fill, since it empties both stores.
 */
#include "Translater.h"

#include <cstddef>
#include <string_view>

#include "Logic/conv.h"
#include "main_param.h"

extern const unsigned char bv_texts_tsv[];
extern const std::size_t bv_texts_tsv_size;

namespace {

// Slots the language fill writes.
constexpr int32_t first_filled_slot = 1;
constexpr int32_t last_filled_slot = 69;

// Runs after the columns are split, so a tab or line break inside a text has to be written as an
// escape. Both characters of an escape are consumed together: two backslashes followed by n give
// one backslash and a plain n, not a line break.
std::string unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      char c = s[i + 1];
      if (c == 'n') { out += '\n'; ++i; continue; }
      if (c == 't') { out += '\t'; ++i; continue; }
      if (c == '\\') { out += '\\'; ++i; continue; }
    }
    out += s[i];  // an unknown escape stays as written
  }
  return out;
}

struct table {
  std::vector<Translater::entry> keys;
  std::vector<Translater::numbered> slots;
};

// Rows: kind TAB russian [TAB english]. kind is "k" for a keyed text or the
// slot number; a keyed row without an English column is Russian-only.
table parse(std::string_view data) {
  table t;
  // Holds positions in t.keys rather than pointers, because the vector moves its entries as it
  // grows.
  std::unordered_map<std::string, std::size_t> seen;
  std::size_t pos = 0;
  while (pos < data.size()) {
    std::size_t end = data.find('\n', pos);
    if (end == std::string_view::npos) end = data.size();
    std::string_view line = data.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;

    std::vector<std::string_view> cols;
    std::size_t c = 0;
    while (true) {
      std::size_t tab = line.find('\t', c);
      if (tab == std::string_view::npos) {
        cols.push_back(line.substr(c));
        break;
      }
      cols.push_back(line.substr(c, tab - c));
      c = tab + 1;
    }
    if (cols.size() < 2 || cols.size() > 3 || cols[1].empty()) continue;

    if (cols[0] == "k") {
      Translater::entry e{unescape(cols[1]), cols.size() == 3 ? unescape(cols[2]) : "",
                          cols.size() == 3};
      auto it = seen.find(e.ru);
      if (it != seen.end()) {
        t.keys[it->second] = std::move(e);  // a later row of the same key stands
      } else {
        seen.emplace(e.ru, t.keys.size());
        t.keys.push_back(std::move(e));
      }
      continue;
    }
    int32_t n = 0;
    // Three digits at most keep n far from overflow: "12" gives 1, then 1 * 10 + 2 = 12. Unlike a
    // keyed row, a slot row must have its English column, though that may be empty.
    bool digits = !cols[0].empty() && cols[0].size() <= 3;
    for (char ch : cols[0]) {
      if (ch < '0' || ch > '9') digits = false;
      else n = n * 10 + (ch - '0');
    }
    if (!digits || n < first_filled_slot || n > last_filled_slot || cols.size() != 3) continue;
    t.slots.push_back({n, unescape(cols[1]), unescape(cols[2])});
  }
  return t;
}

const table& the_table() {
  static const table t = parse(std::string_view(
      reinterpret_cast<const char*>(bv_texts_tsv), bv_texts_tsv_size));
  return t;
}

void fill_slots(bool russian) {
  if (Translater::all_texts.size() < static_cast<std::size_t>(Translater::slot_count))
    Translater::all_texts.resize(Translater::slot_count);
  // A slot without a row must not keep the previous language's text. Rows are applied in table
  // order, so the later of two rows for one slot wins.
  for (int32_t n = first_filled_slot; n <= last_filled_slot; ++n) Translater::all_texts[n].clear();
  for (const auto& s : the_table().slots) Translater::all_texts[s.n] = russian ? s.ru : s.en;
}

}  // namespace

void Translater::Initialization() {
  all_texts.assign(slot_count, std::string());
  // Start-up fills the table right after this; clearing it lets a test run
  // the start-up order again for another language.
  all_texts_d.clear();
}

void Translater::to_us() {
  main_param::font_main_name = "Cocogoose";
  fill_slots(false);
  // Russian-only keys are skipped, not erased: after to_rus they would still give Russian unless
  // Initialization cleared the map in between.
  for (const auto& e : the_table().keys)
    if (e.has_en) all_texts_d[e.ru] = e.en;
}

void Translater::to_rus() {
  main_param::font_main_name = "Verdana";
  fill_slots(true);
  for (const auto& e : the_table().keys) all_texts_d[e.ru] = e.ru;
}

std::string Translater::tr(const std::string& key) {
  // Looked up with find because operator[] would add an empty entry for every unknown key.
  auto it = all_texts_d.find(key);
  return it == all_texts_d.end() ? std::string() : it->second;
}

std::string Translater::slot(int32_t n) {
  if (n < 0 || static_cast<std::size_t>(n) >= all_texts.size()) return std::string();
  return all_texts[n];
}

std::string Translater::replace_first(const std::string& text, const std::string& digits,
                                      const std::string& value) {
  // An empty search text matches at position 0, which would put the value in front of the text.
  if (digits.empty()) return text;
  std::size_t at = text.find(digits);
  if (at == std::string::npos) return text;
  std::string out = text;
  out.replace(at, digits.size(), value);
  return out;
}

std::string Translater::replace_first(const std::string& text, const std::string& digits,
                                      double value) {
  return replace_first(text, digits, conv::num_text(value));
}

const std::vector<Translater::entry>& Translater::keys() { return the_table().keys; }
const std::vector<Translater::numbered>& Translater::slots() { return the_table().slots; }
