// Breaks a message into lines for a box that does not wrap (SDL's message box before the window):
// at spaces where there are any, between the characters of Japanese text, and inside a word
// only when the word alone is too long. Kept line breaks stay.
#pragma once
#include <string>

// No line wider than `columns`, a wide (CJK) character counting two; spaces where a line breaks
// are dropped.
std::string WrapLines(const std::string& utf8, int columns);
