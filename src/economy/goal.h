// The town's next step, for the goal line: which placed building can evolve into a type of a
// higher stage and which goods it still lacks, or which building to place first, or that the
// town is complete. A rule over the town and the catalogue; the screens word it.
#pragma once
#include <vector>

#include "state/town.h"

struct GoalShortage {
  int good = 0;        // resource index
  double amount = 0;   // how much more the town needs in stock
};

struct Goal {
  enum class Kind {
    Shortage,      // placed buildings require a good that is out and not coming: they may go
    Complete,      // the town has reached the catalogue's last stage
    Evolve,        // a placed building leads to a higher stage
    EvolutionOff,  // one would, but evolution is switched off
    Place,         // no placed building leads on: place this type first
    Grow,          // nothing in the catalogue leads on from here
  };
  Kind kind = Kind::Grow;
  int building = -1;  // Evolve, EvolutionOff: the placed building's index in town.buildings
  int type = -1;      // Evolve, EvolutionOff: its type; Place: the type to place; Shortage: a
                      // type at risk
  int successor = -1; // the type it evolves into
  int stage = 0;      // Complete: the last stage; else the stage the evolution opens
  std::vector<GoalShortage> shortages;  // Evolve: what it lacks, in resource order
  // Evolve: when nothing placed makes a good it lacks, an offered type that does (the cheapest),
  // and that good; else -1. Shortage: the good that is out, and an offered type that makes it.
  int producer = -1;
  int producedGood = -1;
};

// The highest stage of any type in the catalogue (0 for an empty one).
int LastStage();

// The next step for `town` with the running catalogue and evolution toggle. First a shortage: a
// good some placed building requires, out of stock, that the buildings do not make more of than
// they use (the first such in resource order). Then, among placed
// buildings whose evolutions lead to a higher stage: the one leading to the lowest stage, then
// one whose next type opens it itself, then the one lacking the fewest goods (the first in
// building order on a tie).
Goal NextGoal(const Town& town);
