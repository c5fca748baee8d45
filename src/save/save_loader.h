// Loading a .sav file into the running game. The whole file is read first (save_reader.h); only
// a file that reads without a fault replaces the money, the stage, the stocks and the buildings.
// Everything else (view, evolution toggle, frame count, catalogues) stays as it is.
#pragma once
#include <string>

#include "save/save_reader.h"
#include "state/town.h"

// Sorts into building order, keeping the list order of buildings on the same anchor.
void PutInBuildingOrder(std::vector<std::shared_ptr<Building>>& buildings);

// Replaces the town's money, stage, every stock (held within the stock bound, as every change
// is) and the whole list of buildings (put into
// building order; each building's images come from its type in g_buildingTypes) with `data`.
void ApplySaveData(Town& town, const SaveData& data);

// Reads `path` against the current catalogues and applies it. A one-line problem, with the game
// unchanged, when the file cannot be read or holds an unusable value.
Done LoadSaveFile(const std::string& path);
