#include "view/view_reach.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "view/side_frame.h"

namespace {

// The centre of the map area, left of the side panel.
constexpr double kCentreX = kSidePanelLeft / 2.0;
constexpr double kCentreY = kScreenHeight / 2.0;

}  // namespace

// The top corner of cell (0, 0) is at (scrollX + W / 2, scrollY); a step along x goes W / 2 left
// and L / 2 down, a step along y W / 2 right and L / 2 down.
ScreenPoint ScrollToCentre(MapPoint point, int chipWidth, int chipLength) {
  const double halfW = chipWidth / 2.0, halfL = chipLength / 2.0;
  return {static_cast<int>(std::lround(kCentreX - halfW - (point.y - point.x) * halfW)),
          static_cast<int>(std::lround(kCentreY - (point.x + point.y) * halfL))};
}

MapPoint PointAtCentre(int scrollX, int scrollY, int chipWidth, int chipLength) {
  const double halfW = chipWidth / 2.0, halfL = chipLength / 2.0;
  const double across = (kCentreX - scrollX - halfW) / halfW;  // y - x
  const double down = (kCentreY - scrollY) / halfL;            // x + y
  return {(down - across) / 2.0, (down + across) / 2.0};
}

// The four corner cells are the outermost on the screen: (0, rows - 1) furthest right, hence the
// least x offset; (columns - 1, 0) furthest left; (0, 0) the top; (columns - 1, rows - 1) the
// bottom. Every other cell's centre lies between theirs.
ScrollLimits ScrollLimitsOf(int columns, int rows, int chipWidth, int chipLength) {
  const double lastX = std::max(columns, 1) - 0.5, lastY = std::max(rows, 1) - 0.5;
  ScrollLimits limits;
  limits.minX = ScrollToCentre({0.5, lastY}, chipWidth, chipLength).x;
  limits.maxX = ScrollToCentre({lastX, 0.5}, chipWidth, chipLength).x;
  limits.minY = ScrollToCentre({lastX, lastY}, chipWidth, chipLength).y;
  limits.maxY = ScrollToCentre({0.5, 0.5}, chipWidth, chipLength).y;
  return limits;
}

ScreenPoint HeldWithin(const ScrollLimits& limits, ScreenPoint offset) {
  return {std::clamp(offset.x, limits.minX, limits.maxX),
          std::clamp(offset.y, limits.minY, limits.maxY)};
}
