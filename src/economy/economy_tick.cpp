#include "economy/economy_tick.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "state/game_state.h"
#include "economy/building_order.h"
#include "economy/checked.h"
#include "platform/random.h"

namespace {

double Bounded(double stock) { return BoundedStock(stock); }

// A stock below zero is in deficit; exactly 0.0 is not.
bool InDeficit(int resource) { return HasStock(resource) && g_goods[resource].stock < 0.0; }

void ApplyResourceIncome() {
  for (const std::shared_ptr<Building>& building : g_buildings) {
    const BuildingType* type = FindBuildingType(building->type);
    if (!type) continue;
    for (const ResourceIncome& income : type->incomeResources) {
      if (!HasStock(income.resource)) continue;
      double& stock = g_goods[income.resource].stock;
      // The catalogue check reports a non-finite income; the tick ignores one.
      if (std::isfinite(income.amount)) stock = Bounded(stock + income.amount);
      // The entry that took the stock below zero counts; the rest of this building's list does not.
      if (stock < 0.0) break;
    }
  }
}

void ApplyMoneyIncome() {
  // Summed wide: many large incomes overflow an int long before they overflow this.
  std::int64_t income = 0;
  for (const std::shared_ptr<Building>& building : g_buildings) {
    if (const BuildingType* type = FindBuildingType(building->type)) income += type->incomeMoney;
  }
  g_lastIncome = SaturateToInt(income);
  g_money = SaturateToInt(std::int64_t{g_money} + income);
}

// The deficient requirement whose draw says the building goes, -1 when it stays.
int DecayDraw(const BuildingType& type) {
  for (int resource : type.requiredResources) {
    if (InDeficit(resource) && GetRandom(100) < kDecayBelow) return resource;
  }
  return -1;
}

void ApplyDecay(TickReport& report) {
  // One pass: each building that stays moves down over the gaps the decayed ones left.
  std::size_t kept = 0;
  for (std::size_t index = 0; index < g_buildings.size(); ++index) {
    const BuildingType* type = FindBuildingType(g_buildings[index]->type);
    const int good = type ? DecayDraw(*type) : -1;
    if (good >= 0) {
      report.decays.push_back({g_buildings[index]->type, good});
    } else {
      if (kept != index) g_buildings[kept] = std::move(g_buildings[index]);
      ++kept;
    }
  }
  g_buildings.resize(kept);
}

// The consumption of the building's own type is covered, and the successor's cost is in stock.
bool CanEvolve(const BuildingType& type, const BuildingType& successor) {
  for (const ResourceIncome& income : type.incomeResources) {
    if (income.amount <= 0.0 && InDeficit(income.resource)) return false;
  }
  for (const ResourceRequirement& cost : successor.resources) {
    if (!HasStock(cost.resource)) continue;
    if (static_cast<double>(cost.amount) > g_goods[cost.resource].stock) return false;
  }
  return true;
}

// Takes the successor's cost from the stocks and raises the stage to the successor's.
void PayForEvolution(const BuildingType& successor) {
  if (successor.stage > g_stage) g_stage = successor.stage;
  for (const ResourceRequirement& cost : successor.resources) {
    if (HasStock(cost.resource))
      g_goods[cost.resource].stock = Bounded(g_goods[cost.resource].stock - cost.amount);
  }
}

// A new record, not the old one changed: whoever holds the old one can tell it has gone. When
// nothing but the list holds the old record, which then goes at once, its image list lends the
// new one its buffer: that halves the allocations of a tick in which much evolves.
// The successor's footprint is not tested: it grows towards smaller coordinates.
std::shared_ptr<Building> SuccessorRecord(const std::shared_ptr<Building>& old, int successorIndex,
                                          const BuildingType& successor) {
  std::vector<int> images;
  if (old.use_count() == 1) images = std::move(old->images);
  images.assign(successor.images.begin(), successor.images.end());
  return std::make_shared<Building>(successorIndex, old->x, old->y, old->direction,
                                    std::move(images));
}

// A list out of building order (only ever made by hand) gets the successor where InsertSorted
// puts it, and loses the old record by identity: the new one may have gone in front of it.
void ReplaceOutOfOrder(std::size_t index, std::shared_ptr<Building> evolved) {
  const std::shared_ptr<Building> old = g_buildings[index];
  InsertSorted(std::move(evolved));
  for (auto it = g_buildings.begin(); it != g_buildings.end(); ++it) {
    if (*it == old) {
      g_buildings.erase(it);
      break;
    }
  }
}

void ApplyEvolution(TickReport& report) {
  // The successor keeps the anchor, so in building order it takes the old record's place. Among
  // buildings sharing an anchor (only in a hand-made save) it stays in front of the others,
  // where InsertSorted would put it behind them.
  const bool inOrder = InBuildingOrder(g_buildings);
  std::size_t index = 0;
  while (index < g_buildings.size()) {
    const Building& building = *g_buildings[index];
    const BuildingType* type = FindBuildingType(building.type);
    const BuildingType* successor = type ? FindBuildingType(type->evolve) : nullptr;
    if (!successor || !CanEvolve(*type, *successor) || GetRandom(100) >= kEvolveBelow) {
      ++index;
      continue;
    }
    report.evolutions.push_back({building.type, type->evolve});
    PayForEvolution(*successor);
    auto evolved = SuccessorRecord(g_buildings[index], type->evolve, *successor);
    if (inOrder) {
      g_buildings[index] = std::move(evolved);
    } else {
      ReplaceOutOfOrder(index, std::move(evolved));
    }
    // Stay at this index: in building order it now holds the new record, which may evolve again.
  }
}

void ClearDeficits(TickReport& report) {
  for (std::size_t i = 0; i < g_goods.size(); ++i) {
    double& stock = g_goods[i].stock;
    if (stock < 0.0) report.deficits.push_back(static_cast<int>(i));
    // Written so that a stock that is not a number (a damaged save) is cleared as well.
    if (!(stock >= 0.0)) stock = 0.0;
    stock = Bounded(stock);  // a loaded stock may lie beyond the bound
  }
}

}  // namespace

TickReport EconomyTick() {
  TickReport report;
  report.stageBefore = g_stage;
  ApplyResourceIncome();
  ApplyMoneyIncome();
  ApplyDecay(report);
  if (g_evolvePermitted) ApplyEvolution(report);
  ClearDeficits(report);
  report.stageAfter = g_stage;
  return report;
}
