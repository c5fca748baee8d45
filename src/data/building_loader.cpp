/*
 * Turns the building catalogue into BuildingType objects in one pass from top to bottom.
 * LoadBuildingTypes reads the XML file and hands its tree to BuildingTypesFromTree, which sorts
 * the values it reads into two records: CarriedValues lives for the whole pass, DefinitionValues
 * is made anew for each definition. Order therefore matters twice: an omitted carried key takes
 * the value last read above it, and an evolve target must stand above the building that names it.
 * Problems that refuse the catalogue go to `refused`, remarks for --check go to `notes`, and
 * either may be null.
 */
#include "data/building_loader.h"

#include <unordered_map>

#include "data/catalogue_images.h"
#include "data/catalogue_lint.h"
#include "data/catalogue_notes.h"
#include "data/definition_checks.h"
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
  std::string thumbnailName;  // its file name, for --check
  // Index and amount carry over separately: an entry giving only an amount goes to the good
  // matched last, even in an earlier definition.
  ResourceRequirement requirement;  // last "resource" entry's index and amount
  ResourceIncome income;            // last "incomeresource" entry's index and amount
};

// Values that start afresh with every definition.
struct DefinitionValues {
  std::string name;
  std::vector<ResourceRequirement> resources;
  std::vector<ResourceIncome> incomeResources;
  // Stays at four zeros when a definition has no img key; the strip of the building before is not
  // inherited.
  int directions[4] = {0, 0, 0, 0};
  std::vector<int> required;
  int evolve = -1;
};

// Each good's name and the position of its first definition, as FindResourceIndex finds it.
using ResourceIndex = std::unordered_map<std::string, int>;

// emplace leaves an existing key alone, so with goods wood, stone, wood the name wood maps to 0,
// not 2, as the front-to-back search in FindResourceIndex gives.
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

// What the reading says when --check asks: `notes` is null otherwise.
struct Telling {
  CatalogueNotes* notes = nullptr;
  DefinitionFindings findings;

  // A good's name that matches none, unless the goods could not be read at all.
  void UnknownGood(const XMLNodes& key, int index) {
    // An element without a value is passed over here, and if the goods were unknown every name
    // would be reported as missing.
    if (notes && notes->goodsKnown && index < 0 && HasElementValue(key))
      findings.problems.push_back(
          {"", Format(_("資源の名前 %s に当たる資源がありません"),
                      ("\"" + ElementValue(key) + "\"").c_str())});
  }
};

// Adds one entry per call, whatever the element holds. If the last entry was good 2, amount 5, a
// following one with only require 8 becomes good 2, amount 8, and one whose name matches nothing
// keeps good 2 as well.
void ApplyResourceKey(const XMLNodes& key, const ResourceIndex& resources,
                      CarriedValues& carried, DefinitionValues& definition, Telling& telling) {
  if (telling.notes) CheckKeysHaveContent(key, " <resource>", telling.findings);
  for (const auto& sub : key.Children()) {
    const std::string value = ElementValue(*sub);
    if (sub->Name() == "name") {
      int index = FindIn(resources, value);
      if (index >= 0) carried.requirement.resource = index;
      telling.UnknownGood(*sub, index);
    } else if (sub->Name() == "require") {
      carried.requirement.amount = NotedInt(*sub, telling.notes);
      if (telling.notes)
        CheckCostNumber(*sub, carried.requirement.amount, " <resource>", telling.findings);
    } else {
      NoteUnknownKey(*sub, {"name", "require"}, telling.notes);
    }
  }
  definition.resources.push_back(carried.requirement);
}

// Works as ApplyResourceKey does, but on its own carried record and with a fractional amount: a
// good named under incomeresource does not affect resource entries, nor the other way round.
void ApplyIncomeKey(const XMLNodes& key, const ResourceIndex& resources,
                    CarriedValues& carried, DefinitionValues& definition, Telling& telling) {
  if (telling.notes) CheckKeysHaveContent(key, " <incomeresource>", telling.findings);
  for (const auto& sub : key.Children()) {
    const std::string value = ElementValue(*sub);
    if (sub->Name() == "name") {
      int index = FindIn(resources, value);
      if (index >= 0) carried.income.resource = index;
      telling.UnknownGood(*sub, index);
    } else if (sub->Name() == "income") {
      carried.income.amount = NotedDouble(*sub, telling.notes);
      if (telling.notes)
        CheckFiniteNumber(*sub, carried.income.amount, " <incomeresource>", telling.findings);
    } else {
      NoteUnknownKey(*sub, {"name", "income"}, telling.notes);
    }
  }
  definition.incomeResources.push_back(carried.income);
}

