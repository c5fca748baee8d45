// The goal line's rule: the placed building that leads to the next stage and what it lacks, the
// building to place when none does, and the finished town.
#include "economy/goal.h"

#include <vector>

#include "economy_fixture.h"

namespace {

// A catalogue of two lines: hut -> house (stage 1) -> manor (stage 2), and field -> barn
// (stage 2). The field is cheaper than the hut; the manor is the last stage.
struct Lines {
  int hut, house, manor, field, barn;
};

class GoalTest : public EconomyTest {
 protected:
  static Lines AddLines() {
    Lines l{};
    l.manor = AddType(1, 1, 2, 900, 0, {{kWood, 40}});
    l.house = AddType(1, 1, 1, 500, 0, {{kWood, 20}, {kTools, 5}}, {{kFood, -2.0}}, {}, l.manor);
    l.hut = AddType(1, 1, 0, 300, 0, {}, {{kFood, -1.0}}, {}, l.house);
    l.barn = AddType(1, 1, 2, 800, 0, {{kTools, 10}});
    l.field = AddType(1, 1, 0, 100, 0, {}, {{kFood, 1.0}}, {}, l.barn);
    return l;
  }
};

TEST_F(GoalTest, NamesTheBuildingThatOpensTheNearestStageAndEverythingItLacks) {
  const Lines l = AddLines();
  Place(l.field, 2, 2);  // leads to stage 2 only
  Place(l.hut, 5, 5);    // leads to stage 1
  SetStocks(g_town, {2.0, 5.0, 0.0});
  const Goal goal = NextGoal(g_town);
  EXPECT_EQ(goal.kind, Goal::Kind::Evolve);
  EXPECT_EQ(goal.building, 1);
  EXPECT_EQ(goal.type, l.hut);
  EXPECT_EQ(goal.successor, l.house);
  EXPECT_EQ(goal.stage, 1);
  // The house's cost beyond the stock, and the hut's own food, which the stock cannot cover.
  ASSERT_EQ(goal.shortages.size(), 3u);
  EXPECT_EQ(goal.shortages[0].good, kTools);
  EXPECT_DOUBLE_EQ(goal.shortages[0].amount, 3.0);
  EXPECT_EQ(goal.shortages[1].good, kWood);
  EXPECT_DOUBLE_EQ(goal.shortages[1].amount, 15.0);
  EXPECT_EQ(goal.shortages[2].good, kFood);
  EXPECT_DOUBLE_EQ(goal.shortages[2].amount, 1.0);

  // Nothing placed makes tools (the first good lacked) and nothing offered does either.
  EXPECT_EQ(goal.producer, -1);
  // A tool maker on offer, and a dearer one: the cheaper is named.
  const int forge = AddType(1, 1, 0, 400, 0, {}, {{kTools, 1.0}});
  const int smithy = AddType(1, 1, 0, 200, 0, {}, {{kTools, 2.0}});
  EXPECT_EQ(NextGoal(g_town).producer, smithy);
  EXPECT_EQ(NextGoal(g_town).producedGood, kTools);
  Place(forge, 9, 9);  // now tools are made: the next lacked good, wood, has no maker at all
  EXPECT_EQ(NextGoal(g_town).producer, -1);

  SetStocks(g_town, {5.0, 20.0, 1.0});
  EXPECT_TRUE(NextGoal(g_town).shortages.empty()) << "everything in stock: it only waits";
  g_evolvePermitted = false;
  EXPECT_EQ(NextGoal(g_town).kind, Goal::Kind::EvolutionOff);
}

TEST_F(GoalTest, OnAStageAlreadyReachedTheLineFurtherOnCounts) {
  const Lines l = AddLines();
  g_town.stage = 1;
  Place(l.hut, 5, 5);  // hut -> house is stage 1, reached; the manor after it is stage 2
  Goal goal = NextGoal(g_town);
  EXPECT_EQ(goal.kind, Goal::Kind::Evolve);
  EXPECT_EQ(goal.type, l.hut);
  EXPECT_EQ(goal.successor, l.house);
  EXPECT_EQ(goal.stage, 2);

  // field -> barn opens stage 2 at once, though it lacks tools where the hut lacks nothing.
  Place(l.field, 1, 1);
  SetStocks(g_town, {5.0, 20.0, 1.0});
  goal = NextGoal(g_town);
  EXPECT_EQ(goal.type, l.field);
  EXPECT_EQ(goal.successor, l.barn);
  EXPECT_EQ(goal.building, 1);
}

TEST_F(GoalTest, WithNothingPlacedThatLeadsOnItNamesTheTypeToPlace) {
  const Lines l = AddLines();
  EXPECT_EQ(NextGoal(g_town).kind, Goal::Kind::Place);
  EXPECT_EQ(NextGoal(g_town).type, l.hut) << "the hut opens stage 1; the cheaper field only 2";
  EXPECT_EQ(NextGoal(g_town).stage, 1);
  g_buildingTypes[l.hut]->buildable = false;
  EXPECT_EQ(NextGoal(g_town).type, l.field);
  g_buildingTypes[l.field]->buildable = false;
  EXPECT_EQ(NextGoal(g_town).kind, Goal::Kind::Grow);
}

TEST_F(GoalTest, AGoodThatIsOutAndNotComingComesFirstWithWhatMakesIt) {
  const Lines l = AddLines();
  // A hall that requires food, a field that makes it and a mill that eats more than it grows.
  const int hall = AddType(1, 1, 0, 100, 0, {}, {}, {kFood});
  const int mill = AddType(1, 1, 0, 100, 0, {}, {{kFood, -3.0}});
  Place(l.hut, 5, 5);
  Place(hall, 7, 7);
  SetStocks(g_town, {0.0, 0.0, 0.0});
  Goal goal = NextGoal(g_town);
  EXPECT_EQ(goal.kind, Goal::Kind::Shortage);
  EXPECT_EQ(goal.type, hall);
  EXPECT_EQ(goal.producedGood, kFood);
  EXPECT_EQ(goal.producer, l.field) << "the cheapest offered type that makes food";

  Place(l.field, 9, 9);  // food comes now (the hut eats 1, the field makes 1... and no more)
  EXPECT_EQ(NextGoal(g_town).kind, Goal::Kind::Shortage) << "made no faster than it is used";
  Place(l.field, 11, 11);
  EXPECT_EQ(NextGoal(g_town).kind, Goal::Kind::Evolve) << "food is coming: no longer urgent";
  Place(mill, 13, 13);
  EXPECT_EQ(NextGoal(g_town).kind, Goal::Kind::Shortage);
  SetStocks(g_town, {0.0, 0.0, 5.0});
  EXPECT_NE(NextGoal(g_town).kind, Goal::Kind::Shortage) << "in stock for now";
}

// A line is followed to its end however long it is, and a loop of evolutions that never rises
// leads nowhere rather than round and round.
TEST_F(GoalTest, LongLinesLeadToTheirEndAndLoopsLeadNowhere) {
  const int top = AddType(1, 1, 1, 900, 0, {});
  int next = top;
  for (int i = 0; i < 3000; ++i) next = AddType(1, 1, 0, 100, 0, {}, {}, {}, next);
  const int start = next;
  const int loopA = AddType(1, 1, 0, 50, 0, {});
  const int loopB = AddType(1, 1, 0, 50, 0, {}, {}, {}, loopA);
  g_buildingTypes[loopA]->SetEvolve(loopB);
  Place(loopA, 1, 1);
  Place(start, 5, 5);
  const Goal goal = NextGoal(g_town);
  EXPECT_EQ(goal.kind, Goal::Kind::Evolve);
  EXPECT_EQ(goal.building, 1) << "the loop leads nowhere; the long line to stage 1";
  EXPECT_EQ(goal.stage, 1);
}

TEST_F(GoalTest, TheLastStageCompletesTheTown) {
  AddLines();
  g_town.stage = 2;
  EXPECT_EQ(LastStage(), 2);
  EXPECT_EQ(NextGoal(g_town).kind, Goal::Kind::Complete);
  EXPECT_EQ(NextGoal(g_town).stage, 2);
}

}  // namespace
