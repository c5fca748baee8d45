// Feeds any bytes, parsed as an XML document, to both catalogue loaders and to the checker's
// lints, with pictures that either do not exist or are all one size (picked by the path, so a
// run repeats). Whatever the tree holds, loading and linting must not crash.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/building_loader.h"
#include "data/catalogue_lint.h"
#include "data/resource_loader.h"
#include "data/xml_file.h"

namespace {

// Half the picture paths exist (by the sum of their bytes), at 64 x 32.
bool Exists(const std::string& path) {
  unsigned sum = 0;
  for (unsigned char c : path) sum += c;
  return sum % 2 == 0;
}

int LoadImage(const std::string& path) { return Exists(path) ? 1 : -1; }

void ImageSize(int handle, int* width, int* height) {
  *width = handle > 0 ? 64 : 0;
  *height = handle > 0 ? 32 : 0;
}

int LoadTiles(const std::string& path, int total, int, int, int width, int height,
              int* handles) {
  const bool ok = Exists(path) && width > 0 && height > 0;
  for (int i = 0; i < total; ++i) handles[i] = ok ? 1 : -1;
  return ok ? 0 : -1;
}

bool Measure(const std::string& path, int* width, int* height) {
  if (!Exists(path)) return false;
  *width = 64;
  *height = 32;
  return true;
}

// The goods of the shipped catalogue, for building files read on their own.
std::vector<std::shared_ptr<ResourceType>> ShippedGoods() {
  std::vector<std::shared_ptr<ResourceType>> goods;
  for (const char* name : {"木", "石材", "道具", "食糧", "羊毛", "布", "陶器", "鉄"})
    goods.push_back(std::make_shared<ResourceType>(name, -1, 10));
  return goods;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const Result<std::shared_ptr<XMLNodes>> parsed = ParseXMLText(bytes);
  if (!parsed) return 0;
  const std::shared_ptr<XMLNodes> root = *parsed;
  const ImageLoader images{LoadImage, ImageSize, LoadTiles, Measure};
  const std::string dataDir = "content";

  std::vector<std::shared_ptr<ResourceType>> resources =
      ResourceTypesFromTree(*root, dataDir, images);
  LintResourceCatalogue(*root, dataDir, Measure);

  // A resource file gives its own goods; a building file is read against the shipped ones.
  if (resources.empty()) resources = ShippedGoods();
  const auto buildings = BuildingTypesFromTree(*root, dataDir, resources, images);
  for (std::size_t i = 0; i < buildings.size(); ++i) {
    const BuildingType* type = buildings[i].get();
    BuildingTypeIsSound(*type);
    // A type evolves only into one listed above it.
    if (type->evolve >= static_cast<int>(i)) __builtin_trap();
    for (const auto& need : type->resources)
      if (need.resource < 0 || need.resource >= static_cast<int>(resources.size()))
        __builtin_trap();
    for (const auto& income : type->incomeResources)
      if (income.resource < 0 || income.resource >= static_cast<int>(resources.size()))
        __builtin_trap();
    for (int required : type->requiredResources)
      if (required < 0 || required >= static_cast<int>(resources.size())) __builtin_trap();
  }
  LintBuildingCatalogue(*root, dataDir, Measure, resources, true);
  LintBuildingCatalogue(*root, dataDir, Measure, resources, false);
  return 0;
}
