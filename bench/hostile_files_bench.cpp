// Timing of the largest inputs the readers accept, where a count comes from a file: a building
// catalogue of the most types allowed in one evolve chain (loaded and checked as --check does),
// the goal line over that chain, and a save of the most buildings allowed, all on one cell.
// Each must stay far below the 2 s in which a refused file is refused.
// Run: build/bench/hostile_files_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/building_loader.h"
#include "data/catalogue_lint.h"
#include "data/count_caps.h"
#include "data/xml_file.h"
#include "economy/goal.h"
#include "save/save_reader.h"
#include "state/game_state.h"

namespace {

int NoImage(const std::string&) { return -1; }
void NoSize(int, int* width, int* height) { *width = *height = 0; }
int NoTiles(const std::string&, int total, int, int, int, int, int* handles) {
  for (int i = 0; i < total; ++i) handles[i] = -1;
  return -1;
}
bool NoMeasure(const std::string&, int* width, int* height) {
  *width = *height = 0;
  return true;
}
const ImageLoader kNoImages{NoImage, NoSize, NoTiles, NoMeasure};

// Type n evolves into type n - 1; only the first is of a later stage.
std::string ChainCatalogue() {
  std::string xml = "<buildings>";
  for (std::size_t i = 0; i < kMostBuildingTypes; ++i) {
    xml += "<building><name>b" + std::to_string(i) + "</name><x>1</x><y>1</y><stage>" +
           (i == 0 ? "1" : "0") + "</stage><buildable>1</buildable>";
    if (i > 0) xml += "<evolve>b" + std::to_string(i - 1) + "</evolve>";
    xml += "</building>";
  }
  return xml + "</buildings>";
}

void BM_LoadAndCheckTheLongestChain(benchmark::State& state) {
  const auto tree = ParseXMLText(ChainCatalogue());
  for (auto _ : state) {
    auto types = BuildingTypesFromTree(**tree, ".", {}, kNoImages);
    auto problems = LintBuildingCatalogue(**tree, ".", NoMeasure, {}, true);
    benchmark::DoNotOptimize(types);
    benchmark::DoNotOptimize(problems);
  }
}
BENCHMARK(BM_LoadAndCheckTheLongestChain)->Unit(benchmark::kMillisecond);

void BM_GoalOverTheLongestChain(benchmark::State& state) {
  const auto tree = ParseXMLText(ChainCatalogue());
  g_buildingTypes = BuildingTypesFromTree(**tree, ".", {}, kNoImages);
  g_town.buildings.clear();
  g_town.stage = 0;
  for (auto _ : state) benchmark::DoNotOptimize(NextGoal(g_town));
}
BENCHMARK(BM_GoalOverTheLongestChain)->Unit(benchmark::kMillisecond);

void BM_ReadTheLargestSave(benchmark::State& state) {
  const auto tree = ParseXMLText(ChainCatalogue());
  const auto types = BuildingTypesFromTree(**tree, ".", {}, kNoImages);
  std::string xml = "<root><money>1</money><buildings>";
  for (std::size_t i = 0; i < kMostSavedBuildings; ++i)
    xml += "<building><type>b4095</type><x>5</x><y>5</y><direction>0</direction></building>";
  xml += "</buildings></root>";
  for (auto _ : state) {
    const auto save = ParseXMLText(xml);
    auto data = ReadSaveTree(**save, types, {});
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_ReadTheLargestSave)->Unit(benchmark::kMillisecond);

}  // namespace
