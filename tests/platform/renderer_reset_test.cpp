// A renderer that loses its render targets, or its whole device: the layers are released (not
// left behind), their handles name nothing, and with the device the images are made again from
// their files, tiles in their places, texts rasterised again.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/headless_support.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"
#include "support/test_paths.h"

namespace {

using RendererReset = Headless;

void Reset(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  ASSERT_EQ(SDL_PushEvent(&event), 1);
  ASSERT_EQ(PumpMessages(), 0);
}

TEST_F(RendererReset, EitherResetReleasesTheLayersAndChangesTheirGeneration) {
  for (Uint32 type : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
    SCOPED_TRACE(type);
    Start();
    const int before = HeldImageTextureCount();
    const int layer = CreateLayer(512, 512);
    ASSERT_GT(layer, 0);
    const unsigned generation = LayerGeneration();
    SetDrawTarget(layer);  // lost while drawing into it
    Reset(type);
    EXPECT_NE(LayerGeneration(), generation);
    EXPECT_EQ(HeldImageTextureCount(), before);
    int width = -1, height = -1;
    GetImageSize(layer, &width, &height);
    EXPECT_EQ(width, 0);
    // Drawing goes on into the back buffer, and a new layer can be made.
    DrawBox(0, 0, 9, 9, MakeColor(0, 255, 0), true);
    EXPECT_EQ(PixelAt(5, 5), 0x00FF00);
    EXPECT_GT(CreateLayer(512, 512), 0);
    EndPlatform();
  }
}

TEST_F(RendererReset, ALostDeviceReadsTheImagesAgainFromTheirFiles) {
  Start();
  const std::string dir = ScratchDir();
  const std::string path = dir + "/picture.png";
  // Two tiles side by side: red, then green.
  WritePng(path, 8, 4, [](int x, int) { return x < 4 ? 0xFFFF0000u : 0xFF00FF00u; });
  const int whole = LoadImage(path);
  int tiles[2] = {};
  ASSERT_EQ(LoadImageTiles(path, 2, 2, 1, 4, 4, tiles), 0);
  const int held = HeldImageTextureCount();
  // The file changes before the device goes: what is drawn afterwards comes from the file.
  WritePng(path, 8, 4, [](int x, int) { return x < 4 ? 0xFF0000FFu : 0xFFFFFF00u; });
  DrawText(100, 100, "文字", MakeColor(255, 255, 255));
  Reset(SDL_RENDER_DEVICE_RESET);
  EXPECT_EQ(TextCacheSize(), 0);
  EXPECT_EQ(HeldImageTextureCount(), held);
  DrawImage(0, 0, whole, false);
  DrawImage(20, 0, tiles[0], false);
  DrawImage(40, 0, tiles[1], false);
  EXPECT_EQ(PixelAt(0, 0), 0x0000FF);
  EXPECT_EQ(PixelAt(7, 0), 0xFFFF00);
  EXPECT_EQ(PixelAt(20, 0), 0x0000FF);
  EXPECT_EQ(PixelAt(40, 0), 0xFFFF00);
  EXPECT_EQ(PixelAt(44, 0), 0);  // a tile is still only its part of the sheet
  // A file gone by then draws as nothing, like a picture that never loaded.
  std::remove(path.c_str());
  testing::internal::CaptureStderr();
  Reset(SDL_RENDER_DEVICE_RESET);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("picture.png"), std::string::npos);
  int width = -1, height = -1;
  GetImageSize(whole, &width, &height);
  EXPECT_EQ(width, 0);
  DrawImage(60, 0, tiles[0], false);
  EXPECT_EQ(PixelAt(60, 0), 0);
}

}  // namespace
