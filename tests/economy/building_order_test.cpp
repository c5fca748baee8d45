// Building order, sorted insertion, footprints and the quarter turn of the map.
#include "economy/building_order.h"
#include "economy_fixture.h"

namespace {

using OrderTest = EconomyTest;

// Lists the anchors in the order g_buildings holds them, unsorted, so that a wrong position shows
// up as a difference.
std::vector<std::pair<int, int>> Anchors() {
  std::vector<std::pair<int, int>> anchors;
  for (const auto& building : g_buildings) anchors.emplace_back(building->x, building->y);
  return anchors;
}

TEST_F(OrderTest, InsertSortedGoesBeforeTheFirstBuildingThatComesAfterIt) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> list;
    std::pair<int, int> added;
    std::vector<std::pair<int, int>> expected;
  };
  const Case cases[] = {
      {"empty list", {}, {4, 4}, {{4, 4}}},
      {"smaller x goes first", {{2, 9}, {5, 0}}, {1, 30}, {{1, 30}, {2, 9}, {5, 0}}},
      {"same x orders by y", {{3, 1}, {3, 5}}, {3, 2}, {{3, 1}, {3, 2}, {3, 5}}},
      {"largest goes last", {{3, 1}, {3, 5}}, {3, 6}, {{3, 1}, {3, 5}, {3, 6}}},
      {"same anchor goes after it", {{3, 1}, {3, 5}}, {3, 1}, {{3, 1}, {3, 1}, {3, 5}}},
      // A loaded list in file order: the scan stops at the first one that comes after.
      {"unsorted list", {{9, 9}, {1, 1}}, {2, 2}, {{2, 2}, {9, 9}, {1, 1}}},
  };
  // One type serves all cases: only the buildings are cleared in the loop, so its index stays
  // valid.
  const int type = AddType(1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_buildings.clear();
    // Place appends as told and does not sort, which the unsorted case depends on.
    for (auto [x, y] : c.list) Place(type, x, y);
    InsertSorted(g_buildings, std::make_shared<Building>(type, c.added.first, c.added.second, 0,
                                            std::vector<int>{}));
    EXPECT_EQ(Anchors(), c.expected);
  }
}

TEST_F(OrderTest, FootprintCoversTheCellsUpAndLeftOfTheAnchor) {
  const int wide = AddType(3, 2);
  const BuildingType& type = *g_buildingTypes[wide];
  EXPECT_EQ(Extents(type, 0).ex, 3);
  EXPECT_EQ(Extents(type, 1).ex, 2);
  // The anchor is the cell with the largest x and y. Facing 0 covers x 8 to 10 and y 9 to 10;
  // facing 1 swaps the extents and covers x 9 to 10 and y 8 to 10.
  const Building facing0(wide, 10, 10, 0, {});
  const Building facing1(wide, 10, 10, 1, {});
  EXPECT_TRUE(Covers(facing0, type, 8, 9));
  EXPECT_FALSE(Covers(facing0, type, 8, 8));
  EXPECT_FALSE(Covers(facing0, type, 11, 10));
  EXPECT_TRUE(Covers(facing1, type, 9, 8));
  EXPECT_FALSE(Covers(facing1, type, 8, 9));
}

TEST_F(OrderTest, FootprintsOverlapOnlyWhenTheyShareACell) {
  struct Case {
    Footprint a, b;
    bool overlap;
  };
  // Both corners belong to the footprint, so one shared corner cell is an overlap. A last cell
  // before the first, as in 1,1 to 0,0, means no cells at all.
  const Case cases[] = {
      {{0, 0, 1, 1}, {1, 1, 2, 2}, true},    // corner cell shared
      {{0, 0, 1, 1}, {2, 0, 3, 1}, false},   // side by side
      {{0, 0, 5, 5}, {2, 2, 3, 3}, true},    // one inside the other
      {{0, 0, 1, 1}, {1, 1, 0, 0}, false},   // zero-sized type covers nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FootprintsOverlap(c.a, c.b), c.overlap);
    // Asked both ways round, because the answer must not depend on which footprint comes first.
    EXPECT_EQ(FootprintsOverlap(c.b, c.a), c.overlap);
  }
}

