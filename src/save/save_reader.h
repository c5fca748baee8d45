// Reads a .sav file into plain values without touching the running game: the caller applies
// the result only when the whole file has been read, so a bad save changes nothing.
// Lenient about structure: unknown elements are skipped, missing ones keep their defaults.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/building_type.h"
#include "data/resource_type.h"
#include "data/xml_nodes.h"
#include "i18n/result.h"

struct SavedBuilding {
  int type = 0;  // building-type index
  int x = 0;
  int y = 0;
  int direction = 0;
};

struct SaveData {
  int money = 0;
  int stage = 0;
  std::vector<SavedBuilding> buildings;  // in file order
  std::vector<double> amounts;           // one per resource type, 0.0 when the file names none
};

// The most buildings a save may list: the 40 x 40 map holds at most 1 600, so a save with more
// is not one the game wrote, and reading it would only cost time.
constexpr std::size_t kMostSavedBuildings = 100000;

// The file's values; a problem naming what is wrong when the file cannot be read, is not XML,
// or an element that is read holds no usable value.
Result<SaveData> ReadSaveFile(const std::string& path,
                              const std::vector<std::shared_ptr<BuildingType>>& buildingTypes,
                              const std::vector<std::shared_ptr<ResourceType>>& resourceTypes);
// The same for a tree already read (the document element of a save).
Result<SaveData> ReadSaveTree(const XMLNodes& root,
                              const std::vector<std::shared_ptr<BuildingType>>& buildingTypes,
                              const std::vector<std::shared_ptr<ResourceType>>& resourceTypes);
