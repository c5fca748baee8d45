// Reads the building catalogue, dataDir/building.xml, into BuildingType records in file order.
// Resource names are resolved against the resource catalogue passed in.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/building_type.h"
#include "data/catalogue_notes.h"
#include "data/image_loader.h"
#include "data/resource_type.h"
#include "data/xml_nodes.h"
#include "i18n/result.h"

// A problem naming the file when building.xml is missing or not well-formed or names a picture
// outside the img folder.
Result<std::vector<std::shared_ptr<BuildingType>>> LoadBuildingTypes(
    const std::string& dataDir, const std::vector<std::shared_ptr<ResourceType>>& resources,
    const ImageLoader& images);
// The same from a tree already read (the root element of building.xml). A picture name that
// leads out of the img folder loads no picture; the first one's reason goes to *refused when
// given (LoadBuildingTypes then fails with it), as does a name a save could not carry back.
// Comments and other nodes that are not elements are no definitions. `notes`, when given,
// collects what the reading passed over or read otherwise than written (`--check`).
std::vector<std::shared_ptr<BuildingType>> BuildingTypesFromTree(
    const XMLNodes& root, const std::string& dataDir,
    const std::vector<std::shared_ptr<ResourceType>>& resources, const ImageLoader& images,
    std::string* refused = nullptr, CatalogueNotes* notes = nullptr);

// The index of the first resource with exactly this name, or -1.
int FindResourceIndex(const std::vector<std::shared_ptr<ResourceType>>& resources,
                      const std::string& name);
