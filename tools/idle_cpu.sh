#!/bin/sh
# The game left idle in a window: starts a virtual 1920 x 1080 X screen (Xvfb), the game in a
# window at scale 2 on it, on the home screen of a new town with the pointer resting on the map
# (the tick gauge filling), waits for start-up, then measures the CPU time the game process uses
# over the next seconds and prints it as a share of one core. RENDERER: SDL_RENDER_DRIVER,
# "software" by default; "default" leaves it unset, so the game chooses (on Xvfb SDL's OpenGL
# runs on a software rasteriser, and the game draws in software instead); "opengl" insists on it.
# Usage: tools/idle_cpu.sh GAME_BINARY CONTENT_DIR [SECONDS] [RENDERER]
set -eu
game=$1
content=$2
seconds=${3:-10}
renderer=${4:-software}
command -v Xvfb >/dev/null || { echo "idle_cpu: Xvfb is missing (apt-get install xvfb)" >&2; exit 77; }
work=$(mktemp -d)
display=:$((100 + $$ % 400))
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
x_pid=$!
sleep 1
# A fresh home: no settings, no saves; the game does not autosave into the player's folders.
if [ "$renderer" = default ]; then unset SDL_RENDER_DRIVER; else export SDL_RENDER_DRIVER="$renderer"; fi
echo "1 mouse 320 240 0" >"$work/rest.txt"
HOME="$work" DISPLAY="$display" "$game" --data "$content" --no-autosave --scale 2 \
  --script "$work/rest.txt" >"$work/game.log" 2>&1 &
game_pid=$!
sleep 3
kill -0 "$game_pid" 2>/dev/null || { echo "idle_cpu: the game did not start:" >&2; cat "$work/game.log" >&2; exit 1; }
ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
awk -v used="$((after - before))" -v hz="$hz" -v s="$seconds" \
  -v r="$renderer" \
  'BEGIN { printf "idle window at scale 2 (Xvfb 1920x1080, %s renderer, %d s): %.1f%% of a core   (target <= 1.5%%)\n", r, s, 100 * used / hz / s }'
