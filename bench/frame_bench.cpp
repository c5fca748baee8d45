// One home-screen frame, headless on the shipped content: map, side panel, catalogue, status
// line and the frame finish. With a town of 400 buildings as well.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "state/game_state.h"
#include "economy/building_order.h"
#include "platform/platform.h"
#include "app/folders.h"
#include "app/scene_init.h"

namespace {

// Starts the game on the shipped content, found the way the game finds it without --data. A
// benchmark without it would measure nothing, so that ends the run with an error.
Scene_Base* StartHome() {
  g_dataDir = DefaultDataDir();
  std::error_code failed;
  if (!std::filesystem::is_regular_file(std::filesystem::path(g_dataDir) / "config.txt", failed)) {
    std::fprintf(stderr, "frame_bench: no shipped content found (no config.txt in %s)\n",
                 g_dataDir.c_str());
    std::exit(1);
  }
  PlatformOptions options;
  options.headless = true;
  SetPlatformOptions(options);
  g_white = MakeColor(255, 255, 255);
  Scene_Init init;
  Scene_Base* home = init.Update();
  if (home == nullptr) {
    std::fprintf(stderr, "frame_bench: the game did not start on %s\n", g_dataDir.c_str());
    std::exit(1);
  }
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
  RunFrames(state, StartHome());
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond);

void BM_HomeFrameBusyTown(benchmark::State& state) {
  Scene_Base* home = StartHome();
  // Every other cell of the 40 x 40 map in both directions holds the first type.
  for (int x = 0; x < 40; x += 2)
    for (int y = 0; y < 40; y += 2)
      InsertSorted(std::make_shared<Building>(0, x, y, (x + y) % 4, g_buildingTypes[0]->images));
  RunFrames(state, home);
}
BENCHMARK(BM_HomeFrameBusyTown)->Unit(benchmark::kMillisecond);

}  // namespace
