// Decoding PNG files into RGBA: every colour type and bit depth, tRNS and interlace, against
// what each pixel must become; broken pictures refused with libpng's reason and nothing printed.
#include "platform/png_decode.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/png_fixture.h"
#include "support/test_paths.h"
#include "support/tiny_png.h"

namespace {

int MaxSample(int depth) { return (1 << depth) - 1; }

// A sample at `depth` bits as 8 bits: the full range kept, 16 bits rounded to the nearest.
int To8(int value, int depth) {
  if (depth == 16) return static_cast<int>(std::lround(value * 255.0 / 65535.0));
  return value * 255 / MaxSample(depth);
}

struct Shape {
  const char* name;
  int colourType;
  std::vector<int> depths;
  bool tRNSAllowed;  // a key colour (grey, RGB) or palette alphas
};

const Shape kShapes[] = {
    {"grey", PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}, true},
    {"grey+alpha", PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}, false},
    {"RGB", PNG_COLOR_TYPE_RGB, {8, 16}, true},
    {"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, {8, 16}, false},
    {"palette", PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8}, true},
};

int ChannelCount(int colourType) {
  switch (colourType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1;
  }
}

// 7 x 5: odd sides, so every interlace pass and partial bytes of packed rows are met.
PngFixture MakeFixture(int colourType, int depth, bool withTRNS, bool interlaced) {
  PngFixture f;
  f.colourType = colourType;
  f.bitDepth = depth;
  f.interlaced = interlaced;
  f.width = 7;
  f.height = 5;
  const int channels = ChannelCount(colourType);
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) {
      std::vector<int> pixel;
      for (int c = 0; c < channels; ++c)
        pixel.push_back(depth == 16 ? (x * 9973 + y * 31337 + c * 4099) % 65536
                                    : (x * 3 + y * 5 + c * 7 + 1) % (MaxSample(depth) + 1));
      f.samples.push_back(pixel);
    }
  if (colourType == PNG_COLOR_TYPE_PALETTE) {
    for (int i = 0; i <= MaxSample(depth); ++i)
      f.palette.push_back(static_cast<std::uint32_t>(0x102030 + i * 0x050301));
    if (withTRNS) f.paletteAlpha = {0, 128, 255};  // the rest are opaque
    f.paletteAlpha.resize(std::min(f.paletteAlpha.size(), f.palette.size()));
  } else if (withTRNS) {
    f.keyColour = f.samples[1 * f.width + 1];  // pixel (1, 1) and its equals are transparent
    // Equal to the key in its high byte only: opaque all the same.
    if (depth == 16) {
      std::vector<int> near = *f.keyColour;
      near[0] ^= 1;
      f.samples[1 * f.width + 2] = near;
    }
  }
  return f;
}

// What pixel i must decode to, as R, G, B, A.
std::vector<int> Expected(const PngFixture& f, int i) {
  const std::vector<int>& s = f.samples[i];
  const int d = f.bitDepth;
  switch (f.colourType) {
    case PNG_COLOR_TYPE_GRAY: {
      const bool keyed = f.keyColour && (*f.keyColour)[0] == s[0];
      return {To8(s[0], d), To8(s[0], d), To8(s[0], d), keyed ? 0 : 255};
    }
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return {To8(s[0], d), To8(s[0], d), To8(s[0], d), To8(s[1], d)};
    case PNG_COLOR_TYPE_RGB: {
      const bool keyed = f.keyColour && *f.keyColour == s;
      return {To8(s[0], d), To8(s[1], d), To8(s[2], d), keyed ? 0 : 255};
    }
    case PNG_COLOR_TYPE_RGB_ALPHA:
      return {To8(s[0], d), To8(s[1], d), To8(s[2], d), To8(s[3], d)};
    default: {
      const std::uint32_t c = f.palette[s[0]];
      const int alpha = s[0] < static_cast<int>(f.paletteAlpha.size()) ? f.paletteAlpha[s[0]] : 255;
      return {static_cast<int>(c >> 16), static_cast<int>((c >> 8) & 0xFF),
              static_cast<int>(c & 0xFF), alpha};
    }
  }
}

