// The shipped town runs on every 600th counted frame of the real home screen: money and stocks
// move by exactly what the catalogue gives the buildings standing, and not in between.
#include <gtest/gtest.h>

#include <memory>

#include "state/game_state.h"
#include "economy/building_order.h"
#include "scene_run.h"
#include "scenes/scene_select_building.h"

namespace {

using TownRuns = SceneRun;

// What one tick gives: the money and stock changes of every building standing.
struct TickChange {
  int money = 0;
  std::vector<double> stocks;
};

TickChange OneTick() {
  TickChange change;
  change.stocks.assign(g_goods.size(), 0.0);
  for (const auto& building : g_buildings) {
    const BuildingType& type = *g_buildingTypes[building->type];
    change.money += type.incomeMoney;
    for (const ResourceIncome& income : type.incomeResources)
      change.stocks[income.resource] += income.amount;
  }
  return change;
}

TEST_F(TownRuns, EverySixHundredFramesTheCatalogueMovesMoneyAndStocks) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  g_evolvePermitted = false;  // keeps the town as placed, so each tick is the same
  // The hut (first in the catalogue) and the field beside it, as a player would start.
  const int hut = CatalogueTypeAt(460, 100);
  const int field = CatalogueTypeAt(506, 100);
  ASSERT_GE(hut, 0);
  ASSERT_GE(field, 0);
  InsertSorted(g_buildings, std::make_shared<Building>(hut, 10, 10, 0, g_buildingTypes[hut]->images));
  InsertSorted(g_buildings, std::make_shared<Building>(field, 13, 10, 0, g_buildingTypes[field]->images));
  const TickChange change = OneTick();
  ASSERT_NE(change.money, 0);

  Scene_SelectBuilding home;
  const int money = g_money;
  const std::vector<double> stocks = Stocks(g_town);
  for (int tick = 1; tick <= 2; ++tick) {
    while (g_frameCount % 600 != 0) {
      ASSERT_EQ(Frame(&home), &home);
      ASSERT_EQ(g_money, money + (tick - 1) * change.money) << "frame " << g_frameCount;
    }
    ASSERT_EQ(Frame(&home), &home);  // the 600th frame runs the tick
    EXPECT_EQ(g_money, money + tick * change.money);
    for (size_t r = 0; r < stocks.size(); ++r)
      EXPECT_NEAR(g_goods[r].stock, std::max(0.0, stocks[r] + tick * change.stocks[r]), 1e-9)
          << "resource " << r << " after tick " << tick;
  }
  EXPECT_EQ(g_buildings.size(), 2u);
}

}  // namespace
