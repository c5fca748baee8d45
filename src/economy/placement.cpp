/*
 * Decides whether a building may stand at a cell, places it against payment, and finds or removes
 * placed buildings. PlaceOnMap changes the town only once PlacementRefusal has returned kPlaced,
 * so a refused placement costs nothing. Insertion is sorted and erasing keeps the remaining order,
 * so the list stays in the building order the economy tick needs.
 */
#include "economy/placement.h"

#include <cstdint>
#include <memory>

#include "data/catalogue_lint.h"
#include "state/game_state.h"
#include "economy/building_order.h"
#include "economy/checked.h"

bool FootprintFits(const Town& town, const BuildingType& type, int cellX, int cellY,
                   int direction) {
  const std::size_t columns = town.terrain.empty() ? 0 : town.terrain[0].size();
  const std::size_t rows = town.terrain.size();
  // Compared as unsigned: a negative anchor turns into a huge value and never fits.
  if (static_cast<std::size_t>(static_cast<unsigned>(cellX)) >= columns) return false;
  if (static_cast<std::size_t>(static_cast<unsigned>(cellY)) >= rows) return false;
  const CellExtents extents = Extents(type, direction);
  // The footprint ends at the anchor and reaches towards smaller coordinates, so only the low
  // edges are left to check: an extent of 3 fits at cell 2 (2 - 3 + 1 = 0) but not at cell 1 (-1).
  return std::int64_t{cellX} - extents.ex + 1 >= 0 && std::int64_t{cellY} - extents.ey + 1 >= 0;
}

PlaceOutcome PlacementRefusal(const Town& town, int typeIndex, int cellX, int cellY,
                              int direction) {
  const BuildingType* type = FindBuildingType(typeIndex);
  if (type == nullptr) return PlaceOutcome::kUnknownType;
  if (!BuildingTypeIsSound(*type)) return PlaceOutcome::kUnsoundType;
  if (!FootprintFits(town, *type, cellX, cellY, direction)) return PlaceOutcome::kOutsideMap;

  const Footprint wanted = FootprintAt(*type, cellX, cellY, direction);
  for (const auto& building : town.buildings)
    if (FootprintsOverlap(wanted, PlacedFootprint(*building))) return PlaceOutcome::kOverlap;

  for (const ResourceRequirement& entry : type->resources) {
    // A cost in a good the town lacks refuses even at amount 0; PlaceOnMap relies on this when it
    // indexes the goods unchecked.
    if (!HasStock(town, entry.resource)) return PlaceOutcome::kShortOfResources;
    if (static_cast<double>(entry.amount) > town.goods[entry.resource].stock)
      return PlaceOutcome::kShortOfResources;
  }
  if (type->buildMoney > town.money) return PlaceOutcome::kShortOfMoney;
  return PlaceOutcome::kPlaced;
}

PlaceOutcome PlaceOnMap(Town& town, int typeIndex, int cellX, int cellY, int direction) {
  const PlaceOutcome outcome = PlacementRefusal(town, typeIndex, cellX, cellY, direction);
  if (outcome != PlaceOutcome::kPlaced) return outcome;

  const BuildingType* type = FindBuildingType(typeIndex);
  for (const ResourceRequirement& entry : type->resources)
    town.goods[entry.resource].stock -= entry.amount;
  town.money = SaturateToInt(std::int64_t{town.money} - type->buildMoney);

  InsertSorted(town.buildings, std::make_shared<Building>(typeIndex, cellX, cellY, direction, type->images));
  return PlaceOutcome::kPlaced;
}

int BuildingIndexAt(const Town& town, int cellX, int cellY) {
  // Where footprints are stacked, the first building in list order is returned.
  for (std::size_t i = 0; i < town.buildings.size(); ++i)
    if (Covers(PlacedFootprint(*town.buildings[i]), cellX, cellY)) return static_cast<int>(i);
  return -1;
}

int EraseBuildingsAt(Town& town, int cellX, int cellY) {
  int removed = 0;
  // The index advances only when nothing was erased, because erasing moves the next building into
  // the same slot.
  for (std::size_t i = 0; i < town.buildings.size();) {
    if (Covers(PlacedFootprint(*town.buildings[i]), cellX, cellY)) {
      town.buildings.erase(town.buildings.begin() + static_cast<std::ptrdiff_t>(i));
      ++removed;
    } else {
      ++i;
    }
  }
  return removed;
}

bool EraseBuilding(Town& town, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= town.buildings.size()) return false;
  // Later buildings move down by one, so indices past this one that a caller still holds no longer
  // match.
  town.buildings.erase(town.buildings.begin() + index);
  return true;
}
