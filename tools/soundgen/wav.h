// 16-bit PCM mono WAV files at kSampleRate: written from samples, and read back for --verify.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "synth.h"

std::string EncodeWav(const Samples& samples);
// The 16-bit samples of a file EncodeWav could have written; nothing for any other file.
std::optional<std::vector<std::int16_t>> DecodeWav(const std::string& bytes);
