// Bounds-checked lookups and saturating money arithmetic. A loaded save can name any type index,
// so the tick, the ordering and the screens look types and stocks up through these and skip what
// does not exist instead of reading past a vector.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

#include "state/game_state.h"

// The building type at a type index, or nullptr when there is no such type.
inline const BuildingType* FindBuildingType(int typeIndex) {
  if (typeIndex < 0 || typeIndex >= static_cast<int>(g_buildingTypes.size())) return nullptr;
  return g_buildingTypes[typeIndex].get();
}

// True when the resource index names a good of the town.
inline bool HasStock(const Town& town, int resource) { return town.GoodAt(resource) != nullptr; }

// Clamps a wide sum into the int range money is kept in.
inline int SaturateToInt(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// Stocks saturate at this bound: far beyond any real town, yet below 2^53, so whole units still
// count exactly; an unbounded income of 1e308 would make a stock infinite in two ticks, and such
// a stock can never be saved or loaded.
constexpr double kStockBound = 1e15;

// A stock after a change, held inside the bound; a stock that is not a number counts as empty.
inline double BoundedStock(double stock) {
  if (std::isnan(stock)) return 0.0;
  return std::fmin(std::fmax(stock, -kStockBound), kStockBound);
}