TEST_F(OrderTest, RotateMapMovesAnchorsAndDirections) {
  struct Case {
    const char* what;
    int typeX, typeY, x, y, direction;
    bool clockwise;
    int newX, newY, newDirection;
  };
  // Clockwise, cell (x, y) goes to (y, 39 - x). The 2x1 building at (5, 7) covers x 4 and 5, which
  // land on y 35 and 34; the anchor is the larger, hence 35 and not 34. Clockwise takes one from
  // the direction and counter-clockwise adds one, both modulo 4.
  const Case cases[] = {
      {"1x1 corner, clockwise", 1, 1, 0, 0, 0, true, 0, 39, 3},
      {"1x1 corner, counter-clockwise", 1, 1, 0, 0, 0, false, 39, 0, 1},
      {"2x1 clockwise", 2, 1, 5, 7, 0, true, 7, 35, 3},
      {"2x1 counter-clockwise", 2, 1, 5, 7, 0, false, 32, 5, 1},
      {"facing 3 wraps to 0", 2, 3, 10, 20, 3, false, 20, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_buildingTypes.clear();
    g_buildings.clear();
    auto building = Place(AddType(c.typeX, c.typeY), c.x, c.y, c.direction);
    // The turn changes the building object in place, so the pointer taken before it shows the new
    // values.
    RotateMap(g_town, c.clockwise);
    EXPECT_EQ(building->x, c.newX);
    EXPECT_EQ(building->y, c.newY);
    EXPECT_EQ(building->direction, c.newDirection);
  }
}

TEST_F(OrderTest, RotateMapTurnsTheFootprintCellByCell) {
  const int type = AddType(3, 2);
  const BuildingType& t = *g_buildingTypes[type];
  for (bool clockwise : {true, false}) {
    for (int direction = 0; direction < 4; ++direction) {
      SCOPED_TRACE(testing::Message() << "clockwise " << clockwise << " facing " << direction);
      g_buildings.clear();
      auto building = Place(type, 12, 20, direction);
      // A copy by value, since the turn overwrites the building the pointer leads to.
      const Building before = *building;
      RotateMap(g_town, clockwise);
      int covered = 0;
      for (int r = 0; r < 40; ++r) {
        for (int c = 0; c < 40; ++c) {
          if (!Covers(before, t, c, r)) continue;
          ++covered;
          // Worked out per cell, independently of anchors and extents: clockwise, (12, 20) must
          // land on (20, 27).
          const int turnedC = clockwise ? r : 39 - r;
          const int turnedR = clockwise ? 39 - c : c;
          EXPECT_TRUE(Covers(*building, t, turnedC, turnedR)) << c << "," << r;
        }
      }
      // 3 times 2 cells. Without this count the test would also pass if the footprint covered
      // nothing.
      EXPECT_EQ(covered, 6);
    }
  }
}

TEST_F(OrderTest, TurnsUndoEachOtherAndRestoreTheOrder) {
  const int small = AddType(1, 1);
  const int wide = AddType(2, 1);
  const int big = AddType(3, 2);
  Place(small, 0, 0, 0);
  Place(wide, 5, 7, 0);
  Place(wide, 5, 9, 1);
  Place(big, 20, 3, 2);
  Place(big, 39, 39, 3);
  // These are the same objects the turns will change, so they can only prove order and identity;
  // the copies below keep the original values.
  const std::vector<std::shared_ptr<Building>> original = g_buildings;
  std::vector<Building> copies;
  for (const auto& building : original) copies.push_back(*building);

  auto expectOriginal = [&] {
    // Compares pointers, so each building must be back in its own place in the list, not merely
    // one with equal values.
    ASSERT_EQ(g_buildings, original);
    for (size_t i = 0; i < copies.size(); ++i) {
      EXPECT_EQ(g_buildings[i]->x, copies[i].x);
      EXPECT_EQ(g_buildings[i]->y, copies[i].y);
      EXPECT_EQ(g_buildings[i]->direction, copies[i].direction);
    }
  };
  auto expectSorted = [] {
    for (size_t i = 1; i < g_buildings.size(); ++i) {
      EXPECT_TRUE(ComesBefore(*g_buildings[i - 1], *g_buildings[i])) << i;
    }
  };

  for (bool clockwise : {true, false}) {
    for (int turn = 0; turn < 4; ++turn) {
      RotateMap(g_town, clockwise);
      // Checked after every quarter turn, because a turn changes the anchors the order is based on
      // and the list must be sorted anew.
      expectSorted();
    }
    // Four quarter turns one way make a full circle, so the second direction also starts from the
    // original map.
    expectOriginal();
  }
  RotateMap(g_town, true);
  RotateMap(g_town, false);
  expectOriginal();
  RotateMap(g_town, false);
  RotateMap(g_town, true);
  expectOriginal();
}

TEST_F(OrderTest, RotateMapWithNoBuildingsChangesNothing) {
  RotateMap(g_town, true);
  EXPECT_TRUE(g_buildings.empty());
  EXPECT_EQ(g_terrain.size(), 40u);
}

TEST_F(OrderTest, ABuildingOfAnUnknownTypeTurnsAsOneCell) {
  // No type is added in this test, so index 57 leads to none. Taken as one cell, (0, 0) turns
  // clockwise to (0, 39), and the turn back restores it.
  auto unknown = Place(57, 0, 0, 0);
  RotateMap(g_town, true);
  EXPECT_EQ(unknown->x, 0);
  EXPECT_EQ(unknown->y, 39);
  RotateMap(g_town, false);
  EXPECT_EQ(unknown->x, 0);
  EXPECT_EQ(unknown->y, 0);
  EXPECT_EQ(unknown->direction, 0);
}

}  // namespace
