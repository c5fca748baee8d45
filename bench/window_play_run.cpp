// Playing a 1600-building town in a real window at scale 2, as a player on a machine without a
// GPU driver would: edge scrolling in every direction and a quarter turn every 40 frames, for
// 1 200 frames. Prints the renderer the game chose, the CPU time of each frame (median, p99,
// worst) and the peak memory of the process, beside their targets; exits 1 when one is missed.
// Needs a display: run it under Xvfb, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/window_play_run [--data DIR] [RENDERER [FOUND]]
// RENDERER is "" (the game's choice, the default), "software" or one of SDL's drivers; FOUND is
// what an earlier start found SDL's accelerated renderer to be, as the settings remember it
// ("software" on a machine whose OpenGL rasterises in software; "" looks again, as a first
// start does, which costs an OpenGL context).
// Not a test: frame times depend on the machine and on what else it is doing.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_init.h"
#include "bench_content.h"
#include "economy/building_order.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "view/view_centre.h"

namespace {

constexpr int kFrames = 1200;
constexpr int kTurnEvery = 40;
constexpr double kMostP99Ms = 16.0;
constexpr double kMostPeakMB = 60.0;

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The pointer at each edge and corner of the picture in turn, 150 frames each, so the view
// scrolls every way (and comes back), starting once the town is built.
std::vector<ScriptEvent> EdgeScrolling() {
  const int edges[][2] = {{0, 240}, {639, 240}, {320, 0}, {320, 479},
                          {0, 0},   {639, 479}, {639, 0}, {0, 479}};
  std::vector<ScriptEvent> script;
  int frame = 10;
  for (const auto& edge : edges) {
    ScriptEvent pointer;
    pointer.frame = frame;
    pointer.x = edge[0];
    pointer.y = edge[1];
    script.push_back(pointer);
    frame += kFrames / 8;
  }
  return script;
}

// Buildings of every type in turn on every cell.
void BuildTown() {
  int next = 0;
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 40; ++y) {
      const int type = next++ % static_cast<int>(g_buildingTypes.size());
      InsertSorted(g_buildings, std::make_shared<Building>(type, x, y, (x + y) % 4,
                                                           g_buildingTypes[type]->images));
    }
}

}  // namespace

int main(int argc, char** argv) {
  g_dataDir = TakeDataArgument(&argc, argv);
  PlatformOptions options;
  options.scale = 2;
  options.script = EdgeScrolling();
  options.renderer = argc > 1 ? argv[1] : "";
  options.foundRenderer = argc > 2 ? argv[2] : "";
  SetPlatformOptions(options);
  SetWindowedMode(1);
  g_white = MakeColor(255, 255, 255);
  g_red = MakeColor(255, 0, 0);
  Scene_Init init;
  Scene_Base* scene = init.Update();
  if (!scene || !HasWindow()) {
    std::fprintf(stderr, "window_play_run: no window (is there a display?)\n");
    return 2;
  }
  BuildTown();
  CentreViewOnTown();
  g_economyPaused = true;  // frames differ only by the scrolling and the turns
  std::vector<double> frameMs;
  frameMs.reserve(kFrames);
  for (int frame = 1; frame <= kFrames; ++frame) {
    const double start = ProcessCpuMs();
    if (frame % kTurnEvery == 0) TurnMapInPlace(frame % (2 * kTurnEvery) == 0);
    if (PumpMessages() != 0) break;
    scene = scene->Update();
    frameMs.push_back(ProcessCpuMs() - start);
    if (std::getenv("WINDOW_PLAY_TRACE") && frameMs.back() > 10)
      std::fprintf(stderr, "frame %d (%d after a turn): %.2f ms\n", frame, frame % kTurnEvery,
                   frameMs.back());
  }
  const std::string renderer = RendererInUse() + " (" + RendererReason() + ")";
  delete scene;
  EndPlatform();

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double peakMB = usage.ru_maxrss / 1024.0;
  std::vector<double> sorted = frameMs;
  std::sort(sorted.begin(), sorted.end());
  auto at = [&](double share) {
    return sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * sorted.size()))];
  };
  const double p99 = at(0.99);
  std::printf("renderer: %s\n", renderer.c_str());
  std::printf("%zu frames at scale 2, 1600 buildings, edge scrolling, a quarter turn every %d\n",
              frameMs.size(), kTurnEvery);
  std::printf("  frame CPU: median %.2f ms, p99 %.2f ms (target <= %.0f ms) %s, worst %.2f ms\n",
              at(0.5), p99, kMostP99Ms, p99 <= kMostP99Ms ? "met" : "MISSED", sorted.empty() ? 0 : sorted.back());
  std::printf("  peak memory: %.1f MB (target <= %.0f MB) %s\n", peakMB, kMostPeakMB,
              peakMB <= kMostPeakMB ? "met" : "MISSED");
  return p99 <= kMostP99Ms && peakMB <= kMostPeakMB ? 0 : 1;
}
