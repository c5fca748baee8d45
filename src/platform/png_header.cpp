/*
 * Reads a picture's declared size from the first bytes of its PNG file and works out what that
 * size means for loading it. Both file readers end in the same parser, so memory and files are
 * judged by the same rules. The remaining functions compare or multiply the size and word the
 * refusals, without touching a file.
 */
#include "platform/png_header.h"

#include <cstring>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/file_read.h"
#include "platform/platform.h"

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Each byte is widened before its shift, since a byte of 0x80 or more shifted by 24 would not fit
// an int. The bytes 00 00 02 80 give 640.
std::uint32_t BigEndian32(const unsigned char* at) {
  return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 |
         std::uint32_t{at[3]};
}

}  // namespace

std::optional<PngSize> ParsePngHeader(const unsigned char* bytes, std::size_t count) {
  if (!bytes || count < kPngHeaderBytes) return std::nullopt;
  if (std::memcmp(bytes, kSignature, sizeof kSignature) != 0) return std::nullopt;
  // IHDR's data is always 13 bytes long.
  if (BigEndian32(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return std::nullopt;
  // Width and height follow the signature (8 bytes), the chunk length (4) and its type (4), hence
  // offsets 16 and 20.
  const PngSize size{BigEndian32(bytes + 16), BigEndian32(bytes + 20)};
  constexpr std::uint32_t kLargestPngSide = 0x7fffffff;
  if (size.width == 0 || size.height == 0 || size.width > kLargestPngSide ||
      size.height > kLargestPngSide)
    return std::nullopt;
  return size;
}

std::optional<PngSize> ReadPngSize(const std::string& path) {
  // Only a regular file: a FIFO or a device in a picture's place would block or never end.
  const FileBytes start = ReadRegularFileStart(path, kPngHeaderBytes);
  if (start.fault != FileFault::kNone || start.bytes.size() < kPngHeaderBytes) return std::nullopt;
  return ParsePngHeader(reinterpret_cast<const unsigned char*>(start.bytes.data()),
                        start.bytes.size());
}

// On failure both outputs are set to 0, so neither pointer may be null.
bool ReadImageFileSize(const std::string& path, int* width, int* height) {
  const std::optional<PngSize> size = ReadPngSize(path);
  // ParsePngHeader allows no side beyond 2^31 - 1: each fits an int.
  *width = size ? static_cast<int>(size->width) : 0;
  *height = size ? static_cast<int>(size->height) : 0;
  return size.has_value();
}

// The limit is inclusive: 16384 fits, 16385 does not.
bool FitsPictureBounds(PngSize size) {
  return size.width <= kMaxPictureSide && size.height <= kMaxPictureSide;
}

std::string TooLargePictureText(const std::string& name, PngSize size) {
  return Format(_("%s は %u x %u ピクセルで、一辺 %d ピクセルまでの画像しか読み込めません"),
                name.c_str(), static_cast<unsigned>(size.width), static_cast<unsigned>(size.height),
                kMaxPictureSide);
}

// Widened before multiplying: 65536 x 65536 pixels take 2^34 bytes, which 32 bits would wrap to 0.
// The largest size the parser accepts still fits 64 bits.
std::uint64_t DecodedPictureBytes(PngSize size) {
  return std::uint64_t{size.width} * size.height * 4;
}

std::string OverPictureBudgetText(const std::string& name, std::uint64_t budget) {
  return Format(_("%s を読み込むと、画像が展開して合わせて %s を超えます"), name.c_str(),
                ByteCapText(static_cast<std::size_t>(budget)).c_str());
}
