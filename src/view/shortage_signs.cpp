#include "view/shortage_signs.h"

#include <cstddef>
#include <vector>

#include "platform/platform.h"
#include "state/game_state.h"
#include "view/map_view.h"
#include "view/side_frame.h"

namespace {

constexpr int kSignWidth = 12, kSignHeight = 16;
constexpr int kStripBottom = 60;  // below the status strip and its goal line

}  // namespace

void DrawShortageSigns() {
  // Whether each type misses a good, worked out once a frame rather than once a building.
  static std::vector<char> missing;
  missing.assign(g_buildingTypes.size(), 0);
  bool any = false;
  for (std::size_t type = 0; type < g_buildingTypes.size(); ++type) {
    missing[type] = g_buildingTypes[type] && MissingRequiredGood(g_town, *g_buildingTypes[type]) >= 0;
    any = any || missing[type];
  }
  if (!any) return;
  const int red = MakeColor(220, 40, 40);
  for (const auto& building : g_buildings) {
    if (building->type < 0 || building->type >= static_cast<int>(missing.size()) ||
        !missing[building->type])
      continue;
    BuildingPicture picture;
    if (!PictureOf(*building, g_scrollX, g_scrollY, &picture)) continue;
    const int left = picture.at.x + picture.width / 2 - kSignWidth / 2;
    const int top = picture.at.y + picture.height / 3 - kSignHeight / 2;
    if (left < 0 || left + kSignWidth >= kSidePanelLeft || top < kStripBottom ||
        top + kSignHeight >= kScreenHeight)
      continue;
    // A red tag with an exclamation mark: the bar, then the dot below a red gap.
    DrawBox(left, top, left + kSignWidth - 1, top + kSignHeight - 1, red, true);
    DrawBox(left + 5, top + 3, left + 6, top + 13, g_white, true);
    DrawBox(left + 5, top + 11, left + 6, top + 11, red, true);
  }
}
