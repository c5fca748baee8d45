// Frame costs, headless on the shipped content (the software renderer, the slowest a player can
// meet): the home screen, edge scrolling, the placing screen and turning the map (a quarter
// turn every frame, the worst case) with 0, 400 and 1600 buildings,
// each drawn our way (kept map pictures, copied opaque pictures, a frame drawn anew) and the
// literal way (every chip, every building, every picture blended, every frame); an idle frame
// (nothing changed); start-up to the first frame. A table of the targets follows the figures.
// Run: build/bench/frame_bench [--data DIR] [benchmark flags]; tools/benchmarks.sh runs them all.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_init.h"
#include "bench_content.h"
#include "economy/building_order.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"
#include "scenes/scene_build_building.h"
#include "state/game_state.h"
#include "view/view_centre.h"

namespace {

std::string g_content;

enum class Screen { Home, EdgeScrolling, Placing, Turning };
const char* const kScreenNames[] = {"home", "edge-scrolling", "placing", "turning"};

// Starts the game with the pointer resting at (x, y) from the first frame.
Scene_Base* StartGame(int x, int y) {
  g_dataDir = g_content;
  g_buildings.clear();
  PlatformOptions options;
  options.headless = true;
  ScriptEvent pointer;
  pointer.frame = 1;
  pointer.x = x;
  pointer.y = y;
  options.script = {pointer};
  SetPlatformOptions(options);
  g_white = MakeColor(255, 255, 255);
  g_red = MakeColor(255, 0, 0);
  Scene_Init init;
  Scene_Base* home = init.Update();
  if (home == nullptr) {
    std::fprintf(stderr, "frame_bench: the game did not start on %s\n", g_content.c_str());
    std::exit(1);
  }
  return home;
}

// The view the frame figures have always been measured at (cell (0, 0)'s chip at the top left)
// instead of the opening view on the map's middle, so that they stay comparable.
void ViewAtOrigin() { g_scrollX = g_scrollY = 0; }

// Buildings of every type in turn: 400 on every other cell both ways, 1600 on every cell.
void BuildTown(int count) {
  const int step = count >= 1600 ? 1 : count >= 400 ? 2 : 0;
  if (step == 0) return;
  int next = 0;
  for (int x = 0; x < 40; x += step)
    for (int y = 0; y < 40; y += step) {
      const int type = next++ % static_cast<int>(g_buildingTypes.size());
      InsertSorted(g_buildings, std::make_shared<Building>(type, x, y, (x + y) % 4, g_buildingTypes[type]->images));
    }
}

void EndGame(Scene_Base* scene) {
  delete scene;
  EndPlatform();
  SetLiteralDrawing(false);
  g_buildings.clear();
}

// One frame of `screen` with `buildings` buildings. Every frame is drawn anew (as when anything
// on screen moves): literally, or our way with the map pictures kept unless the view moved.
// The economy is paused so that frames differ only by what is measured.
void BM_Frame(benchmark::State& state, Screen screen, bool literal) {
  const int buildings = static_cast<int>(state.range(0));
  const bool scrolling = screen == Screen::EdgeScrolling;
  Scene_Base* scene = StartGame(scrolling ? 2 : 200, 240);
  ViewAtOrigin();
  BuildTown(buildings);
  if (screen == Screen::Placing) {
    delete scene;
    scene = new Scene_BuildBuilding(0);
  }
  g_economyPaused = true;
  SetLiteralDrawing(literal);
  // The frames a town opens with (its pictures decoded, its tiles made) are measured on their
  // own (first-of-town, turn-then-60-frames); these figures are the frames after them.
  for (int warmUp = 0; warmUp < 60; ++warmUp) {
    PumpMessages();
    scene = scene->Update();
  }
  long frame = 0;
  for (auto _ : state) {
    // The pointer at the left edge moves the view 4 pixels a frame; it is set back now and then
    // so that it never rests at the map's limit.
    if (scrolling) g_scrollX = -640 + 4 * static_cast<int>(frame++ % 320);
    // A quarter turn every frame: the worst case, every building moves and the whole town is
    // drawn again.
    if (screen == Screen::Turning) TurnMapInPlace(true);
    RedrawNextFrame();
    PumpMessages();
    scene = scene->Update();
  }
  state.counters["buildings"] = static_cast<double>(g_buildings.size());
  g_economyPaused = false;
  EndGame(scene);
}

// A frame in which nothing changed: no input, no scrolling, no tick, nothing moving.
void BM_IdleFrame(benchmark::State& state) {
  Scene_Base* scene = StartGame(200, 240);
  ViewAtOrigin();
  BuildTown(static_cast<int>(state.range(0)));
  g_economyPaused = true;
  for (auto _ : state) {
    PumpMessages();
    scene = scene->Update();
  }
  g_economyPaused = false;
  EndGame(scene);
}

// The frame after a tick that changed 5 buildings of a 1600-building town (their pictures, as an
// evolution changes them), spread over the town: 5, 400, 800, 1200 and 1595 in drawing order.
// The town picture outside the view is drawn to the end first, as in a game that has run a while.
void BM_TickFrame(benchmark::State& state) {
  Scene_Base* scene = StartGame(200, 240);
  ViewAtOrigin();
  BuildTown(1600);
  g_economyPaused = true;
  for (int frame = 0; frame < 300; ++frame) {
    PumpMessages();
    scene = scene->Update();
  }
  const std::vector<int> others = g_buildingTypes.back()->images;
  std::vector<std::vector<int>> own;
  const int changed[] = {5, 400, 800, 1200, 1595};
  for (int index : changed) own.push_back(g_buildings[index]->images);
  bool evolved = false;
  for (auto _ : state) {
    evolved = !evolved;
    for (std::size_t i = 0; i < own.size(); ++i)
      g_buildings[changed[i]]->images = evolved ? others : own[i];
    PumpMessages();
    scene = scene->Update();
  }
  g_economyPaused = false;
  EndGame(scene);
}

// The first frame of the game (a new town, `buildings` 0) or of a town of `buildings` buildings
// loaded into a game that has run a few frames (its texts drawn once already): the town built
// and the view on its middle, then the one frame that makes its picture.
void BM_FirstFrameOfTown(benchmark::State& state) {
  const int buildings = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Scene_Base* scene = StartGame(200, 240);
    for (int frame = 0; buildings > 0 && frame < 3; ++frame) {
      PumpMessages();
      scene = scene->Update();
    }
    BuildTown(buildings);
    CentreViewOnTown();
    PumpMessages();
    state.ResumeTiming();
    scene = scene->Update();
    state.PauseTiming();
    EndGame(scene);
    state.ResumeTiming();
  }
}

