// The mistakes the catalogue loaders find in one definition as they read it, for `--check`:
// keys without content, pictures that do not load, names a save cannot carry, numbers the game
// cannot run. Each is said once the definition's name is known, as
// "building 3 "hut": …" (with " <resource>" for a key inside one), at the definition's line.
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "data/catalogue_notes.h"
#include "data/image_loader.h"
#include "data/xml_nodes.h"

struct DefinitionFindings {
  std::vector<std::pair<std::string, std::string>> problems;  // within (" <resource>" or ""), text
};

// Adds a problem for each element child of `parent` that has no content.
void CheckKeysHaveContent(const XMLNodes& parent, const std::string& within,
                          DefinitionFindings& findings);

// The picture a key names, as the loader loaded it (`loaded` false when it did not): a name
// leading out of img/, a picture that does not load, a strip (`strip`) whose width is no
// multiple of four.
void CheckLoadedPicture(const XMLNodes& key, bool loaded, bool strip, const std::string& dataDir,
                        const ImageLoader& images, DefinitionFindings& findings);

// A number the loader read that the game cannot run: not finite, or a negative cost.
void CheckFiniteNumber(const XMLNodes& key, double read, const std::string& within,
                       DefinitionFindings& findings);
void CheckCostNumber(const XMLNodes& key, int read, const std::string& within,
                     DefinitionFindings& findings);

// Says the definition's findings in `notes`, after those of its name (none, or one a save cannot
// carry). `kindFormat` names a definition by its index ("資源 %zu").
void SayDefinition(const char* kindFormat, std::size_t index, const std::string& name, int line,
                   DefinitionFindings& findings, CatalogueNotes& notes);

// A problem for each name several definitions share, listing them: `sharedFormat` is
// "名前 %s が資源 %s で重複しています".
void SaySharedNames(const std::vector<std::string>& names, const char* sharedFormat,
                    CatalogueNotes& notes);
