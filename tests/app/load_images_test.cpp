// The interface sheets: each is measured from its file's header and decoded once, when it is cut.
#include <gtest/gtest.h>

#include "app/load_images.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"
#include "state/game_state.h"
#include "support/test_paths.h"

namespace {

TEST(LoadSheet, EachSheetIsHeldOnceAndCutByTheSizeItsHeaderDeclares) {
  PlatformOptions options;
  options.headless = true;
  SetPlatformOptions(options);
  ASSERT_EQ(InitPlatform(), 0);
  g_dataDir = SourcePath("content");
  int sheetWidth = 0, sheetHeight = 0;
  ASSERT_TRUE(ReadImageFileSize(DataPath("img/numchip.png"), &sheetWidth, &sheetHeight));
  const int before = HeldImageTextureCount();
  std::vector<int> tiles;
  LoadSheet("img/numchip.png", 3, &tiles);
  EXPECT_EQ(HeldImageTextureCount(), before + 1);
  ASSERT_EQ(tiles.size(), 3u);
  for (int tile : tiles) {
    int width = 0, height = 0;
    GetImageSize(tile, &width, &height);
    EXPECT_EQ(width, sheetWidth / 3);
    EXPECT_EQ(height, sheetHeight);
  }
  // A sheet that is missing gives handles that draw nothing, and holds nothing.
  LoadSheet("img/no-such-sheet.png", 2, &tiles);
  EXPECT_EQ(tiles, (std::vector<int>{kFailedImage, kFailedImage}));
  EXPECT_EQ(HeldImageTextureCount(), before + 1);
  EndPlatform();
  SetPlatformOptions(PlatformOptions{});
}

}  // namespace
