// Warning signs on the map: a small red sign over every building one of whose required goods is
// out of stock, the goods whose shortage can make it disappear at the next tick.
#pragma once

#include "economy/shortage.h"

// Draws the signs over the map area, clear of the status strip and the side panel.
void DrawShortageSigns();
