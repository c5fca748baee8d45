// A placed building. Held by shared pointers in a town's buildings, kept in building order.
#pragma once
#include <vector>

struct Building {
  int type = 0;       // building-type index
  int x = 0;          // anchor column: the covered cell with the largest x and y
  int y = 0;          // anchor row
  int direction = 0;  // 0..3, selects images[direction]
  std::vector<int> images;  // copy of the type's images taken when the record was made

  Building(int typeIndex, int anchorX, int anchorY, int facing, std::vector<int> pictures)
      : type(typeIndex), x(anchorX), y(anchorY), direction(facing), images(std::move(pictures)) {}
  bool operator==(const Building&) const = default;
};
