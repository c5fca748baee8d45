// Shared pieces of the platform tests: a fixture that runs the platform headless, and small
// PNG fixtures written on the fly.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/platform.h"

class Headless : public testing::Test {
 protected:
  // Starts the platform headless with `options` (headless is forced on).
  void Start(PlatformOptions options = {});
  void TearDown() override;
};

// Writes a width x height RGBA PNG; pixel(x, y) returns 0xAARRGGBB.
std::string WritePng(const std::string& path, int width, int height,
                     const std::function<std::uint32_t(int x, int y)>& pixel);
// The colour at (x, y) of the back buffer, failing the test when it cannot be read.
int PixelAt(int x, int y);
