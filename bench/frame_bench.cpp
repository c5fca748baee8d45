// One home-screen frame, headless on the shipped content: map, side panel, catalogue, status
// line and the frame finish. With a town of 400 buildings as well.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "state/game_state.h"
#include "economy/building_order.h"
#include "platform/platform.h"
#include "app/scene_init.h"

namespace {

// The shipped content: content/ in the first folder above the benchmark that has one.
std::string ShippedContent() {
  std::error_code failed;
  auto dir = std::filesystem::read_symlink("/proc/self/exe", failed).parent_path();
  for (; !failed && dir.has_relative_path(); dir = dir.parent_path())
    if (std::filesystem::exists(dir / "content" / "config.txt")) return (dir / "content").string();
  return "";
}

Scene_Base* StartHome(benchmark::State& state) {
  g_dataDir = ShippedContent();
  if (g_dataDir.empty()) {
    state.SkipWithError("no shipped content found");
    return nullptr;
  }
  PlatformOptions options;
  options.headless = true;
  SetPlatformOptions(options);
  g_white = MakeColor(255, 255, 255);
  Scene_Init init;
  Scene_Base* home = init.Update();
  if (home == nullptr) state.SkipWithError("start-up failed");
  return home;
}

void RunFrames(benchmark::State& state, Scene_Base* home) {
  for (auto _ : state) {
    PumpMessages();
    benchmark::DoNotOptimize(home->Update());
  }
  delete home;
  EndPlatform();
  g_buildings.clear();
}

void BM_HomeFrame(benchmark::State& state) {
  Scene_Base* home = StartHome(state);
  if (home) RunFrames(state, home);
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond);

void BM_HomeFrameBusyTown(benchmark::State& state) {
  Scene_Base* home = StartHome(state);
  if (!home) return;
  // Every other cell of the 40 x 40 map in both directions holds the first type.
  for (int x = 0; x < 40; x += 2)
    for (int y = 0; y < 40; y += 2)
      InsertSorted(std::make_shared<Building>(0, x, y, (x + y) % 4, g_buildingTypes[0]->images));
  RunFrames(state, home);
}
BENCHMARK(BM_HomeFrameBusyTown)->Unit(benchmark::kMillisecond);

}  // namespace
