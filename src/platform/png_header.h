// The size a PNG file declares in its header (the IHDR chunk, which must come first), read
// without decoding the picture, so one too large to hold is refused before its pixels are
// allocated. Plain byte reading: needs neither SDL nor a window.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The widest and tallest picture the game loads: a 16384 x 16384 picture already takes 1 GiB
// decoded. It is also the widest sheet, so a sheet holds at most this many tiles.
constexpr int kMaxPictureSide = 16384;

struct PngSize {
  std::uint32_t width = 0, height = 0;
};

// The signature (8 bytes), then IHDR's length, type, width and height (4 bytes each).
constexpr std::size_t kPngHeaderBytes = 24;

// The declared size when `bytes` begin a PNG whose first chunk is an IHDR with a size PNG
// allows (1 to 2^31 - 1 each way); nullopt for anything else.
std::optional<PngSize> ParsePngHeader(const unsigned char* bytes, std::size_t count);
// The same from the start of a file; nullopt when it cannot be read or is no PNG.
std::optional<PngSize> ReadPngSize(const std::string& path);

bool FitsPictureBounds(PngSize size);
// Why a picture is refused, naming `name` and its declared size.
std::string TooLargePictureText(const std::string& name, PngSize size);

// The most bytes all the pictures the game holds may take decoded (4 per pixel), counted from
// their headers before any is decoded: pictures each within the bound above could otherwise
// take gigabytes together.
constexpr std::uint64_t kPictureBudgetBytes = std::uint64_t{512} << 20;
// The bytes a picture of this size takes decoded.
std::uint64_t DecodedPictureBytes(PngSize size);
// Why a picture is refused when it would take the pictures over `budget` bytes, naming it.
std::string OverPictureBudgetText(const std::string& name, std::uint64_t budget);
