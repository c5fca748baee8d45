// Writing pictures as 8-bit PNG files with libpng (screenshots, test fixtures). libpng's words
// are kept for the caller, never printed. Needs neither SDL nor a window.
#pragma once
#include <cstdint>
#include <string>

// Writes width x height pixels, each a 32-bit word 0xAARRGGBB, rows `pitch` bytes apart, as
// RGBA (or, without `withAlpha`, RGB with the alpha bits ignored). False with why in `reason`
// (the system's or libpng's words), leaving whatever part of the file was written.
bool WritePngFile(const std::string& path, int width, int height, const std::uint32_t* pixels,
                  int pitch, bool withAlpha, std::string* reason);
