// A clean town for each economy test: the globals the tick and the ordering touch are saved,
// set to a 40 x 40 terrain with three resources, and put back afterwards. Random draws can be
// scripted: each GetRandom call takes the next value of a queue and is counted.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "platform/random.h"

enum TestResource { kTools = 0, kWood = 1, kFood = 2 };

class EconomyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedMoney_ = g_money;
    savedStage_ = g_stage;
    savedLastIncome_ = g_lastIncome;
    savedEvolvePermitted_ = g_evolvePermitted;
    savedAmounts_ = g_resourceAmounts;
    savedTypes_ = g_buildingTypes;
    savedBuildings_ = g_buildings;
    savedTerrain_ = g_terrain;

    g_money = 15000;
    g_stage = 0;
    g_lastIncome = 0;
    g_evolvePermitted = true;
    g_resourceAmounts = {0.0, 0.0, 0.0};
    g_buildingTypes.clear();
    g_buildings.clear();
    g_terrain.assign(40, std::vector<int>(40, 1));
    Script().clear();
  }

  void TearDown() override {
    SetRandomOverride(nullptr);
    g_money = savedMoney_;
    g_stage = savedStage_;
    g_lastIncome = savedLastIncome_;
    g_evolvePermitted = savedEvolvePermitted_;
    g_resourceAmounts = savedAmounts_;
    g_buildingTypes = savedTypes_;
    g_buildings = savedBuildings_;
    g_terrain = savedTerrain_;
  }

  // Adds a type to g_buildingTypes and returns its index. Images are distinct per type.
  static int AddType(int x, int y, int stage = 0, int buildMoney = 0, int incomeMoney = 0,
                     std::vector<ResourceRequirement> resources = {},
                     std::vector<ResourceIncome> incomeResources = {},
                     std::vector<int> requiredResources = {}, int evolve = -1) {
    const int index = static_cast<int>(g_buildingTypes.size());
    const int base = 100 * (index + 1);
    auto type = std::make_shared<BuildingType>(
        "type" + std::to_string(index), x, y, true, false, stage, buildMoney, incomeMoney,
        std::move(resources), std::move(incomeResources),
        std::vector<int>{base, base + 1, base + 2, base + 3, base + 4});
    type->requiredResources = std::move(requiredResources);
    type->SetEvolve(evolve);
    g_buildingTypes.push_back(type);
    return index;
  }

  // Appends a placed building (in the order given, not sorted) and returns it.
  static std::shared_ptr<Building> Place(int type, int x, int y, int direction = 0) {
    std::vector<int> images;
    if (type >= 0 && type < static_cast<int>(g_buildingTypes.size())) {
      images = g_buildingTypes[type]->images;
    }
    auto building = std::make_shared<Building>(type, x, y, direction, images);
    g_buildings.push_back(building);
    return building;
  }

  // Every following GetRandom call returns the next scripted value; running dry fails the test.
  // Starts the count of draws afresh.
  static void ScriptDraws(std::vector<int> values) {
    Script().assign(values.begin(), values.end());
    Draws() = 0;
    Arguments().clear();
    SetRandomOverride(&ScriptedRandom);
  }

  static std::deque<int>& Script() {
    static std::deque<int> script;
    return script;
  }
  static int& Draws() {
    static int draws = 0;
    return draws;
  }
  static std::vector<int>& Arguments() {
    static std::vector<int> arguments;
    return arguments;
  }

 private:
  static int ScriptedRandom(int n) {
    ++Draws();
    Arguments().push_back(n);
    if (Script().empty()) {
      ADD_FAILURE() << "more random draws than scripted";
      return n;  // the highest value: nothing happens on it
    }
    const int value = Script().front();
    Script().pop_front();
    return value;
  }

  int savedMoney_ = 0, savedStage_ = 0, savedLastIncome_ = 0;
  bool savedEvolvePermitted_ = true;
  std::vector<double> savedAmounts_;
  std::vector<std::shared_ptr<BuildingType>> savedTypes_;
  std::vector<std::shared_ptr<Building>> savedBuildings_;
  std::vector<std::vector<int>> savedTerrain_;
};

// Checks that exactly the scripted draws were made, each with the argument 100.
#define EXPECT_ALL_DRAWS_USED(count)                          \
  do {                                                        \
    EXPECT_TRUE(EconomyTest::Script().empty());               \
    EXPECT_EQ(EconomyTest::Draws(), (count));                 \
    for (int argument : EconomyTest::Arguments()) EXPECT_EQ(argument, 100); \
  } while (0)
