// What `--check` warns about pictures that load but do not fit where the screens put them: a
// good's icon larger than the card it is drawn on (it covers the neighbouring cards), a
// building's thumbnail larger than the catalogue's slots (it covers the neighbouring slots), an
// interface sheet whose width does not part into its equal pictures (the columns left over are
// never shown).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/building_type.h"
#include "data/resource_type.h"
#include "data/xml_nodes.h"

// One warning per good, type and sheet, each naming it, its picture's size and the size it must
// keep to. `imageSize` measures the handles the catalogues were loaded with; the card and the
// sheets are read from `dataDir`; `config` is config.txt's values (empty when it did not load).
std::vector<std::string> PictureFitWarnings(
    const std::string& dataDir, const std::vector<int>& config,
    const std::vector<std::shared_ptr<ResourceType>>& resources,
    const std::vector<std::shared_ptr<BuildingType>>& buildings,
    void (*imageSize)(int handle, int* width, int* height));

// The problem start-up would refuse the folder with when its pictures take more than the budget
// decoded (png_header.h), counted from their headers in the order start-up loads them (the
// interface pictures, then each picture the catalogues name): one sentence naming the first
// picture that goes over, or nothing. A catalogue that did not load is passed as null. A
// picture over the budget on its own is left out: it does not load, and is reported as such.
std::vector<std::string> PictureBudgetProblems(const std::string& dataDir,
                                               const XMLNodes* resources,
                                               const XMLNodes* buildings);
