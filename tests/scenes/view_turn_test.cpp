// Quarter turns by the side panel's buttons, run headless on the shipped content with scripted
// presses: each turn keeps the map point at the centre of the map area exactly, and four turns
// bring back the same frame, from the opening view and from every corner of the map.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/building_order.h"
#include "platform/test_hooks.h"
#include "scene_run.h"
#include "scenes/scene_select_building.h"
#include "state/game_state.h"
#include "view/side_frame.h"
#include "view/view_centre.h"
#include "view/view_reach.h"

namespace {

using ViewTurns = SceneRun;

// Buildings of several types near each corner of the map and in its middle, so that every view
// below has pictures in it.
void BuildTown() {
  const Cell places[] = {{2, 2}, {37, 3}, {3, 36}, {36, 36}, {20, 20}, {12, 26}, {28, 14}};
  int type = 0;
  for (const Cell& at : places) {
    InsertSorted(g_buildings, std::make_shared<Building>(type, at.x, at.y, type % 4,
                                                         g_buildingTypes[type]->images));
    type = (type + 3) % static_cast<int>(g_buildingTypes.size());
  }
}

// Where a quarter turn takes a map point: the buildings' own turn, cell (c, r) to
// (r, 39 - c) clockwise and (39 - r, c) the other way, so a point (x, y) to (y, 40 - x) or
// (40 - y, x).
MapPoint Turned(MapPoint point, bool clockwise) {
  return clockwise ? MapPoint{point.y, 40 - point.x} : MapPoint{40 - point.y, point.x};
}

TEST_F(ViewTurns, FourTurnsFromAnyCornerBringBackTheSameFrame) {
  int rw = 0, rh = 0;
  Start();
  ASSERT_FALSE(HasFatalFailure());
  GetImageSize(g_rotateImages[0], &rw, &rh);
  const ScrollLimits limits = ScrollLimitsOf(40, 40, g_config[kChipWidth], g_config[kChipLength]);
  TearDown();

  struct View {
    std::string what;
    std::function<void()> set;
  };
  const std::vector<View> views = {
      {"the opening view", [] {}},
      {"cell (0, 0) centred", [] { CentreViewOn({0.5, 0.5}); }},
      {"cell (39, 0) centred", [] { CentreViewOn({39.5, 0.5}); }},
      {"cell (0, 39) centred", [] { CentreViewOn({0.5, 39.5}); }},
      {"cell (39, 39) centred", [] { CentreViewOn({39.5, 39.5}); }},
      {"the limits' top left", [&] { g_scrollX = limits.maxX, g_scrollY = limits.maxY; }},
      {"the limits' bottom right", [&] { g_scrollX = limits.minX, g_scrollY = limits.minY; }},
      {"scrolled by the edges", [] { g_scrollX = 188 - 4 * 37, g_scrollY = -400 + 5 * 11; }},
  };
  for (const bool clockwise : {true, false}) {
    const Rect button = clockwise ? LeftRotateRect(rw, rh) : RightRotateRect(rw, rh);
    const int x = button.left + 2, y = button.top + 2;
    for (const View& view : views) {
      SCOPED_TRACE(view.what + (clockwise ? ", clockwise" : ", the other way"));
      std::vector<ScriptEvent> script = {MouseAt(1, x, y, 0)};
      for (int turn = 0; turn < 4; ++turn) {
        script.push_back(MouseAt(2 + 2 * turn, x, y, 1));
        script.push_back(MouseAt(3 + 2 * turn, x, y, 0));
      }
      Start(script);
      ASSERT_FALSE(HasFatalFailure());
      BuildTown();
      view.set();
      g_economyPaused = true;  // the tick gauge stands still
      Scene_SelectBuilding home;
      ASSERT_EQ(Frame(&home), &home);
      const std::vector<int> before = ReadFrame();
      const int scrollX = g_scrollX, scrollY = g_scrollY;
      MapPoint centre = ViewCentre();
      for (int turn = 1; turn <= 4; ++turn) {
        ASSERT_EQ(Frame(&home), &home);  // the press turns the map
        centre = Turned(centre, clockwise);
        EXPECT_EQ(ViewCentre().x, centre.x) << "turn " << turn;
        EXPECT_EQ(ViewCentre().y, centre.y) << "turn " << turn;
        ASSERT_EQ(Frame(&home), &home);  // the release; this frame shows the turned map
      }
      EXPECT_EQ(g_scrollX, scrollX);
      EXPECT_EQ(g_scrollY, scrollY);
      EXPECT_TRUE(ReadFrame() == before) << "four turns drew another frame";
      TearDown();
    }
  }
}

}  // namespace
