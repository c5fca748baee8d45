// The boundary between the game's files and the running program: config.txt, the catalogues and
// saves are Shift-JIS (Windows code page 932), every text inside the program is UTF-8. Files are
// decoded where they are read and encoded where they are written, nowhere else.
#pragma once
#include <optional>
#include <string>
#include <string_view>

// nullopt when the text is not valid UTF-8 or holds a character CP932 cannot represent.
std::optional<std::string> Utf8ToCp932(std::string_view utf8);
// For reading leniently: bytes that do not decode become U+FFFD instead of failing.
std::string Cp932ToUtf8Lossy(std::string_view cp932);
// Ends the program with a message naming the two encodings when this system has no converter
// between them; CP932 conversions ask this themselves when first used.
void RequireConverter(const char* to, const char* from);
