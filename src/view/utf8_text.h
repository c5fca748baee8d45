// UTF-8 text taken apart for drawing: whole characters, file names that are not UTF-8 made
// drawable, and lines wrapped to a width in the game's font.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Length of the valid UTF-8 sequence starting at `at`, 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t at);
// The characters of `utf8`, one string each; a byte that does not start a valid sequence is '?'.
std::vector<std::string> Utf8Characters(const std::string& utf8);
// A native path or name as text: every byte that does not start a valid sequence becomes '?'.
std::string ValidUtf8(const std::string& bytes);
// The text in lines at most `width` pixels wide as drawn now (plain or outlined), broken at a
// space where a line has one (English), else between any two characters (Japanese). Line
// breaks in the text are kept. At most `maxLines`; the last one shown ends in "…" when cut.
std::vector<std::string> WrapText(const std::string& utf8, int width, int maxLines);
// The text on one line of at most `width` pixels: cut after the last character that fits,
// with "…", when it is wider.
std::string FitText(const std::string& utf8, int width);
