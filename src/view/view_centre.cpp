#include "view/view_centre.h"

#include <algorithm>
#include <cmath>

#include "economy/building_order.h"
#include "economy/checked.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "view/map_view.h"
#include "view/side_frame.h"

namespace {

// The centre of the map area, left of the side panel.
constexpr double kCentreX = kSidePanelLeft / 2.0;
constexpr double kCentreY = 240.0;

int MapSide() { return static_cast<int>(g_terrain.size()); }

// The chip sizes the view is measured in; false before a usable config.txt is read.
bool ChipSizes(double* halfW, double* halfL) {
  if (g_config.size() <= kChipLength || g_config[kChipWidth] <= 0 || g_config[kChipLength] <= 0)
    return false;
  *halfW = g_config[kChipWidth] / 2.0;
  *halfL = g_config[kChipLength] / 2.0;
  return true;
}

}  // namespace

// The top corner of cell (0, 0) is at (scrollX + W / 2, scrollY); a step along x goes W / 2 left
// and L / 2 down, a step along y W / 2 right and L / 2 down.
MapPoint ViewCentre() {
  double halfW = 0, halfL = 0;
  if (!ChipSizes(&halfW, &halfL)) return {};
  const double across = (kCentreX - g_scrollX - halfW) / halfW;  // y - x
  const double down = (kCentreY - g_scrollY) / halfL;            // x + y
  return {(down - across) / 2.0, (down + across) / 2.0};
}

void CentreViewOn(MapPoint point) {
  double halfW = 0, halfL = 0;
  if (!ChipSizes(&halfW, &halfL)) return;
  const int scrollX = static_cast<int>(std::lround(kCentreX - halfW - (point.y - point.x) * halfW));
  const int scrollY = static_cast<int>(std::lround(kCentreY - (point.x + point.y) * halfL));
  // The edge-scroll limits hold here too: scrolling from the middle of the picture moves nothing.
  const ScreenPoint held = EdgeScroll(scrollX, scrollY, kScreenWidth / 2, kScreenHeight / 2,
                                      g_terrain.empty() ? 0 : static_cast<int>(g_terrain[0].size()),
                                      MapSide(), g_config);
  g_scrollX = held.x;
  g_scrollY = held.y;
}

MapPoint TownCentre() {
  // Wide, and only buildings anchored on the map: a doctored save may hold any anchor.
  long long minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  const int side = MapSide();
  for (const auto& building : g_buildings) {
    if (building->x < 0 || building->y < 0 || building->x >= side || building->y >= side) continue;
    const Footprint cells = PlacedFootprint(*building);
    if (cells.minX > cells.maxX || cells.minY > cells.maxY) continue;
    minX = any ? std::min<long long>(minX, cells.minX) : cells.minX;
    minY = any ? std::min<long long>(minY, cells.minY) : cells.minY;
    maxX = any ? std::max<long long>(maxX, cells.maxX) : cells.maxX;
    maxY = any ? std::max<long long>(maxY, cells.maxY) : cells.maxY;
    any = true;
  }
  if (!any) return {side / 2.0, side / 2.0};
  return {static_cast<double>(minX + maxX + 1) / 2.0, static_cast<double>(minY + maxY + 1) / 2.0};
}

void TurnMapInPlace(bool clockwise) {
  const MapPoint centre = ViewCentre();
  RotateMap(g_town, clockwise);
  // The same turn as the buildings': cell (c, r) goes to (r, side - 1 - c) clockwise, to
  // (side - 1 - r, c) the other way, so a point (x, y) goes to (y, side - x) or (side - y, x).
  const double side = MapSide();
  CentreViewOn(clockwise ? MapPoint{centre.y, side - centre.x} : MapPoint{side - centre.y, centre.x});
}
