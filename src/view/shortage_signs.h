// Warning signs on the map: a small red sign over every building one of whose required goods is
// out of stock, the goods whose shortage can make it disappear at the next tick.
#pragma once

#include "data/building_type.h"
#include "state/town.h"

// The first good `type` requires that `town` has none of (stock at or below zero), -1 when none.
int MissingRequiredGood(const Town& town, const BuildingType& type);

// Draws the signs over the map area, clear of the status strip and the side panel.
void DrawShortageSigns();