TEST(PngDecode, EveryColourTypeDepthTRNSAndInterlaceDecodesToTheRightRGBA) {
  const std::string dir = ScratchDir();
  int cases = 0;
  for (const Shape& shape : kShapes)
    for (int depth : shape.depths)
      for (bool withTRNS : {false, true})
        for (bool interlaced : {false, true}) {
          if (withTRNS && !shape.tRNSAllowed) continue;
          const std::string name = std::string(shape.name) + " " + std::to_string(depth) + " bit" +
                                   (withTRNS ? " tRNS" : "") + (interlaced ? " interlaced" : "");
          SCOPED_TRACE(name);
          const PngFixture f = MakeFixture(shape.colourType, depth, withTRNS, interlaced);
          const std::string path = dir + "/case" + std::to_string(cases++) + ".png";
          ASSERT_TRUE(WritePngFixture(path, f));
          const PngDecodeResult result = DecodePngFile(path, nullptr);
          ASSERT_EQ(result.fault, PngFault::kNone) << result.libpngReason;
          ASSERT_EQ(result.picture.width, f.width);
          ASSERT_EQ(result.picture.height, f.height);
          ASSERT_EQ(result.picture.rgba.size(), static_cast<std::size_t>(f.width * f.height * 4));
          const bool hasAlpha = (shape.colourType & PNG_COLOR_MASK_ALPHA) != 0;
          EXPECT_EQ(result.picture.opaque, !hasAlpha && !withTRNS);
          for (int i = 0; i < f.width * f.height; ++i) {
            const std::uint8_t* got = &result.picture.rgba[static_cast<std::size_t>(i) * 4];
            EXPECT_EQ((std::vector<int>{got[0], got[1], got[2], got[3]}), Expected(f, i))
                << "pixel (" << i % f.width << ", " << i / f.width << ")";
          }
        }
  EXPECT_EQ(cases, 52);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The first row's filter byte set to 9 (there are five filters), the chunk's CRC made right
// again, so that libpng meets the bad filter itself. The fixture's deflate stream is stored, so
// the byte sits right after the zlib and block headers.
std::string WithBadFilter(std::string png) {
  const std::size_t idat = png.find("IDAT");
  const std::size_t length = (static_cast<unsigned char>(png[idat - 4]) << 24) |
                             (static_cast<unsigned char>(png[idat - 3]) << 16) |
                             (static_cast<unsigned char>(png[idat - 2]) << 8) |
                             static_cast<unsigned char>(png[idat - 1]);
  png[idat + 4 + 2 + 5] = 9;
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + idat), static_cast<uInt>(length + 4));
  for (int i = 0; i < 4; ++i) png[idat + 4 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
  return png;
}

TEST(PngDecode, BrokenPicturesAreRefusedWithLibpngsReasonAndNothingPrinted) {
  const std::string dir = ScratchDir();
  WriteTinyPng(dir + "/good.png", 3, 2, std::vector<std::uint32_t>(6, 0xFF0000FF));
  const std::string good = ReadBytes(dir + "/good.png");
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  std::string badCrc = good;
  badCrc[good.find("IHDR") + 4 + 13] ^= 0x55;
  const Case cases[] = {
      {"a bad filter", WithBadFilter(good), "bad adaptive filter value"},
      {"a damaged header CRC", badCrc, "IHDR: CRC error"},
      {"cut off in the image data", good.substr(0, good.find("IDAT") + 12), "Read Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir + "/broken.png";
    WriteBytes(path, c.bytes);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const PngDecodeResult result = DecodePngFile(path, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(result.fault, PngFault::kBroken);
    EXPECT_EQ(result.libpngReason, c.reason);
    EXPECT_NE(BrokenPngText(result.libpngReason).find(c.reason), std::string::npos);
  }
}

// The caller sees the header's size before anything is decoded, and can refuse it.
TEST(PngDecode, TheHeaderSizeIsAskedAboutBeforeDecoding) {
  const std::string path = ScratchDir() + "/header-only.png";
  WriteTinyPng(path, 3, 2, std::vector<std::uint32_t>(6, 0xFF0000FF));
  std::string bytes = ReadBytes(path);
  WriteBytes(path, bytes.substr(0, kPngHeaderBytes));  // the pixels are gone
  PngSize asked;
  const PngDecodeResult refused = DecodePngFile(path, [&](PngSize size) {
    asked = size;
    return false;
  });
  EXPECT_EQ(refused.fault, PngFault::kRefused);
  EXPECT_EQ(asked.width, 3u);
  EXPECT_EQ(asked.height, 2u);
}

}  // namespace
