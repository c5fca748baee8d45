// The budget for decoded pictures: counted from the headers of the pictures held, the first
// picture that would go over it refused by name, the budget free again once the platform ends.
#include <gtest/gtest.h>

#include "platform/headless_support.h"
#include "platform/platform.h"
#include "platform/png_header.h"
#include "platform/test_hooks.h"
#include "support/test_paths.h"

namespace {

class PictureBudgetTest : public Headless {
 protected:
  void TearDown() override {
    Headless::TearDown();
    SetPictureBudget(kPictureBudgetBytes);
  }
};

std::uint32_t Red(int, int) { return 0xFFFF0000; }

TEST_F(PictureBudgetTest, ThePictureThatWouldGoOverTheBudgetIsRefusedByName) {
  SetPictureBudget(1024);  // 256 pixels
  Start();
  const std::string dir = ScratchDir();
  const std::string first = WritePng(dir + "/first.png", 10, 10, Red);    // 400 bytes
  const std::string sheet = WritePng(dir + "/sheet.png", 20, 5, Red);     // 400 bytes
  const std::string over = WritePng(dir + "/over.png", 10, 10, Red);      // 400 more: over
  const std::string small = WritePng(dir + "/small.png", 8, 7, Red);      // 224 bytes: fits
  EXPECT_GT(LoadImage(first), 0);
  int tiles[2] = {};
  EXPECT_EQ(LoadImageTiles(sheet, 2, 2, 1, 10, 5, tiles), 0);
  EXPECT_EQ(PictureBudgetRefusal(), "");
  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadImage(over), kFailedImage);
  const std::string said = testing::internal::GetCapturedStderr();
  const std::string refusal = PictureBudgetRefusal();
  EXPECT_NE(refusal.find(over), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("1 KB"), std::string::npos) << refusal;
  EXPECT_NE(said.find(refusal), std::string::npos) << said;
  // What is left still holds a smaller picture; the first refusal is the one kept.
  EXPECT_GT(LoadImage(small), 0);
  EXPECT_EQ(LoadImageTiles(over, 1, 1, 1, 10, 10, tiles), -1);
  EXPECT_EQ(PictureBudgetRefusal(), refusal);
  // The checker's decoding keeps nothing, so only a picture over the whole budget fails it.
  int width = 0, height = 0;
  std::string problem;
  EXPECT_TRUE(DecodeImageFile(over, &width, &height, &problem));
  const std::string huge = WritePng(dir + "/huge.png", 17, 16, Red);  // 1088 bytes
  EXPECT_FALSE(DecodeImageFile(huge, &width, &height, &problem));
  EXPECT_NE(problem.find("1 KB"), std::string::npos) << problem;

  EndPlatform();
  Start();
  EXPECT_EQ(PictureBudgetRefusal(), "");
  EXPECT_GT(LoadImage(over), 0);
}

// A strip named by thousands of types, or measured whole before it is cut, is one picture: held
// and counted once, so the budget and the memory do not grow with the names.
TEST_F(PictureBudgetTest, APictureNamedAgainIsHeldAndCountedOnce) {
  SetPictureBudget(1024);
  Start();
  const std::string dir = ScratchDir();
  const std::string strip = WritePng(dir + "/strip.png", 16, 10, [](int x, int) {
    return x < 8 ? 0xFFFF0000u : 0xFF00FF00u;
  });  // 640 bytes: twice would be over
  const int held = HeldImageTextureCount();
  int first[2] = {}, again[2] = {};
  for (int i = 0; i < 100; ++i) {
    const int whole = LoadImage(strip);
    ASSERT_GT(whole, 0) << i;
    ASSERT_EQ(LoadImageTiles(strip, 2, 2, 1, 8, 10, i == 0 ? first : again), 0) << i;
  }
  EXPECT_EQ(HeldImageTextureCount(), held + 1);
  EXPECT_EQ(PictureBudgetRefusal(), "");
  DrawImage(0, 0, again[1], false);
  EXPECT_EQ(PixelAt(0, 0), 0x00FF00);
  DrawImage(20, 0, first[0], false);
  EXPECT_EQ(PixelAt(20, 0), 0xFF0000);
}

}  // namespace
