// Which building types the player may build: the one rule the catalogue, the placing screen and
// the stage notes share.
#pragma once
#include "data/building_type.h"
#include "state/town.h"

// Offered to a town at this stage: a buildable type whose stage is not above it.
inline bool OfferedAtStage(const BuildingType& type, int stage) {
  return type.buildable && type.stage <= stage;
}

// Offered to the town as it stands.
inline bool Offered(const Town& town, const BuildingType& type) {
  return OfferedAtStage(type, town.stage);
}
