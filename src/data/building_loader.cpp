#include "data/building_loader.h"

#include <unordered_map>

#include "data/catalogue_images.h"
#include "data/count_caps.h"
#include "data/number_text.h"
#include "data/xml_file.h"

namespace {

// Values that carry over from one definition to the next when a key is left out.
struct CarriedValues {
  int x = 0, y = 0;
  bool buildable = false, residence = false;
  int stage = 0, buildMoney = 0, incomeMoney = 0;
  int thumbnail = -1;
  ResourceRequirement requirement;  // last "resource" entry's index and amount
  ResourceIncome income;            // last "incomeresource" entry's index and amount
};

// Values that start afresh with every definition.
struct DefinitionValues {
  std::string name;
  std::vector<ResourceRequirement> resources;
  std::vector<ResourceIncome> incomeResources;
  int directions[4] = {0, 0, 0, 0};
  std::vector<int> required;
  int evolve = -1;
};

// Each good's name and the position of its first definition, as FindResourceIndex finds it.
using ResourceIndex = std::unordered_map<std::string, int>;

ResourceIndex FirstIndexByName(const std::vector<std::shared_ptr<ResourceType>>& resources) {
  ResourceIndex index;
  for (std::size_t i = 0; i < resources.size(); ++i)
    index.emplace(resources[i]->name, static_cast<int>(i));
  return index;
}

int FindIn(const ResourceIndex& resources, const std::string& name) {
  const auto found = resources.find(name);
  return found == resources.end() ? -1 : found->second;
}

void ApplyResourceKey(const XMLNodes& key, const ResourceIndex& resources,
                      CarriedValues& carried, DefinitionValues& definition) {
  for (const auto& sub : key.Children()) {
    const std::string value = ElementValue(*sub);
    if (sub->Name() == "name") {
      int index = FindIn(resources, value);
      if (index >= 0) carried.requirement.resource = index;
    } else if (sub->Name() == "require") {
      carried.requirement.amount = CatalogueInt(value);
    }
  }
  definition.resources.push_back(carried.requirement);
}

void ApplyIncomeKey(const XMLNodes& key, const ResourceIndex& resources,
                    CarriedValues& carried, DefinitionValues& definition) {
  for (const auto& sub : key.Children()) {
    const std::string value = ElementValue(*sub);
    if (sub->Name() == "name") {
      int index = FindIn(resources, value);
      if (index >= 0) carried.income.resource = index;
    } else if (sub->Name() == "income") {
      carried.income.amount = CatalogueDouble(value);
    }
  }
  definition.incomeResources.push_back(carried.income);
}

void ApplyRequireKey(const XMLNodes& key, const ResourceIndex& resources,
                     DefinitionValues& definition) {
  for (const auto& item : key.Children()) {
    int index = FindIn(resources, ElementValue(*item));
    if (index >= 0) definition.required.push_back(index);
  }
}

}  // namespace

int FindResourceIndex(const std::vector<std::shared_ptr<ResourceType>>& resources,
                      const std::string& name) {
  for (std::size_t i = 0; i < resources.size(); ++i)
    if (resources[i]->name == name) return static_cast<int>(i);
  return -1;
}

std::vector<std::shared_ptr<BuildingType>> BuildingTypesFromTree(
    const XMLNodes& root, const std::string& dataDir,
    const std::vector<std::shared_ptr<ResourceType>>& resources, const ImageLoader& images,
    std::string* refused) {
  std::vector<std::shared_ptr<BuildingType>> result;
  if (root.Children().size() > kMostBuildingTypes) {
    if (refused)
      *refused = TooManyEntriesText(root.Name(), root.Children().size(), kMostBuildingTypes);
    return result;
  }
  // Each name's first definition so far: an evolve target is the first earlier one so named.
  std::unordered_map<std::string, int> earlier;
  const ResourceIndex resourceIndex = FirstIndexByName(resources);
  CarriedValues carried;
  for (const auto& node : root.Children()) {
    DefinitionValues definition;
    for (const auto& key : node->Children()) {
      const std::string& k = key->Name();
      const std::string value = ElementValue(*key);
      if ((k == "img" || k == "thumb") && refused && refused->empty() &&
          !PictureNameStaysInside(value))
        *refused = OutsidePictureNameText(value);
      if (k == "name") definition.name = value;
      else if (k == "img") LoadDirectionStrip(images, dataDir, value, definition.directions);
      else if (k == "thumb") carried.thumbnail = LoadCatalogueImage(images, dataDir, value);
      else if (k == "x") carried.x = CatalogueInt(value);
      else if (k == "y") carried.y = CatalogueInt(value);
      else if (k == "buildable") carried.buildable = value == "1";
      else if (k == "residence") carried.residence = value == "1";
      else if (k == "stage") carried.stage = CatalogueInt(value);
      else if (k == "buildmoney") carried.buildMoney = CatalogueInt(value);
      else if (k == "incomemoney") carried.incomeMoney = CatalogueInt(value);
      else if (k == "resource") ApplyResourceKey(*key, resourceIndex, carried, definition);
      else if (k == "incomeresource") ApplyIncomeKey(*key, resourceIndex, carried, definition);
      else if (k == "require") ApplyRequireKey(*key, resourceIndex, definition);
      else if (k == "evolve") {
        const auto found = earlier.find(value);
        if (found != earlier.end()) definition.evolve = found->second;
      }
    }
    std::vector<int> imageHandles(definition.directions, definition.directions + 4);
    imageHandles.push_back(carried.thumbnail);
    auto type = std::make_shared<BuildingType>(
        definition.name, carried.x, carried.y, carried.buildable, carried.residence, carried.stage,
        carried.buildMoney, carried.incomeMoney, definition.resources, definition.incomeResources,
        imageHandles);
    type->requiredResources = definition.required;
    type->SetEvolve(definition.evolve);
    earlier.emplace(type->name, static_cast<int>(result.size()));
    result.push_back(std::move(type));
  }
  return result;
}

Result<std::vector<std::shared_ptr<BuildingType>>> LoadBuildingTypes(
    const std::string& dataDir, const std::vector<std::shared_ptr<ResourceType>>& resources,
    const ImageLoader& images) {
  const Result<std::shared_ptr<XMLNodes>> root = LoadXMLFile(dataDir + "/building.xml");
  if (!root) return Problem{dataDir + "/building.xml: " + root.problem()};
  std::string refused;
  auto types = BuildingTypesFromTree(**root, dataDir, resources, images, &refused);
  if (!refused.empty()) return Problem{dataDir + "/building.xml: " + refused};
  return types;
}
