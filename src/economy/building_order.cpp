#include "economy/building_order.h"

#include <algorithm>
#include <cstdint>

#include "state/game_state.h"
#include "economy/checked.h"

bool ComesBefore(const Building& a, const Building& b) {
  return a.x < b.x || (a.x == b.x && a.y < b.y);
}

bool InBuildingOrder(const std::vector<std::shared_ptr<Building>>& buildings) {
  return std::is_sorted(buildings.begin(), buildings.end(),
                        [](const std::shared_ptr<Building>& a, const std::shared_ptr<Building>& b) {
                          return ComesBefore(*a, *b);
                        });
}

void InsertSorted(std::vector<std::shared_ptr<Building>>& buildings,
                  std::shared_ptr<Building> building) {
  // A linear scan, not a binary search: the rule "before the first one that comes after it" must
  // hold on a list out of building order too (one made by hand; the game sorts what it loads).
  auto place = std::find_if(buildings.begin(), buildings.end(),
                            [&](const std::shared_ptr<Building>& other) {
                              return ComesBefore(*building, *other);
                            });
  buildings.insert(place, std::move(building));
}

CellExtents Extents(const BuildingType& type, int direction) {
  if (direction % 2 == 0) return {type.x, type.y};
  return {type.y, type.x};
}

namespace {

Footprint FootprintFrom(int x, int y, CellExtents extents) {
  // Wide arithmetic: a save may hold any anchor and a catalogue any extent.
  Footprint footprint;
  footprint.minX = SaturateToInt(std::int64_t{x} - extents.ex + 1);
  footprint.minY = SaturateToInt(std::int64_t{y} - extents.ey + 1);
  footprint.maxX = x;
  footprint.maxY = y;
  return footprint;
}

}  // namespace

Footprint FootprintAt(const BuildingType& type, int x, int y, int direction) {
  return FootprintFrom(x, y, Extents(type, direction));
}

CellExtents PlacedExtents(const Building& building) {
  if (const BuildingType* type = FindBuildingType(building.type))
    return Extents(*type, building.direction);
  return {1, 1};
}

Footprint PlacedFootprint(const Building& building) {
  return FootprintFrom(building.x, building.y, PlacedExtents(building));
}

Footprint FootprintOf(const Building& building, const BuildingType& type) {
  return FootprintAt(type, building.x, building.y, building.direction);
}

bool Covers(const Footprint& footprint, int cellX, int cellY) {
  return cellX >= footprint.minX && cellX <= footprint.maxX && cellY >= footprint.minY &&
         cellY <= footprint.maxY;
}

bool Covers(const Building& building, const BuildingType& type, int cellX, int cellY) {
  return Covers(FootprintOf(building, type), cellX, cellY);
}

bool FootprintsOverlap(const Footprint& a, const Footprint& b) {
  const bool aEmpty = a.minX > a.maxX || a.minY > a.maxY;
  const bool bEmpty = b.minX > b.maxX || b.minY > b.maxY;
  if (aEmpty || bEmpty) return false;
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

void RotateMap(Town& town, bool clockwise) {
  // One side for both axes keeps a clockwise turn and a counter-clockwise turn exact inverses.
  const std::int64_t side = static_cast<std::int64_t>(town.terrain.size());
  for (const std::shared_ptr<Building>& building : town.buildings) {
    const CellExtents extents = PlacedExtents(*building);
    const int oldX = building->x;
    const int oldY = building->y;
    if (clockwise) {
      // Cell (c, r) goes to (r, side - 1 - c); the anchor is the turned footprint's far corner.
      building->direction = (building->direction % 4 + 3) % 4;
      building->x = oldY;
      building->y = SaturateToInt(side - 2 + extents.ex - oldX);
    } else {
      // Cell (c, r) goes to (side - 1 - r, c).
      building->direction = (building->direction % 4 + 5) % 4;
      building->x = SaturateToInt(side - 2 + extents.ey - oldY);
      building->y = oldX;
    }
  }
  // Stable, so buildings that share an anchor (only possible in a doctored save) keep their order.
  std::stable_sort(town.buildings.begin(), town.buildings.end(),
                   [](const std::shared_ptr<Building>& a, const std::shared_ptr<Building>& b) {
                     return ComesBefore(*a, *b);
                   });
}
