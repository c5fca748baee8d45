// The side panel every play screen shares: background from x = 440, the two view-rotate
// buttons at the top and the row of tab chips (0 home, 1 resource list, 2 options) below them.
#pragma once
#include "view/rect.h"

constexpr int kSidePanelLeft = 440;  // the panel's picture starts here

// Where the pointer is this frame, by the one edge every screen uses: the map up to x = 440
// (a press on that column acts on the map, as it always has), the panel right of it. Neither
// when the pointer is unknown.
bool PointerOverMap();
bool PointerOverPanel();

// The tabs that stand for a screen; chips from 3 on are drawn but do nothing.
enum SideTab { kTabNone = -1, kTabHome = 0, kTabResources = 1, kTabOptions = 2 };

void DrawSideFrame();

// Hit rectangles from the measured image sizes (rotate tile rw x rh, tab chip tw x th).
Rect LeftRotateRect(int rotateWidth, int rotateHeight);
Rect RightRotateRect(int rotateWidth, int rotateHeight);
Rect TabChipRect(int index, int chipWidth, int chipHeight);

// The tab chip under a clean left click this frame (any chip index), else kTabNone.
int ClickedTabChip();
// Turns the map on a left press inside a rotate button (left: clockwise, right: the other way),
// keeping the place at the centre of the map area at the centre.
void HandleRotateButtons();
// The side-panel input of a screen whose own tab is `ownTab`: returns the tab to switch to
// (0, 1 or 2, never ownTab), else turns the map on rotate presses and returns kTabNone.
int HandleSideFrameInput(int ownTab);
