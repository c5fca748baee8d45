// Timing of a save of a town that fills the 40 x 40 map with 1600 buildings, through the game's
// own writer (build, encode, read back, write through a temporary file) and loader. The
// catalogues are small ones in memory with names as the game's own are spelt, so that every
// name goes through CP932. The file goes to a fresh folder in the system's temporary folder.
// The autosave is measured twice: the part its frame pays (bytes built and checked, the worker
// started) and the whole write until the worker is done.
// Run: build/bench/save_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "save/autosave.h"
#include "save/save_loader.h"
#include "save/save_writer.h"
#include "state/game_state.h"

namespace {

// A folder of its own for the run, removed at the end.
class SaveFolder {
 public:
  SaveFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "save_bench-XXXXXX").native();
    if (!mkdtemp(pattern.data())) {
      std::perror("save_bench: no temporary folder");
      std::exit(1);
    }
    folder_ = pattern;
  }
  ~SaveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string File(const char* name) const { return (folder_ / name).native(); }

 private:
  std::filesystem::path folder_;
};

void SetUpCatalogues() {
  g_goods.clear();
  for (const char* name : {"木", "石材", "道具", "食糧", "羊毛", "布", "陶器", "鉄"})
    g_goods.push_back(Good{std::make_shared<ResourceType>(name, -1, 10), 0.0});
  g_buildingTypes.clear();
  int image = 0;
  for (const char* name : {"屋敷", "町家", "民家", "小屋", "果樹園", "畑", "製材所", "木こり小屋",
                           "石切り場", "鍛冶屋", "鉱山", "牧場", "機織り小屋", "窯元"}) {
    std::vector<int> images;
    for (int i = 0; i < 5; ++i) images.push_back(image++);
    g_buildingTypes.push_back(std::make_shared<BuildingType>(
        name, 1, 1, true, false, 0, 100, 10, std::vector<ResourceRequirement>{},
        std::vector<ResourceIncome>{}, std::move(images)));
  }
}

// Every cell holds a building, in building order; types and facings vary from cell to cell,
// stocks carry fractions as a running town's do.
void SetUpTown() {
  SetUpCatalogues();
  g_money = 123456;
  g_stage = 3;
  for (std::size_t i = 0; i < g_goods.size(); ++i)
    g_goods[i].stock = 1234.5 + 17.25 * static_cast<double>(i);
  g_buildings.clear();
  const int typeCount = static_cast<int>(g_buildingTypes.size());
  for (int x = 0; x < 40; ++x) {
    for (int y = 0; y < 40; ++y) {
      const int type = (x * 7 + y * 3) % typeCount;
      g_buildings.push_back(
          std::make_shared<Building>(type, x, y, (x + y) % 4, g_buildingTypes[type]->images));
    }
  }
}

void BM_WriteSave1600(benchmark::State& state) {
  SetUpTown();
  const SaveFolder folder;
  const std::string path = folder.File("town.sav");
  for (auto _ : state) {
    if (const Done written = WriteSaveFile(path); !written) {
      state.SkipWithError(("the save was not written: " + written.problem()).c_str());
      break;
    }
  }
  std::error_code ignored;
  state.counters["buildings"] = static_cast<double>(g_buildings.size());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path, ignored));
  g_buildings.clear();
}
BENCHMARK(BM_WriteSave1600)->Unit(benchmark::kMillisecond);

void BM_LoadSave1600(benchmark::State& state) {
  SetUpTown();
  const SaveFolder folder;
  const std::string path = folder.File("town.sav");
  if (const Done written = WriteSaveFile(path); !written) {
    state.SkipWithError(("the save was not written: " + written.problem()).c_str());
    return;
  }
  for (auto _ : state) {
    if (const Done loaded = LoadSaveFile(path); !loaded) {
      state.SkipWithError(("the save did not load: " + loaded.problem()).c_str());
      break;
    }
  }
  state.counters["buildings"] = static_cast<double>(g_buildings.size());
  g_buildings.clear();
}
BENCHMARK(BM_LoadSave1600)->Unit(benchmark::kMillisecond);

// The frame's share of an autosave of 1600 buildings: every round changes the town, so that
// each one really writes; the worker's write from the round before is waited for outside the
// timing.
void BM_AutosaveFrame1600(benchmark::State& state) {
  SetUpTown();
  const SaveFolder folder;
  g_saveDir = folder.File("saves");
  MarkGameUnchanged();
  for (auto _ : state) {
    ++g_money;
    if (const Result<AutosaveStart> started = StartAutosave();
        !started || *started != AutosaveStart::Started) {
      state.SkipWithError(("the autosave did not start: " + started.problem()).c_str());
      break;
    }
    state.PauseTiming();
    WaitForAutosave();
    state.ResumeTiming();
  }
  state.counters["buildings"] = static_cast<double>(g_buildings.size());
  g_buildings.clear();
}
BENCHMARK(BM_AutosaveFrame1600)->Unit(benchmark::kMillisecond);

// The whole autosave, frame and worker, with the three generations rotated.
void BM_AutosaveWhole1600(benchmark::State& state) {
  SetUpTown();
  const SaveFolder folder;
  g_saveDir = folder.File("saves");
  MarkGameUnchanged();
  for (auto _ : state) {
    ++g_money;
    if (const Result<AutosaveStart> started = StartAutosave();
        !started || *started != AutosaveStart::Started) {
      state.SkipWithError(("the autosave did not start: " + started.problem()).c_str());
      break;
    }
    WaitForAutosave();
  }
  if (auto outcome = TakeAutosaveOutcome(); outcome && !*outcome)
    state.SkipWithError(outcome->problem().c_str());
  state.counters["buildings"] = static_cast<double>(g_buildings.size());
  g_buildings.clear();
}
BENCHMARK(BM_AutosaveWhole1600)->Unit(benchmark::kMillisecond);

}  // namespace
