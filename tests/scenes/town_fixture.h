// A small town for the screens' rule tests: a 40 x 40 terrain, the resources wood (price 10)
// and stone (15), and building types made on the spot. No platform needed.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "state/game_state.h"

class SmallTown : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Adds a building type and returns its index.
  int AddType(int x, int y, int buildMoney, std::vector<ResourceRequirement> resources = {},
              std::vector<ResourceIncome> income = {});
  // Puts a building on the map directly, in building order.
  void Put(int type, int x, int y, int direction);
};

constexpr int kWood = 0;
constexpr int kStone = 1;
