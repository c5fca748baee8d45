// The town's simulation, run once every 600 frames from the end of every screen's frame:
// resource income, money income, decay of buildings short of what they need, evolution into
// successor types, and the clearing of negative stocks.
#pragma once

// Chance thresholds against GetRandom(100), which draws 0 to 100 inclusive.
constexpr int kDecayBelow = 5;    // a building short of a required resource goes: 5 in 101
constexpr int kEvolveBelow = 10;  // an eligible building evolves: 10 in 101
constexpr int kFramesPerTick = 600;

// One tick over the globals of game_state.h. Random draws come from GetRandom(100) in a fixed
// order (buildings in list order; decay draws per deficient requirement; one evolution draw per
// building that can afford it), so the same seed gives the same town.
void EconomyTick();
