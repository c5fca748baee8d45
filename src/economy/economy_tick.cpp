#include "economy/economy_tick.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "state/game_state.h"
#include "economy/building_order.h"
#include "economy/checked.h"
#include "state/invariant.h"
#include "platform/random.h"

namespace {

double Bounded(double stock) { return BoundedStock(stock); }

// A stock below zero is in deficit; exactly 0.0 is not.
bool InDeficit(const Town& town, int resource) { return HasStock(town, resource) && town.goods[resource].stock < 0.0; }

void ApplyResourceIncome(Town& town) {
  for (const std::shared_ptr<Building>& building : town.buildings) {
    const BuildingType* type = FindBuildingType(building->type);
    if (!type) continue;
    for (const ResourceIncome& income : type->incomeResources) {
      if (!HasStock(town, income.resource)) continue;
      double& stock = town.goods[income.resource].stock;
      // The catalogue check reports a non-finite income; the tick ignores one.
      if (std::isfinite(income.amount)) stock = Bounded(stock + income.amount);
      // The entry that took the stock below zero counts; the rest of this building's list does not.
      if (stock < 0.0) break;
    }
  }
}

void ApplyMoneyIncome(Town& town) {
  // Summed wide: many large incomes overflow an int long before they overflow this.
  std::int64_t income = 0;
  for (const std::shared_ptr<Building>& building : town.buildings) {
    if (const BuildingType* type = FindBuildingType(building->type)) income += type->incomeMoney;
  }
  town.lastIncome = SaturateToInt(income);
  town.money = SaturateToInt(std::int64_t{town.money} + income);
}

// The deficient requirement whose draw says the building goes, -1 when it stays.
int DecayDraw(const Town& town, const BuildingType& type) {
  for (int resource : type.requiredResources) {
    if (InDeficit(town, resource) && GetRandom(100) < kDecayBelow) return resource;
  }
  return -1;
}

void ApplyDecay(Town& town, TickReport& report) {
  // One pass: each building that stays moves down over the gaps the decayed ones left.
  std::size_t kept = 0;
  for (std::size_t index = 0; index < town.buildings.size(); ++index) {
    const BuildingType* type = FindBuildingType(town.buildings[index]->type);
    const int good = type ? DecayDraw(town, *type) : -1;
    if (good >= 0) {
      const Building& gone = *town.buildings[index];
      report.decays.push_back({gone.type, good, gone.x, gone.y});
    } else {
      if (kept != index) town.buildings[kept] = std::move(town.buildings[index]);
      ++kept;
    }
  }
  town.buildings.resize(kept);
}

// The consumption of the building's own type is covered, and the successor's cost is in stock.
bool CanEvolve(const Town& town, const BuildingType& type, const BuildingType& successor) {
  for (const ResourceIncome& income : type.incomeResources) {
    if (income.amount <= 0.0 && InDeficit(town, income.resource)) return false;
  }
  for (const ResourceRequirement& cost : successor.resources) {
    if (!HasStock(town, cost.resource)) continue;
    if (static_cast<double>(cost.amount) > town.goods[cost.resource].stock) return false;
  }
  return true;
}

// Takes the successor's cost from the stocks and raises the stage to the successor's.
void PayForEvolution(Town& town, const BuildingType& successor) {
  if (successor.stage > town.stage) town.stage = successor.stage;
  for (const ResourceRequirement& cost : successor.resources) {
    if (HasStock(town, cost.resource))
      town.goods[cost.resource].stock = Bounded(town.goods[cost.resource].stock - cost.amount);
  }
}

// A new record, not the old one changed: whoever holds the old one can tell it has gone. When
// nothing but the list holds the old record, which then goes at once, its image list lends the
// new one its buffer: that halves the allocations of a tick in which much evolves.
std::shared_ptr<Building> SuccessorRecord(const std::shared_ptr<Building>& old, int successorIndex,
                                          const BuildingType& successor) {
  std::vector<int> images;
  if (old.use_count() == 1) images = std::move(old->images);
  images.assign(successor.images.begin(), successor.images.end());
  return std::make_shared<Building>(successorIndex, old->x, old->y, old->direction,
                                    std::move(images));
}

bool IsEmpty(const Footprint& cells) { return cells.minX > cells.maxX || cells.minY > cells.maxY; }

// Cells inside the terrain, and taken by no building.
bool CellsFree(const Town& town, const Footprint& cells) {
  if (IsEmpty(cells)) return true;
  const std::int64_t columns = town.terrain.empty() ? 0 : town.terrain[0].size();
  const std::int64_t rows = town.terrain.size();
  if (cells.minX < 0 || cells.minY < 0 || cells.maxX >= columns || cells.maxY >= rows) return false;
  for (const std::shared_ptr<Building>& other : town.buildings)
    if (FootprintsOverlap(cells, PlacedFootprint(*other))) return false;
  return true;
}

// The successor keeps the anchor and facing; every cell it covers beyond the building's own must
// lie on the map and be free. Cells the building already covers stay its own, even where a
// hand-made save has stacked another building on them.
bool SuccessorHasRoom(const Town& town, const Building& building, const BuildingType& type,
                      const BuildingType& successor) {
  if (successor.x <= type.x && successor.y <= type.y) return true;  // it adds no cell
  const Footprint now = FootprintOf(building, type);
  const Footprint next = FootprintOf(building, successor);
  // Both footprints end at the anchor, so what the successor adds lies towards smaller
  // coordinates: whole columns before the building's first one, and rows before its first row.
  Footprint columnsBefore = next, rowsBefore = next;
  columnsBefore.maxX = std::min(next.maxX, SaturateToInt(std::int64_t{now.minX} - 1));
  rowsBefore.minX = std::max(next.minX, now.minX);
  rowsBefore.maxY = std::min(next.maxY, SaturateToInt(std::int64_t{now.minY} - 1));
  return CellsFree(town, columnsBefore) && CellsFree(town, rowsBefore);
}

// The tick needs the list in building order: loading sorts it, placing inserts sorted, a turn
// sorts again. Should code ever break that, a Release build puts it back in order and goes on.
void RequireBuildingOrder(Town& town) {
  if (Invariant(InBuildingOrder(town.buildings), "the economy tick needs the buildings in building order"))
    return;
  std::stable_sort(town.buildings.begin(), town.buildings.end(),
                   [](const std::shared_ptr<Building>& a, const std::shared_ptr<Building>& b) {
                     return ComesBefore(*a, *b);
                   });
}

void ApplyEvolution(Town& town, TickReport& report) {
  // The successor keeps the anchor, so in building order it takes the old record's place. Among
  // buildings sharing an anchor (only in a hand-made save) it stays in front of the others,
  // where InsertSorted would put it behind them.
  std::size_t index = 0;
  while (index < town.buildings.size()) {
    const Building& building = *town.buildings[index];
    const BuildingType* type = FindBuildingType(building.type);
    const BuildingType* successor = type ? FindBuildingType(type->evolve) : nullptr;
    if (!successor || !CanEvolve(town, *type, *successor) || GetRandom(100) >= kEvolveBelow ||
        !SuccessorHasRoom(town, building, *type, *successor)) {
      ++index;
      continue;
    }
    report.evolutions.push_back({building.type, type->evolve, building.x, building.y});
    PayForEvolution(town, *successor);
    town.buildings[index] = SuccessorRecord(town.buildings[index], type->evolve, *successor);
    // Stay at this index: it now holds the new record, which may evolve again.
  }
}

void ClearDeficits(Town& town, TickReport& report) {
  for (std::size_t i = 0; i < town.goods.size(); ++i) {
    double& stock = town.goods[i].stock;
    if (stock < 0.0) report.deficits.push_back(static_cast<int>(i));
    // Written so that a stock that is not a number (a damaged save) is cleared as well.
    if (!(stock >= 0.0)) stock = 0.0;
    stock = Bounded(stock);  // a loaded stock may lie beyond the bound
  }
}

// The tick's figures at the end of the list; the oldest go once kFiguresKept are kept, their
// record reused for the newest.
void RecordFigures(Town& town) {
  auto& kept = town.figures;
  if (kept.size() > kFiguresKept)
    kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(kFiguresKept));
  if (kept.size() == kFiguresKept)
    std::rotate(kept.begin(), kept.begin() + 1, kept.end());
  else
    kept.emplace_back();
  TickFigures& figures = kept.back();
  figures.tick = town.clock.ticks;
  figures.money = town.money;
  figures.residences = 0;
  for (const std::shared_ptr<Building>& building : town.buildings) {
    const BuildingType* type = FindBuildingType(building->type);
    if (type && type->residence) ++figures.residences;
  }
  figures.stocks.clear();
  for (const Good& good : town.goods) figures.stocks.push_back(good.stock);
}

}  // namespace

TickReport EconomyTick(Town& town) {
  TickReport report;
  report.stageBefore = town.stage;
  RequireBuildingOrder(town);
  ApplyResourceIncome(town);
  ApplyMoneyIncome(town);
  ApplyDecay(town, report);
  if (g_evolvePermitted) ApplyEvolution(town, report);
  ClearDeficits(town, report);
  report.stageAfter = town.stage;
  ++town.clock.ticks;
  RecordFigures(town);
  return report;
}
