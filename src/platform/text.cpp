/*
 * Opens fonts by name, style and size and keeps each handle in one process-wide map, so a repeated
 * request costs a lookup and not a file read. font() resolves the name, font_for() also checks the
 * text's characters and may switch the face, and valid_utf8_prefix() cuts strings on whole
 * characters. SDL_ttf starts at the first font that isn't cached. The map owns the handles, so
 * callers must not close them or use them after shutdown().
 */
#include "platform/text.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "platform/utf8.h"

namespace pf::text {
namespace {

struct Files {
  std::string regular, bold;
};

const std::map<std::string, Files>& registry() {
  static const std::map<std::string, Files> r = {
      {"Verdana",
       {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}},
      // English only: a rounded face whose bold cut keeps "=" two strokes and
      // small sizes readable at 800x480. It has no Cyrillic, which it never needs.
      {"Cocogoose",
       {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
        "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"}},
  };
  return r;
}

using Key = std::tuple<std::string, bool, int>;

void close_all(std::map<Key, TTF_Font*>& opened);

// The fonts opened this run. Whatever ends the process (a window closed, a
// headless script's end, a test binary) closes them with the cache.
struct Cache {
  std::map<Key, TTF_Font*> fonts;
  // Fonts close before TTF_Quit, which takes down the library they rely on. After shutdown() the
  // map is empty and SDL_ttf is down, so this finds nothing left to do.
  ~Cache() {
    close_all(fonts);
    if (TTF_WasInit()) TTF_Quit();
  }
};

std::map<Key, TTF_Font*>& opened() {
  static Cache c;
  return c.fonts;
}

bool ttf_ready() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    static bool told = false;
    if (!told) std::fprintf(stderr, "text: SDL_ttf failed to start: %s\n", TTF_GetError());
    told = true;
    return false;
  }
  return true;
}

void close_all(std::map<Key, TTF_Font*>& opened) {
  std::set<TTF_Font*> fonts;  // fallbacks share the Verdana handles
  for (auto& [k, f] : opened)
    if (f) fonts.insert(f);
  for (TTF_Font* f : fonts) TTF_CloseFont(f);
  opened.clear();
}

void warn_once(const std::string& what) {
  static std::set<std::string> told;
  if (told.insert(what).second) std::fprintf(stderr, "text: %s\n", what.c_str());
}

}  // namespace

std::string valid_utf8_prefix(std::string_view s, std::size_t max_bytes, std::size_t max_lines) {
  std::size_t i = 0, lines = 1;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\0') break;
    // With max_lines 2, "a\nb\nc" stops at the second newline, where the count reaches 3, and
    // gives "a\nb" with no trailing newline.
    if (c == '\n' && ++lines > max_lines) break;
    const std::size_t len = utf8::char_at(s, i);
    if (len == 0 || i + len > max_bytes) break;
    i += len;
  }
  return std::string(s.substr(0, i));
}

TTF_Font* font(const std::string& name, bool bold, int px_size) {
  if (px_size < 1) px_size = 1;
  if (px_size > 1024) px_size = 1024;
  // The key is built after the clamp, so sizes 0 and 1 share one entry.
  Key key{name, bold, px_size};
  auto& cache = opened();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (!ttf_ready()) return nullptr;

  auto reg = registry().find(name);
  if (reg == registry().end()) {
    warn_once("unknown font \"" + name + "\", using Verdana");
    TTF_Font* f = name == "Verdana" ? nullptr : font("Verdana", bold, px_size);
    cache[key] = f;
    return f;
  }
  const std::string& path = bold ? reg->second.bold : reg->second.regular;
  TTF_Font* f = TTF_OpenFont(path.c_str(), px_size);
  if (!f && bold) f = TTF_OpenFont(reg->second.regular.c_str(), px_size);
  if (!f) warn_once("cannot open font file " + path + ": " + TTF_GetError());
  // A null is stored too, so a file that cannot be opened is not tried again on every frame.
  cache[key] = f;
  return f;
}

TTF_Font* font_for(const std::string& name, bool bold, int px_size, std::string_view text) {
  TTF_Font* f = font(name, bold, px_size);
  if (!f || name == "Verdana") return f;
  char32_t cp = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len = utf8::char_at(text, i, &cp);
    if (len == 0) break;  // the caller passes valid UTF-8; stop at anything else
    i += len;
    // Control characters such as the newline have no glyph to look for. The first other character
    // the face lacks moves the whole text to Verdana, so one string never mixes two faces.
    if (cp < 0x20 || TTF_GlyphIsProvided32(f, cp)) continue;
    TTF_Font* v = font("Verdana", bold, px_size);
    return v ? v : f;
  }
  return f;
}

void shutdown() {
  close_all(opened());
  if (TTF_WasInit()) TTF_Quit();
}

}  // namespace pf::text
