#include "data/catalogue_lint.h"

#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "data/building_loader.h"
#include "data/catalogue_images.h"
#include "data/catalogue_notes.h"
#include "data/count_caps.h"
#include "data/number_text.h"
#include "data/xml_file.h"
#include "i18n/format.h"
#include "i18n/translate.h"

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The messages that name the kind of definition, one set per catalogue: the kind is a word of
// the sentence, and English also puts it in the plural.
struct KindTexts {
  const char* definition;  // a definition by its index
  const char* sharedName;  // a name that several definitions use
};

const KindTexts kResourceTexts{
    N_("資源 %zu"),
    N_("名前 %s が資源 %s で重複しています"),
};
const KindTexts kBuildingTexts{
    N_("建物 %zu"),
    N_("名前 %s が建物 %s で重複しています"),
};

using Definitions = std::vector<const XMLNodes*>;

// The definitions as the loaders read them: the elements, numbered as the game numbers them.
Definitions ElementsOf(const XMLNodes& root) {
  Definitions definitions;
  for (const auto& child : root.Children())
    if (IsDefinitionElement(*child)) definitions.push_back(child.get());
  return definitions;
}

// Collects problems about one catalogue file.
struct Lint {
  std::string file;  // "resource.xml"
  const KindTexts& texts;
  MeasureImageFile measure;
  std::vector<std::string> problems;
  std::vector<int> lines;  // where each definition starts in the file

  std::string Where(std::size_t index, const std::string& name) const {
    const int line = index < lines.size() ? lines[index] : 0;
    return (line > 0 ? Format(_("%s %d 行目"), file.c_str(), line) : file) + ": " +
           Format(_(texts.definition), index) + (name.empty() ? "" : " " + Quoted(name));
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

void CheckNoContent(Lint& lint, const std::string& where, const XMLNodes& parent) {
  for (const auto& key : parent.Children())
    if (IsDefinitionElement(*key) && !HasElementValue(*key))
      lint.Add(where + ": " + Format(_("<%s> に中身がありません"), key->Name().c_str()));
}

void CheckImage(Lint& lint, const std::string& where, const std::string& dataDir,
                const std::string& name, bool strip) {
  if (!PictureNameStaysInside(name)) {
    lint.Add(where + ": " + OutsidePictureNameText(name));
    return;
  }
  const std::string path = CatalogueImagePath(dataDir, name);
  const std::string shown = "img/" + name;
  int width = 0, height = 0;
  if (!lint.measure(path, &width, &height)) {
    lint.Add(where + ": " + Format(_("画像 %s を読み込めません"), shown.c_str()));
  } else if (strip && width % 4 != 0) {
    lint.Add(where + ": " + Format(_("画像の帯 %s の幅は %d ピクセルで、4 の倍数ではありません"),
                                   shown.c_str(), width));
  }
}

// Every definition needs a name that a save can carry, and no other definition may share it.
void CheckNames(Lint& lint, const Definitions& definitions) {
  std::map<std::string, std::vector<std::size_t>> users;
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    const XMLNodes& d = *definitions[i];
    std::string name = DefinitionName(d);
    users[name].push_back(i);
    if (name.empty())
      lint.Add(Format(_("%s には名前がないため、これを含むセーブを書き出せません"),
                      lint.Where(i, "").c_str()));
    // A character that changes through Shift-JIS is the loaders' to name.
    else if (!SurvivesSaveAndLoad(name) && NameSaveProblem(name).empty())
      lint.Add(lint.Where(i, name) + ": " + _("この名前はセーブから元どおりに戻りません"));
  }
  for (const auto& [name, list] : users) {
    if (list.size() < 2 || name.empty()) continue;
    std::string indices;
    for (std::size_t i : list) indices += (indices.empty() ? "" : ", ") + std::to_string(i);
    lint.Add(lint.file + ": " + Format(_(lint.texts.sharedName), Quoted(name).c_str(), indices.c_str()));
  }
}

// Numbers are read as atoi and atof do, so "inf", "nan" or "1e999" would slip through as 0 or
// as a number no stock or price can hold.
void CheckFinite(Lint& lint, const std::string& where, const XMLNodes& key) {
  if (!HasElementValue(key)) return;
  const std::string value = ElementValue(key);
  if (!std::isfinite(CatalogueDouble(value)))
    lint.Add(where + ": " + Format(_("<%s> の %s は有限の数ではありません"), key.Name().c_str(),
                                   Quoted(value).c_str()));
}

void CheckCost(Lint& lint, const std::string& where, const XMLNodes& key) {
  if (!HasElementValue(key)) return;
  const std::string value = ElementValue(key);
  if (CatalogueInt(value) < 0)
    lint.Add(where + ": " + Format(_("<%s> の %s は負の費用です"), key.Name().c_str(),
                                   Quoted(value).c_str()));
}

bool FootprintSideFits(int side) { return side >= 1 && side <= kLargestFootprint; }

}  // namespace

bool BuildingTypeIsSound(const BuildingType& type) {
  if (!FootprintSideFits(type.x) || !FootprintSideFits(type.y) || type.buildMoney < 0) return false;
  for (const ResourceRequirement& cost : type.resources)
    if (cost.amount < 0) return false;
  for (const ResourceIncome& income : type.incomeResources)
    if (!std::isfinite(income.amount)) return false;
  return true;
}

