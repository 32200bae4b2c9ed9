#pragma once
// The game's fonts by name, and the text helpers the renderer uses. There are
// two names, each for its Debian font files: "Verdana" (DejaVu Sans) and
// "Cocogoose" (Quicksand Bold, English only).
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace pf::text {

// The longest prefix of s that is valid UTF-8 and holds no NUL: an invalid
// tail is dropped. At most max_bytes long (cut on a character boundary) and
// at most max_lines lines: far more than any box shows, and it keeps a freak
// string from stalling a frame.
std::string valid_utf8_prefix(std::string_view s, std::size_t max_bytes = 4096,
                              std::size_t max_lines = 100);

// The opened font for a name, style and pixel size (cached for the run, and
// closed when the process ends).
// An unknown name falls back to "Verdana"; nullptr when no file can be opened.
TTF_Font* font(const std::string& name, bool bold, int px_size);

// The font to draw text in: that of the name, or Verdana's at the same size
// when the named face lacks a character of the text (a builder name saved in
// Russian shown in the English face), so no character draws as a blank box.
TTF_Font* font_for(const std::string& name, bool bold, int px_size, std::string_view text);

// Closes every cached font and SDL_ttf now, as a window closes before SDL quits.
void shutdown();

}  // namespace pf::text
