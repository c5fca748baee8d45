// A small content folder for tests: config.txt (W 64, L 32, H 16, two chips, three tab chips),
// one-colour interface images, one resource (wood) and one 2 x 2 building type "house".
#pragma once
#include <cstdint>
#include <string>

constexpr std::uint32_t kGreen = 0x00C800FF, kSideGrey = 0x5A5A5AFF, kYellow = 0xFFFF00FF,
                        kCyan = 0x00FFFFFF, kTab0 = 0xFF0000FF, kTab1 = 0xFF00FFFF,
                        kTab2 = 0x8080FFFF, kBuilding = 0xFF8000FF, kThumb = 0x0000FFFF,
                        kEvolveOn = 0xFFA040FF, kEvolveOff = 0x800080FF, kErase = 0xFF80C0FF,
                        kMoney = 0xD0B000FF;

// Writes the folder into a fresh scratch folder and returns its path.
std::string MakeContent();
