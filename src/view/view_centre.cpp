#include "view/view_centre.h"

#include <algorithm>

#include "economy/building_order.h"
#include "economy/checked.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "view/view_reach.h"

namespace {

int MapSide() { return static_cast<int>(g_terrain.size()); }

// The chip sizes the view is measured in; false before a usable config.txt is read.
bool ChipSizes(int* width, int* length) {
  if (g_config.size() <= kChipLength || g_config[kChipWidth] <= 0 || g_config[kChipLength] <= 0)
    return false;
  *width = g_config[kChipWidth];
  *length = g_config[kChipLength];
  return true;
}

}  // namespace

MapPoint ViewCentre() {
  int width = 0, length = 0;
  if (!ChipSizes(&width, &length)) return {};
  return PointAtCentre(g_scrollX, g_scrollY, width, length);
}

void CentreViewOn(MapPoint point) {
  int width = 0, length = 0;
  if (!ChipSizes(&width, &length)) return;
  const int columns = g_terrain.empty() ? 0 : static_cast<int>(g_terrain[0].size());
  const ScreenPoint held = HeldWithin(ScrollLimitsOf(columns, MapSide(), width, length),
                                      ScrollToCentre(point, width, length));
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

void CentreViewOnTown() {
  CentreViewOn(TownCentre());
  // The town's pictures are decoded as it opens, not in its first frame.
  for (const auto& building : g_buildings)
    for (int image : building->images) PrepareImage(image);
}

void TurnMapInPlace(bool clockwise) {
  const MapPoint centre = ViewCentre();
  RotateMap(g_town, clockwise);
  // The same turn as the buildings': cell (c, r) goes to (r, side - 1 - c) clockwise, to
  // (side - 1 - r, c) the other way, so a point (x, y) goes to (y, side - x) or (side - y, x).
  const double side = MapSide();
  CentreViewOn(clockwise ? MapPoint{centre.y, side - centre.x} : MapPoint{side - centre.y, centre.x});
}
