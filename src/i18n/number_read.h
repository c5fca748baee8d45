// The one number reader of the game: decimal numbers as files and the command line write them,
// read through std::from_chars, so the process locale can never change a number (a comma
// locale makes the C library read "2.5" as 2). Each caller says how much of the text the
// number may leave unread and what a sign may be.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

// A decimal number at the start of `text`: an optional sign ('+' or '-', '-' only where the
// type can hold it), then digits; for a double also an optional point with more digits and an
// exponent ("1.5e3"; at least one digit before or after the point). Never the locale's form,
// never hexadecimal, "inf" or "nan". Returns how many characters form the number, 0 when none
// does. *outOfRange tells a number that the type cannot hold; *value is then unchanged.
std::size_t ReadDecimal(std::string_view text, int* value, bool* outOfRange);
std::size_t ReadDecimal(std::string_view text, std::uint64_t* value, bool* outOfRange);
std::size_t ReadDecimal(std::string_view text, double* value, bool* outOfRange);

// The whole text is one such number and fits: nothing before or after it, and no sign when
// `signAllowed` is false (command-line counts).
template <typename Number>
bool ReadWholeDecimal(std::string_view text, Number* value, bool signAllowed) {
  if (!signAllowed && !text.empty() && (text[0] == '+' || text[0] == '-')) return false;
  bool outOfRange = false;
  Number read{};
  const std::size_t used = ReadDecimal(text, &read, &outOfRange);
  if (used == 0 || used != text.size() || outOfRange) return false;
  *value = read;
  return true;
}

// The length of the leading whitespace (space, tab, line ends, vertical tab, form feed).
std::size_t LeadingSpace(std::string_view text);
