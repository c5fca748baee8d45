// The one number reader: how much of a text forms a number, signs, ranges, the forms it never
// takes, and that the process locale cannot change what it reads.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <optional>
#include <string>

#include "i18n/number_read.h"

namespace {

// ReadDecimal returns how many characters from the start belong to the number, and each row pins
// that count together with the value and the range flag. Text after the number is no error: "3.9"
// read as an int uses 1 character and gives 3.
TEST(NumberRead, IntegersAndTheirPrefix) {
  struct Case {
    std::string text;
    std::size_t used;
    bool outOfRange;
    int value;
  };
  // One sign may lead, so "-7 apples" uses 2 characters, but "+-7" and a lone "-" use 0.
  // "2147483648" is one past the largest int: its 10 digits still count as used, while the flag is
  // raised and the value stays 0. The smallest int is written as a subtraction because 2147483648
  // itself does not fit an int.
  const Case cases[] = {
      {"42", 2, false, 42},          {"-7 apples", 2, false, -7}, {"+7", 2, false, 7},
      {"+-7", 0, false, 0},          {"++7", 0, false, 0},        {"-", 0, false, 0},
      {"x1", 0, false, 0},           {"3.9", 1, false, 3},        {"2147483648", 10, true, 0},
      {"-2147483648", 11, false, -2147483647 - 1},
  };
  for (const Case& c : cases) {
    int value = 0;
    bool outOfRange = false;
    EXPECT_EQ(ReadDecimal(c.text, &value, &outOfRange), c.used) << c.text;
    EXPECT_EQ(outOfRange, c.outOfRange) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(NumberRead, DoublesTakeTheDecimalFormOnly) {
  struct Case {
    std::string text;
    std::size_t used;
    std::optional<double> value;  // nothing: out of range
  };
  // An exponent counts only with digits, so "2e" and "2e+" stop after the 2, and "0x10" stops
  // after its 0. "1e400" is beyond a double and out of range, yet "-1e-400" is too small and reads
  // as zero without the flag.
  const Case cases[] = {
      {"2.5", 3, 2.5},   {"+.5x", 3, 0.5}, {"5.", 2, 5.0},     {"1e3x", 3, 1000.0},
      {"2e", 1, 2.0},    {"2e+", 1, 2.0},  {"0x10", 1, 0.0},   {"inf", 0, 0.0},
      {"nan", 0, 0.0},   {".", 0, 0.0},    {"1e400", 5, std::nullopt},
      {"-1e-400", 7, -0.0},
  };
  for (const Case& c : cases) {
    double value = 0.0;
    bool outOfRange = false;
    EXPECT_EQ(ReadDecimal(c.text, &value, &outOfRange), c.used) << c.text;
    EXPECT_EQ(outOfRange, !c.value.has_value()) << c.text;
    if (c.value) {
      // Doubles compare with ==, under which -0.0 equals 0.0, so the sign of a zero result is not
      // checked.
      EXPECT_EQ(value, *c.value) << c.text;
    }
  }
}

TEST(NumberRead, WholeTextsForTheCommandLineAndScripts) {
  std::uint64_t seed = 0;
  EXPECT_TRUE(ReadWholeDecimal("18446744073709551615", &seed, false));
  EXPECT_EQ(seed, UINT64_MAX);
  // One more than the largest 64-bit value must fail, not wrap to 0.
  EXPECT_FALSE(ReadWholeDecimal("18446744073709551616", &seed, false));
  EXPECT_FALSE(ReadWholeDecimal("-1", &seed, false));
  int frames = 0;
  EXPECT_FALSE(ReadWholeDecimal("+5", &frames, false)) << "no sign on the command line";
  // The last argument allows a sign, but even then a trailing space or an empty text is refused.
  EXPECT_FALSE(ReadWholeDecimal("5 ", &frames, true));
  EXPECT_FALSE(ReadWholeDecimal("", &frames, true));
  EXPECT_TRUE(ReadWholeDecimal("-5", &frames, true));
  EXPECT_EQ(frames, -5);
}

// A comma locale, where one is installed, changes nothing.
TEST(NumberRead, TheProcessLocaleChangesNothing) {
  const char* before = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the string that the query returned.
  const std::string saved = before ? before : "C";
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr &&
      std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") == nullptr)
    GTEST_SKIP() << "no comma locale installed";
  double value = 0.0;
  bool outOfRange = false;
  EXPECT_EQ(ReadDecimal("2.5", &value, &outOfRange), 3u);
  EXPECT_EQ(value, 2.5);
  // Reading stops at the comma even where the locale uses it as the decimal point.
  EXPECT_EQ(ReadDecimal("2,5", &value, &outOfRange), 1u);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
