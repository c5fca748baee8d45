// Conversions between the game's CP932 (Shift-JIS, Windows table) byte strings and UTF-8.
// Every text the game holds is CP932; the file system, SDL and the terminal speak UTF-8.
#pragma once
#include <optional>
#include <string>

// nullopt when the bytes are not valid CP932.
std::optional<std::string> Cp932ToUtf8(const std::string& cp932);
// nullopt when the text is not valid UTF-8 or holds a character CP932 cannot represent.
std::optional<std::string> Utf8ToCp932(const std::string& utf8);
// For messages and logs: invalid bytes become U+FFFD instead of failing.
std::string Cp932ToUtf8Lossy(const std::string& cp932);