// Looks up each child by its value alone, without examining its element name. Nothing carries
// over: an unmatched name adds no entry, and a good listed twice is added twice.
void ApplyRequireKey(const XMLNodes& key, const ResourceIndex& resources,
                     DefinitionValues& definition, Telling& telling) {
  if (telling.notes) CheckKeysHaveContent(key, " <require>", telling.findings);
  for (const auto& item : key.Children()) {
    int index = FindIn(resources, ElementValue(*item));
    if (index >= 0) definition.required.push_back(index);
    telling.UnknownGood(*item, index);
  }
}

// The last definition of each name, for telling an evolve target defined later from none.
std::unordered_map<std::string, std::size_t> LastIndexByName(const XMLNodes& root) {
  std::unordered_map<std::string, std::size_t> last;
  std::size_t index = 0;
  for (const auto& node : root.Children()) {
    // Skipped nodes take no number, so the positions counted here are the ones definitions get in
    // the result of BuildingTypesFromTree.
    if (!IsDefinitionElement(*node)) continue;
    std::string name;
    for (const auto& key : node->Children())
      if (key->Name() == "name") name = ElementValue(*key);
    // Assignment overwrites, unlike emplace, so the highest position of a repeated name remains.
    last[name] = index++;
  }
  return last;
}

bool FootprintSideFits(int side) { return side >= 1 && side <= kLargestFootprint; }

}  // namespace

int FindResourceIndex(const std::vector<std::shared_ptr<ResourceType>>& resources,
                      const std::string& name) {
  for (std::size_t i = 0; i < resources.size(); ++i)
    if (resources[i]->name == name) return static_cast<int>(i);
  return -1;
}

