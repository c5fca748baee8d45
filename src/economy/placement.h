// Putting buildings on the map and taking them off: whether a footprint lies inside the
// terrain, the placing step (overlap, materials, money, payment, sorted insertion), the
// building under a cell and demolition. Works on the game-state globals only; no drawing.
#pragma once
#include "data/building_type.h"

// Why a placing attempt ended; only kPlaced changed anything.
enum class PlaceOutcome { kPlaced, kUnknownType, kOverlap, kShortOfResources, kShortOfMoney };

// True when the footprint anchored at (cellX, cellY) lies inside g_terrain: the anchor's column
// and row are below the row length and the row count (a negative anchor never fits), and the
// footprint's first column and row are not negative.
bool FootprintFits(const BuildingType& type, int cellX, int cellY, int direction);

// Places a building of type typeIndex anchored at (cellX, cellY): refused when it would share a
// cell with a placed building, when one resource entry alone exceeds its stock, or when the
// money is short. Otherwise pays every entry and the build money and inserts the new building
// at its place in the building order. Each entry is checked on its own, so a type that lists a
// resource twice can leave that stock negative (the economy tick clamps it later).
PlaceOutcome PlaceOnMap(int typeIndex, int cellX, int cellY, int direction);

// Index in g_buildings of the first building whose footprint covers the cell, -1 for none.
// A building of an unknown type covers its anchor only.
int BuildingIndexAt(int cellX, int cellY);

// Removes every building whose footprint covers the cell, keeping the others' order;
// returns how many were removed. Money, stocks and stage stay as they are.
int EraseBuildingsAt(int cellX, int cellY);
