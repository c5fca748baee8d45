// A rectangle of screen pixels for hit tests and layout, bounds included.
#pragma once

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;  // inclusive bounds
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};