// A quarter turn of the town, then the frames after it, as a player sees them: the first frame
// (the turn's own) and the worst of the 60 after it, in CPU time.
// At the view the literal frame is measured at.
void BM_TurnAndAfter(benchmark::State& state) {
  Scene_Base* scene = StartGame(200, 240);
  ViewAtOrigin();
  BuildTown(static_cast<int>(state.range(0)));
  g_economyPaused = true;
  for (int frame = 0; frame < 300; ++frame) {
    PumpMessages();
    scene = scene->Update();
  }
  double worstAfter = 0;
  for (auto _ : state) {
    TurnMapInPlace(true);
    PumpMessages();
    scene = scene->Update();
    state.PauseTiming();
    for (int frame = 0; frame < 60; ++frame) {
      const auto start = std::clock();
      PumpMessages();
      scene = scene->Update();
      worstAfter = std::max(worstAfter, 1e3 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }
    state.ResumeTiming();
  }
  state.counters["worst_after_ms"] = worstAfter;
  g_economyPaused = false;
  EndGame(scene);
}

// Start-up as the game does it, to the first frame presented: platform, font, configuration,
// pictures, catalogues, the first home frame.
void BM_StartUpToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Scene_Base* home = StartGame(200, 240);
    PumpMessages();
    home = home->Update();
    state.PauseTiming();
    EndGame(home);
    state.ResumeTiming();
  }
}

