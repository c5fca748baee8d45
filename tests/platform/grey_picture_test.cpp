// Greyscale pictures with a transparent grey (tRNS) draw as the same picture stored as RGBA: the
// shipped terrain sheet and a thumbnail, turned grey at several depths, through the headless
// platform.
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>

#include "platform/headless_support.h"
#include "platform/platform.h"
#include "platform/png_decode.h"
#include "platform/png_fixture.h"
#include "platform/test_hooks.h"
#include "support/test_paths.h"

namespace {

using GreyPictureTest = Headless;

struct Pair {
  std::string grey, rgba;
};

// The shipped picture as grey samples at `depth` bits, transparent (the key grey) where it is
// mostly transparent, written both as grey + tRNS and, pixel for pixel, as 8-bit RGBA. At 16
// bits the key shares its high byte with opaque pixels, which must stay opaque.
Pair GreyAndRgba(const std::string& shipped, int depth, const std::string& out) {
  const PngDecodeResult source = DecodePngFile(shipped, nullptr);
  EXPECT_EQ(source.fault, PngFault::kNone) << shipped;
  const DecodedPicture& p = source.picture;
  const int top = (1 << depth) - 1;
  const int key = depth == 16 ? 0x80C8 : top / 2;
  PngFixture grey{PNG_COLOR_TYPE_GRAY, depth, false, p.width, p.height, {}, {}, {}, {{key}}};
  PngFixture rgba{PNG_COLOR_TYPE_RGB_ALPHA, 8, false, p.width, p.height, {}, {}, {}, {}};
  for (int i = 0; i < p.width * p.height; ++i) {
    const std::uint8_t* px = &p.rgba[static_cast<std::size_t>(i) * 4];
    const int luma = (px[0] * 77 + px[1] * 150 + px[2] * 29) >> 8;
    int value = depth == 16 ? luma * 257 + i % 100 : luma >> (8 - depth);
    if (value == key) value = key - 1;  // an opaque pixel never takes the key's value
    if (px[3] < 128) value = key;
    const int eight = depth == 16 ? static_cast<int>(std::lround(value * 255.0 / 65535.0))
                                  : value * 255 / top;
    grey.samples.push_back({value});
    rgba.samples.push_back({eight, eight, eight, value == key ? 0 : 255});
  }
  Pair files{out + "-grey.png", out + "-rgba.png"};
  EXPECT_TRUE(WritePngFixture(files.grey, grey));
  EXPECT_TRUE(WritePngFixture(files.rgba, rgba));
  return files;
}

// The frame with both terrain chips and the thumbnail drawn over a coloured ground.
std::vector<int> DrawnFrame(const std::string& chips, const std::string& thumbnail) {
  DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(200, 40, 90), true);
  int tiles[2] = {};
  EXPECT_EQ(LoadImageTiles(chips, 2, 2, 1, 64, 48, tiles), 0);
  DrawImage(10, 10, tiles[0], true);
  DrawImage(90, 10, tiles[1], true);
  DrawImage(170, 10, LoadImage(thumbnail), true);
  return ReadFrame();
}

TEST_F(GreyPictureTest, GreyWithATransparentGreyDrawsAsTheSamePictureInRGBA) {
  Start();
  const std::string dir = ScratchDir();
  const std::string img = SourcePath("content/img/");
  for (int depth : {2, 4, 8, 16}) {
    SCOPED_TRACE(std::to_string(depth) + " bit");
    const std::string at = dir + "/" + std::to_string(depth);
    const Pair chips = GreyAndRgba(img + "Chip.png", depth, at + "-chips");
    const Pair thumbnail = GreyAndRgba(img + "minka_s.png", depth, at + "-thumbnail");
    const std::vector<int> fromGrey = DrawnFrame(chips.grey, thumbnail.grey);
    const std::vector<int> fromRgba = DrawnFrame(chips.rgba, thumbnail.rgba);
    ASSERT_EQ(fromGrey.size(), fromRgba.size());
    int differing = 0, ground = 0;
    for (std::size_t i = 0; i < fromGrey.size(); ++i) {
      differing += fromGrey[i] != fromRgba[i];
      ground += fromRgba[i] == MakeColor(200, 40, 90);
    }
    EXPECT_EQ(differing, 0);
    // The pictures' transparent corners show the ground; their other pixels cover it.
    EXPECT_GT(ground, kScreenWidth * kScreenHeight - 2 * 64 * 48 - 36 * 36);
    EXPECT_LT(ground, kScreenWidth * kScreenHeight - 64 * 48);
  }
}

}  // namespace
