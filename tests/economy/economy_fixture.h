// A clean town for each economy test: a fresh Town with a 40 x 40 terrain and three goods takes
// the running town's place, which comes back afterwards with the catalogue and the toggle. Random draws can be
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
    savedTown_ = g_town;
    savedEvolvePermitted_ = g_evolvePermitted;
    savedTypes_ = g_buildingTypes;

    Town town;
    for (const char* name : {"tools", "wood", "food"})
      town.goods.push_back(Good{std::make_shared<ResourceType>(name, -1, 10), 0.0});
    town.terrain.assign(40, std::vector<int>(40, 1));
    g_town = town;
    g_evolvePermitted = true;
    g_buildingTypes.clear();
    Script().clear();
  }

  void TearDown() override {
    SetRandomOverride(nullptr);
    g_town = savedTown_;
    g_evolvePermitted = savedEvolvePermitted_;
    g_buildingTypes = savedTypes_;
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

  Town savedTown_;
  bool savedEvolvePermitted_ = true;
  std::vector<std::shared_ptr<BuildingType>> savedTypes_;
};

// Checks that exactly the scripted draws were made, each with the argument 100.
#define EXPECT_ALL_DRAWS_USED(count)                          \
  do {                                                        \
    EXPECT_TRUE(EconomyTest::Script().empty());               \
    EXPECT_EQ(EconomyTest::Draws(), (count));                 \
    for (int argument : EconomyTest::Arguments()) EXPECT_EQ(argument, 100); \
  } while (0)
