// Text: the Japanese font draws glyphs, the outline style draws black around the fill,
// long formatted texts are not cut, and the rendered-text cache stays bounded.
#include <gtest/gtest.h>

#include <string>

#include "state/goods_names.h"
#include "platform/headless_support.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"

namespace {

using TextTest = Headless;

const std::string kWood = kGoodWood;

// Counts pixels of one colour inside a rectangle of the back buffer.
int CountPixels(int x1, int y1, int x2, int y2, int rgb) {
  int count = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) count += PixelAt(x, y) == rgb;
  return count;
}

// Counts pixels that are not black inside a rectangle of the back buffer.
int CountLit(int x1, int y1, int x2, int y2) {
  return (x2 - x1 + 1) * (y2 - y1 + 1) - CountPixels(x1, y1, x2, y2, 0);
}

TEST_F(TextTest, JapaneseTextDrawsGlyphsNotNothing) {
  Start();
  int white = MakeColor(255, 255, 255);
  DrawText(0, 0, kWood, white);
  EXPECT_GT(CountPixels(0, 0, 17, 17, white), 10);
  int width = TextWidth(kWood);
  EXPECT_GE(width, 14);
  EXPECT_LE(width, 18);
  EXPECT_EQ(TextWidth(""), 0);
}

TEST_F(TextTest, OutlinedTextHasBlackAroundTheFill) {
  Start();
  int white = MakeColor(255, 255, 255);
  int grey = MakeColor(0, 0, 255);
  DrawBox(0, 0, 39, 39, grey, true);
  DrawText(2, 2, kWood, white);
  int plainWidth = TextWidth(kWood);
  EXPECT_EQ(CountPixels(0, 0, 39, 39, 0), 0);  // plain text: no black at all

  ClearScreen();
  DrawBox(0, 0, 39, 39, grey, true);
  SetFontType(1);
  DrawText(2, 2, kWood, white);
  EXPECT_GT(CountPixels(0, 0, 39, 39, white), 10);
  EXPECT_GT(CountPixels(0, 0, 39, 39, 0), 10);
  EXPECT_EQ(TextWidth(kWood), plainWidth + 2);  // the outline adds a pixel each side
  SetFontType(-1);
  EXPECT_EQ(TextWidth(kWood), plainWidth);
}

TEST_F(TextTest, FormattedTextIsNotCutShort) {
  Start();
  std::string longText(700, 'W');  // longer than any fixed buffer would be
  longText += "!";
  int white = MakeColor(255, 255, 255);
  // Far off screen to the left: only the end of the text reaches the frame.
  int width = TextWidth(longText);
  ASSERT_GT(width, 640);
  DrawFormattedText(600 - width, 0, white, "%s", longText.c_str());
  int fromFormat = CountLit(590, 0, 639, 17);
  ClearScreen();
  DrawText(600 - width, 0, longText, white);
  EXPECT_GT(fromFormat, 0);
  EXPECT_EQ(fromFormat, CountLit(590, 0, 639, 17));

  ClearScreen();
  DrawFormattedText(0, 0, white, "%d", 15000);
  EXPECT_GT(CountLit(0, 0, 60, 17), 10);
}

TEST_F(TextTest, TheTextCacheKeepsOnlyWhatIsInUse) {
  Start();
  int white = MakeColor(255, 255, 255);
  DrawText(0, 0, "same", white);
  DrawText(0, 20, "same", white);
  EXPECT_EQ(TextCacheSize(), 1);
  // A counter that changes every frame must not pile up textures.
  int peak = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    ClearScreen();
    DrawFormattedText(0, 0, white, "%d", frame);
    DrawText(0, 20, "same", white);
    FlipScreen();
    peak = std::max(peak, TextCacheSize());
  }
  EXPECT_LE(peak, 600);
  EXPECT_LE(TextCacheSize(), 200);
  // Many texts in one frame: the oldest make room.
  for (int i = 0; i < 5000; ++i) DrawFormattedText(0, 0, white, "n%d", i);
  EXPECT_LE(TextCacheSize(), 600);
  // What was dropped draws again when needed.
  ClearScreen();
  DrawFormattedText(0, 40, white, "%d", 7);
  EXPECT_GT(CountLit(0, 40, 16, 57), 3);
}

}  // namespace
