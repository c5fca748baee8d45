// Messages shown before the window wrap to lines a box can hold, in English and in Japanese.
#include <gtest/gtest.h>

#include <string>

#include "platform/wrap_lines.h"

namespace {

// The columns a line takes, a character from U+3000 on counting two.
int Width(const std::string& line) {
  int columns = 0;
  for (unsigned char c : line) {
    if ((c & 0xC0) == 0x80) continue;
    columns += c >= 0xE3 ? 2 : 1;
  }
  return columns;
}

TEST(WrapLines, BreaksAtSpacesOrBetweenJapaneseCharactersWithinTheWidth) {
  struct WrapCase {
    const char* label;
    std::string text;
    int columns;
    std::string wrapped;
  };
  const WrapCase cases[] = {
      {"short enough", "No font.", 20, "No font."},
      {"at spaces", "Install the package and start again.", 16,
       "Install the\npackage and\nstart again."},
      {"Japanese between characters", "日本語のフォントが見つかりません", 10,
       "日本語のフ\nォントが見\nつかりませ\nん"},
      {"mixed", "パッケージ fonts-ipafont-gothic を入れて", 20,
       "パッケージ\nfonts-ipafont-gothic\nを入れて"},
      {"a word longer than a line", "/usr/share/fonts/truetype/x.ttf ok", 12,
       "/usr/share/f\nonts/truetyp\ne/x.ttf ok"},
      {"kept breaks", "one\ntwo three", 5, "one\ntwo\nthree"},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string wrapped = WrapLines(c.text, c.columns);
    EXPECT_EQ(wrapped, c.wrapped);
    std::size_t start = 0;
    while (start <= wrapped.size()) {
      const std::size_t end = std::min(wrapped.find('\n', start), wrapped.size());
      EXPECT_LE(Width(wrapped.substr(start, end - start)), c.columns);
      start = end + 1;
    }
  }
}

}  // namespace
