// Demolition mode: every left press on the map removes the buildings standing on the cell under
// the mouse (over a free cell, the building whose picture is in front there), for nothing and
// with nothing given back, until a right press or a tab chip. What a press would remove is
// outlined.
#pragma once
#include "scenes/scene_base.h"

class Scene_EraseBuilding : public Scene_Base {
 public:
  void Draw() override;
  Scene_Base* Update() override;
};
