// One building definition of the building catalogue. Its position in g_buildingTypes is its
// type index; save files refer to it by name. Nothing changes a type once loading has finished.
#pragma once
#include <string>
#include <vector>

struct ResourceRequirement {
  int resource = 0;  // resource index
  int amount = 0;
};

struct ResourceIncome {
  int resource = 0;     // resource index
  double amount = 0.0;  // stock change per economy tick; negative is consumption
};

struct BuildingType {
  std::string name;  // as the catalogue spells it; saves refer to the type by it
  int x = 0;         // footprint extents in cells (swapped for directions 1 and 3)
  int y = 0;
  bool buildable = false;
  bool residence = false;
  int stage = 0;
  int buildMoney = 0;
  int incomeMoney = 0;
  int evolve = -1;  // type index of the successor, -1 for none
  std::vector<ResourceRequirement> resources;    // cost of placing; stock needed to evolve into it
  std::vector<ResourceIncome> incomeResources;   // per tick
  std::vector<int> requiredResources;            // a deficit in one of these may demolish it
  std::vector<int> images;                       // directions 0..3, then the thumbnail

  BuildingType(std::string typeName, int sideX, int sideY, bool canBuild, bool isResidence,
               int fromStage, int cost, int moneyPerTick,
               std::vector<ResourceRequirement> toBuild, std::vector<ResourceIncome> perTick,
               std::vector<int> pictures)
      : name(std::move(typeName)), x(sideX), y(sideY), buildable(canBuild),
        residence(isResidence), stage(fromStage), buildMoney(cost), incomeMoney(moneyPerTick),
        resources(std::move(toBuild)), incomeResources(std::move(perTick)),
        images(std::move(pictures)) {}

  std::string GetName() const { return name; }
  std::vector<ResourceRequirement> GetResources() const { return resources; }
  std::vector<ResourceIncome> GetIncomeResources() const { return incomeResources; }
  std::vector<int> GetRequiredResources() const { return requiredResources; }
  std::vector<int> GetImages() const { return images; }
  int GetImage(int index) const {
    return index >= 0 && index < static_cast<int>(images.size()) ? images[index] : -1;
  }
  void SetEvolve(int index) { evolve = index; }
};
