// Reads the size of a PNG picture from its header, without decoding it: the content checker's
// stand-in for the platform's image loading, so it runs without a display.
#pragma once
#include <string>

// True, with the size, when the file exists, starts with the PNG signature and a well-formed
// IHDR chunk (checksum included) with a non-zero size.
bool ReadPngSize(const std::string& path, int* width, int* height);
