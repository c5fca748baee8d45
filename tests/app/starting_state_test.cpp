// The state a new game starts from, above all the starting stocks matched by exact names.
#include "state/starting_state.h"

#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/goods_names.h"

namespace {

std::shared_ptr<ResourceType> Resource(const std::string& name) {
  return std::make_shared<ResourceType>(name, -1, 10);
}

TEST(StartingState, SetsMoneyTerrainViewAndInput) {
  g_money = 3;
  g_stage = 4;
  g_lastIncome = 7;
  g_evolvePermitted = false;
  g_terrain.assign(3, std::vector<int>(5, 0));
  g_buildings.push_back(std::make_shared<Building>(0, 1, 2, 0, std::vector<int>{}));
  g_scrollX = g_scrollY = 99;
  g_prevMouseButtons = 0;
  g_frameCount = 1234;
  g_goods.clear();
  SetStartingState();
  EXPECT_EQ(g_money, 15000);
  EXPECT_EQ(g_stage, 0);
  EXPECT_EQ(g_lastIncome, 0);
  EXPECT_TRUE(g_evolvePermitted);
  ASSERT_EQ(g_terrain.size(), 40u);
  for (const auto& row : g_terrain) EXPECT_EQ(row, std::vector<int>(40, 1));
  EXPECT_TRUE(g_buildings.empty()) << "a new town has no building of the last one";
  EXPECT_EQ(g_scrollX, 0);
  EXPECT_EQ(g_scrollY, 0);
  EXPECT_EQ(g_prevMouseButtons, 7) << "a button held at start must not count as a press";
  EXPECT_EQ(g_frameCount, 1);
  EXPECT_TRUE(g_goods.empty());
}

TEST(StartingState, StocksGoToExactNamesOnly) {
  const std::string wood = kGoodWood, tools = kGoodTools, food = kGoodFood;
  g_goods = GoodsOf({
      Resource(tools),             // 30
      Resource(wood + " "),        // near miss: trailing space
      Resource(wood),              // 50
      Resource(kGoodStone),        // not a starting stock
      Resource("x" + wood),        // near miss: merely contains the name
      Resource(wood),              // duplicate: also 50
      Resource(food),              // 20
      Resource(std::string(kGoodFood, 3)),  // near miss: a prefix of the name
      Resource(wood + std::string(1, '\0')),  // near miss: same bytes then a NUL
  });
  for (Good& good : g_goods) good.stock = 1;
  SetStartingState();
  EXPECT_EQ(Stocks(g_town), (std::vector<double>{30, 0, 50, 0, 0, 50, 20, 0, 0}));
  g_goods.clear();
}

}  // namespace
