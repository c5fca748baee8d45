// The town's simulation, run once per economy tick from the end of every screen's frame (every
// 600 frames at x1, 300 at x2, 150 at x4, none while paused: view/frame.h): resource income,
// money income, decay of buildings short of what they need, evolution into successor types, and
// the clearing of negative stocks; then the tick is counted and its figures kept.
#pragma once
#include <vector>

#include "state/town.h"

// Chance thresholds against GetRandom(100), which draws 0 to 100 inclusive.
constexpr int kDecayBelow = 5;    // a building short of a required resource goes: 5 in 101
constexpr int kEvolveBelow = 10;  // an eligible building evolves: 10 in 101

// What a tick did to the town, for the notes the player reads.
struct TickReport {
  struct Evolution {
    int from = 0, to = 0;  // type indices
    int x = 0, y = 0;      // the building's anchor
  };
  struct Decay {
    int type = 0;
    int good = -1;  // the required good whose shortage took it
    int x = 0, y = 0;
  };
  std::vector<Evolution> evolutions;  // in the order they happened
  std::vector<Decay> decays;
  int stageBefore = 0, stageAfter = 0;
  std::vector<int> deficits;  // goods that went below zero (then cleared to zero)
};

// One tick over the town, with the building catalogue and the evolution toggle of game_state.h. Random draws come from GetRandom(100) in a fixed
// order (buildings in list order; decay draws per deficient requirement; one evolution draw per
// building that can afford it), so the same seed gives the same town.
// The town's buildings must be in building order (building_order.h). An evolution that draws
// in but whose successor, at the same anchor and facing, would cover a cell off the map or of
// another building does not happen that tick: the building stays as it is.
TickReport EconomyTick(Town& town);
