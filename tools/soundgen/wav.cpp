/*
 * Converts samples to WAV bytes and back. Both directions share Header: EncodeWav puts it before
 * the samples, while DecodeWav rebuilds it from the size it reads and demands an exact match. A
 * WAV with another rate, format or extra chunks is therefore refused.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Low byte first on any host: 0x1234 in two bytes becomes 34 12.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t Get(const std::string& in, size_t at, int bytes) {
  std::uint32_t value = 0;
  // Without the unsigned cast, a byte of 0x80 or more could sign-extend over the higher bits.
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(in[at + i]);
  return value;
}

constexpr size_t kHeaderSize = 44;

std::string Header(std::uint32_t dataBytes) {
  std::string h = "RIFF";
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
  Put(h, 36 + dataBytes, 4);
  h += "WAVEfmt ";
  Put(h, 16, 4);              // fmt chunk size
  Put(h, 1, 2);               // PCM
  Put(h, 1, 2);               // mono
  Put(h, kSampleRate, 4);
  Put(h, kSampleRate * 2, 4); // bytes per second
  Put(h, 2, 2);               // bytes per frame
  Put(h, 16, 2);              // bits per sample
  h += "data";
  Put(h, dataBytes, 4);
  return h;
}

}  // namespace

std::string EncodeWav(const Samples& samples) {
  std::string out = Header(static_cast<std::uint32_t>(samples.size() * 2));
  for (double s : samples) {
    // Clamping comes before narrowing, so 1.2 becomes 32767 and does not wrap to a negative
    // sample.
    const long value = std::clamp(std::lround(s * 32767.0), -32767L, 32767L);
    Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)), 2);
  }
  return out;
}

std::optional<std::vector<std::int16_t>> DecodeWav(const std::string& bytes) {
  if (bytes.size() < kHeaderSize) return std::nullopt;
  const std::uint32_t dataBytes = Get(bytes, 40, 4);
  if (bytes.size() != kHeaderSize + dataBytes || bytes.compare(0, kHeaderSize, Header(dataBytes)) != 0)
    return std::nullopt;
  std::vector<std::int16_t> samples(dataBytes / 2);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(Get(bytes, kHeaderSize + 2 * i, 2));
  return samples;
}
