// What `--check` warns about pictures that load but do not fit where the screens put them: a
// good's icon larger than the card it is drawn on (it covers the neighbouring cards), a
// building's thumbnail larger than the catalogue's slots (it covers the neighbouring slots).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/building_type.h"
#include "data/resource_type.h"

// One warning per good and per type, each naming it, its picture's size and the size it must
// keep to. `imageSize` measures the handles the catalogues were loaded with; the card is read
// from `dataDir`.
std::vector<std::string> PictureFitWarnings(
    const std::string& dataDir, const std::vector<std::shared_ptr<ResourceType>>& resources,
    const std::vector<std::shared_ptr<BuildingType>>& buildings,
    void (*imageSize)(int handle, int* width, int* height));
