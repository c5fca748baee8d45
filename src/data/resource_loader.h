// Reads the resource catalogue, dataDir/resource.xml, into ResourceType records in file order.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue_notes.h"
#include "data/image_loader.h"
#include "data/resource_type.h"
#include "data/xml_nodes.h"
#include "i18n/result.h"

// A problem naming the file when resource.xml is missing or not well-formed or names a picture
// outside the img folder (an empty root gives an empty catalogue).
Result<std::vector<std::shared_ptr<ResourceType>>> LoadResourceTypes(const std::string& dataDir,
                                                                     const ImageLoader& images);
// The same from a tree already read (the root element of resource.xml). A picture name that
// leads out of the img folder loads no picture; the first one's reason goes to *refused when
// given (LoadResourceTypes then fails with it), as does a name a save could not carry back.
// Comments and other nodes that are not elements are no definitions. `notes`, when given,
// collects what the reading passed over or read otherwise than written (`--check`).
std::vector<std::shared_ptr<ResourceType>> ResourceTypesFromTree(const XMLNodes& root,
                                                                 const std::string& dataDir,
                                                                 const ImageLoader& images,
                                                                 std::string* refused = nullptr,
                                                                 CatalogueNotes* notes = nullptr);
