#pragma once
// The one UTF-8 reader of the game: texts from the table, from the save and
// from the player all pass through it before they are kept or drawn.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace pf::utf8 {

// The byte length (1 to 4) of the well-formed character that starts at s[i],
// with its code point in *cp; 0 when the bytes there form none (a stray or
// cut sequence, an overlong form, a surrogate, a value past U+10FFFF).
std::size_t char_at(std::string_view s, std::size_t i, char32_t* cp = nullptr);

// True when s is well-formed throughout and holds at most max_chars characters.
bool is_valid(std::string_view s,
              std::size_t max_chars = std::numeric_limits<std::size_t>::max());

// s with every byte that starts no well-formed character dropped; the rest kept.
std::string sanitize(std::string_view s);

// Outside input for a message: the first max_chars characters of s (bytes that
// form none dropped) in double quotes, with "..." inside them when s is longer.
// Control characters are written as escapes ("\x1b", "\u009b"), so no input
// can move the cursor of the terminal that shows the message or clear it.
std::string quote(std::string_view s, std::size_t max_chars = 40);

// A path for a message, quoted as above but whole, up to the longest argument
// the command line takes.
std::string quote_path(std::string_view path);

}  // namespace pf::utf8
