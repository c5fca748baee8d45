#include "data/building_loader.h"

#include <unordered_map>

#include "data/catalogue_images.h"
#include "data/catalogue_notes.h"
#include "data/count_caps.h"
#include "data/number_text.h"
#include "data/xml_file.h"
#include "i18n/format.h"
#include "i18n/translate.h"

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
                      CarriedValues& carried, DefinitionValues& definition, CatalogueNotes* notes) {
  for (const auto& sub : key.Children()) {
    const std::string value = ElementValue(*sub);
    if (sub->Name() == "name") {
      int index = FindIn(resources, value);
      if (index >= 0) carried.requirement.resource = index;
    } else if (sub->Name() == "require") {
      carried.requirement.amount = NotedInt(*sub, notes);
    } else {
      NoteUnknownKey(*sub, {"name", "require"}, notes);
    }
  }
  definition.resources.push_back(carried.requirement);
}

void ApplyIncomeKey(const XMLNodes& key, const ResourceIndex& resources,
                    CarriedValues& carried, DefinitionValues& definition, CatalogueNotes* notes) {
  for (const auto& sub : key.Children()) {
    const std::string value = ElementValue(*sub);
    if (sub->Name() == "name") {
      int index = FindIn(resources, value);
      if (index >= 0) carried.income.resource = index;
    } else if (sub->Name() == "income") {
      carried.income.amount = NotedDouble(*sub, notes);
    } else {
      NoteUnknownKey(*sub, {"name", "income"}, notes);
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
    std::string* refused, CatalogueNotes* notes) {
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
    // Only elements are definitions: a comment among them is passed over.
    if (!IsDefinitionElement(*node)) {
      NoteNotADefinition(*node, notes);
      continue;
    }
    DefinitionValues definition;
    const XMLNodes* nameKey = node.get();
    for (const auto& key : node->Children()) {
      const std::string& k = key->Name();
      const std::string value = ElementValue(*key);
      if ((k == "img" || k == "thumb") && refused && refused->empty() &&
          !PictureNameStaysInside(value))
        *refused = OutsidePictureNameText(value);
      if (k == "name") {
        definition.name = value;
        nameKey = key.get();
      }
      else if (k == "img") LoadDirectionStrip(images, dataDir, value, definition.directions);
      else if (k == "thumb") carried.thumbnail = LoadCatalogueImage(images, dataDir, value);
      else if (k == "x") carried.x = NotedInt(*key, notes);
      else if (k == "y") carried.y = NotedInt(*key, notes);
      else if (k == "buildable") carried.buildable = NotedFlag(*key, notes);
      else if (k == "residence") carried.residence = NotedFlag(*key, notes);
      else if (k == "stage") carried.stage = NotedInt(*key, notes);
      else if (k == "buildmoney") carried.buildMoney = NotedInt(*key, notes);
      else if (k == "incomemoney") carried.incomeMoney = NotedInt(*key, notes);
      else if (k == "resource") ApplyResourceKey(*key, resourceIndex, carried, definition, notes);
      else if (k == "incomeresource") ApplyIncomeKey(*key, resourceIndex, carried, definition, notes);
      else if (k == "require") ApplyRequireKey(*key, resourceIndex, definition);
      else if (k == "evolve") {
        const auto found = earlier.find(value);
        if (found != earlier.end()) definition.evolve = found->second;
      } else {
        NoteUnknownKey(*key, {"name", "img", "thumb", "x", "y", "buildable", "residence", "stage",
                              "buildmoney", "incomemoney", "resource", "incomeresource", "require",
                              "evolve"},
                       notes);
      }
    }
    // A save names the type: a name that comes back otherwise could never be loaded again.
    if (const std::string problem = NameSaveProblem(definition.name); !problem.empty()) {
      if (refused && refused->empty()) *refused = Format(_("%d 行目: %s"), nameKey->line, problem.c_str());
      if (notes) notes->Add(NoteKind::kProblem, *nameKey, problem);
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
