// PNG fixtures of any colour type, bit depth, tRNS and interlace, written with libpng from
// samples at the file's own depth, so a test can say what each pixel must decode to.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PngFixture {
  int colourType = 0;  // PNG_COLOR_TYPE_*: 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
  int bitDepth = 8;
  bool interlaced = false;
  int width = 0, height = 0;
  // Per pixel, row by row: the channels at the file's depth (grey; grey, alpha; R, G, B;
  // R, G, B, A; or the palette index).
  std::vector<std::vector<int>> samples;
  std::vector<std::uint32_t> palette;          // 0xRRGGBB, for palette pictures
  std::vector<int> paletteAlpha;               // tRNS of a palette picture, by index
  std::optional<std::vector<int>> keyColour;   // tRNS of a grey (1 value) or RGB (3) picture
};

// Writes the fixture; false (with a test failure) when libpng refuses it.
bool WritePngFixture(const std::string& path, const PngFixture& fixture);
