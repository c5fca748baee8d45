/*
 * Removes buildings under the mouse, one press at a time, and stays on screen afterwards. Update
 * draws before it handles the press, so a building erased in this frame is still in the picture
 * just shown and disappears with the next one. A right press or a side frame switch returns before
 * the erase step, so such a frame demolishes nothing.
 */
#include "scenes/scene_erase_building.h"

#include "state/game_state.h"
#include "economy/placement.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "scenes/scene_select_building.h"
#include "scenes/tab_scenes.h"
#include "view/picture_size.h"
#include "view/frame.h"
#include "view/map_cursor.h"
#include "view/side_frame.h"
#include "view/status_line.h"
#include "platform/sound.h"

void Scene_EraseBuilding::Draw() {
  ClearScreen();
  DrawMap();
  DrawBuildingCursor(true);
  DrawSideFrame();
  DrawText(450, 2 * TabChipSize().height + 20, _("取り壊し"), g_white, 0);
  DrawStatusLine();
  FlipScreen();
}

Scene_Base* Scene_EraseBuilding::Update() {
  Cell cell;
  StartFrame(&cell);
  Draw();
  if (RightPress()) return SwitchScene(new Scene_SelectBuilding);
  if (Scene_Base* next = SideFrameSwitch(kTabNone)) return next;
  // A building on the cell goes first; over a free cell, the picture in front there.
  if (LeftPress() && PointerOverMap()) {
    // The || stops at the first success: when the cell lookup removed something, the picture
    // lookup is not made, so one press cannot also take a building whose roof merely overlaps the
    // cell.
    const bool erased = EraseBuildingsAt(g_town, cell.x, cell.y) > 0 ||
                        EraseBuilding(g_town, BuildingPictureAt(g_mouseX, g_mouseY));
    if (erased) PlaySound(Sound::Demolish);
  }
  FinishFrame();
  return this;
}
