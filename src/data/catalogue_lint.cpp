#include "data/catalogue_lint.h"

#include <map>

#include "data/building_loader.h"
#include "data/catalogue_images.h"
#include "data/xml_file.h"

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Collects problems about one catalogue file.
struct Lint {
  std::string file;  // "resource.xml"
  std::string kind;  // "resource"
  MeasureImageFile measure;
  std::vector<std::string> problems;

  std::string Where(std::size_t index, const std::string& name) const {
    return file + ": " + kind + " " + std::to_string(index) + (name.empty() ? "" : " " + Quoted(name));
  }
  void Add(const std::string& text) { problems.push_back(text); }
};

// The name a definition gets (last "name" key wins).
std::string DefinitionName(const XMLNodes& definition) {
  std::string name;
  for (const auto& key : definition.Children())
    if (key->Name() == "name") name = ElementValue(*key);
  return name;
}

bool IsElement(const XMLNodes& node) {
  return !node.Name().empty() && node.Name()[0] != '#' && node.Text().empty();
}

void CheckNoContent(Lint& lint, const std::string& where, const XMLNodes& parent) {
  for (const auto& key : parent.Children())
    if (IsElement(*key) && !HasElementValue(*key))
      lint.Add(where + ": <" + key->Name() + "> has no content");
}

void CheckImage(Lint& lint, const std::string& where, const std::string& dataDir,
                const std::string& name, bool strip) {
  const std::string path = CatalogueImagePath(dataDir, name);
  int width = 0, height = 0;
  if (!lint.measure(path, &width, &height)) {
    lint.Add(where + ": image img/" + name + " does not load");
  } else if (strip && width % 4 != 0) {
    lint.Add(where + ": image strip img/" + name + " is " +
             std::to_string(width) + " pixels wide, not a multiple of four");
  }
}

// Every definition needs a name that a save can carry, and no other definition may share it.
void CheckNames(Lint& lint, const std::vector<std::shared_ptr<XMLNodes>>& definitions) {
  std::map<std::string, std::vector<std::size_t>> users;
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    const XMLNodes& d = *definitions[i];
    if (!IsElement(d)) {
      lint.Add(lint.Where(i, "") + " is a " + d.Name().substr(1) + ", which the game reads as a " +
               lint.kind + " without a name");
      continue;
    }
    std::string name = DefinitionName(d);
    users[name].push_back(i);
    if (name.empty())
      lint.Add(lint.Where(i, "") + " has no name, so a save that holds it cannot be written");
    else if (!SurvivesSaveAndLoad(name))
      lint.Add(lint.Where(i, name) + ": the name would not come back from a save");
  }
  for (const auto& [name, list] : users) {
    if (list.size() < 2 || name.empty()) continue;
    std::string indices;
    for (std::size_t i : list) indices += (indices.empty() ? "" : ", ") + std::to_string(i);
    lint.Add(lint.file + ": the name " + Quoted(name) + " is used by " + lint.kind + "s " + indices);
  }
}

}  // namespace

std::vector<std::string> LintResourceCatalogue(const XMLNodes& root, const std::string& dataDir,
                                               MeasureImageFile measure) {
  Lint lint{"resource.xml", "resource", measure, {}};
  const auto& definitions = root.Children();
  CheckNames(lint, definitions);
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    const XMLNodes& d = *definitions[i];
    if (!IsElement(d)) continue;
    std::string where = lint.Where(i, DefinitionName(d));
    CheckNoContent(lint, where, d);
    for (const auto& key : d.Children())
      if (key->Name() == "img" && HasElementValue(*key))
        CheckImage(lint, where, dataDir, ElementValue(*key), false);
  }
  return lint.problems;
}

std::vector<std::string> LintBuildingCatalogue(
    const XMLNodes& root, const std::string& dataDir, MeasureImageFile measure,
    const std::vector<std::shared_ptr<ResourceType>>& resources, bool resolveNames) {
  Lint lint{"building.xml", "building", measure, {}};
  const auto& definitions = root.Children();
  CheckNames(lint, definitions);
  auto checkResource = [&](const std::string& where, const std::string& name) {
    if (resolveNames && FindResourceIndex(resources, name) < 0)
      lint.Add(where + ": resource name " + Quoted(name) + " matches no resource");
  };
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    const XMLNodes& d = *definitions[i];
    if (!IsElement(d)) continue;
    std::string where = lint.Where(i, DefinitionName(d));
    CheckNoContent(lint, where, d);
    for (const auto& key : d.Children()) {
      const std::string& k = key->Name();
      const std::string value = ElementValue(*key);
      if ((k == "img" || k == "thumb") && HasElementValue(*key)) {
        CheckImage(lint, where, dataDir, value, k == "img");
      } else if (k == "resource" || k == "incomeresource" || k == "require") {
        CheckNoContent(lint, where + " <" + k + ">", *key);
        for (const auto& sub : key->Children())
          if ((k == "require" || sub->Name() == "name") && HasElementValue(*sub))
            checkResource(where, ElementValue(*sub));
      } else if (k == "evolve" && HasElementValue(*key)) {
        bool earlier = false, self = false, later = false;
        for (std::size_t j = 0; j < definitions.size(); ++j)
          if (IsElement(*definitions[j]) && DefinitionName(*definitions[j]) == value)
            (j < i ? earlier : j == i ? self : later) = true;
        if (!earlier)
          lint.Add(where + ": evolve " + Quoted(value) +
                   (later  ? " names a building defined later; a successor must come first"
                    : self ? " names the building itself"
                           : " names no building"));
      }
    }
  }
  return lint.problems;
}
