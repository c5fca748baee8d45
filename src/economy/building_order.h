// The order of the placed buildings (anchor x, then y: the painting order), sorted insertion,
// the footprint geometry the screens share, and the quarter turn of the whole map.
#pragma once
#include <memory>
#include <vector>

#include "state/building.h"
#include "data/building_type.h"
#include "state/town.h"

// True when a is painted before b: smaller anchor x, or equal x and smaller y.
bool ComesBefore(const Building& a, const Building& b);

// True when every building of `buildings` comes after or shares the anchor of the one before.
bool InBuildingOrder(const std::vector<std::shared_ptr<Building>>& buildings);

// Inserts into `buildings` before the first building that comes after the new one, counted from
// the front; appends when there is none.
void InsertSorted(std::vector<std::shared_ptr<Building>>& buildings,
                  std::shared_ptr<Building> building);

// Footprint size in cells along x and y for a facing: the type's x and y, swapped when odd.
struct CellExtents {
  int ex = 0;
  int ey = 0;
};
CellExtents Extents(const BuildingType& type, int direction);

// The covered cells, inclusive; empty (min > max) when an extent is 0 or less.
struct Footprint {
  int minX = 0, minY = 0, maxX = -1, maxY = -1;
};
// The footprint of a building of this type anchored at (x, y) with this facing.
Footprint FootprintAt(const BuildingType& type, int x, int y, int direction);
Footprint FootprintOf(const Building& building, const BuildingType& type);

// What a placed building stands on: its type's extents for its facing. A building whose type
// the catalogue does not hold (only a doctored save has one) stands on its anchor alone, 1 x 1,
// wherever it is drawn, picked, turned or covered.
CellExtents PlacedExtents(const Building& building);
Footprint PlacedFootprint(const Building& building);

bool Covers(const Footprint& footprint, int cellX, int cellY);
bool Covers(const Building& building, const BuildingType& type, int cellX, int cellY);
bool FootprintsOverlap(const Footprint& a, const Footprint& b);

// Turns every building a quarter turn about the map (clockwise on screen when true) and restores
// the building order. The turn is about the square whose side is the number of terrain rows, so
// the two directions undo each other on any terrain; the game's terrain is always square.
void RotateMap(Town& town, bool clockwise);
