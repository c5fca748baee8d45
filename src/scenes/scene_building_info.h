// The building information screen: the side panel describes the type of a building the player
// picked on the map, with the picture for the facing it had at the pick. A press on another
// building shows that one; a right press returns to the home screen.
#pragma once
#include "scenes/scene_base.h"
#include "view/map_view.h"

class Scene_BuildingInfo : public Scene_Base {
 public:
  Scene_BuildingInfo(int pickedType, int facing) : typeIndex(pickedType), direction(facing) {}
  void Draw() override;
  Scene_Base* Update() override;

  int typeIndex;  // the picked building's type
  int direction;  // its facing at the moment of the pick; later turns of the view do not change it
};

// The building pick of the map screens: on a left press with the mouse x at most 440, the first
// building in g_buildings whose footprint covers `cell`, else the frontmost one whose picture
// holds the pointer (its roof above the cells behind it), opens its information screen (buttons
// remembered). nullptr when there is no such press or no building there.
Scene_Base* PickBuilding(Cell cell);
