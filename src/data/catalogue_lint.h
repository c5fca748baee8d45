// What a content author must fix in the two catalogues: the problems the loaders find as they
// read (CatalogueNotes), with the pictures measured by a function of the caller's. Messages are
// UTF-8 in the player's language, one per problem, starting with the file name and line.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/building_type.h"
#include "data/resource_type.h"
#include "data/xml_nodes.h"

// The map is 40 x 40 cells: a footprint wider or deeper than that can never stand on it.
constexpr int kLargestFootprint = 40;

// False for a loaded type the game cannot run: a footprint side below 1 or above the map, an
// income that is not a finite number, or a negative cost. Such a type is never placed.
bool BuildingTypeIsSound(const BuildingType& type);

// Decodes a picture file and gives its size; false when it does not load.
using MeasureImageFile = bool (*)(const std::string& path, int* width, int* height);

std::vector<std::string> LintResourceCatalogue(const XMLNodes& root, const std::string& dataDir,
                                               MeasureImageFile measure);

// `resources` is the loaded resource catalogue; pass resolveNames = false when it could not be
// loaded, so every resource name is not reported again.
std::vector<std::string> LintBuildingCatalogue(
    const XMLNodes& root, const std::string& dataDir, MeasureImageFile measure,
    const std::vector<std::shared_ptr<ResourceType>>& resources, bool resolveNames);

// Warnings, not problems: each type that evolves into a type of another footprint. The successor
// keeps the anchor, so it needs the cells it grows onto free and on the map, and the evolution
// waits until they are.
std::vector<std::string> EvolutionFootprintWarnings(
    const std::vector<std::shared_ptr<BuildingType>>& buildings);
