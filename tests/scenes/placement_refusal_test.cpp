// Why a press would be refused, asked before the press: the same answer the placing step gives,
// with nothing changed; a footprint reaching off the map is refused like any other place; and
// removing one building by its place in the order.
#include <gtest/gtest.h>

#include <limits>

#include "economy/placement.h"
#include "town_fixture.h"

namespace {

using PlacementRefusals = SmallTown;

TEST_F(PlacementRefusals, TheQueryAnswersAsThePressWouldAndChangesNothing) {
  struct RefusalCase {
    const char* what;
    int x, y, direction;
    int money;
    double wood;
    PlaceOutcome outcome;
  };
  // A 2 x 1 type for 100 money and 5 wood; a building stands on (10, 10).
  const RefusalCase cases[] = {
      {"free and paid for", 5, 5, 0, 100, 5, PlaceOutcome::kPlaced},
      {"column -1", 0, 5, 0, 100, 5, PlaceOutcome::kOutsideMap},
      {"turned, it fits in column 0", 0, 5, 1, 100, 5, PlaceOutcome::kPlaced},
      {"row -1 when turned", 5, 0, 1, 100, 5, PlaceOutcome::kOutsideMap},
      {"past the last column", 40, 5, 0, 100, 5, PlaceOutcome::kOutsideMap},
      {"past the last row", 5, 40, 0, 100, 5, PlaceOutcome::kOutsideMap},
      {"off the map comes before money and goods", 0, 5, 0, 0, 0, PlaceOutcome::kOutsideMap},
      {"a shared cell", 11, 10, 0, 100, 5, PlaceOutcome::kOverlap},
      {"a shared cell comes before money", 11, 10, 0, 0, 5, PlaceOutcome::kOverlap},
      {"short of wood", 5, 5, 0, 100, 4.5, PlaceOutcome::kShortOfResources},
      {"short of money", 5, 5, 0, 99, 5, PlaceOutcome::kShortOfMoney},
  };
  for (const RefusalCase& c : cases) {
    SetUp();
    const int wide = AddType(2, 1, 100, {{kWood, 5}});
    Put(wide, 10, 10, 0);
    g_money = c.money;
    g_goods[kWood].stock = c.wood;
    EXPECT_EQ(PlacementRefusal(g_town, wide, c.x, c.y, c.direction), c.outcome) << c.what;
    EXPECT_EQ(g_money, c.money) << c.what;
    EXPECT_DOUBLE_EQ(g_goods[kWood].stock, c.wood) << c.what;
    EXPECT_EQ(g_buildings.size(), 1u) << c.what;
    // The press itself ends the same way.
    EXPECT_EQ(PlaceOnMap(g_town, wide, c.x, c.y, c.direction), c.outcome) << c.what;
    const bool placed = c.outcome == PlaceOutcome::kPlaced;
    EXPECT_EQ(g_buildings.size(), placed ? 2u : 1u) << c.what;
    EXPECT_EQ(g_money, placed ? c.money - 100 : c.money) << c.what;
  }
  EXPECT_EQ(PlacementRefusal(g_town, 99, 5, 5, 0), PlaceOutcome::kUnknownType);
}

TEST_F(PlacementRefusals, ATypeWithUnsoundCatalogueNumbersIsNeverPlaced) {
  struct Case {
    const char* what;
    int x, y, buildMoney, cost;
    double income;
  };
  const Case cases[] = {
      {"no width", 0, 1, 0, 0, 0.0},
      {"negative depth", 1, -2, 0, 0, 0.0},
      {"wider than the map", 41, 1, 0, 0, 0.0},
      {"negative build money", 1, 1, -5, 0, 0.0},
      {"negative goods cost", 1, 1, 0, -5, 0.0},
      {"infinite income", 1, 1, 0, 0, std::numeric_limits<double>::infinity()},
      {"NaN income", 1, 1, 0, 0, std::numeric_limits<double>::quiet_NaN()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    g_money = 100;
    g_goods[kWood].stock = 10;
    const int broken = AddType(c.x, c.y, c.buildMoney, {{kWood, c.cost}}, {{kWood, c.income}});
    EXPECT_EQ(PlacementRefusal(g_town, broken, 20, 20, 0), PlaceOutcome::kUnsoundType);
    EXPECT_EQ(PlaceOnMap(g_town, broken, 20, 20, 0), PlaceOutcome::kUnsoundType);
    EXPECT_TRUE(g_buildings.empty());
    EXPECT_EQ(g_money, 100);
    EXPECT_EQ(g_goods[kWood].stock, 10);
  }
  // The largest sound type still goes where it fits.
  EXPECT_EQ(PlaceOnMap(g_town, AddType(40, 40, 0), 39, 39, 0), PlaceOutcome::kPlaced);
}

TEST_F(PlacementRefusals, OneBuildingIsRemovedByItsIndex) {
  const int small = AddType(1, 1, 0);
  Put(small, 1, 1, 0);
  Put(small, 3, 3, 0);
  Put(small, 3, 3, 0);  // shares a cell: only a doctored save does this
  Put(small, 9, 9, 0);
  EXPECT_TRUE(EraseBuilding(g_town, 1));
  ASSERT_EQ(g_buildings.size(), 3u);
  EXPECT_EQ(g_buildings[0]->x, 1);
  EXPECT_EQ(g_buildings[1]->x, 3) << "the other one on the shared cell stays";
  EXPECT_EQ(g_buildings[2]->x, 9);
  EXPECT_FALSE(EraseBuilding(g_town, 3));
  EXPECT_FALSE(EraseBuilding(g_town, -1));
  EXPECT_EQ(g_buildings.size(), 3u);
}

}  // namespace
