#include "data/number_text.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Parses [space][sign]digits; *digits tells whether a digit was seen, *overflow whether the
// value left the int range (then it is clamped).
int ParseInt(const std::string& text, bool* digits, bool* overflow) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  *digits = false;
  *overflow = false;
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    *digits = true;
    if (!*overflow) {
      value = value * 10 + (text[i] - '0');
      if (value > limit) {
        *overflow = true;
        value = limit;
      }
    }
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

int CatalogueInt(const std::string& text) {
  bool digits, overflow;
  return ParseInt(text, &digits, &overflow);
}

double CatalogueDouble(const std::string& text) { return std::atof(text.c_str()); }

bool ReadSaveInt(const std::string& text, int* value) {
  bool digits, overflow;
  int result = ParseInt(text, &digits, &overflow);
  if (!digits || overflow) return false;
  *value = result;
  return true;
}

bool ReadSaveDouble(const std::string& text, double* value) {
  // Take the decimal prefix ourselves, so "inf", "nan" and hexadecimal forms are not numbers.
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  std::string number = text.substr(start, i - start);
  errno = 0;
  double result = std::strtod(number.c_str(), nullptr);
  if (!std::isfinite(result)) return false;
  *value = result;
  return true;
}
