#!/bin/sh
# The game left idle in a window: starts a virtual 1024 x 768 X screen (Xvfb), the game in a
# window on it, waits for start-up, then measures the CPU time the game process uses over the
# next seconds and prints it as a share of one core. RENDERER: SDL's render driver, "software"
# by default; "default" lets SDL choose (OpenGL, on Xvfb a software OpenGL).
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
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
x_pid=$!
sleep 1
# A fresh home: no settings, no saves; the game does not autosave into the player's folders.
if [ "$renderer" = default ]; then unset SDL_RENDER_DRIVER; else export SDL_RENDER_DRIVER="$renderer"; fi
HOME="$work" DISPLAY="$display" "$game" --data "$content" --no-autosave >"$work/game.log" 2>&1 &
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
  'BEGIN { printf "idle window (Xvfb 1024x768, %s renderer, %d s): %.1f%% of a core\n", r, s, 100 * used / hz / s }'
