// What the buildings of a town add to (or take from) each stock in one tick, all of them
// together, as the goods screen shows it: every income entry of every placed building, summed.
// (A tick may skip an entry whose stock went below zero first; this is what they ask for.)
#pragma once
#include <vector>

#include "state/town.h"

// Writes one sum per good into *perGood, resized to the town's goods.
void NetIncomePerTick(const Town& town, std::vector<double>* perGood);
