/*
 * Brings the platform up headless for a test, writes PNG files for it to load and reads pixels
 * back for it to check. Options are set before InitPlatform runs, and TearDown restores the
 * defaults after EndPlatform so that none carry over into the next test.
 */
#include "platform/headless_support.h"

#include <SDL.h>

#include <vector>

#include "platform/png_encode.h"
#include "platform/test_hooks.h"

void Headless::Start(PlatformOptions options) {
  options.headless = true;
  SetPlatformOptions(options);
  ASSERT_EQ(InitPlatform(), 0);
}

void Headless::TearDown() {
  EndPlatform();
  SetPlatformOptions(PlatformOptions{});
}

std::string WritePng(const std::string& path, int width, int height,
                     const std::function<std::uint32_t(int x, int y)>& pixel) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>(y) * width + x] = pixel(x, y);
  std::string reason;
  EXPECT_TRUE(WritePngFile(path, width, height, pixels.data(), width * 4, true, &reason)) << reason;
  return path;
}

int PixelAt(int x, int y) {
  // No 0xRRGGBB colour is -1, so a failed read cannot pass for a real pixel.
  int rgb = -1;
  EXPECT_TRUE(ReadPixel(x, y, &rgb)) << x << "," << y;
  return rgb;
}
