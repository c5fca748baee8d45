#include "view/shortage_signs.h"

#include "economy/checked.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "view/map_view.h"
#include "view/side_frame.h"

namespace {

constexpr int kSignWidth = 12, kSignHeight = 16;
constexpr int kStripBottom = 60;  // below the status strip and its goal line

}  // namespace

int MissingRequiredGood(const Town& town, const BuildingType& type) {
  for (int good : type.requiredResources) {
    const Good* held = town.GoodAt(good);
    if (held && !(held->stock > 0.0)) return good;
  }
  return -1;
}

void DrawShortageSigns() {
  const int red = MakeColor(220, 40, 40);
  for (const auto& building : g_buildings) {
    const BuildingType* type = FindBuildingType(building->type);
    if (!type || type->requiredResources.empty() || MissingRequiredGood(g_town, *type) < 0)
      continue;
    BuildingPicture picture;
    if (!PictureOf(*building, g_scrollX, g_scrollY, &picture)) continue;
    const int left = picture.at.x + picture.width / 2 - kSignWidth / 2;
    const int top = picture.at.y + picture.height / 3 - kSignHeight / 2;
    if (left < 0 || left + kSignWidth >= kSidePanelLeft || top < kStripBottom ||
        top + kSignHeight >= kScreenHeight)
      continue;
    DrawBox(left, top, left + kSignWidth - 1, top + kSignHeight - 1, red, true);
    DrawBox(left, top, left + kSignWidth - 1, top + kSignHeight - 1, g_white, false);
    // An exclamation mark: a bar and a dot.
    DrawBox(left + 5, top + 3, left + 6, top + 10, g_white, true);
    DrawBox(left + 5, top + 12, left + 6, top + 13, g_white, true);
  }
}
