/*
 * Turns a click on the side panel's tab chips into the next scene. Both switch functions get a tab
 * number, build its scene through SceneForTab and pass it to SwitchScene; nullptr tells the caller
 * to stay.
 */
#include "scenes/tab_scenes.h"

#include "scenes/scene_option.h"
#include "scenes/scene_resource_view.h"
#include "scenes/scene_select_building.h"
#include "view/frame.h"
#include "view/side_frame.h"
#include "platform/sound.h"

Scene_Base* SceneForTab(int tab) {
  switch (tab) {
    case kTabHome:
      return new Scene_SelectBuilding;
    case kTabResources:
      return new Scene_ResourceView;
    case kTabOptions:
      return new Scene_Option;
    default:
      return nullptr;
  }
}

Scene_Base* SideFrameSwitch(int ownTab) {
  const int tab = HandleSideFrameInput(ownTab);
  if (tab == kTabNone) return nullptr;
  Scene_Base* next = SceneForTab(tab);
  return next != nullptr ? SwitchScene(next) : nullptr;
}

Scene_Base* TabChipSwitch(int ownTab) {
  const int tab = ClickedTabChip();
  // The screen's own chip is dropped here, before the sound, so pressing it does nothing.
  if (tab < kTabHome || tab > kTabOptions || tab == ownTab) return nullptr;
  PlaySound(Sound::Button);
  Scene_Base* next = SceneForTab(tab);
  return next != nullptr ? SwitchScene(next) : nullptr;
}
