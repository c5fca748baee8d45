#!/bin/sh
# Every speed figure of the game: builds an optimised build folder with the benchmarks, runs the
# frame, economy, save and drawing benchmarks (medians of five runs), the hostile-file table and
# the idle window under Xvfb, and prints each figure with its target. Not part of the test
# suite: timings depend on the machine and on what else it is doing.
# Usage: tools/benchmarks.sh [BUILD_DIR]   (after tools/setup.sh test, which installs what it needs)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
content=$root/content
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRUTANA_BENCH=ON \
  -DMIRUTANA_TESTS=OFF -DMIRUTANA_TOOLS=OFF >/dev/null
cmake --build "$build" --target mirutana frame_bench economy_bench save_bench platform_bench \
  hostile_files_bench hostile_files_run picture_bench window_play_run
medians="--benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_color=false"
echo
echo "== Frames (headless, software renderer) =="
"$build/bench/frame_bench" --data "$content" $medians
echo
echo "== Economy =="
"$build/bench/economy_bench" $medians
echo
echo "== Saving and loading =="
"$build/bench/save_bench" $medians
echo
echo "== The largest inputs the readers accept =="
"$build/bench/hostile_files_bench" $medians
echo
echo "== Hostile files against the game (exit code, message, CPU and peak memory) =="
"$build/bench/hostile_files_run" "$build/mirutana" "$content" || true
echo
echo "== Start-up's pictures =="
"$build/bench/picture_bench" --data "$content" $medians
echo
echo "== Drawing calls (presenting in a window on a virtual screen when Xvfb is there) =="
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$build/bench/platform_bench" --data "$content" --benchmark_color=false
else
  "$build/bench/platform_bench" --data "$content" --benchmark_color=false
fi
echo
echo "== Playing a 1600-building town in a window at scale 2 (edge scrolling and turns) =="
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bench/window_play_run" --data "$content" || true
  xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$build/bench/window_play_run" --data "$content" "" software || true
fi
echo
echo "== Idle window =="
sh "$root/tools/idle_cpu.sh" "$build/mirutana" "$content" 10 software
sh "$root/tools/idle_cpu.sh" "$build/mirutana" "$content" 10 default
sh "$root/tools/idle_cpu.sh" "$build/mirutana" "$content" 10 opengl
