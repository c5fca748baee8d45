// Decoding PNG files with libpng into 8-bit RGBA: every colour type and bit depth (1 to 16),
// palettes, colours made transparent by tRNS, interlaced or not. libpng's errors and warnings
// are caught and kept, never printed. Needs neither SDL nor a window.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_read.h"
#include "platform/png_header.h"

struct DecodedPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // width * height pixels, row by row from the top: R, G, B, A
  // The file has neither an alpha channel nor a tRNS chunk, so no pixel can be transparent:
  // drawing may copy it instead of blending.
  bool opaque = false;
};

enum class PngFault {
  kNone,
  kFile,      // the file cannot be opened as a regular file (see fileFault)
  kNotPng,    // no PNG signature and IHDR at the start
  kRefused,   // the header's size was refused by the caller (too large, over a budget)
  kBroken,    // libpng stopped: libpngReason says why
};

struct PngDecodeResult {
  PngFault fault = PngFault::kNone;
  FileFault fileFault = FileFault::kNone;
  std::optional<PngSize> size;    // from the header, when it could be read
  std::string libpngReason;       // libpng's own words, as it gave them
  DecodedPicture picture;         // filled when fault is kNone
};

// Opens `path` without blocking (a regular file only), reads the size from its header, asks
// `accept` whether a picture of that size may be decoded, and decodes it.
PngDecodeResult DecodePngFile(const std::string& path,
                              const std::function<bool(PngSize)>& accept);

// Why the picture did not decode, as a clause naming no file ("ファイルがありません", "PNG の画像では
// ありません", ...); `budget` is the most bytes one picture may take decoded.
std::string DecodeProblemText(const PngDecodeResult& result, std::uint64_t budget);

// Why a picture libpng stopped on is refused, as a clause with libpng's words kept as it gave
// them: "PNG の画像として壊れています (libpng: bad adaptive filter value)".
std::string BrokenPngText(const std::string& libpngReason);
