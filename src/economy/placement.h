// Putting buildings on the map and taking them off: whether a footprint lies inside the
// terrain, the placing step (map edge, overlap, materials, money, payment, sorted insertion),
// the building under a cell and demolition. Works on the town it is given; no drawing.
#pragma once
#include "data/building_type.h"
#include "economy/building_order.h"
#include "state/building.h"
#include "state/town.h"

// Why a placing attempt ended; only kPlaced changed anything.
enum class PlaceOutcome {
  kPlaced,
  kUnknownType,
  kUnsoundType,  // the catalogue gives the type numbers the game cannot run
  kOutsideMap,
  kOverlap,
  kShortOfResources,
  kShortOfMoney
};

// True when the footprint anchored at (cellX, cellY) lies inside the town's terrain: the anchor's column
// and row are below the row length and the row count (a negative anchor never fits), and the
// footprint's first column and row are not negative.
bool FootprintFits(const Town& town, const BuildingType& type, int cellX, int cellY,
                   int direction);

// What a placing attempt at (cellX, cellY) would end in, changing nothing: kPlaced when it would
// place, else the first reason to refuse, tested in this order: an unknown type, a type whose
// catalogue numbers are unsound (BuildingTypeIsSound), a footprint
// not wholly inside the terrain, a cell shared with a placed building, one resource entry
// alone exceeding its stock, money short of the build money. The placing screen colours its
// ghost by it before the press.
PlaceOutcome PlacementRefusal(const Town& town, int typeIndex, int cellX, int cellY,
                              int direction);

// Places a building of type typeIndex anchored at (cellX, cellY) unless PlacementRefusal says
// why not: pays every resource entry and the build money and inserts the new building at its
// place in the building order. Each entry is checked on its own, so a type that lists a
// resource twice can leave that stock negative (the economy tick clamps it later).
PlaceOutcome PlaceOnMap(Town& town, int typeIndex, int cellX, int cellY, int direction);

// Index in the town's buildings of the first building whose footprint covers the cell, -1 for none.
// A building of an unknown type covers its anchor only.
int BuildingIndexAt(const Town& town, int cellX, int cellY);

// Removes every building whose footprint covers the cell, keeping the others' order;
// returns how many were removed. Money, stocks and stage stay as they are.
int EraseBuildingsAt(Town& town, int cellX, int cellY);
// Removes the town's building at `index` alone, keeping the others' order; false for no such index.
bool EraseBuilding(Town& town, int index);
