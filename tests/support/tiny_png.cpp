/*
 * Builds a PNG in memory as one byte string and hands it to WriteFile. WriteTinyPng turns the
 * pixels into filter-tagged rows, StoredZlib wraps those rows without compressing them, and
 * PutChunk frames each part with its length and checksum. All multi-byte numbers go through
 * PutBigEndian except the block lengths inside the deflate data, which are little-endian.
 */
#include "support/tiny_png.h"

#include "support/test_paths.h"

namespace {

std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBigEndian(std::string* out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<char>(value >> shift));
}

void PutChunk(std::string* png, const char* type, const std::string& data) {
  PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
  // The checksum covers the four type letters and the data, but not the length written before
  // them.
  std::string body = std::string(type, 4) + data;
  *png += body;
  PutBigEndian(png, Crc32(body));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string StoredZlib(const std::string& raw) {
  std::string out = "\x78\x01";
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  // The loop body runs at least once, so empty input still yields a final block. A stored block
  // holds at most 65535 bytes: 70000 bytes become blocks of 65535 and 4465, with only the second
  // marked last.
  size_t at = 0;
  do {
    const size_t length = std::min<size_t>(65535, raw.size() - at);
    const bool last = at + length == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<char>(length & 0xFF));
    out.push_back(static_cast<char>(length >> 8));
    out.push_back(static_cast<char>(~length & 0xFF));
    out.push_back(static_cast<char>((~length >> 8) & 0xFF));
    out += raw.substr(at, length);
    at += length;
  } while (at < raw.size());
  PutBigEndian(&out, (b << 16) | a);
  return out;
}

}  // namespace

void WriteTinyPng(const std::string& path, int width, int height,
                  const std::vector<std::uint32_t>& pixels) {
  std::string header;
  PutBigEndian(&header, width);
  PutBigEndian(&header, height);
  // The explicit 5 keeps the zero bytes, at which a plain C string would end.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
  std::string raw;
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < width; ++x) PutBigEndian(&raw, pixels[y * width + x]);
  }
  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(&png, "IHDR", header);
  PutChunk(&png, "IDAT", StoredZlib(raw));
  PutChunk(&png, "IEND", "");
  WriteFile(path, png);
}

void WriteSolidPng(const std::string& path, int width, int height, std::uint32_t rgba) {
  WriteTinyPng(path, width, height, std::vector<std::uint32_t>(width * height, rgba));
}
