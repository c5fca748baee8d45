/*
 * Draws the side panel and turns presses on it into a tab change or a map turn. Drawing and hit
 * tests both measure the first picture of each sheet and place it at the same coordinates, so a
 * button reacts where it is seen. HandleSideFrameInput tries the chips first and reaches the
 * rotate buttons only when no tab change results.
 */
#include "view/side_frame.h"

#include "state/game_state.h"
#include "economy/building_order.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "view/frame.h"
#include "view/picture_size.h"
#include "view/view_centre.h"


namespace {

void MeasureFirst(const std::vector<int>& images, int* width, int* height) {
  const PictureSize size = SizeOfFirst(images);
  *width = size.width;
  *height = size.height;
}

}  // namespace

bool PointerOverMap() { return g_mouseKnown && g_mouseX >= 0 && g_mouseX <= kSidePanelLeft; }
bool PointerOverPanel() { return g_mouseKnown && g_mouseX > kSidePanelLeft; }

Rect LeftRotateRect(int rotateWidth, int rotateHeight) {
  return {450, 10, 450 + rotateWidth, 10 + rotateHeight};
}

Rect RightRotateRect(int rotateWidth, int rotateHeight) {
  return {630 - rotateWidth, 10, 630, 10 + rotateHeight};
}

// Chips sit in a row 10 pixels apart, one chip height plus 10 down: with 40 x 30 chips, index 1
// gives left 500, top 40, right 540, bottom 70.
Rect TabChipRect(int index, int chipWidth, int chipHeight) {
  const int left = 450 + index * (chipWidth + 10);
  return {left, chipHeight + 10, left + chipWidth, 2 * chipHeight + 10};
}

void DrawSideFrame() {
  DrawImage(kSidePanelLeft, 0, g_sideImage, true);
  int rw, rh;
  MeasureFirst(g_rotateImages, &rw, &rh);
  // The sheet needs both pictures, left at index 0 and right at 1; with fewer, neither is drawn.
  if (g_rotateImages.size() >= 2) {
    DrawImage(450, 10, g_rotateImages[0], true);
    DrawImage(630 - rw, 10, g_rotateImages[1], true);
  }
  int tw, th;
  MeasureFirst(g_infoChipImages, &tw, &th);
  for (int i = 0; i < static_cast<int>(g_infoChipImages.size()); ++i) {
    Rect chip = TabChipRect(i, tw, th);
    DrawImage(chip.left, chip.top, g_infoChipImages[i], true);
  }
}

int ClickedTabChip() {
  if (!CleanLeftClick()) return kTabNone;
  int tw, th;
  MeasureFirst(g_infoChipImages, &tw, &th);
  for (int i = 0; i < static_cast<int>(g_infoChipImages.size()); ++i)
    if (TabChipRect(i, tw, th).Contains(g_mouseX, g_mouseY)) return i;
  return kTabNone;
}

void HandleRotateButtons() {
  if (!LeftPress()) return;
  int rw, rh;
  MeasureFirst(g_rotateImages, &rw, &rh);
  // Tested one after the other: should the buttons overlap, a press turns both ways.
  if (LeftRotateRect(rw, rh).Contains(g_mouseX, g_mouseY)) {
    PlaySound(Sound::Button);
    TurnMapInPlace(true);
  }
  if (RightRotateRect(rw, rh).Contains(g_mouseX, g_mouseY)) {
    PlaySound(Sound::Button);
    TurnMapInPlace(false);
  }
}

int HandleSideFrameInput(int ownTab) {
  const int tab = ClickedTabChip();
  // The screen's own chip and chips from 3 on fall through to the rotate buttons, as does no click
  // at all.
  if (tab >= kTabHome && tab <= kTabOptions && tab != ownTab) {
    PlaySound(Sound::Button);
    return tab;
  }
  HandleRotateButtons();
  return kTabNone;
}
