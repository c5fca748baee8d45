/*
 * Gives each test a fresh town in the global game state and clears it afterwards; a type has to go
 * into the catalogue before it is placed, as Put looks up its pictures by the index AddType
 * returned.
 */
#include "town_fixture.h"

#include "economy/building_order.h"

void SmallTown::SetUp() {
  Town town;
  town.terrain.assign(40, std::vector<int>(40, 1));
  // The order matters: kWood (0) and kStone (1) index this list.
  town.goods = GoodsOf({std::make_shared<ResourceType>("wood", -1, 10),
                        std::make_shared<ResourceType>("stone", -1, 15)});
  town.money = 0;
  g_town = town;
  g_buildingTypes.clear();
}

void SmallTown::TearDown() {
  g_town = Town{};
  g_buildingTypes.clear();
}

int SmallTown::AddType(int x, int y, int buildMoney, std::vector<ResourceRequirement> resources,
                  std::vector<ResourceIncome> income) {
  g_buildingTypes.push_back(std::make_shared<BuildingType>(
      "t", x, y, true, false, 0, buildMoney, 0, std::move(resources), std::move(income),
      std::vector<int>{-1, -1, -1, -1, -1}));
  return static_cast<int>(g_buildingTypes.size()) - 1;
}

void SmallTown::Put(int type, int x, int y, int direction) {
  InsertSorted(g_buildings, std::make_shared<Building>(type, x, y, direction, g_buildingTypes[type]->images));
}
