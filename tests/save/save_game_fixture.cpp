/*
 * Puts a fixed town into the globals before each test and turns the globals into text, so that two
 * states can be compared as strings. SetUp builds the town apart and then assigns it whole, Place
 * adds buildings to it, and GameSnapshot reads whatever is there at the time.
 */
#include "save_game_fixture.h"

#include "state/game_state.h"

const std::string kWoodName = "木", kWoodBytes = "\x96\xd8";
const std::string kToolsName = "道具", kToolsBytes = "\x93\xb9\x8b\xef";
const std::string kHouseName = "家", kHouseBytes = "\x89\xc6";

namespace {

// The images run from firstImage to firstImage + 4, so house has 10 to 14 and farm 20 to 24: a
// building with the other type's images shows in a snapshot.
std::shared_ptr<BuildingType> Type(const std::string& name, int firstImage) {
  std::vector<int> images;
  for (int i = 0; i < 5; ++i) images.push_back(firstImage + i);
  return std::make_shared<BuildingType>(name, 2, 1, true, false, 0, 100, 5,
                                        std::vector<ResourceRequirement>{},
                                        std::vector<ResourceIncome>{}, images);
}

}  // namespace

void SmallGame::SetUp() {
  Town town;
  town.goods = GoodsOf({std::make_shared<ResourceType>(kWoodName, -1, 3),
                        std::make_shared<ResourceType>(kToolsName, -1, 8)});
  SetStocks(town, {50.0, 30.0});
  town.money = 15000;
  town.stage = 0;
  g_town = town;
  g_buildingTypes = {Type(kHouseName, 10), Type("farm", 20)};
}

void SmallGame::TearDown() {
  g_town = Town{};
  g_buildingTypes.clear();
}

// The type is an unchecked index into g_buildingTypes, 0 for house and 1 for farm; the building
// goes to the end of the list, unsorted.
void SmallGame::Place(int type, int x, int y, int direction) {
  g_buildings.push_back(
      std::make_shared<Building>(type, x, y, direction, g_buildingTypes[type]->images));
}

std::string GameSnapshot() {
  std::string text = "money " + std::to_string(g_money) + " stage " + std::to_string(g_stage);
  for (const Good& good : g_goods) text += " amount " + std::to_string(good.stock);
  for (const auto& b : g_buildings) {
    text += " building " + std::to_string(b->type) + "," + std::to_string(b->x) + "," +
            std::to_string(b->y) + "," + std::to_string(b->direction) + " images";
    for (int image : b->images) text += " " + std::to_string(image);
  }
  return text;
}