void RegisterAll() {
  for (Screen screen : {Screen::Home, Screen::EdgeScrolling, Screen::Placing, Screen::Turning}) {
    for (bool literal : {false, true}) {
      const std::string name = std::string("frame/") + kScreenNames[static_cast<int>(screen)] +
                               (literal ? "/literal" : "/ours");
      benchmark::RegisterBenchmark(name.c_str(), BM_Frame, screen, literal)
          ->Arg(0)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);
    }
  }
  benchmark::RegisterBenchmark("frame/idle", BM_IdleFrame)
      ->Arg(0)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("frame/tick-changing-5-of-1600", BM_TickFrame)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("frame/first-of-town", BM_FirstFrameOfTown)
      ->Arg(0)->Arg(1600)->Unit(benchmark::kMicrosecond)->Iterations(20);
  benchmark::RegisterBenchmark("frame/turn-then-60-frames", BM_TurnAndAfter)
      ->Arg(1600)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("startup/first-frame", BM_StartUpToFirstFrame)
      ->Unit(benchmark::kMillisecond)->Iterations(20);
}

// Keeps every result (the medians when repeated) to print the targets' figures at the end.
class TargetReporter : public benchmark::ConsoleReporter {
 public:
  // Plain text: the figures are read in logs and pasted into the README.
  TargetReporter() : benchmark::ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Iteration || median) {
        const std::string name = run.benchmark_name();
        std::string base = name.substr(0, name.find("_median"));
        if (median || !medians_.count(base)) times_[base] = run.GetAdjustedCPUTime() *
                                                               ToMicroseconds(run.time_unit);
        if (median) medians_[base] = true;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintTargets() const {
    std::printf("\nTargets (CPU time; medians when repeated):\n");
    Ratio("400-building home frame / literal", "frame/home/ours/400", "frame/home/literal/400", 0.2);
    Ratio("1600-building home frame / empty map", "frame/home/ours/1600", "frame/home/ours/0", 1.25);
    Ratio("idle frame (400) / literal frame (400)", "frame/idle/400", "frame/home/literal/400", 0.05);
    Ratio("edge-scrolling frame (1600) / literal", "frame/edge-scrolling/ours/1600",
          "frame/edge-scrolling/literal/1600", -1);
    Ratio("placing frame (1600) / literal", "frame/placing/ours/1600",
          "frame/placing/literal/1600", -1);
    const auto tick = times_.find("frame/tick-changing-5-of-1600");
    if (tick != times_.end())
      std::printf("  %-42s %9.2f ms   (target <= 2 ms) %s\n", "tick frame, 5 of 1600 changed",
                  tick->second / 1000, tick->second <= 2000 ? "met" : "MISSED");
    const auto first = times_.find("frame/first-of-town/1600/iterations:20");
    if (first != times_.end())
      std::printf("  %-42s %9.2f ms   (target <= 10 ms) %s\n", "first frame of a loaded 1600 town",
                  first->second / 1000, first->second <= 10000 ? "met" : "MISSED");
    const auto start = times_.find("frame/first-of-town/0/iterations:20");
    if (start != times_.end())
      std::printf("  %-42s %9.2f ms   (target <= 10 ms) %s\n", "first frame of the game",
                  start->second / 1000, start->second <= 10000 ? "met" : "MISSED");
    Ratio("quarter turn (1600) / literal home frame", "frame/turn-then-60-frames/1600",
          "frame/home/literal/1600", 1.0);
    const auto startup = times_.find("startup/first-frame/iterations:20");
    if (startup != times_.end())
      std::printf("  %-42s %9.2f ms   (target <= 100 ms) %s\n", "start-up to the first frame",
                  startup->second / 1000, startup->second <= 100000 ? "met" : "MISSED");
  }

 private:
  static double ToMicroseconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond: return 1e-3;
      case benchmark::kMicrosecond: return 1;
      case benchmark::kMillisecond: return 1e3;
      default: return 1e6;
    }
  }

  void Ratio(const char* what, const std::string& ours, const std::string& yardstick,
             double target) const {
    const auto a = times_.find(ours), b = times_.find(yardstick);
    if (a == times_.end() || b == times_.end() || b->second <= 0) return;
    const double ratio = a->second / b->second;
    if (target > 0)
      std::printf("  %-42s %6.1f / %6.1f us = %.3f   (target <= %.2f) %s\n", what, a->second,
                  b->second, ratio, target, ratio <= target ? "met" : "MISSED");
    else
      std::printf("  %-42s %6.1f / %6.1f us = %.3f\n", what, a->second, b->second, ratio);
  }

  std::map<std::string, double> times_;
  std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  g_content = TakeDataArgument(&argc, argv);
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TargetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintTargets();
  benchmark::Shutdown();
  return 0;
}
