#include "i18n/number_read.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// from_chars takes no '+': the sign is stepped over here and given back in the count.
template <typename Integer>
std::size_t ReadInteger(std::string_view text, Integer* value, bool* outOfRange) {
  *outOfRange = false;
  std::size_t start = 0;
  if (!text.empty() && text[0] == '+') start = 1;
  if (start == 1 && start < text.size() && (text[start] == '+' || text[start] == '-')) return 0;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  Integer read{};
  const auto [end, error] = std::from_chars(first, last, read);
  if (end == first) return 0;
  if (error == std::errc::result_out_of_range)
    *outOfRange = true;
  else
    *value = read;
  return static_cast<std::size_t>(end - text.data());
}

}  // namespace

std::size_t LeadingSpace(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                             text[i] == '\v' || text[i] == '\f' || text[i] == '\r'))
    ++i;
  return i;
}

std::size_t ReadDecimal(std::string_view text, int* value, bool* outOfRange) {
  return ReadInteger(text, value, outOfRange);
}

std::size_t ReadDecimal(std::string_view text, std::uint64_t* value, bool* outOfRange) {
  return ReadInteger(text, value, outOfRange);
}

std::size_t ReadDecimal(std::string_view text, double* value, bool* outOfRange) {
  *outOfRange = false;
  // The span of the decimal form is found here, so that from_chars never sees "inf", "nan" or
  // a hexadecimal form, and an exponent without digits is left unread ("2e" is 2).
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  const bool plus = i < text.size() && text[i] == '+';
  if (negative || plus) ++i;
  const std::size_t mantissa = i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  const char* first = text.data() + (plus ? mantissa : 0);
  const char* last = text.data() + i;
  double read = 0.0;
  const auto [end, error] = std::from_chars(first, last, read, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // Too small is zero, as the C library reads it; too large is out of range.
    const std::string_view number(first, static_cast<std::size_t>(last - first));
    const std::size_t e = number.find_first_of("eE");
    const bool shrinks = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
    if (shrinks) {
      *value = negative ? -0.0 : 0.0;
    } else {
      *outOfRange = true;
    }
  } else if (error == std::errc() && end == last) {
    *value = read;
  } else {
    return 0;
  }
  return i;
}
