/*
 * Shows one building type in the side panel over the live map. Update draws first and then tests
 * the exits in a fixed order: right press, side frame, building pick. The first that yields a
 * scene returns at once, so FinishFrame runs just in frames that stay here.
 */
#include "scenes/scene_building_info.h"

#include "state/game_state.h"
#include "economy/placement.h"
#include "platform/platform.h"
#include "scenes/building_info_panel.h"
#include "scenes/scene_select_building.h"
#include "scenes/tab_scenes.h"
#include "view/picture_size.h"
#include "view/frame.h"
#include "view/map_cursor.h"
#include "view/side_frame.h"
#include "view/status_line.h"

namespace {

int TabChipHeight() { return TabChipSize().height; }

}  // namespace

// A negative index means no building and is tested before g_buildings is indexed. The new scene
// gets the type and direction as plain numbers, so it keeps no tie to the building, which may be
// gone later.
Scene_Base* PickBuilding(Cell cell) {
  if (!LeftPress() || !PointerOverMap()) return nullptr;
  const int index = BuildingUnderPointer(cell, g_mouseX, g_mouseY);
  if (index < 0) return nullptr;
  const Building& building = *g_buildings[index];
  return SwitchScene(new Scene_BuildingInfo(building.type, building.direction));
}

void Scene_BuildingInfo::Draw() {
  ClearScreen();
  DrawMap();
  DrawBuildingCursor(false);  // a press opens the building under the pointer
  DrawSideFrame();
  DrawBuildingInfo(typeIndex, g_resourceBackImage, 2 * TabChipHeight() + 10, direction);
  DrawStatusLine();
  FlipScreen();
}

Scene_Base* Scene_BuildingInfo::Update() {
  Cell cell;
  StartFrame(&cell);
  Draw();
  if (RightPress()) return SwitchScene(new Scene_SelectBuilding);
  if (Scene_Base* next = SideFrameSwitch(kTabNone)) return next;
  // A press on another building shows that one.
  if (Scene_Base* next = PickBuilding(cell)) return next;
  FinishFrame();
  return this;
}
