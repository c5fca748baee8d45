// Where the view opens, on the shipped content: a new game on the map's middle, with the whole
// map area covered by the map; a town, however it is opened (named on the command line,
// continued from the start menu, loaded from the options tab), on the middle of its buildings.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/run_settings.h"
#include "economy/building_order.h"
#include "save/save_writer.h"
#include "scene_run.h"
#include "scenes/scene_option.h"
#include "scenes/scene_select_building.h"
#include "scenes/scene_start_menu.h"
#include "state/game_state.h"
#include "support/script_events.h"
#include "support/test_paths.h"
#include "view/view_centre.h"

namespace {

using OpeningView = SceneRun;

void ExpectCentredOn(MapPoint point) {
  EXPECT_EQ(ViewCentre().x, point.x);
  EXPECT_EQ(ViewCentre().y, point.y);
}

// Two huts (1 x 1) on cells (30, 4) and (34, 8): the middle of the box around them is
// (32.5, 6.5), far from the map's middle.
constexpr MapPoint kTownMiddle{32.5, 6.5};

class OpeningTown : public SceneRun {
 protected:
  // A save of that town in a folder of its own, made in a game of its own.
  void SetUp() override {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    for (const Cell at : {Cell{30, 4}, Cell{34, 8}})
      InsertSorted(g_buildings,
                   std::make_shared<Building>(0, at.x, at.y, 0, g_buildingTypes[0]->images));
    saves_ = ScratchDir();
    const Done written = WriteSaveFile(saves_ + "/town.sav");
    ASSERT_TRUE(written) << written.problem();
    TearDown();
    g_saveDir = saves_;
  }
  std::string saves_;
};

TEST_F(OpeningView, ANewGameLooksAtTheMapsMiddleWithTheMapAreaCovered) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  ExpectCentredOn({20, 20});
  Scene_SelectBuilding home;
  ASSERT_EQ(Frame(&home), &home);
  // The corners of the map area below the status line show terrain, not the black beyond it.
  for (const auto& [x, y] : {std::pair{1, 40}, std::pair{438, 40}, std::pair{1, 478},
                             std::pair{438, 478}})
    EXPECT_NE(Pixel(x, y), 0) << x << "," << y;
}

TEST_F(OpeningTown, NamedOnTheCommandLine) {
  g_startSavePath = saves_ + "/town.sav";
  Start();
  g_startSavePath.clear();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(g_buildings.size(), 2u);
  ExpectCentredOn(kTownMiddle);
}

TEST_F(OpeningTown, ContinuedFromTheStartMenu) {
  Start({MouseAt(1, 320, 176, 0), MouseAt(2, 320, 176, 1)});  // 続きから, the first row
  ASSERT_FALSE(HasFatalFailure());
  Scene_StartMenu menu;
  ASSERT_EQ(Frame(&menu), &menu);
  Scene_Base* next = Frame(&menu);
  ASSERT_NE(next, &menu);
  const std::unique_ptr<Scene_Base> home(next);
  ASSERT_EQ(g_buildings.size(), 2u);
  ExpectCentredOn(kTownMiddle);
}

// The load entry of the options tab (its row reaches x 630 at y 98 .. 114), then the chooser:
// the name typed and Return.
TEST_F(OpeningTown, LoadedFromTheOptionsTab) {
  Start({MouseAt(1, 630, 106, 0), MouseAt(2, 630, 106, 1), TextAt(6, "town"), KeyAt(8, "Return")});
  ASSERT_FALSE(HasFatalFailure());
  g_scrollX = g_scrollY = 0;  // scrolled away before loading
  Scene_Option options;
  ASSERT_EQ(Frame(&options), &options);
  ASSERT_EQ(Frame(&options), &options);
  ASSERT_EQ(g_buildings.size(), 2u);
  ExpectCentredOn(kTownMiddle);
}

TEST_F(OpeningTown, ANewTownFromTheOptionsTabLooksAtTheMapsMiddle) {
  g_startSavePath = saves_ + "/town.sav";
  Start();
  g_startSavePath.clear();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(StartNewTown(nullptr));  // the loaded town is unchanged: nothing to ask
  EXPECT_TRUE(g_buildings.empty());
  ExpectCentredOn({20, 20});
}

}  // namespace
