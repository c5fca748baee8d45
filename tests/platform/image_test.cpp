// Image handles, tile cutting and what drawing an image leaves in the frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/headless_support.h"
#include "platform/platform.h"
#include "platform/png_header.h"
#include "support/test_paths.h"

namespace {

using ImageTest = Headless;

constexpr std::uint32_t kOpaqueRed = 0xFFFF0000;
constexpr std::uint32_t kClear = 0x00000000;

TEST_F(ImageTest, HandlesThatNameNoImageMeasureAndDrawAsNothing) {
  Start();
  std::string dir = ScratchDir();
  int failed = LoadImage(dir + "/missing.png");
  EXPECT_EQ(failed, kFailedImage);
  WriteFile(dir + "/not-a-png.png", "plain text");
  EXPECT_EQ(LoadImage(dir + "/not-a-png.png"), kFailedImage);
  for (int handle : {0, -1, failed, 12345, -7}) {
    int w = 99, h = 99;
    GetImageSize(handle, &w, &h);
    EXPECT_EQ(w, 0) << handle;
    EXPECT_EQ(h, 0) << handle;
    DrawImage(10, 10, handle, true);
    DrawImageStretched(0, 0, 640, 480, handle, true);
  }
  EXPECT_EQ(PixelAt(10, 10), 0);
  EXPECT_EQ(PixelAt(320, 240), 0);
}

TEST_F(ImageTest, LoadedImagesGetPositiveHandlesAndTheirSize) {
  Start();
  std::string path = WritePng(ScratchDir() + "/a.png", 5, 3, [](int, int) { return kOpaqueRed; });
  int first = LoadImage(path);
  int second = LoadImage(path);
  EXPECT_GT(first, 0);
  EXPECT_GT(second, 0);
  EXPECT_NE(first, second);
  int w = 0, h = 0;
  GetImageSize(first, &w, &h);
  EXPECT_EQ(w, 5);
  EXPECT_EQ(h, 3);
}

TEST_F(ImageTest, LoadingBeforeTheWindowOpensFails) {
  std::string path = WritePng(ScratchDir() + "/a.png", 2, 2, [](int, int) { return kOpaqueRed; });
  EXPECT_EQ(LoadImage(path), kFailedImage);
}

// A sheet whose tile (column c, row r) is filled with the colour 0xFF0000 + c * 16 + r.
std::string WriteNumberedSheet(const std::string& path, int width, int height, int tile) {
  return WritePng(path, width, height, [tile](int x, int y) {
    return 0xFFFF0000u + static_cast<std::uint32_t>((x / tile) * 16 + y / tile);
  });
}

TEST_F(ImageTest, TilesAreCutLeftToRightFromTheTopLeft) {
  Start();
  // 97 px wide: two 48-px tiles fit, the spare column is ignored.
  std::string sheet = WriteNumberedSheet(ScratchDir() + "/sheet.png", 97, 96, 48);
  int handles[4] = {};
  ASSERT_EQ(LoadImageTiles(sheet, 4, 2, 2, 48, 48, handles), 0);
  const int expected[4] = {0x00, 0x10, 0x01, 0x11};  // (0,0) (1,0) (0,1) (1,1)
  for (int i = 0; i < 4; ++i) {
    ASSERT_GT(handles[i], 0);
    int w = 0, h = 0;
    GetImageSize(handles[i], &w, &h);
    EXPECT_EQ(w, 48);
    EXPECT_EQ(h, 48);
    DrawImage(i * 50, 0, handles[i], true);
    EXPECT_EQ(PixelAt(i * 50, 0), 0xFF0000 + expected[i]) << "tile " << i;
    EXPECT_EQ(PixelAt(i * 50 + 47, 47), 0xFF0000 + expected[i]) << "tile " << i;
  }
}

TEST_F(ImageTest, TileCutsThatDoNotFitTheSheetFail) {
  Start();
  std::string dir = ScratchDir();
  std::string sheet = WriteNumberedSheet(dir + "/sheet.png", 95, 48, 48);
  struct Case {
    int total, across, down, tileWidth, tileHeight;
  };
  const Case cases[] = {
      {2, 2, 1, 48, 48},  // 95 px is narrower than two 48-px tiles
      {1, 1, 1, 48, 49},  // taller than the sheet
      {3, 3, 1, 32, 48},  // 3 x 32 = 96 > 95
      {2, 1, 2, 48, 48},  // the second row is missing
      {3, 1, 2, 10, 10},  // more tiles than across x down
      {1, 0, 1, 10, 10},
      {1, 1, 1, 0, 10},
  };
  for (const Case& c : cases) {
    int handles[3] = {7, 7, 7};
    EXPECT_EQ(LoadImageTiles(sheet, c.total, c.across, c.down, c.tileWidth, c.tileHeight, handles),
              -1);
    for (int i = 0; i < c.total; ++i) EXPECT_EQ(handles[i], kFailedImage);
  }
  int handles[2] = {};
  EXPECT_EQ(LoadImageTiles(dir + "/missing.png", 2, 2, 1, 8, 8, handles), -1);
  EXPECT_EQ(handles[0], kFailedImage);
  EXPECT_EQ(handles[1], kFailedImage);
  // A cut that fits the same sheet still works.
  EXPECT_EQ(LoadImageTiles(sheet, 1, 1, 1, 48, 48, handles), 0);
}

// The first 24 bytes of a PNG: signature, then the IHDR chunk's length, type, width, height.
std::string PngStart(std::uint32_t width, std::uint32_t height, std::uint32_t length = 13,
                     const char* type = "IHDR") {
  auto be32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  return std::string("\x89PNG\r\n\x1a\n", 8) + be32(length) + type + be32(width) + be32(height);
}

TEST(PngHeader, TheSizeIsReadFromAPngsFirstChunkOnly) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<PngSize> size;
  };
  const Case cases[] = {
      {"a PNG", PngStart(640, 480), PngSize{640, 480}},
      {"the largest sides PNG allows", PngStart(0x7fffffff, 1), PngSize{0x7fffffff, 1}},
      {"a side over 2^31 - 1", PngStart(0x80000000u, 1), std::nullopt},
      {"a side of 0", PngStart(640, 0), std::nullopt},
      {"cut short", PngStart(640, 480).substr(0, 23), std::nullopt},
      {"another signature", "GIF89a" + PngStart(640, 480).substr(6), std::nullopt},
      {"IHDR of the wrong length", PngStart(640, 480, 14), std::nullopt},
      {"another chunk first", PngStart(640, 480, 13, "tEXt"), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto size = ParsePngHeader(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size());
    ASSERT_EQ(size.has_value(), c.size.has_value());
    if (size) {
      EXPECT_EQ(size->width, c.size->width);
      EXPECT_EQ(size->height, c.size->height);
    }
  }
}

