// The home screen of play: the map, the side panel with the building catalogue of the current
// town stage (name and cost of the entry under the mouse: money and goods, red where short),
// the evolution toggle and the erase button, and the status line. The building a press on the
// map would open is outlined.
#pragma once
#include <memory>
#include <vector>

#include "data/building_type.h"
#include "scenes/scene_base.h"
#include "view/rect.h"

class Scene_SelectBuilding : public Scene_Base {
 public:
  void Draw() override;
  Scene_Base* Update() override;
};

// The picture whose size every catalogue slot takes: the first type's thumbnail, shown or not;
// -1 (no picture, 0 x 0) for an empty catalogue. A larger thumbnail overlaps its neighbours.
int SlotSizingThumbnail(const std::vector<std::shared_ptr<BuildingType>>& types);
int ThumbnailOf(const BuildingType& type);

// Catalogue slot k (counted over shown types only): four columns of slots sized by the first
// type's thumbnail (cw x ch), 10 pixels apart, the first row two slot heights down.
Rect CatalogueSlotRect(int slot, int thumbWidth, int thumbHeight);
// Whether a building type is offered at the current stage.
bool ShownInCatalogue(const BuildingType& type);
// The type index of the shown type whose slot holds the point, -1 for none.
int CatalogueTypeAt(int x, int y);

Rect EvolveToggleRect();
Rect EraseButtonRect();
