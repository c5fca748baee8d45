// Writes small RGBA PNG files for test fixtures (uncompressed deflate, no library needed).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// pixels: width * height values 0xRRGGBBAA, row by row from the top.
void WriteTinyPng(const std::string& path, int width, int height,
                  const std::vector<std::uint32_t>& pixels);
// One colour all over.
void WriteSolidPng(const std::string& path, int width, int height, std::uint32_t rgba);
