// The side panel's hit rectangles and which tab a click chooses.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "view/side_frame.h"

namespace {

TEST(SideFrame, ButtonAndChipRectanglesFollowTheirImageSizes) {
  Rect left = LeftRotateRect(40, 24);
  EXPECT_EQ(left.left, 450);
  EXPECT_EQ(left.top, 10);
  EXPECT_EQ(left.right, 490);
  EXPECT_EQ(left.bottom, 34);
  Rect right = RightRotateRect(40, 24);
  EXPECT_EQ(right.left, 590);
  EXPECT_EQ(right.right, 630);
  struct ChipCase {
    int index, left;
  };
  for (const ChipCase& c : {ChipCase{0, 450}, ChipCase{1, 500}, ChipCase{2, 550}}) {
    Rect chip = TabChipRect(c.index, 40, 20);
    EXPECT_EQ(chip.left, c.left);
    EXPECT_EQ(chip.right, c.left + 40);
    EXPECT_EQ(chip.top, 30);
    EXPECT_EQ(chip.bottom, 50);
  }
  EXPECT_FALSE(TabChipRect(0, 40, 20).Contains(491, 40)) << "gap between chips";
  EXPECT_TRUE(TabChipRect(0, 40, 20).Contains(490, 50)) << "far edges are inside";
}

TEST(SideFrame, ACleanClickOnAnotherScreensChipSwitches) {
  // Images that do not load measure 0 x 0: chip i is the single pixel (450 + i * 10, 10).
  g_infoChipImages = {-1, -1, -1, -1};
  struct TabCase {
    int mouseX, buttons, before, ownTab, result;
  };
  const TabCase cases[] = {
      {460, 1, 0, kTabHome, kTabResources},
      {470, 1, 0, kTabHome, kTabOptions},
      {450, 1, 0, kTabResources, kTabHome},
      {450, 1, 0, kTabHome, kTabNone},       // the chip of the current screen
      {480, 1, 0, kTabHome, kTabNone},       // chips from 3 on do nothing
      {460, 1, 2, kTabHome, kTabNone},       // right button still held: not a clean click
      {460, 1, 1, kTabHome, kTabNone},       // held, not clicked
      {465, 1, 0, kTabHome, kTabNone},       // between chips
  };
  for (const TabCase& c : cases) {
    g_mouseX = c.mouseX;
    g_mouseY = 10;
    g_mouseButtons = c.buttons;
    g_prevMouseButtons = c.before;
    EXPECT_EQ(HandleSideFrameInput(c.ownTab), c.result) << c.mouseX << " own " << c.ownTab;
  }
  g_infoChipImages.clear();
}

}  // namespace
