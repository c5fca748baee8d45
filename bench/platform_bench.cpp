// Headless drawing costs: cached and fresh text, pictures with transparency (blended), the side
// panel's picture without any (copied; and blended, as the literal drawing does), and a whole
// frame. Pictures come from the shipped content.
// Run: build/bench/platform_bench [--data DIR] [benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_content.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"

namespace {

std::string g_content;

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

// A building picture of the shipped content: most of its pixels around the building are
// transparent.
int TransparentImage() {
  return LoadImage((std::filesystem::path(g_content) / "img" / "hatake.png").string());
}

// The side panel's picture: its file has no alpha channel, nothing in it is transparent.
int OpaqueImage() {
  return LoadImage((std::filesystem::path(g_content) / "img" / "side.png").string());
}

void BM_CachedText(benchmark::State& state) {
  HeadlessRun run;
  if (!run.ok) return state.SkipWithError("no platform");
  SetFontType(1);
  int white = MakeColor(255, 255, 255);
  for (auto _ : state) {
    DrawText(10, 10, "コンフィグファイルの読み込みに失敗しました", white);
    CarryOutDrawing();
  }
}
BENCHMARK(BM_CachedText);

void BM_CachedFormattedNumber(benchmark::State& state) {
  HeadlessRun run;
  if (!run.ok) return state.SkipWithError("no platform");
  SetFontType(1);
  int white = MakeColor(255, 255, 255);
  for (auto _ : state) {
    DrawFormattedText(16, 0, white, "%d", 15000);
    CarryOutDrawing();
  }
}
BENCHMARK(BM_CachedFormattedNumber);

void BM_FreshTextEveryCall(benchmark::State& state) {
  HeadlessRun run;
  if (!run.ok) return state.SkipWithError("no platform");
  SetFontType(1);
  int white = MakeColor(255, 255, 255);
  int n = 0;
  for (auto _ : state) {
    DrawFormattedText(16, 0, white, "%d", ++n);
    CarryOutDrawing();
  }
}
BENCHMARK(BM_FreshTextEveryCall);

void BM_BlendedImages(benchmark::State& state) {
  HeadlessRun run;
  if (!run.ok) return state.SkipWithError("no platform");
  const int image = TransparentImage();
  if (image <= 0) return state.SkipWithError("no picture");
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) DrawImage((i * 37) % 600, (i * 17) % 450, image, true);
    CarryOutDrawing();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BlendedImages)->Arg(100);

// The side panel drawn as every frame draws it; literally it is blended pixel by pixel.
void BM_OpaqueImage(benchmark::State& state, bool literal) {
  HeadlessRun run;
  if (!run.ok) return state.SkipWithError("no platform");
  const int image = OpaqueImage();
  if (image <= 0) return state.SkipWithError("no picture");
  SetLiteralDrawing(literal);
  for (auto _ : state) {
    DrawImage(440, 0, image, true);
    CarryOutDrawing();
  }
  SetLiteralDrawing(false);
}
BENCHMARK_CAPTURE(BM_OpaqueImage, copied, false);
BENCHMARK_CAPTURE(BM_OpaqueImage, blended_literal, true);

// A frame that only clears: drawn anew, and left alone as unchanged.
void BM_ClearAndPresent(benchmark::State& state, bool unchanged) {
  HeadlessRun run;
  if (!run.ok) return state.SkipWithError("no platform");
  for (auto _ : state) {
    if (!unchanged) RedrawNextFrame();
    ClearScreen();
    FlipScreen();
  }
}
BENCHMARK_CAPTURE(BM_ClearAndPresent, drawn, false);
BENCHMARK_CAPTURE(BM_ClearAndPresent, unchanged, true);

// Showing a frame in a window at scale 2 (1280 x 960), as every drawn frame does: needs a display
// (tools/benchmarks.sh starts a virtual one); the renderer is the one the game chooses, or
// SDL_RENDER_DRIVER's.
void BM_PresentInWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) return state.SkipWithError("no display");
  PlatformOptions options;
  options.scale = static_cast<int>(state.range(0));
  SetPlatformOptions(options);
  SetWindowedMode(1);
  if (InitPlatform() != 0) return state.SkipWithError("no window");
  ClearScreen();
  FlipScreen();
  for (auto _ : state) PresentWholePicture();
  state.SetLabel(RendererInUse() + " renderer; target <= 700 us CPU");
  EndPlatform();
}
BENCHMARK(BM_PresentInWindow)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  g_content = TakeDataArgument(&argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
