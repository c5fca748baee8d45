/*
 * Whole-number arithmetic turns a window size into a scale and corner, and the same Letterbox
 * later takes window points back to picture pixels.
 */
#include "platform/letterbox.h"

#include <algorithm>

#include "platform/platform.h"

int LargestScale(int width, int height) {
  // A 600 x 480 window gives min(0, 1) = 0; raising it to 1 keeps WindowToPicture from dividing by
  // zero.
  return std::max(1, std::min(width / kScreenWidth, height / kScreenHeight));
}

Letterbox PlacePicture(int width, int height, int fixedScale) {
  Letterbox box;
  box.scale = fixedScale > 0 ? fixedScale : LargestScale(width, height);
  // Halves of a negative overhang round toward zero on both sides alike.
  box.left = (width - kScreenWidth * box.scale) / 2;
  box.top = (height - kScreenHeight * box.scale) / 2;
  return box;
}

bool WindowToPicture(const Letterbox& box, int x, int y, int* pictureX, int* pictureY) {
  const int dx = x - box.left, dy = y - box.top;
  // Negatives are rejected before dividing: at scale 2, -1 / 2 is 0 and would pass for the first
  // column.
  if (dx < 0 || dy < 0 || dx >= kScreenWidth * box.scale || dy >= kScreenHeight * box.scale)
    return false;
  *pictureX = dx / box.scale;
  *pictureY = dy / box.scale;
  return true;
}
