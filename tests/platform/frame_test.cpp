// Headless frames: clearing, boxes, images with and without transparency, half-transparent
// drawing, colours.
#include <gtest/gtest.h>

#include "platform/headless_support.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"
#include "support/test_paths.h"

namespace {

using FrameTest = Headless;

TEST(Colors, MakeColorPacksRedGreenBlueBeforeTheWindowOpens) {
  EXPECT_EQ(MakeColor(0x12, 0x34, 0x56), 0x123456);
  EXPECT_EQ(MakeColor(255, 255, 255), 0xFFFFFF);
  EXPECT_EQ(MakeColor(0, 0, 0), 0);
  EXPECT_EQ(MakeColor(300, -5, 128), 0xFF0080);  // out-of-range channels are clamped
}

TEST_F(FrameTest, BoxesIncludeBothCorners) {
  Start();
  int green = MakeColor(0, 255, 0);
  DrawBox(10, 20, 12, 22, green, true);
  EXPECT_EQ(PixelAt(10, 20), green);
  EXPECT_EQ(PixelAt(12, 22), green);
  EXPECT_EQ(PixelAt(13, 22), 0);
  EXPECT_EQ(PixelAt(12, 23), 0);
  EXPECT_EQ(PixelAt(9, 20), 0);

  int blue = MakeColor(0, 0, 255);
  DrawBox(105, 108, 100, 100, blue, false);  // corners given in any order
  EXPECT_EQ(PixelAt(100, 100), blue);
  EXPECT_EQ(PixelAt(105, 108), blue);
  EXPECT_EQ(PixelAt(105, 100), blue);
  EXPECT_EQ(PixelAt(102, 104), 0);  // outline only

  ClearScreen();
  EXPECT_EQ(PixelAt(10, 20), 0);
  EXPECT_EQ(PixelAt(100, 100), 0);
}

TEST_F(FrameTest, ImagesHonourAlphaAndTheHalfTransparentMode) {
  Start();
  // Left half opaque red, right half fully transparent.
  std::string path = WritePng(ScratchDir() + "/half.png", 4, 2, [](int x, int) {
    return x < 2 ? 0xFFFF0000u : 0x00000000u;
  });
  int image = LoadImage(path);
  ASSERT_GT(image, 0);
  int white = MakeColor(255, 255, 255);
  DrawBox(0, 0, 99, 99, white, true);

  DrawImage(10, 10, image, true);
  EXPECT_EQ(PixelAt(10, 10), 0xFF0000);
  EXPECT_EQ(PixelAt(12, 10), white);  // transparent part leaves the background

  SetBlendMode(1, 128);
  DrawImage(20, 20, image, true);
  SetBlendMode(0, 255);
  int half = PixelAt(20, 20);
  EXPECT_EQ(half >> 16, 0xFF);
  EXPECT_NEAR(half & 0xFF, 127, 2);  // red over white at half strength
  EXPECT_NEAR((half >> 8) & 0xFF, 127, 2);

  DrawImage(30, 30, image, true);  // back to opaque
  EXPECT_EQ(PixelAt(30, 30), 0xFF0000);

  // Stretched into (x1, y1)-(x2, y2): x2, y2 lie just outside.
  ClearScreen();
  DrawImageStretched(0, 0, 8, 4, image, true);
  EXPECT_EQ(PixelAt(3, 3), 0xFF0000);
  EXPECT_EQ(PixelAt(4, 0), 0);
  EXPECT_EQ(PixelAt(0, 4), 0);
}

TEST_F(FrameTest, HalfTransparentBoxes) {
  Start();
  SetBlendMode(1, 128);
  DrawBox(0, 0, 9, 9, MakeColor(255, 255, 255), true);
  SetBlendMode(0, 255);
  int half = PixelAt(5, 5);
  EXPECT_NEAR(half & 0xFF, 128, 2);
}

TEST_F(FrameTest, NothingIsDrawnBeforeTheWindowOpens) {
  // None of these may crash; there is nothing to read back yet.
  DrawBox(0, 0, 10, 10, 0xFFFFFF, true);
  ClearScreen();
  DrawText(0, 0, "abc", 0xFFFFFF);
  FlipScreen();
  int rgb = 0;
  EXPECT_FALSE(ReadPixel(0, 0, &rgb));
  EXPECT_EQ(TextWidth("abc"), 0);
}

}  // namespace
