/*
 * Turns a fixture's samples into a PNG file through libpng. WritePngFixture packs the rows with
 * PackRow, lays out palette, alphas and key colour as libpng wants them, and lends plain pointers
 * to Write, which makes the calls that can fail under one setjmp. The vectors stay in
 * WritePngFixture, so they outlive those pointers, and the file is closed whether Write succeeds
 * or not.
 */
#include "platform/png_fixture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace {

int Channels(int colourType) {
  switch (colourType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1;
  }
}

// One row packed at the file's depth: samples under 8 bits from the high bits down, 16-bit ones
// high byte first.
std::vector<png_byte> PackRow(const PngFixture& f, int y) {
  const int channels = Channels(f.colourType);
  const std::size_t bits = static_cast<std::size_t>(f.width) * channels * f.bitDepth;
  // Rounded up to whole bytes: 7 samples of 2 bits are 14 bits, so 2 bytes. The bytes start at
  // zero because packed samples are ORed in.
  std::vector<png_byte> row((bits + 7) / 8, 0);
  std::size_t at = 0;  // bit position
  for (int x = 0; x < f.width; ++x) {
    for (int value : f.samples[static_cast<std::size_t>(y) * f.width + x]) {
      if (f.bitDepth == 16) {
        row[at / 8] = static_cast<png_byte>(value >> 8);
        row[at / 8 + 1] = static_cast<png_byte>(value);
      } else {
        // At depth 2 the second sample starts at bit 2 and moves up by 8 - 2 - 2 = 4; at depth 8
        // the shift is 0.
        row[at / 8] |= static_cast<png_byte>(value << (8 - f.bitDepth - at % 8));
      }
      at += f.bitDepth;
    }
  }
  return row;
}

// Kept apart from anything with a destructor: libpng leaves by longjmp on an error.
bool Write(png_structp png, png_infop info, const PngFixture& f, png_bytepp rows,
           png_colorp palette, int paletteSize, png_bytep alphas, int alphaCount,
           png_color_16p key) {
  // A libpng error in the calls below comes back here with a nonzero value and turns into false.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, f.width, f.height, f.bitDepth, f.colourType,
               f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (paletteSize > 0) png_set_PLTE(png, info, palette, paletteSize);
  // One call serves both kinds of tRNS: alphas by index for a palette, a single key for grey or
  // RGB.
  if (alphaCount > 0 || key) png_set_tRNS(png, info, alphas, alphaCount, key);
  png_write_info(png, info);
  png_set_interlace_handling(png);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool WritePngFixture(const std::string& path, const PngFixture& f) {
  std::vector<std::vector<png_byte>> packed;
  for (int y = 0; y < f.height; ++y) packed.push_back(PackRow(f, y));
  std::vector<png_bytep> rows;
  for (auto& row : packed) rows.push_back(row.data());
  std::vector<png_color> palette;
  for (std::uint32_t c : f.palette)
    palette.push_back({static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8),
                       static_cast<png_byte>(c)});
  std::vector<png_byte> alphas(f.paletteAlpha.begin(), f.paletteAlpha.end());
  png_color_16 key{};
  // The key stays at the file's depth, unscaled, as tRNS is compared with raw samples.
  if (f.keyColour && f.keyColour->size() == 1) key.gray = static_cast<png_uint_16>((*f.keyColour)[0]);
  if (f.keyColour && f.keyColour->size() == 3) {
    key.red = static_cast<png_uint_16>((*f.keyColour)[0]);
    key.green = static_cast<png_uint_16>((*f.keyColour)[1]);
    key.blue = static_cast<png_uint_16>((*f.keyColour)[2]);
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  EXPECT_NE(file, nullptr) << path;
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  const bool written = Write(png, info, f, rows.data(), palette.data(),
                             static_cast<int>(palette.size()), alphas.data(),
                             static_cast<int>(alphas.size()), f.keyColour ? &key : nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
  EXPECT_TRUE(written) << path;
  return written;
}
