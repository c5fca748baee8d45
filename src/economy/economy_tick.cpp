#include "economy/economy_tick.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "state/game_state.h"
#include "economy/building_order.h"
#include "economy/checked.h"
#include "platform/random.h"

namespace {

double Bounded(double stock) { return BoundedStock(stock); }

// A stock below zero is in deficit; exactly 0.0 is not.
bool InDeficit(int resource) { return HasStock(resource) && g_resourceAmounts[resource] < 0.0; }

void ApplyResourceIncome() {
  for (const std::shared_ptr<Building>& building : g_buildings) {
    const BuildingType* type = FindBuildingType(building->type);
    if (!type) continue;
    for (const ResourceIncome& income : type->incomeResources) {
      if (!HasStock(income.resource)) continue;
      double& stock = g_resourceAmounts[income.resource];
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
  std::size_t index = 0;
  while (index < g_buildings.size()) {
    const BuildingType* type = FindBuildingType(g_buildings[index]->type);
    const int good = type ? DecayDraw(*type) : -1;
    if (good >= 0) {
      report.decays.push_back({g_buildings[index]->type, good});
      g_buildings.erase(g_buildings.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
      ++index;
    }
  }
}

// The consumption of the building's own type is covered, and the successor's cost is in stock.
bool CanEvolve(const BuildingType& type, const BuildingType& successor) {
  for (const ResourceIncome& income : type.incomeResources) {
    if (income.amount <= 0.0 && InDeficit(income.resource)) return false;
  }
  for (const ResourceRequirement& cost : successor.resources) {
    if (!HasStock(cost.resource)) continue;
    if (static_cast<double>(cost.amount) > g_resourceAmounts[cost.resource]) return false;
  }
  return true;
}

// Replaces the record with one of the successor type at the same anchor and facing. The
// successor's footprint is not tested: it grows towards smaller coordinates from the anchor.
void Evolve(const std::shared_ptr<Building>& old, int successorIndex,
            const BuildingType& successor) {
  if (successor.stage > g_stage) g_stage = successor.stage;
  InsertSorted(std::make_shared<Building>(successorIndex, old->x, old->y, old->direction,
                                          successor.images));
  for (const ResourceRequirement& cost : successor.resources) {
    if (HasStock(cost.resource))
      g_resourceAmounts[cost.resource] = Bounded(g_resourceAmounts[cost.resource] - cost.amount);
  }
  // Removed by identity: in a list that is not in building order (a loaded game before its first
  // turn) the new record may have gone in front of the old one.
  for (auto it = g_buildings.begin(); it != g_buildings.end(); ++it) {
    if (*it == old) {
      g_buildings.erase(it);
      break;
    }
  }
}

void ApplyEvolution(TickReport& report) {
  std::size_t index = 0;
  while (index < g_buildings.size()) {
    const std::shared_ptr<Building> building = g_buildings[index];
    const BuildingType* type = FindBuildingType(building->type);
    const BuildingType* successor = type ? FindBuildingType(type->evolve) : nullptr;
    if (!successor || !CanEvolve(*type, *successor) || GetRandom(100) >= kEvolveBelow) {
      ++index;
      continue;
    }
    report.evolutions.push_back({building->type, type->evolve});
    Evolve(building, type->evolve, *successor);
    // Stay at this index: in building order it now holds the new record, which may evolve again.
  }
}

void ClearDeficits(TickReport& report) {
  for (std::size_t i = 0; i < g_resourceAmounts.size(); ++i) {
    double& stock = g_resourceAmounts[i];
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
