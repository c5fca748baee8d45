// The one UTF-8 decoder of the game: every text it reads, draws, writes or checks is taken
// apart here, with the same strictness everywhere (no overlong forms, no surrogates, nothing
// past U+10FFFF, no sequence cut short).
#pragma once
#include <cstddef>
#include <string_view>

struct Utf8Char {
  char32_t code = 0;
  std::size_t length = 0;  // bytes of the sequence; 0 when the bytes there are not one
};

// The character whose sequence starts at byte `at` of `text` (at < text.size()).
Utf8Char DecodeUtf8(std::string_view text, std::size_t at);

// True when the whole text is a run of valid sequences.
bool IsValidUtf8(std::string_view text);
