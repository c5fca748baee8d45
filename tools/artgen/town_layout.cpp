#include "town_layout.h"

#include <algorithm>
#include <memory>

#include "economy/building_order.h"
#include "state/game_state.h"

// Packs the buildings in bands across the middle of the map, two cells of street between.
void BuildTown() {
  const int first = 12, last = 27;
  int x = first, y = first, band = 0, turn = 0;
  for (size_t type = 0; type < g_buildingTypes.size(); ++type) {
    const BuildingType& t = *g_buildingTypes[type];
    int direction = turn++ % 4;
    CellExtents e = Extents(t, direction);
    if (y + e.ey - 1 > last) {
      y = first;
      x += band + 1;
      band = 0;
    }
    InsertSorted(g_buildings, std::make_shared<Building>(static_cast<int>(type), x + e.ex - 1, y + e.ey - 1,
                                            direction, t.images));
    y += e.ey + 1;
    band = std::max(band, e.ex);
  }
}

void CentreOnTown() {
  int minX = 99, maxX = 0, minY = 99, maxY = 0;
  for (const auto& b : g_buildings) {
    minX = std::min(minX, b->x); maxX = std::max(maxX, b->x);
    minY = std::min(minY, b->y); maxY = std::max(maxY, b->y);
  }
  int cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
  g_scrollX = 188 + 32 * (cx - cy);
  g_scrollY = 224 - 16 * (cx + cy) + 40;  // tall buildings reach up: show a little more above
}
