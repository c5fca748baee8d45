// A good that has run out: the rule the goal line, the warning signs and the information panel
// share. A building whose required good is out may disappear at the next tick.
#pragma once

#include "data/building_type.h"
#include "state/town.h"

// The town holds the good and has none of it (stock at or below zero, or not a number).
inline bool OutOfStock(const Town& town, int good) {
  const Good* held = town.GoodAt(good);
  return held && !(held->stock > 0.0);
}

// The first good `type` requires that the town is out of, -1 when none.
inline int MissingRequiredGood(const Town& town, const BuildingType& type) {
  for (int good : type.requiredResources)
    if (OutOfStock(town, good)) return good;
  return -1;
}
