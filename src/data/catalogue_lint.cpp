/*
 * Checks the two catalogues by running the ordinary loaders over a tree with an image loader that
 * only measures, then keeps the problems among the notes they collected. The lint functions put
 * the caller's measure in a thread-local pointer before the loaders run, because the picture
 * functions here call it without testing it. Two further checks need no tree: they judge types
 * already loaded, one by its numbers and one by the footprint of its successor.
 */
#include "data/catalogue_lint.h"

#include <cmath>

#include "data/building_loader.h"
#include "data/catalogue_notes.h"
#include "data/resource_loader.h"
#include "i18n/format.h"
#include "i18n/translate.h"

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool FootprintSideFits(int side) { return side >= 1 && side <= kLargestFootprint; }

// The loaders read pictures through an ImageLoader; the checks here are given a measure alone,
// which stands for every picture operation while they run.
thread_local MeasureImageFile t_measure = nullptr;

int MeasuredImage(const std::string& path) {
  int width = 0, height = 0;
  return t_measure(path, &width, &height) ? 1 : -1;
}
void NoSize(int, int* width, int* height) { *width = *height = 0; }
// Follows the convention LoadDirectionStrip relies on: 0 means success. All handles are set alike,
// since one file stands behind the whole strip.
int MeasuredTiles(const std::string& path, int total, int, int, int, int, int* handles) {
  int width = 0, height = 0;
  const bool loads = t_measure(path, &width, &height);
  for (int i = 0; i < total; ++i) handles[i] = loads ? 1 : -1;
  return loads ? 0 : -1;
}
bool MeasuredFile(const std::string& path, int* width, int* height) {
  return t_measure(path, width, height);
}
// The entries are matched to ImageLoader's members by position, so their order must follow its
// declaration.
const ImageLoader kMeasuredImages{MeasuredImage, NoSize, MeasuredTiles, MeasuredFile};

std::vector<std::string> ProblemsOf(const CatalogueNotes& notes) {
  std::vector<std::string> problems;
  for (const CatalogueNote& note : notes.found)
    if (note.kind == NoteKind::kProblem) problems.push_back(NoteLine(notes.file, note));
  return problems;
}

}  // namespace

bool BuildingTypeIsSound(const BuildingType& type) {
  if (!FootprintSideFits(type.x) || !FootprintSideFits(type.y) || type.buildMoney < 0) return false;
  for (const ResourceRequirement& cost : type.resources)
    if (cost.amount < 0) return false;
  // One NaN or infinite income is enough to reject the type; negative amounts pass, as they are
  // consumption.
  for (const ResourceIncome& income : type.incomeResources)
    if (!std::isfinite(income.amount)) return false;
  return true;
}

std::vector<std::string> LintResourceCatalogue(const XMLNodes& root, const std::string& dataDir,
                                               MeasureImageFile measure) {
  CatalogueNotes notes{"resource.xml", {}};
  t_measure = measure;
  // The returned types are dropped: only the notes matter here.
  ResourceTypesFromTree(root, dataDir, kMeasuredImages, nullptr, &notes);
  return ProblemsOf(notes);
}

std::vector<std::string> LintBuildingCatalogue(
    const XMLNodes& root, const std::string& dataDir, MeasureImageFile measure,
    const std::vector<std::shared_ptr<ResourceType>>& resources, bool resolveNames) {
  CatalogueNotes notes{"building.xml", {}};
  notes.goodsKnown = resolveNames;
  t_measure = measure;
  BuildingTypesFromTree(root, dataDir, resources, kMeasuredImages, nullptr, &notes);
  return ProblemsOf(notes);
}

std::vector<std::string> EvolutionFootprintWarnings(
    const std::vector<std::shared_ptr<BuildingType>>& buildings) {
  std::vector<std::string> warnings;
  for (const auto& type : buildings) {
    // Skips -1, the mark for no successor, and an index past the end before either can be used as
    // a subscript.
    if (type->evolve < 0 || type->evolve >= static_cast<int>(buildings.size())) continue;
    const BuildingType& next = *buildings[type->evolve];
    // Sides are compared one by one, so 2 x 3 evolving into 3 x 2 is warned about although the
    // area is equal.
    if (next.x == type->x && next.y == type->y) continue;
    warnings.push_back(
        "building.xml: " +
        Format(_("%s (%d x %d) は大きさの違う %s (%d x %d) に進化します。広がる先のマスが空いているときだけ進化します"),
               Quoted(type->name).c_str(), type->x, type->y, Quoted(next.name).c_str(), next.x,
               next.y));
  }
  return warnings;
}
