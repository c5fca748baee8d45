// Placing, picking and demolishing buildings on the map: the fits test, the placing step's
// refusals and payment, the building under a cell and demolition.
#include <gtest/gtest.h>

#include "economy/placement.h"
#include "town_fixture.h"

namespace {

using Placement = SmallTown;

// Each row gives the town's means, the expected answer and what is left afterwards. A refused row
// must end with the money and wood it began with, so a payment made before the last check would
// show up here.
TEST_F(Placement, PaysAndRefusesAsTheTownAllows) {
  struct PlaceCase {
    const char* what;
    int buildMoney;
    std::vector<ResourceRequirement> resources;
    int money;
    double wood;
    PlaceOutcome outcome;
    int moneyAfter;
    double woodAfter;
  };
  // Requirements are compared with the stock before anything is taken. With two entries of 3 and a
  // stock of 4, each passes against the full 4, then both are paid: 4 - 3 - 3 = -2. The money test
  // also runs for a free building, as a cost of 0 is still more than -1.
  const PlaceCase cases[] = {
      {"exact money leaves 0", 100, {}, 100, 0, PlaceOutcome::kPlaced, 0, 0},
      {"one less is refused", 100, {}, 99, 0, PlaceOutcome::kShortOfMoney, 99, 0},
      {"a stock equal to the cost suffices", 0, {{kWood, 5}}, 0, 5, PlaceOutcome::kPlaced, 0, 0},
      {"a stock just short is refused", 0, {{kWood, 5}}, 0, 4.99, PlaceOutcome::kShortOfResources, 0, 4.99},
      {"entries for one resource are checked one by one", 0, {{kWood, 3}, {kWood, 3}}, 0, 4,
       PlaceOutcome::kPlaced, 0, -2},
      {"materials are tested before money", 50, {{kWood, 5}}, 0, 1,
       PlaceOutcome::kShortOfResources, 0, 1},
      {"no resources: money only", 10, {}, 10, 7, PlaceOutcome::kPlaced, 0, 7},
      {"free building with negative money is refused", 0, {}, -1, 0,
       PlaceOutcome::kShortOfMoney, -1, 0},
      {"free building with no money is placed", 0, {}, 0, 0, PlaceOutcome::kPlaced, 0, 0},
      {"an unknown resource is never in stock", 0, {{7, 1}}, 0, 0,
       PlaceOutcome::kShortOfResources, 0, 0},
  };
  for (const PlaceCase& c : cases) {
    // Every row needs a fresh town. All of them place on (3, 4), so a building left by an earlier
    // row would turn the expected answer into an overlap and spoil the count below.
    SetUp();
    const int type = AddType(1, 1, c.buildMoney, c.resources);
    g_money = c.money;
    g_goods[kWood].stock = c.wood;
    EXPECT_EQ(PlaceOnMap(g_town, type, 3, 4, 0), c.outcome) << c.what;
    EXPECT_EQ(g_money, c.moneyAfter) << c.what;
    EXPECT_DOUBLE_EQ(g_goods[kWood].stock, c.woodAfter) << c.what;
    EXPECT_EQ(g_buildings.size(), c.outcome == PlaceOutcome::kPlaced ? 1u : 0u) << c.what;
  }
}

// The order goes by column before row: (5, 9) is placed last but lands between (5, 5) and (7, 1).
// Ordering by row first would put it at the end. The new record also takes its type's pictures and
// the direction asked for.
TEST_F(Placement, APlacedBuildingIsARecordInBuildingOrder) {
  const int type = AddType(1, 1, 0);
  g_buildingTypes[type]->images = {11, 12, 13, 14, 15};
  Put(type, 5, 5, 0);
  Put(type, 7, 1, 0);
  ASSERT_EQ(PlaceOnMap(g_town, type, 5, 9, 3), PlaceOutcome::kPlaced);
  // This must stop the test on failure, because the lines below index into the list.
  ASSERT_EQ(g_buildings.size(), 3u);
  const Building& placed = *g_buildings[1];
  EXPECT_EQ(placed.x, 5);
  EXPECT_EQ(placed.y, 9);
  EXPECT_EQ(placed.direction, 3);
  EXPECT_EQ(placed.images, (std::vector<int>{11, 12, 13, 14, 15}));
  EXPECT_EQ(g_buildings[2]->x, 7);
}

// The anchor is the footprint's highest column and row, and the rest reaches back from it. Turning
// swaps the sides: facing 1, the same type anchored at (5, 6) covers rows 5 .. 6 of column 5 and
// so meets the first building on (5, 5).
TEST_F(Placement, BuildingsMayTouchButNotShareACell) {
  const int wide = AddType(2, 1, 0);  // columns x - 1 .. x facing 0
  Put(wide, 5, 5, 0);                 // columns 4 .. 5, row 5
  struct OverlapCase {
    int x, y, direction;
    PlaceOutcome outcome;
  };
  const OverlapCase cases[] = {
      {7, 5, 0, PlaceOutcome::kPlaced},    // columns 6 .. 7: right after the anchor column
      {6, 5, 0, PlaceOutcome::kOverlap},   // columns 5 .. 6
      {4, 5, 0, PlaceOutcome::kOverlap},   // columns 3 .. 4
      {3, 5, 0, PlaceOutcome::kPlaced},    // columns 2 .. 3: touches on the left
      {5, 6, 1, PlaceOutcome::kOverlap},   // facing 1: column 5, rows 5 .. 6
      {5, 7, 1, PlaceOutcome::kPlaced},    // rows 6 .. 7
  };
  for (const OverlapCase& c : cases) {
    const size_t before = g_buildings.size();
    EXPECT_EQ(PlaceOnMap(g_town, wide, c.x, c.y, c.direction), c.outcome) << c.x << "," << c.y;
    if (c.outcome == PlaceOutcome::kPlaced) {
      // Take it away again so that every case meets only the first building.
      ASSERT_EQ(g_buildings.size(), before + 1);
      // The count of 1 also shows that the first building was not removed along with the new one.
      EXPECT_EQ(EraseBuildingsAt(g_town, c.x, c.y), 1);
    }
  }
}

// The terrain is 40 x 40, so cells run from 0 to 39. As footprints reach back from the anchor, the
// upper limit depends on the anchor alone, while the lower one depends on size and facing: column
// 0 is too small for the type facing 0 but enough when turned.
TEST_F(Placement, FootprintFitsOnlyInsideTheTerrain) {
  const int wide = AddType(2, 1, 0);
  struct FitCase {
    int x, y, direction;
    bool fits;
  };
  const FitCase cases[] = {
      {0, 1, 1, true},    // turned: one column, rows 0 .. 1
      {0, 0, 1, false},   // turned: rows -1 .. 0
      {1, 0, 0, true},    // columns 0 .. 1
      {0, 0, 0, false},   // columns -1 .. 0
      {39, 39, 0, true},
      {40, 5, 0, false},
      {5, 40, 0, false},
      {-1, 5, 0, false},  // negative anchors never fit
      {5, -1, 0, false},
  };
  for (const FitCase& c : cases)
    EXPECT_EQ(FootprintFits(g_town, *g_buildingTypes[wide], c.x, c.y, c.direction), c.fits)
        << c.x << "," << c.y << " facing " << c.direction;
}

// Cell (8, 10) would belong to this building if it were not turned, so the misses there show that
// picking and demolition both use the turned footprint. Cell (10, 7) lies just past its far end.
TEST_F(Placement, PickAndDemolitionFindEveryCellOfAFootprint) {
  const int long3 = AddType(3, 1, 0);
  Put(long3, 10, 10, 1);  // turned: column 10, rows 8 .. 10
  EXPECT_EQ(BuildingIndexAt(g_town, 10, 8), 0);
  EXPECT_EQ(BuildingIndexAt(g_town, 10, 10), 0);
  EXPECT_EQ(BuildingIndexAt(g_town, 8, 10), -1);
  EXPECT_EQ(BuildingIndexAt(g_town, 10, 7), -1);
  // A miss removes nothing, which leaves the building for the next press to find.
  EXPECT_EQ(EraseBuildingsAt(g_town, 8, 10), 0);
  EXPECT_EQ(EraseBuildingsAt(g_town, 10, 8), 1);
  EXPECT_TRUE(g_buildings.empty());
  EXPECT_EQ(EraseBuildingsAt(g_town, 10, 8), 0) << "a second press finds nothing";
}

// Picking and demolition differ on a shared cell: the pick returns only the lowest index, while
// demolition takes every building covering the cell. The survivors close up in their old order, so
// indices held from before no longer fit.
TEST_F(Placement, DemolitionRemovesEveryBuildingOnTheCellAndKeepsTheOrder) {
  const int small = AddType(1, 1, 0);
  const int big = AddType(2, 2, 0);
  Put(small, 1, 1, 0);
  Put(big, 3, 3, 0);    // cells 2 .. 3 x 2 .. 3
  Put(small, 3, 3, 0);  // shares a cell: only a doctored save does this
  Put(small, 9, 9, 0);
  g_money = 5;
  EXPECT_EQ(BuildingIndexAt(g_town, 3, 3), 1) << "the earlier one wins the pick";
  EXPECT_EQ(EraseBuildingsAt(g_town, 3, 3), 2);
  ASSERT_EQ(g_buildings.size(), 2u);
  EXPECT_EQ(g_buildings[0]->x, 1);
  EXPECT_EQ(g_buildings[1]->x, 9);
  EXPECT_EQ(g_money, 5) << "demolition gives nothing back";
}

TEST_F(Placement, ABuildingOfAnUnknownTypeStandsOnItsAnchor) {
  const int small = AddType(1, 1, 0);
  // The record is put in directly because the placing step refuses type 99. With no catalogue
  // entry to give a size, it counts as one cell, which can still be picked and still blocks
  // others.
  g_buildings.push_back(std::make_shared<Building>(99, 4, 4, 0, std::vector<int>{}));
  EXPECT_EQ(BuildingIndexAt(g_town, 4, 4), 0);
  EXPECT_EQ(PlaceOnMap(g_town, small, 4, 4, 0), PlaceOutcome::kOverlap);
  // Cell (6, 6) is free, so the answer can only come from the type.
  EXPECT_EQ(PlaceOnMap(g_town, 99, 6, 6, 0), PlaceOutcome::kUnknownType);
}

}  // namespace
