#include "save/save_loader.h"

#include <algorithm>

#include "economy/building_order.h"
#include "save/autosave.h"
#include "state/game_state.h"
#include "economy/checked.h"

void PutInBuildingOrder(std::vector<std::shared_ptr<Building>>& buildings) {
  std::stable_sort(buildings.begin(), buildings.end(),
                   [](const std::shared_ptr<Building>& a, const std::shared_ptr<Building>& b) {
                     return ComesBefore(*a, *b);
                   });
}

void ApplySaveData(Town& town, const SaveData& data) {
  // Built before anything is replaced: a type index outside the catalogue is a bug and throws.
  std::vector<std::shared_ptr<Building>> buildings;
  buildings.reserve(data.buildings.size());
  for (const SavedBuilding& saved : data.buildings)
    buildings.push_back(std::make_shared<Building>(saved.type, saved.x, saved.y, saved.direction,
                                                   g_buildingTypes.at(saved.type)->images));
  town.money = data.money;
  town.stage = data.stage;
  // The reader sizes the amounts to the catalogue; a stock it does not name is 0.
  for (std::size_t i = 0; i < town.goods.size(); ++i)
    town.goods[i].stock = BoundedStock(i < data.amounts.size() ? data.amounts[i] : 0.0);
  // A file written by another program may list its buildings in any order; they are painted in
  // list order, so they go into building order now rather than at the next turn.
  PutInBuildingOrder(buildings);
  town.buildings = std::move(buildings);
}

Done LoadSaveFile(const std::string& path) {
  const Result<SaveData> data = ReadSaveFile(path, g_buildingTypes, GoodTypes(g_goods));
  if (!data) return Problem{data.problem()};
  ApplySaveData(g_town, *data);
  // The figures and the tick count were the other town's.
  g_town.clock.ticks = 0;
  g_town.figures.clear();
  MarkGameUnchanged();
  return {};
}
