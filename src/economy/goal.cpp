#include "economy/goal.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "economy/catalogue_rules.h"
#include "economy/checked.h"
#include "economy/net_income.h"
#include "economy/shortage.h"
#include "state/game_state.h"

namespace {

// For each type, the first stage above the town's that following its evolutions reaches, or -1
// when the chain never rises above it. Each type is walked once: every type on a walk leads to
// where the walk ends, so a long chain costs its length once, not once a type on it.
std::vector<int> StagesLedTo(int townStage) {
  constexpr int kUnknown = -2, kOnWalk = -3;
  std::vector<int> led(g_buildingTypes.size(), kUnknown);
  std::vector<std::size_t> walk;
  for (std::size_t start = 0; start < led.size(); ++start) {
    walk.clear();
    int answer = -1;
    for (std::size_t at = start;;) {
      if (led[at] >= -1) {
        answer = led[at];
        break;
      }
      if (led[at] == kOnWalk) break;  // round a loop that never rises
      led[at] = kOnWalk;
      walk.push_back(at);
      const BuildingType* type = g_buildingTypes[at].get();
      const BuildingType* next = type ? FindBuildingType(type->evolve) : nullptr;
      if (!next) break;
      if (next->stage > townStage) {
        answer = next->stage;
        break;
      }
      at = static_cast<std::size_t>(type->evolve);
    }
    for (std::size_t on : walk) led[on] = answer;
  }
  return led;
}

// What the evolution of a building of `type` into `successor` still lacks: the successor's
// cost beyond the stock, and the goods the building itself consumes beyond the stock (a
// consumption the stock cannot cover stops the evolution).
std::vector<GoalShortage> Shortages(const Town& town, const BuildingType& type,
                                    const BuildingType& successor) {
  std::vector<double> needed(town.goods.size(), 0.0);
  for (const ResourceRequirement& cost : successor.resources)
    if (HasStock(town, cost.resource)) needed[cost.resource] += cost.amount;
  for (const ResourceIncome& income : type.incomeResources)
    if (HasStock(town, income.resource) && income.amount < 0.0)
      needed[income.resource] = std::max(needed[income.resource], -income.amount);
  std::vector<GoalShortage> shortages;
  for (std::size_t good = 0; good < needed.size(); ++good) {
    const double stock = town.goods[good].stock;
    if (needed[good] > 0.0 && !(stock >= needed[good]))
      shortages.push_back({static_cast<int>(good), needed[good] - std::max(stock, 0.0)});
  }
  return shortages;
}

// A building anchored off the map (only a doctored save holds one) plays no part in the goal.
bool OnMap(const Town& town, const Building& building) {
  return building.y >= 0 && building.y < static_cast<int>(town.terrain.size()) && building.x >= 0 &&
         building.x < static_cast<int>(town.terrain[building.y].size());
}

bool Makes(const BuildingType& type, int good) {
  for (const ResourceIncome& income : type.incomeResources)
    if (income.resource == good && income.amount > 0.0) return true;
  return false;
}

// The cheapest offered type that makes `good`, -1 for none.
int CheapestMaker(const Town& town, int good) {
  int maker = -1;
  for (std::size_t index = 0; index < g_buildingTypes.size(); ++index) {
    const BuildingType* type = g_buildingTypes[index].get();
    if (!type || !Offered(town, *type) || !Makes(*type, good)) continue;
    if (maker >= 0 && type->buildMoney >= g_buildingTypes[maker]->buildMoney) continue;
    maker = static_cast<int>(index);
  }
  return maker;
}

// For the first lacking good that no placed building makes: the cheapest offered type that does.
void FindProducer(const Town& town, Goal& goal) {
  for (const GoalShortage& shortage : goal.shortages) {
    bool made = false;
    for (const auto& building : town.buildings) {
      const BuildingType* type = FindBuildingType(building->type);
      made = made || (type && Makes(*type, shortage.good));
    }
    if (made) continue;
    goal.producer = CheapestMaker(town, shortage.good);
    if (goal.producer >= 0) {
      goal.producedGood = shortage.good;
      return;
    }
  }
}

bool FindShortage(const Town& town, Goal& goal) {
  std::vector<double> net;
  NetIncomePerTick(town, &net);
  for (const auto& building : town.buildings) {
    const BuildingType* type = FindBuildingType(building->type);
    if (!type || !OnMap(town, *building)) continue;
    for (int good : type->requiredResources) {
      if (!OutOfStock(town, good) || net[good] > 0.0) continue;
      goal.kind = Goal::Kind::Shortage;
      goal.type = building->type;
      goal.producedGood = good;
      goal.producer = CheapestMaker(town, good);
      return true;
    }
  }
  return false;
}

}  // namespace

int LastStage() {
  int last = 0;
  for (const auto& type : g_buildingTypes)
    if (type) last = std::max(last, type->stage);
  return last;
}

Goal NextGoal(const Town& town) {
  Goal goal;
  if (FindShortage(town, goal)) return goal;
  const int last = LastStage();
  if (town.stage >= last) {
    goal.kind = Goal::Kind::Complete;
    goal.stage = last;
    return goal;
  }
  // A placed building whose line of evolutions rises above the town's stage.
  int bestStage = 0;
  bool bestDirect = false;
  const std::vector<int> stagesLedTo = StagesLedTo(town.stage);
  for (std::size_t index = 0; index < town.buildings.size(); ++index) {
    const BuildingType* type = FindBuildingType(town.buildings[index]->type);
    const BuildingType* successor = type ? FindBuildingType(type->evolve) : nullptr;
    if (!successor || !OnMap(town, *town.buildings[index])) continue;
    const int stage = stagesLedTo[town.buildings[index]->type];
    if (stage < 0) continue;
    std::vector<GoalShortage> shortages = Shortages(town, *type, *successor);
    // Nearer stages first; then a building whose next type opens it itself; then fewer shortages.
    const bool direct = successor->stage > town.stage;
    const bool better =
        goal.building < 0 || stage < bestStage ||
        (stage == bestStage && direct != bestDirect ? direct
         : stage == bestStage && shortages.size() < goal.shortages.size());
    if (!better) continue;
    bestStage = stage;
    bestDirect = direct;
    goal.kind = g_evolvePermitted ? Goal::Kind::Evolve : Goal::Kind::EvolutionOff;
    goal.building = static_cast<int>(index);
    goal.type = town.buildings[index]->type;
    goal.successor = type->evolve;
    goal.stage = stage;
    goal.shortages = std::move(shortages);
  }
  if (goal.building >= 0) {
    FindProducer(town, goal);
    return goal;
  }
  // None placed: the offered type that leads to the lowest stage, the cheapest on a tie.
  for (std::size_t index = 0; index < g_buildingTypes.size(); ++index) {
    const BuildingType* type = g_buildingTypes[index].get();
    if (!type || !Offered(town, *type)) continue;
    const int stage = stagesLedTo[index];
    if (stage < 0) continue;
    const BuildingType* chosen = goal.type >= 0 ? g_buildingTypes[goal.type].get() : nullptr;
    if (chosen && (stage > goal.stage ||
                   (stage == goal.stage && type->buildMoney >= chosen->buildMoney)))
      continue;
    goal.kind = Goal::Kind::Place;
    goal.type = static_cast<int>(index);
    goal.successor = type->evolve;
    goal.stage = stage;
  }
  return goal;
}