std::vector<std::string> LintResourceCatalogue(const XMLNodes& root, const std::string& dataDir,
                                               MeasureImageFile measure) {
  Lint lint{"resource.xml", kResourceTexts, measure, {}};
  // The loader reads none of them then: one problem says why.
  if (root.Children().size() > kMostGoodTypes)
    return {lint.file + ": " + TooManyEntriesText(root.Name(), root.Children().size(), kMostGoodTypes)};
  const Definitions definitions = ElementsOf(root);
  for (const XMLNodes* d : definitions) lint.lines.push_back(d->line);
  CheckNames(lint, definitions);
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    const XMLNodes& d = *definitions[i];
    std::string where = lint.Where(i, DefinitionName(d));
    CheckNoContent(lint, where, d);
    // The price is read as an int: what it is read as the loader says.
    for (const auto& key : d.Children())
      if (key->Name() == "img" && HasElementValue(*key))
        CheckImage(lint, where, dataDir, ElementValue(*key), false);
  }
  return lint.problems;
}

std::vector<std::string> LintBuildingCatalogue(
    const XMLNodes& root, const std::string& dataDir, MeasureImageFile measure,
    const std::vector<std::shared_ptr<ResourceType>>& resources, bool resolveNames) {
  Lint lint{"building.xml", kBuildingTexts, measure, {}};
  if (root.Children().size() > kMostBuildingTypes)
    return {lint.file + ": " +
            TooManyEntriesText(root.Name(), root.Children().size(), kMostBuildingTypes)};
  const Definitions definitions = ElementsOf(root);
  for (const XMLNodes* d : definitions) lint.lines.push_back(d->line);
  CheckNames(lint, definitions);
  // Where each name is defined first and last, so that an evolve target is placed before,
  // at or after its definition without a walk over all of them.
  struct Span {
    std::size_t first, last;
  };
  std::unordered_map<std::string, Span> spans;
  for (std::size_t j = 0; j < definitions.size(); ++j) {
    auto [at, added] = spans.try_emplace(DefinitionName(*definitions[j]), Span{j, j});
    if (!added) at->second.last = j;
  }
  std::unordered_set<std::string> resourceNames;
  for (const auto& resource : resources) resourceNames.insert(resource->name);
  auto checkResource = [&](const std::string& where, const std::string& name) {
    if (resolveNames && resourceNames.count(name) == 0)
      lint.Add(where + ": " + Format(_("資源の名前 %s に当たる資源がありません"), Quoted(name).c_str()));
  };
  // The footprint carries over from the definition before when a key is left out, as the
  // loader reads it.
  int width = 0, depth = 0;
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    const XMLNodes& d = *definitions[i];
    std::string where = lint.Where(i, DefinitionName(d));
    CheckNoContent(lint, where, d);
    for (const auto& key : d.Children()) {
      const std::string& k = key->Name();
      const std::string value = ElementValue(*key);
      if ((k == "img" || k == "thumb") && HasElementValue(*key)) {
        CheckImage(lint, where, dataDir, value, k == "img");
      } else if (k == "x" || k == "y") {
        (k == "x" ? width : depth) = CatalogueInt(value);
      } else if (k == "buildmoney") {
        CheckCost(lint, where, *key);
      } else if (k == "resource" || k == "incomeresource" || k == "require") {
        CheckNoContent(lint, where + " <" + k + ">", *key);
        for (const auto& sub : key->Children()) {
          if ((k == "require" || sub->Name() == "name") && HasElementValue(*sub))
            checkResource(where, ElementValue(*sub));
          else if (k == "resource" && sub->Name() == "require")
            CheckCost(lint, where + " <" + k + ">", *sub);
          else if (k == "incomeresource" && sub->Name() == "income")
            CheckFinite(lint, where + " <" + k + ">", *sub);
        }
      } else if (k == "evolve" && HasElementValue(*key)) {
        const auto span = spans.find(value);
        const bool found = span != spans.end();
        const bool earlier = found && span->second.first < i;
        const bool self = DefinitionName(d) == value;
        const bool later = found && span->second.last > i;
        if (!earlier)
          lint.Add(where + ": " +
                   Format(later  ? _("%s %s は後に定義された建物です。進化先はそれより前に定義してください")
                          : self ? _("%s %s は建物自身です")
                                 : _("%s %s に当たる建物がありません"),
                          "evolve", Quoted(value).c_str()));
      }
    }
    if (!FootprintSideFits(width) || !FootprintSideFits(depth))
      lint.Add(where + ": " + Format(_("大きさ %d x %d は 1 から %d の範囲を外れています"), width,
                                     depth, kLargestFootprint));
  }
  return lint.problems;
}

std::vector<std::string> EvolutionFootprintWarnings(
    const std::vector<std::shared_ptr<BuildingType>>& buildings) {
  std::vector<std::string> warnings;
  for (const auto& type : buildings) {
    if (type->evolve < 0 || type->evolve >= static_cast<int>(buildings.size())) continue;
    const BuildingType& next = *buildings[type->evolve];
    if (next.x == type->x && next.y == type->y) continue;
    warnings.push_back(
        "building.xml: " +
        Format(_("%s (%d x %d) は大きさの違う %s (%d x %d) に進化します。広がる先のマスが空いているときだけ進化します"),
               Quoted(type->name).c_str(), type->x, type->y, Quoted(next.name).c_str(), next.x,
               next.y));
  }
  return warnings;
}
