// Building strips decoded when first drawn: measured from the header at once, counted in the
// budget, drawn with the right pixels the first time they are drawn or prepared, shared with a
// whole-picture load of the same file, and a picture that then does not decode draws nothing
// and is named on stderr.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/headless_support.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"
#include "support/test_paths.h"

namespace {

using LaterPicture = Headless;

std::uint32_t RedThenGreen(int x, int) { return x < 4 ? 0xFFFF0000u : 0xFF00FF00u; }

TEST_F(LaterPicture, IsMeasuredAtOnceAndDecodedWhenFirstDrawn) {
  Start();
  const std::string strip = WritePng(ScratchDir() + "/strip.png", 8, 4, RedThenGreen);
  const int held = HeldImageTextureCount();
  int tiles[2] = {};
  ASSERT_EQ(LoadImageTilesWhenDrawn(strip, 2, 2, 1, 4, 4, tiles), 0);
  int width = 0, height = 0;
  GetImageSize(tiles[1], &width, &height);
  EXPECT_EQ(width, 4);
  EXPECT_EQ(height, 4);
  EXPECT_EQ(HeldImageTextureCount(), held);  // not decoded by measuring
  DrawImage(10, 0, tiles[1], false);
  EXPECT_EQ(PixelAt(10, 0), 0x00FF00);
  EXPECT_EQ(HeldImageTextureCount(), held + 1);
  DrawImage(20, 0, tiles[0], false);
  EXPECT_EQ(PixelAt(20, 0), 0xFF0000);
  // The whole picture of the same file is the same held picture.
  EXPECT_GT(LoadImage(strip), 0);
  EXPECT_EQ(HeldImageTextureCount(), held + 1);
}

TEST_F(LaterPicture, PreparingDecodesItAndALoadOfTheSameFileShowsIt) {
  Start();
  const std::string strip = WritePng(ScratchDir() + "/strip.png", 8, 4, RedThenGreen);
  int tiles[2] = {};
  ASSERT_EQ(LoadImageTilesWhenDrawn(strip, 2, 2, 1, 4, 4, tiles), 0);
  const int held = HeldImageTextureCount();
  PrepareImage(tiles[0]);
  EXPECT_EQ(HeldImageTextureCount(), held + 1);
  const int whole = LoadImage(strip);
  DrawImage(0, 0, whole, false);
  EXPECT_EQ(PixelAt(0, 0), 0xFF0000);
  EXPECT_EQ(PixelAt(7, 0), 0x00FF00);
}

TEST_F(LaterPicture, OneThatDoesNotDecodeDrawsNothingAndIsNamed) {
  Start();
  const std::string path = ScratchDir() + "/broken.png";
  WritePng(path, 8, 4, RedThenGreen);
  {  // the header stays whole, the pixels are cut off
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes.substr(0, 40);
  }
  int tiles[2] = {};
  ASSERT_EQ(LoadImageTilesWhenDrawn(path, 2, 2, 1, 4, 4, tiles), 0);
  testing::internal::CaptureStderr();
  DrawImage(0, 0, tiles[0], false);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("broken.png"), std::string::npos) << said;
  EXPECT_EQ(PixelAt(0, 0), 0);
  int width = -1, height = -1;
  GetImageSize(tiles[0], &width, &height);
  EXPECT_EQ(width, 0);  // tried and failed: it names nothing any more
}

}  // namespace
