// townshot: one headless frame of a built-up town on the shipped content, for the README.
//   townshot CONTENT_DIR OUT.png
// Starts the game as usual, places one building of every type (every footprint, all four
// facings) straight into the building list, points the mouse at a catalogue entry so its name
// shows, draws the home screen once and writes the frame.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "state/game_state.h"
#include "economy/building_order.h"
#include "platform/platform.h"
#include "app/scene_init.h"
#include "scenes/scene_select_building.h"

namespace {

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
    InsertSorted(std::make_shared<Building>(static_cast<int>(type), x + e.ex - 1, y + e.ey - 1,
                                            direction, t.images));
    y += e.ey + 1;
    band = std::max(band, e.ex);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: townshot CONTENT_DIR OUT.png\n");
    return 2;
  }
  PlatformOptions options;
  options.headless = true;
  options.screenshotPath = argv[2];
  SetPlatformOptions(options);
  g_dataDir = argv[1];
  Scene_Init init;
  Scene_Base* home = init.Update();
  if (!home) return 1;
  BuildTown();
  g_stage = 3;  // the full catalogue
  // centre the middle of the town in the map area left of the panel
  int minX = 99, maxX = 0, minY = 99, maxY = 0;
  for (const auto& b : g_buildings) {
    minX = std::min(minX, b->x); maxX = std::max(maxX, b->x);
    minY = std::min(minY, b->y); maxY = std::max(maxY, b->y);
  }
  int cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
  g_scrollX = 188 + 32 * (cx - cy);
  g_scrollY = 224 - 16 * (cx + cy) + 40;  // tall buildings reach up: show a little more above
  Rect slot = CatalogueSlotRect(0, 36, 36);
  g_mouseX = slot.left + 10;
  g_mouseY = slot.top + 10;
  home->Draw();
  delete home;
  EndPlatform();
  std::printf("townshot: wrote %s\n", argv[2]);
  return 0;
}
