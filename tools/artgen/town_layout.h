// A built-up town for the pictures of the README: one building of every type of the loaded
// catalogue (every footprint, all four facings) in bands across the middle of the map, and the
// view centred on it.
#pragma once
#include "economy/goal.h"  // LastStage: at it every buildable type is in the catalogue

// Puts the buildings straight into g_buildings, in building order.
void BuildTown();
// Scrolls so that the middle of the town sits in the map area left of the side panel.
void CentreOnTown();
