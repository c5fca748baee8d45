/*
 * Turns catalogue and save texts into numbers through one shared reader, ReadDecimal, after
 * skipping leading space. The catalogue pair always returns a value, clamping what is out of range
 * and giving 0 when there is no number. The save pair returns false in those cases and leaves the
 * caller's value as it was.
 */
#include "data/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "i18n/number_read.h"

int CatalogueInt(const std::string& text) {
  const std::string_view rest = std::string_view(text).substr(LeadingSpace(text));
  bool outOfRange = false;
  int value = 0;
  if (ReadDecimal(rest, &value, &outOfRange) == 0) return 0;
  // Digits were found, so rest is not empty and its first character gives the sign: "-99999999999"
  // becomes the int minimum.
  if (outOfRange)
    return rest[0] == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  return value;
}

double CatalogueDouble(const std::string& text) {
  std::string_view rest = std::string_view(text).substr(LeadingSpace(text));
  bool outOfRange = false;
  double value = 0.0;
  if (ReadDecimal(rest, &value, &outOfRange) > 0) {
    if (outOfRange)
      return rest[0] == '-' ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
    return value;
  }
  // "inf" and "nan" read as the C library reads them, for the catalogue check to report.
  if (!rest.empty() && rest[0] == '+') rest.remove_prefix(1);
  // from_chars accepts a leading minus but no plus, so the plus has to be gone by here.
  const auto [end, error] =
      std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
  return error == std::errc() && end != rest.data() ? value : 0.0;
}

bool ReadSaveInt(const std::string& text, int* value) {
  bool outOfRange = false;
  int read = 0;
  if (ReadDecimal(std::string_view(text).substr(LeadingSpace(text)), &read, &outOfRange) == 0 ||
      outOfRange)
    return false;
  *value = read;
  return true;
}

bool ReadSaveDouble(const std::string& text, double* value) {
  bool outOfRange = false;
  double read = 0.0;
  if (ReadDecimal(std::string_view(text).substr(LeadingSpace(text)), &read, &outOfRange) == 0 ||
      outOfRange || !std::isfinite(read))
    return false;
  *value = read;
  return true;
}
