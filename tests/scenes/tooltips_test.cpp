// Tooltips: half a second of pointing at a button without a label shows what it does.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "i18n/translate.h"
#include "platform/test_hooks.h"
#include "scene_run.h"
#include "scenes/scene_resource_trade.h"
#include "scenes/scene_select_building.h"
#include "state/game_state.h"
#include "view/tooltips.h"

namespace {

using Tooltips = SceneRun;

// The frames (counted from 1) in which `wanted` was drawn.
std::vector<int> FramesDrawing(const std::string& wanted) {
  std::map<int, bool> frames;
  for (const DrawnText& text : TakeDrawnTexts())
    if (text.text == wanted) frames[text.frame] = true;
  std::vector<int> found;
  for (const auto& [frame, drawn] : frames) found.push_back(frame);
  return found;
}

TEST_F(Tooltips, ATurnButtonSaysWhatItDoesAfterHalfASecondAndNotBefore) {
  // On the left turn button from frame 1; off it at frame 40, back on at frame 45.
  Start({MouseAt(1, 460, 20, 0), MouseAt(40, 300, 300, 0), MouseAt(45, 460, 20, 0)});
  ASSERT_FALSE(HasFatalFailure());
  Scene_SelectBuilding home;
  RecordDrawnTexts(true);
  const int first = PresentedFrameCount() + 1;
  for (int frame = 0; frame < 50; ++frame) ASSERT_EQ(Frame(&home), &home);
  const std::vector<int> frames = FramesDrawing(_("マップを右回りに回します"));
  RecordDrawnTexts(false);
  ASSERT_FALSE(frames.empty());
  EXPECT_GE(frames.front() - first, kTooltipDelayFrames - 1) << "not before half a second";
  EXPECT_LT(frames.back() - first, 40) << "gone once the pointer left, and not back at once";
}

TEST_F(Tooltips, EveryUnlabelledControlHasATip) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  g_mouseKnown = true;
  struct Point {
    const char* what;
    int x, y;
  };
  // With the shipped pictures: turn buttons, tab chips, the money and a good's icon, the gauge.
  const Point fixed[] = {{"left turn", 460, 20},  {"right turn", 620, 20}, {"home tab", 470, 48},
                         {"goods tab", 530, 48},  {"options tab", 595, 48}, {"money", 8, 8},
                         {"a good", 155, 8},      {"gauge", 50, 28}};
  for (const Point& p : fixed) {
    g_mouseX = p.x;
    g_mouseY = p.y;
    EXPECT_NE(TooltipUnderPointer(nullptr, nullptr), nullptr) << p.what;
  }
  g_mouseX = 300;
  g_mouseY = 300;
  EXPECT_EQ(TooltipUnderPointer(nullptr, nullptr), nullptr) << "the map has none";

}

TEST_F(Tooltips, AScreensOwnButtonsHaveTheirsWithTheQuantity) {
  // The first buy button of the trade screen (the buy row starts at y 150 with 26-high chips).
  const int buyRowTop = LayOutTrade(26).buyRowTop;
  Start({MouseAt(1, 460, buyRowTop + 8, 0)});
  ASSERT_FALSE(HasFatalFailure());
  Scene_ResourceTrade trade(0);
  RecordDrawnTexts(true);
  for (int frame = 0; frame < kTooltipDelayFrames + 2; ++frame) ASSERT_EQ(Frame(&trade), &trade);
  char wanted[64];
  std::snprintf(wanted, sizeof wanted, _("%d 個買います"), 1);
  EXPECT_FALSE(FramesDrawing(wanted).empty());
  RecordDrawnTexts(false);
}

}  // namespace
