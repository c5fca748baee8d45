// The finale: the tick that raises the town to the catalogue's last stage leaves one message with
// the town's figures, and play goes on.
#include <gtest/gtest.h>

#include <string>

#include "economy/goal.h"
#include "scene_run.h"
#include "scenes/scene_select_building.h"
#include "state/game_state.h"
#include "view/goal_line.h"

namespace {

using Finales = SceneRun;

TEST_F(Finales, OnlyTheTickThatReachesTheLastStageCelebratesOnce) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  const int last = LastStage();
  ASSERT_GT(last, 0);
  g_money = 43210;
  g_town.clock.ticks = 300;
  struct Case {
    int before, after;
    bool celebrates;
  };
  const Case cases[] = {{last - 2, last - 1, false}, {last - 1, last, true}, {last, last, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    TickReport report;
    report.stageBefore = c.before;
    report.stageAfter = c.after;
    CelebrateIfComplete(report);
    const std::optional<Finale> finale = TakeFinale();
    ASSERT_EQ(finale.has_value(), c.celebrates);
    if (!finale) continue;
    EXPECT_NE(finale->figures.find("43210"), std::string::npos) << finale->figures;
    EXPECT_NE(finale->figures.find("300"), std::string::npos) << finale->figures;
    EXPECT_FALSE(TakeFinale()) << "shown once";
  }
  // Play goes on: the home screen runs as before.
  g_stage = last;
  Scene_SelectBuilding home;
  EXPECT_EQ(Frame(&home), &home);
}

}  // namespace
