// Screens that follow the player: the placing screen says why a press would be refused while
// the pointer is there, and the information screen shows whichever building is pressed next.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/building_order.h"
#include "i18n/translate.h"
#include "platform/test_hooks.h"
#include "scene_run.h"
#include "scenes/scene_build_building.h"
#include "scenes/scene_building_info.h"
#include "scenes/scene_select_building.h"
#include "state/game_state.h"

namespace {

using FollowsPlayer = SceneRun;

// The index of the first type with exactly this name, or -1 when none has it. The tests assert
// that it is not negative before using it as an index.
int TypeNamed(const std::string& name) {
  for (int i = 0; i < static_cast<int>(g_buildingTypes.size()); ++i)
    if (g_buildingTypes[i]->name == name) return i;
  return -1;
}

// Compares whole strings, so a reason drawn as part of a longer text does not count as found.
bool Drew(const std::string& wanted) {
  for (const DrawnText& text : TakeDrawnTexts())
    if (text.text == wanted) return true;
  return false;
}

TEST_F(FollowsPlayer, ThePlacingScreenSaysWhyWhilePointingBeforeAnyPress) {
  // With the view at (0, 0), (32, 176) is over cell (5, 5) and (96, 176) over (4, 6).
  Start({MouseAt(1, 32, 176, 0), MouseAt(2, 96, 176, 0)});
  ASSERT_FALSE(HasFatalFailure());
  // The pixel positions in the script match their cells only at this scroll, so it is set after
  // Start and before the first frame.
  g_scrollX = g_scrollY = 0;
  const int hut = TypeNamed("小屋");
  ASSERT_GE(hut, 0);
  // The hut takes the cell that the second frame points at and leaves (5, 5), the first frame's,
  // free.
  InsertSorted(g_buildings, std::make_shared<Building>(hut, 4, 6, 0, g_buildingTypes[hut]->images));
  g_money = 299;
  Scene_BuildBuilding build(hut);
  RecordDrawnTexts(true);
  ASSERT_EQ(Frame(&build), &build);
  EXPECT_TRUE(Drew(_("お金が足りません"))) << "over a free cell, without the money";
  // With money no longer short, the overlap is the reason left to give.
  g_money = 100000;
  ASSERT_EQ(Frame(&build), &build);
  EXPECT_TRUE(Drew(_("他の建物と重なります"))) << "over the hut";
  RecordDrawnTexts(false);
  EXPECT_EQ(build.refusalFrames, 0) << "nothing was pressed";
  EXPECT_EQ(g_buildings.size(), 1u);
}

TEST_F(FollowsPlayer, APressOnAnotherBuildingShowsThatOne) {
  Start({MouseAt(1, 96, 176, 0), MouseAt(2, 96, 176, 1)});
  ASSERT_FALSE(HasFatalFailure());
  g_scrollX = g_scrollY = 0;
  const int hut = TypeNamed("小屋"), field = TypeNamed("畑");
  ASSERT_GE(hut, 0);
  ASSERT_GE(field, 0);
  InsertSorted(g_buildings, std::make_shared<Building>(hut, 5, 5, 0, g_buildingTypes[hut]->images));
  // The field faces 1 while the information screen is opened with 0, so the last check shows that
  // the facing comes from the pressed building.
  InsertSorted(g_buildings, std::make_shared<Building>(field, 4, 6, 1, g_buildingTypes[field]->images));
  Scene_BuildingInfo info(hut, 0);
  ASSERT_EQ(Frame(&info), &info);
  std::unique_ptr<Scene_Base> next(Frame(&info));
  const auto* shown = dynamic_cast<Scene_BuildingInfo*>(next.get());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->typeIndex, field);
  EXPECT_EQ(shown->direction, 1);
}

}  // namespace
