// Bounds-checked lookups and saturating money arithmetic. A loaded save can name any type index,
// so the tick, the ordering and the screens look types and stocks up through these and skip what
// does not exist instead of reading past a vector.
#pragma once
#include <cstdint>
#include <limits>

#include "state/game_state.h"

// The building type at a type index, or nullptr when there is no such type.
inline const BuildingType* FindBuildingType(int typeIndex) {
  if (typeIndex < 0 || typeIndex >= static_cast<int>(g_buildingTypes.size())) return nullptr;
  return g_buildingTypes[typeIndex].get();
}

// True when the resource index has a stock in g_resourceAmounts.
inline bool HasStock(int resource) {
  return resource >= 0 && resource < static_cast<int>(g_resourceAmounts.size());
}

// Clamps a wide sum into the int range money is kept in.
inline int SaturateToInt(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}
