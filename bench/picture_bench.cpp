// Start-up's pictures: every picture of the shipped content decoded and made into textures as
// start-up does it (the interface sheets, then the goods' and buildings' pictures the catalogues
// name), headless. CPU time per start.
// Run: build/bench/picture_bench [--data DIR] [benchmark flags]
#include <benchmark/benchmark.h>

#include "app/config_reader.h"
#include "app/load_images.h"
#include "bench_content.h"
#include "data/building_loader.h"
#include "data/image_loader.h"
#include "data/resource_loader.h"
#include "platform/platform.h"
#include "state/game_state.h"

namespace {

void BM_StartUpPictures(benchmark::State& state) {
  const ImageLoader images{&LoadImage, &GetImageSize, &LoadImageTiles, &ReadImageFileSize};
  PlatformOptions options;
  options.headless = true;
  for (auto _ : state) {
    state.PauseTiming();
    SetPlatformOptions(options);
    if (InitPlatform() != 0) return state.SkipWithError("no platform");
    state.ResumeTiming();
    bool loaded = static_cast<bool>(LoadImages());
    auto resources = LoadResourceTypes(g_dataDir, images);
    loaded = loaded && resources && LoadBuildingTypes(g_dataDir, *resources, images);
    state.PauseTiming();
    EndPlatform();
    if (!loaded) return state.SkipWithError("the shipped pictures did not load");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpPictures)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
  g_dataDir = TakeDataArgument(&argc, argv);
  auto config = ReadConfig(DataPath("config.txt"));
  if (!config) return 1;
  g_config = *config;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
