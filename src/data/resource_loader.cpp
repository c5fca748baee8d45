/*
 * Builds the list of goods from the XML tree, one record for each element under the root.
 * LoadResourceTypes reads the file and hands its root to ResourceTypesFromTree, which goes through
 * the definitions in order and lets picture and price run on from one to the next. Trouble leaves
 * by two separate ways: `refused` holds a reason that fails the whole catalogue, while `notes`
 * collects remarks and lets reading go on. Both may be null, so each use is guarded.
 */
#include "data/resource_loader.h"

#include "data/catalogue_images.h"
#include "data/catalogue_notes.h"
#include "data/definition_checks.h"
#include "data/count_caps.h"
#include "data/number_text.h"
#include "data/xml_file.h"
#include "i18n/format.h"
#include "i18n/translate.h"

std::vector<std::shared_ptr<ResourceType>> ResourceTypesFromTree(const XMLNodes& root,
                                                                 const std::string& dataDir,
                                                                 const ImageLoader& images,
                                                                 std::string* refused,
                                                                 CatalogueNotes* notes) {
  std::vector<std::shared_ptr<ResourceType>> result;
  // Checked before the loop, so an oversized file loads no pictures. The count takes in children
  // that are not elements too.
  if (root.Children().size() > kMostGoodTypes) {
    const std::string text = TooManyEntriesText(root.Name(), root.Children().size(), kMostGoodTypes);
    if (refused) *refused = text;
    if (notes) notes->found.push_back({NoteKind::kProblem, 0, text});
    return result;
  }
  // A definition without "img" or "price" keeps the value of the one before it.
  int img = -1;
  // With a price of 50 in the first definition and none in the second, both cost 50; a first
  // definition without one costs 0.
  int price = 0;
  std::string imgName;  // the carried picture's file name, for --check
  std::vector<std::string> names;
  DefinitionFindings findings;
  for (const auto& definition : root.Children()) {
    // Only elements are definitions: a comment among them is passed over.
    if (!IsDefinitionElement(*definition)) {
      NoteNotADefinition(*definition, notes);
      continue;
    }
    // Unlike picture and price, the name starts empty for each definition. Without a name key,
    // nameKey stays on the definition itself, so a problem with the name still has a line to point
    // at.
    std::string name;
    const XMLNodes* nameKey = definition.get();
    if (notes) CheckKeysHaveContent(*definition, "", findings);
    for (const auto& key : definition->Children()) {
      const std::string value = ElementValue(*key);
      if (key->Name() == "name") {
        name = value;
        nameKey = key.get();
      } else if (key->Name() == "img") {
        // A failed load leaves -1 here, and later definitions without a picture of their own carry
        // that on as well.
        img = LoadCatalogueImage(images, dataDir, value);
        imgName = value;
        // The empty() test keeps the first reason, so the caller has to pass in an empty string.
        if (refused && refused->empty() && !PictureNameStaysInside(value))
          *refused = OutsidePictureNameText(value);
        if (notes) CheckLoadedPicture(*key, img != -1, false, dataDir, images, findings);
      } else if (key->Name() == "price") {
        price = NotedInt(*key, notes);
        // A negative price gets a warning but stays in the record and does not refuse the
        // catalogue.
        if (notes && price < 0)
          notes->Add(NoteKind::kWarning, *key,
                     Format(_("<price> が負 (%d) なので、売るとお金が減り、買うとお金が増えます"), price));
      } else {
        NoteUnknownKey(*key, {"name", "img", "price"}, notes);
      }
    }
    if (notes)
      NoteMissingKeys(*definition,
                      {{"img", imgName.empty() ? std::string(_("画像なし")) : imgName},
                       {"price", std::to_string(price)}},
                      result.empty(), notes);
    // A save names the good: a name that comes back otherwise could never be loaded again.
    if (const std::string problem = NameSaveProblem(name); !problem.empty()) {
      if (refused && refused->empty()) *refused = Format(_("%d 行目: %s"), nameKey->line, problem.c_str());
      if (notes) notes->Add(NoteKind::kProblem, *nameKey, problem);
    }
    if (notes) {
      // The record is added further down, so the size is still this definition's own index, 0 for
      // the first.
      SayDefinition(N_("資源 %zu"), result.size(), name, definition->line, findings, *notes);
      names.push_back(name);
    }
    result.push_back(std::make_shared<ResourceType>(name, img, price));
  }
  if (notes) SaySharedNames(names, N_("名前 %s が資源 %s で重複しています"), *notes);
  return result;
}

Result<std::vector<std::shared_ptr<ResourceType>>> LoadResourceTypes(const std::string& dataDir,
                                                                     const ImageLoader& images) {
  const Result<std::shared_ptr<XMLNodes>> root = LoadXMLFile(dataDir + "/resource.xml");
  if (!root) return Problem{dataDir + "/resource.xml: " + root.problem()};
  std::string refused;
  auto types = ResourceTypesFromTree(**root, dataDir, images, &refused);
  // One refusal drops the whole list, including the definitions that were read without trouble.
  if (!refused.empty()) return Problem{dataDir + "/resource.xml: " + refused};
  return types;
}
