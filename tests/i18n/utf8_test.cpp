// The one UTF-8 decoder: what it takes, what it refuses, and where a sequence ends.
#include <gtest/gtest.h>

#include <string>

#include "i18n/utf8.h"

namespace {

TEST(Utf8, DecodesEachLengthAndRefusesWhatIsNotUtf8) {
  struct Case {
    const char* what;
    std::string bytes;
    char32_t code;
    std::size_t length;  // 0: refused
  };
  // The overlong rows spell a code in more bytes than it needs: C0 AF would give 0x2F, which fits
  // in one byte. ED A0 80 would give the surrogate D800, and F4 90 80 80 would give 0x110000, one
  // past the highest code point.
  const Case cases[] = {
      {"ASCII", "A", U'A', 1},
      {"two bytes", "\xC2\xA2", U'\u00A2', 2},
      {"three bytes", "\xE6\x9C\xA8", U'木', 3},
      {"four bytes", "\xF0\x9F\x8F\xA0", U'\U0001F3E0', 4},
      {"highest code point", "\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
      {"overlong two", "\xC0\xAF", 0, 0},
      {"overlong three", "\xE0\x80\xAF", 0, 0},
      {"overlong four", "\xF0\x80\x80\xAF", 0, 0},
      {"surrogate", "\xED\xA0\x80", 0, 0},
      {"past U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
      {"lone trail byte", "\x80", 0, 0},
      {"cut short", "\xE6\x9C", 0, 0},
      {"bad trail", "\xE6\x41\xA8", 0, 0},
      {"lead F5", "\xF5\x80\x80\x80", 0, 0},
  };
  for (const Case& c : cases) {
    const Utf8Char got = DecodeUtf8(c.bytes, 0);
    EXPECT_EQ(got.length, c.length) << c.what;
    // A refused row has no code to compare; its length of 0 is the whole answer.
    if (c.length != 0) {
      EXPECT_EQ(got.code, c.code) << c.what;
    }
    // Each row holds a single sequence, so the whole text is valid exactly when that sequence
    // decodes.
    EXPECT_EQ(IsValidUtf8(c.bytes), c.length != 0) << c.what;
  }
}

TEST(Utf8, ASequenceIsReadFromItsOwnStartOnly) {
  const std::string text = "a\xE6\x9C\xA8z";
  EXPECT_EQ(DecodeUtf8(text, 1).length, 3u);
  EXPECT_EQ(DecodeUtf8(text, 2).length, 0u) << "a trail byte starts nothing";
  EXPECT_TRUE(IsValidUtf8(text));
  // The first three bytes are the "a" and two of the three bytes of 木, so the text ends inside a
  // sequence.
  EXPECT_FALSE(IsValidUtf8(text.substr(0, 3)));
  EXPECT_TRUE(IsValidUtf8(""));
}

}  // namespace
