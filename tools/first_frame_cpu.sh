#!/bin/sh
# The whole process to its first frame in a window: starts a virtual 1920 x 1080 X screen (Xvfb)
# and runs the game there RUNS times with --frames 1 (start-up, the start menu's first frame over
# the map, the end), from a settings file that already names the renderer found (as on every
# start but the first), then once more from no settings file at all (the first start, which
# looks at SDL's renderer). Prints the CPU time (user + system) of each kind, with the target.
# Usage: tools/first_frame_cpu.sh GAME_BINARY CONTENT_DIR [RUNS]
set -eu
game=$1
content=$2
runs=${3:-10}
command -v Xvfb >/dev/null || { echo "first_frame_cpu: Xvfb is missing (apt-get install xvfb)" >&2; exit 77; }
work=$(mktemp -d)
display=:$((100 + $$ % 400))
cleanup() {
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
x_pid=$!
sleep 1
unset SDL_RENDER_DRIVER
# The CPU time of the children so far, in milliseconds (the second line of `times`), into $ms:
# `times` runs in this shell, as a subshell would not see the games.
children_ms() {
  times >"$work/times"
  ms=$(awk 'NR == 2 {
    split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%d\n", (u[1] * 60 + u[2] + s[1] * 60 + s[2]) * 1000 }' "$work/times")
}
run() {
  HOME="$work/home" DISPLAY="$display" "$game" --data "$content" --no-autosave --frames 1 \
    >"$work/game.log" 2>&1 || { echo "first_frame_cpu: the game failed:" >&2; cat "$work/game.log" >&2; exit 1; }
}
mkdir -p "$work/home"
run  # the first start: looks at the renderer and keeps what it found
children_ms
before=$ms
i=0
while [ $i -lt "$runs" ]; do run; i=$((i + 1)); done
children_ms
after=$ms
awk -v ms="$((after - before))" -v n="$runs" \
  'BEGIN { printf "process to its first frame in a window (renderer known): %.0f ms CPU   (target <= 80 ms)\n", ms / n }'
rm -rf "$work/home"
mkdir -p "$work/home"
children_ms
before=$ms
run
children_ms
after=$ms
echo "the same on the first start (SDL's renderer looked at): $((after - before)) ms CPU"
