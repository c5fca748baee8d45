// The three main screens behind the side panel's tab chips (0 home, 1 resource list, 2 option
// menu) and the side-panel input every play screen runs through them.
#pragma once
#include "scenes/scene_base.h"

// A new scene for a tab chip: the home screen, the resource list or the option menu;
// nullptr for any other chip, which means "stay".
Scene_Base* SceneForTab(int tab);

// Tab chips and view-rotate buttons of a screen whose own tab is ownTab (kTabNone when no chip
// stands for it): a clean click on another screen's chip returns that screen, the buttons
// remembered; otherwise the rotate buttons turn the map on a press and nullptr is returned.
Scene_Base* SideFrameSwitch(int ownTab);

// Only the tab chips, for screens that test other input before the rotate buttons.
Scene_Base* TabChipSwitch(int ownTab);
