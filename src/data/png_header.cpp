/*
 * Checks the first 33 bytes of a PNG in turn, signature, IHDR length and type, then checksum, and
 * takes the size from them. The output arguments are written after every check has passed.
 */
#include "data/png_header.h"

#include <cstdint>
#include <fstream>

namespace {

uint32_t BigEndian(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

uint32_t Crc32(const unsigned char* data, std::size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace

bool ReadPngSize(const std::string& path, int* width, int* height) {
  // Signature (8), IHDR length (4), "IHDR" (4), data (13), CRC (4).
  unsigned char header[33];
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int i = 0; i < 8; ++i)
    if (header[i] != kSignature[i]) return false;
  if (BigEndian(header + 8) != 13 || std::string(reinterpret_cast<char*>(header + 12), 4) != "IHDR")
    return false;
  // The checksum covers the chunk type and data, 4 + 13 = 17 bytes from offset 12, and stands
  // right after them at 29.
  if (Crc32(header + 12, 17) != BigEndian(header + 29)) return false;
  uint32_t w = BigEndian(header + 16), h = BigEndian(header + 20);
  // The upper limit is the int maximum, so the casts below keep the value.
  if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}
