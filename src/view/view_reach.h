// How far the view reaches: the view offset that puts a map point at the centre of the map area
// (the picture left of the side panel), the point found there, and the scroll limits, set just
// wide enough that the centre of every cell, the outermost ones too, can be brought there.
#pragma once
#include "view/map_view.h"

// The view offset that puts `point` at the centre of the map area, to the nearest pixel.
ScreenPoint ScrollToCentre(MapPoint point, int chipWidth, int chipLength);
// The map point at the centre of the map area for a view offset; ScrollToCentre's inverse.
MapPoint PointAtCentre(int scrollX, int scrollY, int chipWidth, int chipLength);

// Inclusive bounds of the view offset for a map of columns x rows cells. On a square map of side
// n they hold the centred point (x, y) to |y - x| <= n - 1 and |x + y - n| <= n - 1: a quarter
// turn about the map's middle takes the one into the other, so it never carries a view beyond.
struct ScrollLimits {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
};
ScrollLimits ScrollLimitsOf(int columns, int rows, int chipWidth, int chipLength);
ScreenPoint HeldWithin(const ScrollLimits& limits, ScreenPoint offset);