// One pixel over on either side is refused however sound the picture is; a header alone that
// declares 20000 x 20000 is refused without allocating its 1.6 GB.
TEST_F(ImageTest, PicturesLargerThanTheBoundAreRefusedBeforeDecoding) {
  Start();
  const std::string dir = ScratchDir();
  auto red = [](int, int) { return kOpaqueRed; };
  const std::string widest = WritePng(dir + "/widest.png", kMaxPictureSide, 1, red);
  const std::string refused[] = {
      WritePng(dir + "/wide.png", kMaxPictureSide + 1, 1, red),
      WritePng(dir + "/tall.png", 1, kMaxPictureSide + 1, red),
      dir + "/huge.png",
  };
  WriteFile(refused[2], PngStart(20000, 20000) + std::string(64, '\0'));
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    int width = -1, height = -1, tiles[2] = {7, 7};
    EXPECT_EQ(LoadImage(path), kFailedImage);
    EXPECT_EQ(LoadImageTiles(path, 2, 2, 1, 1, 1, tiles), -1);
    EXPECT_EQ(tiles[0], kFailedImage);
    EXPECT_FALSE(DecodeImageFile(path, &width, &height));
  }
  int width = 0, height = 0;
  EXPECT_GT(LoadImage(widest), 0);
  ASSERT_TRUE(DecodeImageFile(widest, &width, &height));
  EXPECT_EQ(width, kMaxPictureSide);
  EXPECT_EQ(height, 1);
}

// Only a PNG's size can be known before decoding, so other formats are not decoded at all.
TEST_F(ImageTest, PicturesInOtherFormatsDoNotLoad) {
  Start();
  const std::string path = ScratchDir() + "/picture.png";
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(SDL_SaveBMP(surface, path.c_str()), 0);
  SDL_FreeSurface(surface);
  int width = 0, height = 0;
  EXPECT_EQ(LoadImage(path), kFailedImage);
  EXPECT_FALSE(DecodeImageFile(path, &width, &height));
}

}  // namespace
