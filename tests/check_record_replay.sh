#!/bin/sh
# A game played by hand in a real window (on a virtual X screen, driven by xdotool) and recorded
# with --record replays headless, from the recording and its seed alone, to the same save file.
# On the way: the window opens at scale 2 on a 1920 x 1080 screen (scale 1 on 1024 x 768), a
# click lands on the picture pixel it points at before and after a resize, F11 toggles full
# screen, and a pointer outside the window scrolls nothing. A window manager (openbox) makes full
# screen real. Skipped (77) without Xvfb, xdotool, openbox or xprop.
#   check_record_replay.sh MIRUTANA CONTENT_DIR
game=$1 content=$2
for tool in Xvfb xdotool openbox xprop; do
  command -v $tool >/dev/null || { echo "needs Xvfb, xdotool, openbox and xprop"; exit 77; }
done
work=$(mktemp -d)
display=:$((200 + $$ % 300))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$game_pid" "$manager" "$xvfb" 2>/dev/null; wait 2>/dev/null; [ -n "$KEEP" ] && cp "$work"/game.txt "$KEEP"; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY=$display SDL_RENDER_DRIVER=software
unset SDL_VIDEODRIVER
sleep 1
openbox >/dev/null 2>&1 &
manager=$!
sleep 1
xdotool mousemove 5 5  # the pointer starts outside the window: nothing may scroll

cd "$work" || exit 1
"$game" --data "$content" --seed 4242 --save-dir played --record game.txt --frames 3000 \
  >out.txt 2>err.txt &
game_pid=$!
window=""
for _ in $(seq 40); do
  sleep 0.25
  window=$(xdotool search --pid "$game_pid" 2>/dev/null | tail -n 1) && [ -n "$window" ] && break
done
[ -n "$window" ] || { echo "no window; the game said:"; cat err.txt; exit 1; }
size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$size" = 1280x960 ] || { echo "the window is $size, not 1280x960 (scale 2)"; exit 1; }

# Picture pixel (x, y) is window point (left + 2x, top + 2y) at scale 2.
left=0 top=0
at() { xdotool mousemove --window "$window" $((left + $1 * 2 + 1)) $((top + $2 * 2 + 1)); sleep 0.2; }
click() { at "$1" "$2"; xdotool click 1; sleep 0.3; }
geometry() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
sleep 1
click 320 176      # 新しい町 in the start menu (no save in the folder yet)
click 460 100      # the first building in the catalogue
click 200 300      # placed on the map
# A wider and taller window keeps scale 2 between bars: 110 and 20 pixels.
xdotool windowsize "$window" 1500 1000; sleep 0.5
left=110 top=20
click 260 330      # another building, through the bars' offset
xdotool key F11; sleep 0.5
[ "$(geometry)" = 1920x1080 ] || { echo "F11 did not go full screen: $(geometry)"; exit 1; }
xdotool key F11; sleep 0.5
[ "$(geometry)" = 1500x1000 ] || { echo "F11 did not come back: $(geometry)"; exit 1; }
xdotool mousemove 5 5; sleep 1   # out of the window for a moment
# Older window managers read the title from WM_NAME: it must hold the Japanese title too.
title=$(LC_ALL=C.UTF-8 xprop -id "$window" WM_NAME)
[ "$title" = 'WM_NAME(COMPOUND_TEXT) = "ミルタナ(仮)"' ] || { echo "the legacy title reads $title"; exit 1; }
click 580 45       # the options tab
click 600 80       # save
xdotool type --delay 50 town; sleep 0.3
xdotool key Return; sleep 0.5
# A third building after the save: the town has changed since, so closing must keep it.
click 470 45       # the home tab
click 460 100
click 320 180
at 200 240
# Closing the window (the window manager's Alt+F4) ends the game and autosaves it.
xdotool key alt+F4
wait "$game_pid"
status=$?
[ $status -eq 0 ] || { echo "the played game exited with $status:"; cat err.txt; exit 1; }
[ -f played/town.sav ] || { echo "the played game saved nothing:"; cat err.txt game.txt; exit 1; }
[ -f played/autosave.sav ] || { echo "closing the window wrote no autosave:"; cat err.txt; exit 1; }
cmp -s played/town.sav played/autosave.sav && { echo "the autosave missed the building placed after the save"; exit 1; }
grep -q '^# seed 4242$' game.txt || { echo "the recording does not name its seed:"; head -3 game.txt; exit 1; }
# The pointer outside the window at start is nowhere: it rests (in the script) far from the
# edges that scroll, and nothing scrolled while it was out there.
first=$(grep -v '^#' game.txt | head -n 1)
[ "$first" = "1 mouse 200 240 0" ] || { echo "the pointer outside was somewhere: $first"; exit 1; }

# Replayed as the recording's header says, into a folder of its own.
replay=$(sed -n 's/^# replay: mirutana //p' game.txt | sed 's/--save-dir [^ ]*/--save-dir replayed/')
case "$replay" in
  *--start-menu*) ;;
  *) echo "the replay command does not open the start menu: $replay"; exit 1 ;;
esac
eval "\"\$game\" $replay" >replay-out.txt 2>replay-err.txt ||
  { echo "the replay failed ($replay):"; cat replay-err.txt; exit 1; }
cmp played/town.sav replayed/town.sav || {
  echo "the replay saved another game"; cat game.txt; exit 1; }
cmp played/autosave.sav replayed/autosave.sav || {
  echo "the replay autosaved another game"; cat game.txt; exit 1; }
grep -q '<buildings>' played/town.sav || { echo "no building was placed:"; cat game.txt; exit 1; }
grep -q ' mouse 260 330 1$' game.txt || { echo "the click after the resize landed elsewhere:"; cat game.txt; exit 1; }

# A small screen: scale 1.
small=:$((500 + $$ % 300))
Xvfb "$small" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb2=$!
sleep 1
DISPLAY=$small "$game" --data "$content" --frames 120 >/dev/null 2>&1 &
game_pid=$!
window=""
for _ in $(seq 40); do
  sleep 0.25
  window=$(DISPLAY=$small xdotool search --pid "$game_pid" 2>/dev/null | tail -n 1) && [ -n "$window" ] && break
done
size=$(DISPLAY=$small xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
wait "$game_pid"
kill "$xvfb2"
[ "$size" = 640x480 ] || { echo "on 1024 x 768 the window is $size, not 640x480"; exit 1; }
echo "played and replayed to the same save ($(wc -l < game.txt) recorded lines)"
