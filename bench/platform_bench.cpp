// Headless drawing costs: cached and fresh text, many blended images, and a whole frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/platform.h"

namespace {

// Starts the platform headless for one benchmark and stops it at the end.
struct HeadlessRun {
  HeadlessRun() {
    PlatformOptions options;
    options.headless = true;
    SetPlatformOptions(options);
    ok = InitPlatform() == 0;
  }
  ~HeadlessRun() { EndPlatform(); }
  bool ok;
};

// A 64 x 32 half-transparent image, written with the platform's own screenshot (then cut).
int MakeTestImage() {
  DrawBox(0, 0, 63, 31, MakeColor(200, 120, 40), true);
  std::string path = (std::filesystem::temp_directory_path() / "mirutana-bench.png").string();
  SaveScreenshot(path);
  int tile = -1;
  LoadImageTiles(path, 1, 1, 1, 64, 32, &tile);
  ClearScreen();
  return tile;
}

void BM_CachedText(benchmark::State& state) {
  HeadlessRun run;
  if (!run.ok) return state.SkipWithError("no platform");
  SetFontType(1);
  int white = MakeColor(255, 255, 255);
  for (auto _ : state) DrawText(10, 10, "コンフィグファイルの読み込みに失敗しました", white);
}
BENCHMARK(BM_CachedText);

void BM_CachedFormattedNumber(benchmark::State& state) {
  HeadlessRun run;
  if (!run.ok) return state.SkipWithError("no platform");
  SetFontType(1);
  int white = MakeColor(255, 255, 255);
  for (auto _ : state) DrawFormattedText(16, 0, white, "%d", 15000);
}
BENCHMARK(BM_CachedFormattedNumber);

void BM_FreshTextEveryCall(benchmark::State& state) {
  HeadlessRun run;
  if (!run.ok) return state.SkipWithError("no platform");
  SetFontType(1);
  int white = MakeColor(255, 255, 255);
  int n = 0;
  for (auto _ : state) DrawFormattedText(16, 0, white, "%d", ++n);
}
BENCHMARK(BM_FreshTextEveryCall);

void BM_BlendedImages(benchmark::State& state) {
  HeadlessRun run;
  if (!run.ok) return state.SkipWithError("no platform");
  int image = MakeTestImage();
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) DrawImage((i * 37) % 600, (i * 17) % 450, image, true);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BlendedImages)->Arg(1600);

void BM_ClearAndPresent(benchmark::State& state) {
  HeadlessRun run;
  if (!run.ok) return state.SkipWithError("no platform");
  for (auto _ : state) {
    ClearScreen();
    FlipScreen();
  }
}
BENCHMARK(BM_ClearAndPresent);

}  // namespace
