// The economy tick with scripted draws: income order, service order, decay, evolution, money.
#include <climits>
#include <cmath>
#include <limits>

#include "economy/economy_tick.h"
#include "state/invariant.h"
#include "economy_fixture.h"

namespace {

using TickTest = EconomyTest;

// Tools start at 0.5, so the -1 entry takes them to -0.5. Listed first, it stops the food entry
// behind it; listed second, the 2 food are already in. The same two entries thus give 0 or 2 food
// by order alone.
TEST_F(TickTest, IncomeEntriesAreAppliedInListOrderUntilAStockGoesNegative) {
  struct Case {
    const char* what;
    std::vector<ResourceIncome> incomes;
    double food;
  };
  const Case cases[] = {
      {"tools run out first: no food", {{kTools, -1.0}, {kFood, 2.0}}, 0.0},
      {"food first: produced", {{kFood, 2.0}, {kTools, -1.0}}, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp runs once per test, not per case, so each case empties both lists itself. They are
    // cleared together because a building refers to its type by index, and AddType counts from 0
    // again.
    g_buildingTypes.clear();
    g_buildings.clear();
    SetStocks(g_town, {0.5, 0.0, 0.0});
    Place(AddType(1, 1, 0, 0, 0, {}, c.incomes), 3, 3);
    // An empty script makes any GetRandom call fail the test, which proves that income alone draws
    // nothing.
    ScriptDraws({});
    EconomyTick(g_town);
    EXPECT_DOUBLE_EQ(g_goods[kFood].stock, c.food);
    EXPECT_DOUBLE_EQ(g_goods[kTools].stock, 0.0);  // -0.5 cleared at the end
    EXPECT_ALL_DRAWS_USED(0);
  }
}

TEST_F(TickTest, EarlierBuildingsAreServedFirstAndLaterOnesSkipWhileTheStockIsNegative) {
  const int mill = AddType(1, 1, 0, 0, 0, {}, {{kTools, -1.0}, {kFood, 1.0}});
  const int farm = AddType(1, 1, 0, 0, 0, {}, {{kFood, 0.25}});
  SetStocks(g_town, {1.5, 0.0, 0.0});
  // Place appends without sorting, and the tick expects the list ordered by x, then by y. The
  // anchors are therefore given in ascending order, which is also the order of service.
  Place(mill, 1, 1);  // tools 0.5, food 1
  Place(mill, 1, 2);  // tools -0.5: its food is skipped
  Place(farm, 2, 0);  // touches no tools: food 1.25
  Place(mill, 3, 3);  // tools -1.5: skipped again
  ScriptDraws({});
  EconomyTick(g_town);
  // This is 1 from the first mill plus 0.25 from the farm. A building is held back by its own
  // short good, not by a shortage elsewhere in the town.
  EXPECT_DOUBLE_EQ(g_goods[kFood].stock, 1.25);
  EXPECT_DOUBLE_EQ(g_goods[kTools].stock, 0.0);
  EXPECT_ALL_DRAWS_USED(0);
}

TEST_F(TickTest, DecayDrawsOnlyForStocksBelowZero) {
  // Consumption takes tools to exactly 0.0 (no deficit) or to -0.5 (one draw).
  struct Case {
    double tools;
    int draws;
  };
  // 1.0 - 1.0 is exactly zero and must not count as a shortage, while 0.5 - 1.0 leaves -0.5 and
  // costs one draw.
  for (const Case c : {Case{1.0, 0}, Case{0.5, 1}}) {
    SCOPED_TRACE(c.tools);
    g_buildingTypes.clear();
    g_buildings.clear();
    SetStocks(g_town, {c.tools, 0.0, 0.0});
    Place(AddType(1, 1, 0, 0, 0, {}, {{kTools, -1.0}}, {kTools}), 4, 4);
    // The parentheses matter: they build c.draws copies of 50, and an empty script for 0. Braces
    // would make a list of the two numbers instead. A 50 misses the decay, so the building stays
    // in both cases.
    ScriptDraws(std::vector<int>(c.draws, 50));
    EconomyTick(g_town);
    EXPECT_EQ(g_buildings.size(), 1u);
    EXPECT_ALL_DRAWS_USED(c.draws);
  }
}

// A draw below 5 removes the building, so 4 is the highest hit and 5 the lowest miss. With tools
// at -1 and food at -2, a building that survives its first draw makes a second one.
TEST_F(TickTest, DecayDrawsOncePerDeficientRequirementAndStopsWhenTheBuildingGoes) {
  struct Case {
    const char* what;
    std::vector<int> script;
    bool survives;
  };
  const Case cases[] = {
      {"both draws miss", {50, 5}, true},
      {"second draw hits", {5, 4}, false},
      {"first draw hits: no second draw", {0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_buildingTypes.clear();
    g_buildings.clear();
    SetStocks(g_town, {-1.0, 0.0, -2.0});
    // Wood is required but not short, so it draws nothing.
    Place(AddType(1, 1, 0, 0, 0, {}, {}, {kTools, kWood, kFood}), 2, 2);
    // In the last case the script holds a single value, so drawing again for food after the
    // building has gone would find the queue empty and fail the test.
    ScriptDraws(c.script);
    EconomyTick(g_town);
    EXPECT_EQ(g_buildings.size(), c.survives ? 1u : 0u);
    EXPECT_ALL_DRAWS_USED(static_cast<int>(c.script.size()));
  }
}

// Removing the first hut on the draw of 4 moves the second to index 0. It must be examined there
// and take the 5, and the third hut takes the 100. If the index moved on after the removal, the
// second hut would be passed over and a value would be left in the script.
TEST_F(TickTest, DecayLooksAtTheSameIndexAgainAfterARemoval) {
  const int hut = AddType(1, 1, 0, 0, 0, {}, {}, {kFood});
  SetStocks(g_town, {0.0, 0.0, -1.0});
  Place(hut, 1, 1);
  auto second = Place(hut, 1, 2);
  auto third = Place(hut, 2, 0);
  ScriptDraws({4, 5, 100});
  EconomyTick(g_town);
  ASSERT_EQ(g_buildings.size(), 2u);
  EXPECT_EQ(g_buildings[0], second);
  EXPECT_EQ(g_buildings[1], third);
  EXPECT_ALL_DRAWS_USED(3);
}

TEST_F(TickTest, DecayedBuildingsLeaveTheOthersInTheirOrder) {
  // One draw per hut, in list order; a draw below 5 takes it.
  struct Case {
    const char* what;
    std::vector<int> script;
    std::vector<int> kept;  // indices into the placed huts
  };
  const Case cases[] = {
      {"none go", {50, 50, 50, 50, 50}, {0, 1, 2, 3, 4}},
      {"all go", {0, 1, 2, 3, 4}, {}},
      {"every other one goes", {0, 50, 0, 50, 0}, {1, 3}},
      {"a run in the middle goes", {50, 0, 0, 0, 50}, {0, 4}},
      {"only the last goes", {50, 50, 50, 50, 4}, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_buildingTypes.clear();
    g_buildings.clear();
    SetStocks(g_town, {0.0, 0.0, -1.0});
    const int hut = AddType(1, 1, 0, 0, 0, {}, {}, {kFood});
    std::vector<std::shared_ptr<Building>> huts;
    // Keeping the pointers lets the result be compared by identity, so the survivors must be the
    // very same records and not equal copies.
    for (int i = 0; i < 5; ++i) huts.push_back(Place(hut, i, 0));
    ScriptDraws(c.script);
    const TickReport report = EconomyTick(g_town);
    std::vector<std::shared_ptr<Building>> expected;
    for (int i : c.kept) expected.push_back(huts[i]);
    EXPECT_EQ(g_buildings, expected);
    // The report holds one decay entry for each hut removed: with the script 0, 50, 0, 50, 0 that
    // is 5 - 2 = 3.
    EXPECT_EQ(report.decays.size(), huts.size() - expected.size());
    // All five draws are used even when every hut goes, so no removal makes the tick pass over a
    // neighbour.
    EXPECT_ALL_DRAWS_USED(5);
  }
}

TEST_F(TickTest, EvolutionTakesTheSuccessorsResourcesButNotItsBuildMoney) {
  // The successor is added before the type that evolves into it, because the tent needs its index.
  // Its build money of 5000 is more than the town's 1000, so the evolution could not happen if
  // money were asked for.
  const int house = AddType(2, 2, /*stage*/ 4, /*buildMoney*/ 5000, 0, {{kWood, 3}, {kTools, 1}});
  const int tent = AddType(1, 1, 0, 0, 0, {}, {}, {}, house);
  SetStocks(g_town, {1.0, 5.0, 0.0});
  g_money = 1000;
  Place(tent, 6, 8, 3);
  // 9 is the highest draw that still evolves a building; 10 is the first miss.
  ScriptDraws({9});
  EconomyTick(g_town);
  EXPECT_EQ(g_money, 1000);
  // Wood falls from 5 by 3 to 2, and tools from 1 by 1 to 0: a stock that exactly covers the cost
  // is enough.
  EXPECT_DOUBLE_EQ(g_goods[kWood].stock, 2.0);
  EXPECT_DOUBLE_EQ(g_goods[kTools].stock, 0.0);
  EXPECT_EQ(g_stage, 4);
  ASSERT_EQ(g_buildings.size(), 1u);
  const Building& evolved = *g_buildings[0];
  EXPECT_EQ(evolved.type, house);
  EXPECT_EQ(evolved.x, 6);
  EXPECT_EQ(evolved.y, 8);
  EXPECT_EQ(evolved.direction, 3);
  // The images come from the successor's type, while the anchor and direction are carried over
  // from the tent.
  EXPECT_EQ(evolved.images, g_buildingTypes[house]->images);
  EXPECT_ALL_DRAWS_USED(1);
}

// In the cases with 0 draws a check stops the evolution before any random number is taken, so the
// script stays empty. Income is applied first and negative stocks are cleared last, so these
// checks see the deficits of the current tick: food at 0 with an income of -1 stands at -1 here.
TEST_F(TickTest, EvolutionChecksComeBeforeTheDraw) {
  struct Case {
    const char* what;
    std::vector<double> stocks;
    std::vector<ResourceIncome> incomes;
    int draws;
  };
  // An entry of 0.0 counts like consumption and blocks on a negative stock, but a positive entry
  // does not look at other goods, so tools at -4 are no obstacle. The house costs 3 wood: 2.5 is
  // too little and exactly 3.0 is enough to reach the draw.
  const Case cases[] = {
      {"successor's cost not in stock", {0.0, 2.5, 0.0}, {}, 0},
      {"own consumption short", {0.0, 9.0, 0.0}, {{kFood, -1.0}}, 0},
      {"zero-amount entry on a short stock", {0.0, 9.0, -1.0}, {{kFood, 0.0}}, 0},
      {"only production: other stocks may be short", {-4.0, 9.0, 0.0}, {{kFood, 1.0}}, 1},
      {"draw of 10 misses", {0.0, 3.0, 0.0}, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_buildingTypes.clear();
    g_buildings.clear();
    SetStocks(g_town, c.stocks);
    const int house = AddType(1, 1, 0, 0, 0, {{kWood, 3}});
    const int tent = AddType(1, 1, 0, 0, 0, {}, c.incomes, {}, house);
    Place(tent, 0, 0);
    ScriptDraws(std::vector<int>(c.draws, 10));
    EconomyTick(g_town);
    EXPECT_EQ(g_buildings[0]->type, tent);
    EXPECT_ALL_DRAWS_USED(c.draws);
  }
}

// The successor sits at the same index and is looked at again before the tick moves on, so one
// building can climb several steps at once. The well and the castle have no successor and draw
// nothing, which leaves three draws.
TEST_F(TickTest, AnEvolvedBuildingIsExaminedNextAndCanEvolveAgain) {
  const int castle = AddType(1, 1, 2);
  const int house = AddType(1, 1, 1, 0, 0, {{kWood, 1}}, {}, {}, castle);
  const int tent = AddType(1, 1, 0, 0, 0, {}, {}, {}, house);
  const int well = AddType(1, 1);
  SetStocks(g_town, {0.0, 5.0, 0.0});
  auto before = Place(well, 0, 9);
  Place(tent, 3, 3);
  auto after = Place(tent, 3, 4);
  // tent -> house -> castle, then the second tent draws and stays.
  ScriptDraws({0, 9, 10});
  EconomyTick(g_town);
  ASSERT_EQ(g_buildings.size(), 3u);
  EXPECT_EQ(g_buildings[0], before);
  EXPECT_EQ(g_buildings[1]->type, castle);
  EXPECT_EQ(g_buildings[1]->x, 3);
  EXPECT_EQ(g_buildings[1]->y, 3);
  EXPECT_EQ(g_buildings[2], after);
  EXPECT_EQ(after->type, tent);
  EXPECT_EQ(g_stage, 2);
  // Only the step from tent to house costs wood, 5 - 1 = 4. That still covers a house for the
  // second tent, so it is the draw of 10 that holds it back and not its cost.
  EXPECT_DOUBLE_EQ(g_goods[kWood].stock, 4.0);
  EXPECT_ALL_DRAWS_USED(3);
}

TEST_F(TickTest, AnEvolvedBuildingIsANewRecordAndTheOldOneIsLeftAsItWas) {
  // A screen may hold the old record and look for it in the list.
  const int house = AddType(1, 1);
  const int tent = AddType(1, 1, 0, 0, 0, {}, {}, {}, house);
  Place(tent, 1, 1);
  // The shared pointer keeps the old record alive after the list has dropped it, so its fields can
  // be compared afterwards. Evolving the record in place would change what this holder sees.
  const std::shared_ptr<Building> held = Place(tent, 2, 5, 1);
  Place(tent, 3, 0);
  ScriptDraws({50, 0, 50});
  EconomyTick(g_town);
  ASSERT_EQ(g_buildings.size(), 3u);
  EXPECT_NE(g_buildings[1], held);
  EXPECT_EQ(g_buildings[1]->type, house);
  EXPECT_EQ(g_buildings[1]->images, g_buildingTypes[house]->images);
  EXPECT_EQ(held->type, tent);
  EXPECT_EQ(held->x, 2);
  EXPECT_EQ(held->y, 5);
  EXPECT_EQ(held->direction, 1);
  EXPECT_EQ(held->images, g_buildingTypes[tent]->images);
  EXPECT_ALL_DRAWS_USED(3);
}

TEST_F(TickTest, AnEvolvedBuildingStaysInFrontOfAnotherOnTheSameAnchor) {
  // Two buildings on one anchor only come from a hand-made save. The successor takes the old
  // record's place; InsertSorted would have put it behind the other one.
  const int house = AddType(1, 1);
  const int tent = AddType(1, 1, 0, 0, 0, {}, {}, {}, house);
  Place(tent, 2, 2);
  const std::shared_ptr<Building> other = Place(tent, 2, 2);
  ScriptDraws({0, 50});  // the first evolves, the second stays
  EconomyTick(g_town);
  ASSERT_EQ(g_buildings.size(), 2u);
  EXPECT_EQ(g_buildings[0]->type, house);
  EXPECT_EQ(g_buildings[1], other);
  EXPECT_ALL_DRAWS_USED(2);
}

TEST_F(TickTest, TheStageNeverFalls) {
  struct Case {
    int stageBefore, successorStage, stageAfter;
  };
  // The town takes the higher of its own stage and the successor's: 3 and 1 give 3, 3 and 3 give
  // 3, 3 and 5 give 5.
  for (const Case c : {Case{3, 1, 3}, Case{3, 3, 3}, Case{3, 5, 5}}) {
    SCOPED_TRACE(c.successorStage);
    g_buildingTypes.clear();
    g_buildings.clear();
    g_stage = c.stageBefore;
    const int next = AddType(1, 1, c.successorStage);
    Place(AddType(1, 1, c.stageBefore, 0, 0, {}, {}, {}, next), 1, 1);
    ScriptDraws({0});
    EconomyTick(g_town);
    EXPECT_EQ(g_stage, c.stageAfter);
    EXPECT_ALL_DRAWS_USED(1);
  }
}

TEST_F(TickTest, EvolutionSwitchedOffMakesNoEvolutionDrawsButDecayAndClearingGoOn) {
  const int house = AddType(1, 1);
  const int tent = AddType(1, 1, 0, 0, 0, {}, {{kTools, -1.0}}, {kTools}, house);
  g_evolvePermitted = false;
  // Each tent uses one tool, so tools stand at -2 when decay begins and both tents draw. The 0
  // takes the first and the 50 spares the second; the deficit is then cleared to 0.
  SetStocks(g_town, {0.0, 0.0, 0.0});
  Place(tent, 1, 1);
  Place(tent, 2, 2);
  ScriptDraws({0, 50});  // one decay draw each: the first goes
  EconomyTick(g_town);
  ASSERT_EQ(g_buildings.size(), 1u);
  EXPECT_EQ(g_buildings[0]->type, tent);
  EXPECT_DOUBLE_EQ(g_goods[kTools].stock, 0.0);
  EXPECT_ALL_DRAWS_USED(2);
}

// The incomes add up to -300 + 120 = -180, and 100 - 180 = -80. Unlike a stock, money below zero
// is kept as a debt.
TEST_F(TickTest, MoneyIncomeIsSummedAndMayTakeMoneyBelowZero) {
  Place(AddType(1, 1, 0, 0, -300), 1, 1);
  Place(AddType(1, 1, 0, 0, 120), 2, 1);
  g_money = 100;
  ScriptDraws({});
  EconomyTick(g_town);
  EXPECT_EQ(g_lastIncome, -180);
  EXPECT_EQ(g_money, -80);
  EXPECT_ALL_DRAWS_USED(0);
}

TEST_F(TickTest, AnEmptyTownOnlyResetsTheIncomeAndClearsNegativeStocks) {
  // A leftover value shows that the last income is set anew by each tick and not added to.
  g_lastIncome = 77;
  g_money = 500;
  SetStocks(g_town, {-2.0, 3.5, -0.25});
  ScriptDraws({});
  EconomyTick(g_town);
  EXPECT_EQ(g_lastIncome, 0);
  EXPECT_EQ(g_money, 500);
  EXPECT_EQ(Stocks(g_town), (std::vector<double>{0.0, 3.5, 0.0}));
  EXPECT_ALL_DRAWS_USED(0);
}

TEST_F(TickTest, MoneySaturatesInsteadOfOverflowing) {
  struct Case {
    const char* what;
    int money;
    std::vector<int> incomes;
    int lastIncome;
    int moneyAfter;
  };
  // The last case shows that money is worked out from the full sum and not from the capped one.
  // The incomes make 3000000000, which is reported as INT_MAX, yet -2000000000 + 3000000000 =
  // 1000000000. Adding the capped figure would give only 147483647.
  const Case cases[] = {
      {"sum past the top", 0, {INT_MAX, INT_MAX, 5}, INT_MAX, INT_MAX},
      {"sum past the bottom", 0, {INT_MIN, -1}, INT_MIN, INT_MIN},
      {"money near the top", INT_MAX - 10, {100}, 100, INT_MAX},
      {"debt near the bottom", INT_MIN + 10, {-100}, -100, INT_MIN},
      {"large sum still lands inside", -2000000000, {2000000000, 1000000000}, INT_MAX, 1000000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_buildingTypes.clear();
    g_buildings.clear();
    g_money = c.money;
    for (int i = 0; i < static_cast<int>(c.incomes.size()); ++i) {
      // Each income gets a type of its own, and x = i keeps the list in building order. These
      // types require nothing and have no successor, so no script is needed.
      Place(AddType(1, 1, 0, 0, c.incomes[i]), i, 0);
    }
    EconomyTick(g_town);
    EXPECT_EQ(g_lastIncome, c.lastIncome);
    EXPECT_EQ(g_money, c.moneyAfter);
  }
}

// Bad indices are passed over one by one, and the valid entries beside them still count. Of the
// odd type's entries, food is produced, tools are checked for decay and wood is paid, while 7, 9,
// -1 and -3 do nothing. Its successor 42 does not exist, so it makes no evolution draw.
TEST_F(TickTest, IndicesThatNameNothingAreSkipped) {
  // A save can name any type; a damaged catalogue any resource or successor.
  const int odd = AddType(1, 1, 0, 0, 10, {{-3, 1}, {kWood, 1}},
                          {{7, -1.0}, {kFood, 1.0}}, {9, -1, kTools}, /*evolve*/ 42);
  const int reaches = AddType(1, 1, 0, 0, 5, {}, {}, {}, odd);
  SetStocks(g_town, {-1.0, 2.0, 0.0});
  // Place gives a building of an unknown type an empty image list. The tick must leave such a
  // record in the list, neither removing it nor counting income for it.
  auto unknownLow = Place(-1, 0, 0);
  Place(odd, 1, 1);
  auto unknownHigh = Place(99, 2, 2);
  Place(reaches, 3, 3);
  // One decay draw (tools) for the odd building, then the evolution draw of the other one.
  ScriptDraws({50, 0});
  EconomyTick(g_town);
  ASSERT_EQ(g_buildings.size(), 4u);
  EXPECT_EQ(g_buildings[0], unknownLow);
  EXPECT_EQ(g_buildings[2], unknownHigh);
  EXPECT_EQ(g_buildings[3]->type, odd);
  // 10 from the odd building and 5 from the other make 15. The second one becomes odd only after
  // income was applied, so it adds neither the successor's money nor its food in this tick.
  EXPECT_EQ(g_lastIncome, 15);
  EXPECT_DOUBLE_EQ(g_goods[kFood].stock, 1.0);
  EXPECT_DOUBLE_EQ(g_goods[kWood].stock, 1.0);
  EXPECT_ALL_DRAWS_USED(2);
}

// Every ordered comparison with NaN is false, so a plain test for a stock below zero would let it
// through.
TEST_F(TickTest, AStockThatIsNotANumberIsCleared) {
  SetStocks(g_town, {std::numeric_limits<double>::quiet_NaN(), 1.0, 0.0});
  EconomyTick(g_town);
  EXPECT_EQ(g_goods[kTools].stock, 0.0);
}

// A list out of building order is a programming error (loading sorts, placing inserts sorted, a
// turn sorts): a build with assertions stops at once; a Release build puts the list in order and
// replaces the right record.
TEST_F(TickTest, AnUnsortedListStopsTheTickOrIsPutInOrderFirst) {
  const int house = AddType(1, 1);
  const int tent = AddType(1, 1, 0, 0, 0, {}, {}, {}, house);
  const int well = AddType(1, 1);
  auto far = Place(well, 9, 9);
  Place(tent, 1, 1);
  if (AssertionsStop()) {
    // The threadsafe style runs the test binary anew for the child process instead of carrying on
    // from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The tick dies in the child process only, and the message must contain the given text. The
    // test returns here because the checks below describe a build that sorts the list and goes on.
    EXPECT_DEATH(EconomyTick(g_town), "building order");
    return;
  }
  ScriptDraws({0});
  EconomyTick(g_town);
  ASSERT_EQ(g_buildings.size(), 2u);
  // Sorting puts the tent at (1, 1) in front of the well at (9, 9), so its successor belongs at
  // index 0 although the tent was placed second.
  EXPECT_EQ(g_buildings[0]->type, house);
  EXPECT_EQ(g_buildings[1], far);
  EXPECT_ALL_DRAWS_USED(1);
}

// The same replacement in a list in building order: the successor takes the old record's place
// and the building after it is left alone.
TEST_F(TickTest, TheSuccessorReplacesTheRightRecord) {
  const int house = AddType(1, 1);
  const int tent = AddType(1, 1, 0, 0, 0, {}, {}, {}, house);
  const int well = AddType(1, 1);
  auto tentRecord = Place(tent, 1, 1);
  auto far = Place(well, 9, 9);
  ScriptDraws({0});
  EconomyTick(g_town);
  ASSERT_EQ(g_buildings.size(), 2u);
  EXPECT_EQ(g_buildings[0]->type, house);
  EXPECT_NE(g_buildings[0], tentRecord);
  EXPECT_EQ(g_buildings[1], far);
  EXPECT_ALL_DRAWS_USED(1);
}

// A successor of another footprint keeps the anchor and facing; the cells it would add must be
// free and on the 40 x 40 map, or the building stays as it is that tick: no evolution, no decay,
// nothing paid.
TEST_F(TickTest, AnEvolutionWaitsForRoomForItsSuccessor) {
  struct Neighbour {
    int x = 0, y = 0;  // a type of this many cells...
    int ax = -1, ay = -1;  // ...anchored here; none when ax < 0
  };
  struct Case {
    const char* what;
    int successorX, successorY;
    int x, y, direction;  // the tent
    Neighbour neighbour;
    bool evolves;
  };
  // A footprint reaches from its anchor towards lower x and y. A 3 x 3 at (5, 5) covers 3 to 5
  // both ways, so (3, 5) is in the way and (2, 5) is not. A 2 x 2 at (6, 3) covers x 5 to 6 and y
  // 2 to 3, and so takes (5, 3). At (39, 39) the cells 37 to 39 fit, but at x = 1 they would start
  // at -1. Turned, a 3 x 1 takes its three cells along y.
  const Case cases[] = {
      {"3 x 3 with room", 3, 3, 5, 5, 0, {}, true},
      {"a neighbour on a cell the successor adds", 3, 3, 5, 5, 0, {1, 1, 3, 5}, false},
      {"a neighbour just beyond it", 3, 3, 5, 5, 0, {1, 1, 2, 5}, true},
      {"a 2 x 2 neighbour anchored outside reaching in", 3, 3, 5, 5, 0, {2, 2, 6, 3}, false},
      {"at the left edge of the map", 3, 3, 1, 5, 0, {}, false},
      {"at the top edge of the map", 3, 3, 5, 0, 0, {}, false},
      {"in the far corner", 3, 3, 39, 39, 0, {}, true},
      {"3 x 1 turned: it grows along y", 3, 1, 0, 5, 1, {}, true},
      {"3 x 1 turned, against the top edge", 3, 1, 5, 1, 1, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_buildingTypes.clear();
    g_buildings.clear();
    g_stage = 0;
    SetStocks(g_town, {0.0, 5.0, 0.0});
    const int manor = AddType(c.successorX, c.successorY, 2, 0, 0, {{kWood, 3}});
    const int tent = AddType(1, 1, 0, 0, 0, {}, {}, {}, manor);
    std::shared_ptr<Building> tentRecord, neighbour;
    auto placeNeighbour = [&] {
      if (c.neighbour.ax >= 0) neighbour = Place(AddType(c.neighbour.x, c.neighbour.y), c.neighbour.ax, c.neighbour.ay);
    };
    // Whichever has the lower x, or the lower y on equal x, is placed first, to keep the list in
    // building order. Without a neighbour this is true as well, since ax is -1, and the call then
    // places nothing.
    const bool neighbourFirst = c.neighbour.ax < c.x || (c.neighbour.ax == c.x && c.neighbour.ay < c.y);
    if (neighbourFirst) placeNeighbour();
    tentRecord = Place(tent, c.x, c.y, c.direction);
    if (!neighbourFirst) placeNeighbour();
    ScriptDraws({0});
    const TickReport report = EconomyTick(g_town);
    // The draw of 0 would evolve the tent in each case and is used up even where there is no room,
    // so the room is looked at after the draw.
    EXPECT_ALL_DRAWS_USED(1);
    EXPECT_TRUE(report.decays.empty());
    ASSERT_EQ(g_buildings.size(), neighbour ? 2u : 1u);
    // The tent is at index 1 only if a neighbour really stands before it; the other index, 1 - at,
    // is then the neighbour's.
    const std::size_t at = neighbourFirst && neighbour ? 1 : 0;
    if (c.evolves) {
      EXPECT_EQ(g_buildings[at]->type, manor);
      EXPECT_EQ(report.evolutions.size(), 1u);
      EXPECT_DOUBLE_EQ(g_goods[kWood].stock, 2.0);
      EXPECT_EQ(g_stage, 2);
    } else {
      EXPECT_EQ(g_buildings[at], tentRecord);
      EXPECT_EQ(tentRecord->type, tent);
      EXPECT_TRUE(report.evolutions.empty());
      EXPECT_DOUBLE_EQ(g_goods[kWood].stock, 5.0);
      EXPECT_EQ(g_stage, 0);
    }
    if (neighbour) {
      EXPECT_EQ(g_buildings[1 - at], neighbour);
    }
  }
}

// A chain of evolutions in one tick stops at the first successor without room.
TEST_F(TickTest, AChainOfEvolutionsStopsWhereTheRoomEnds) {
  const int manor = AddType(3, 3);
  const int house = AddType(2, 2, 0, 0, 0, {}, {}, {}, manor);
  const int tent = AddType(1, 1, 0, 0, 0, {}, {}, {}, house);
  const int well = AddType(1, 1);
  auto wellRecord = Place(well, 2, 4);  // on the manor's cells, not the house's
  Place(tent, 4, 4);
  ScriptDraws({0, 0});  // tent -> house, then house -> manor draws in but has no room
  const TickReport report = EconomyTick(g_town);
  ASSERT_EQ(g_buildings.size(), 2u);
  EXPECT_EQ(g_buildings[0], wellRecord);
  EXPECT_EQ(g_buildings[1]->type, house);
  EXPECT_EQ(report.evolutions.size(), 1u);
  EXPECT_ALL_DRAWS_USED(2);
}

}  // namespace

// A stock is held at 1e15 at most, and an income that is not finite is left out, so the stock
// keeps its 3. Without the bound, two ticks of 1e308 would already exceed the largest double and
// give infinity.
TEST_F(TickTest, StocksStayFiniteWhateverTheIncome) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    double start, income;
    double after;  // after ten ticks
  };
  const Case cases[] = {
      {"1e308 a tick stops at the bound", 0.0, 1e308, 1e15},
      {"growth near the bound stops there", 1e15 - 1.0, 100.0, 1e15},
      {"an infinite income is ignored", 3.0, inf, 3.0},
      {"a NaN income is ignored", 3.0, nan, 3.0},
      {"a loaded stock past the bound comes down to it", 1e300, 1.0, 1e15},
      // Below zero the deficit is cleared each tick, as any other.
      {"-1e308 a tick", 5.0, -1e308, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_buildingTypes.clear();
    g_buildings.clear();
    SetStocks(g_town, {0.0, c.start, 0.0});
    Place(AddType(1, 1, 0, 0, 0, {}, {{kWood, c.income}}), 0, 0);
    for (int tick = 0; tick < 10; ++tick) {
      EconomyTick(g_town);
      // Checking after each tick stops at the first bad value and names its tick, where the final
      // comparison would show only the end result.
      ASSERT_TRUE(std::isfinite(g_goods[kWood].stock)) << "tick " << tick;
    }
    // The comparison is exact because the bound itself is stored, not a sum close to it.
    EXPECT_EQ(g_goods[kWood].stock, c.after);
  }
}