// Makes one type per definition element, in document order, so a type's position in the result is
// the number an evolve link holds. Apart from the size limit, a problem put in `refused` does not
// stop the pass: the caller has to look at `refused` before using the list.
std::vector<std::shared_ptr<BuildingType>> BuildingTypesFromTree(
    const XMLNodes& root, const std::string& dataDir,
    const std::vector<std::shared_ptr<ResourceType>>& resources, const ImageLoader& images,
    std::string* refused, CatalogueNotes* notes) {
  std::vector<std::shared_ptr<BuildingType>> result;
  // Tested before any picture is loaded. The count takes in each child of the root, comments too,
  // and exactly kMostBuildingTypes still passes.
  if (root.Children().size() > kMostBuildingTypes) {
    const std::string text = TooManyEntriesText(root.Name(), root.Children().size(), kMostBuildingTypes);
    if (refused) *refused = text;
    if (notes) notes->found.push_back({NoteKind::kProblem, 0, text});
    return result;
  }
  Telling telling{notes, {}};
  std::unordered_map<std::string, std::size_t> lastIndex;
  std::vector<std::string> names;
  if (notes) lastIndex = LastIndexByName(root);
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
    // Starts as the definition element, so that a name problem has a line to point at when there
    // is no name key.
    const XMLNodes* nameKey = node.get();
    const XMLNodes* evolveKey = nullptr;
    if (notes) CheckKeysHaveContent(*node, "", telling.findings);
    for (const auto& key : node->Children()) {
      const std::string& k = key->Name();
      const std::string value = ElementValue(*key);
      // Only the first refusal is kept: `refused` must still be empty, or a later problem would
      // replace the one nearest the top.
      if ((k == "img" || k == "thumb") && refused && refused->empty() &&
          !PictureNameStaysInside(value))
        *refused = OutsidePictureNameText(value);
      if (k == "name") {
        definition.name = value;
        nameKey = key.get();
      }
      else if (k == "img") {
        LoadDirectionStrip(images, dataDir, value, definition.directions);
        if (notes)
          CheckLoadedPicture(*key, definition.directions[0] != -1, true, dataDir, images,
                             telling.findings);
      } else if (k == "thumb") {
        carried.thumbnail = LoadCatalogueImage(images, dataDir, value);
        carried.thumbnailName = value;
        if (notes)
          CheckLoadedPicture(*key, carried.thumbnail != -1, false, dataDir, images, telling.findings);
      }
      else if (k == "x") carried.x = NotedInt(*key, notes);
      else if (k == "y") carried.y = NotedInt(*key, notes);
      else if (k == "buildable") carried.buildable = NotedFlag(*key, notes);
      else if (k == "residence") carried.residence = NotedFlag(*key, notes);
      else if (k == "stage") carried.stage = NotedInt(*key, notes);
      else if (k == "buildmoney") {
        carried.buildMoney = NotedInt(*key, notes);
        if (notes) CheckCostNumber(*key, carried.buildMoney, "", telling.findings);
      }
      else if (k == "incomemoney") carried.incomeMoney = NotedInt(*key, notes);
      else if (k == "resource") ApplyResourceKey(*key, resourceIndex, carried, definition, telling);
      else if (k == "incomeresource") ApplyIncomeKey(*key, resourceIndex, carried, definition, telling);
      else if (k == "require") ApplyRequireKey(*key, resourceIndex, definition, telling);
      else if (k == "evolve") {
        // The type being read enters `earlier` only after its keys are done, so its own name can
        // find only an earlier building that shares it.
        const auto found = earlier.find(value);
        if (found != earlier.end()) definition.evolve = found->second;
        else if (HasElementValue(*key)) evolveKey = key.get();
      } else {
        NoteUnknownKey(*key, {"name", "img", "thumb", "x", "y", "buildable", "residence", "stage",
                              "buildmoney", "incomemoney", "resource", "incomeresource", "require",
                              "evolve"},
                       notes);
      }
    }
    // Runs after the keys are read, when `carried` holds the inherited value for each key left
    // out. result.empty() marks the first definition, which has none before it to inherit from.
    if (notes)
      NoteMissingKeys(
          *node,
          {{"thumb", carried.thumbnailName.empty() ? std::string(_("画像なし")) : carried.thumbnailName},
           {"x", std::to_string(carried.x)},
           {"y", std::to_string(carried.y)},
           {"buildable", carried.buildable ? "1" : "0"},
           {"residence", carried.residence ? "1" : "0"},
           {"stage", std::to_string(carried.stage)},
           {"buildmoney", std::to_string(carried.buildMoney)},
           {"incomemoney", std::to_string(carried.incomeMoney)}},
          result.empty(), notes);
    // A save names the type: a name that comes back otherwise could never be loaded again.
    if (const std::string problem = NameSaveProblem(definition.name); !problem.empty()) {
      if (refused && refused->empty()) *refused = Format(_("%d 行目: %s"), nameKey->line, problem.c_str());
      if (notes) notes->Add(NoteKind::kProblem, *nameKey, problem);
    }
    if (notes) {
      // The footprint carries over from the definition before when a key is left out.
      if (!FootprintSideFits(carried.x) || !FootprintSideFits(carried.y))
        telling.findings.problems.push_back(
            {"", Format(_("大きさ %d x %d は 1 から %d の範囲を外れています"), carried.x, carried.y,
                        kLargestFootprint)});
      if (evolveKey) {
        const std::string target = ElementValue(*evolveKey);
        const auto last = lastIndex.find(target);
        // result.size() is the position of the definition being read. If building 1 evolves into a
        // name last defined at 3, then 3 > 1 and the message says it comes later; a building
        // naming itself gives 1 > 1, which is false, and falls to the `self` test.
        const bool later = last != lastIndex.end() && last->second > result.size();
        const bool self = target == definition.name;
        telling.findings.problems.push_back(
            {"", Format(later  ? _("%s %s は後に定義された建物です。進化先はそれより前に定義してください")
                        : self ? _("%s %s は建物自身です")
                               : _("%s %s に当たる建物がありません"),
                        "evolve", ("\"" + target + "\"").c_str())});
      }
      SayDefinition(N_("建物 %zu"), result.size(), definition.name, node->line, telling.findings,
                    *notes);
      names.push_back(definition.name);
    }
    // Position tells the pictures apart: the four directions at 0 to 3, the thumbnail at 4.
    std::vector<int> imageHandles(definition.directions, definition.directions + 4);
    imageHandles.push_back(carried.thumbnail);
    auto type = std::make_shared<BuildingType>(
        definition.name, carried.x, carried.y, carried.buildable, carried.residence, carried.stage,
        carried.buildMoney, carried.incomeMoney, definition.resources, definition.incomeResources,
        imageHandles);
    type->requiredResources = definition.required;
    type->SetEvolve(definition.evolve);
    // Must come before push_back, while result.size() is still this type's own position: 2 for the
    // third one.
    earlier.emplace(type->name, static_cast<int>(result.size()));
    result.push_back(std::move(type));
  }
  if (notes) SaySharedNames(names, N_("名前 %s が建物 %s で重複しています"), *notes);
  return result;
}

// Gives either the whole list or a Problem opening with the file's path; a single refusal discards
// all the types built.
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
