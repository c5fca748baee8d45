// Measuring pictures the screens lay out by: a value instead of two out-parameters, 0 x 0 for a
// picture that failed to load or a sheet with no picture.
#pragma once
#include <vector>

struct PictureSize {
  int width = 0, height = 0;
};

PictureSize SizeOfPicture(int image);
// The first picture of a sheet (tab chips, turn buttons, quantity buttons).
PictureSize SizeOfFirst(const std::vector<int>& images);
// The tab chips', which the side panel's rows are laid out by.
PictureSize TabChipSize();
