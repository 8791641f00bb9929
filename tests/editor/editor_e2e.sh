#!/usr/bin/env bash
# The real level editor driven from outside, as a player drives it: it opens on a new
# level source, four bricks are placed with the mouse, Ctrl+S saves, T test-plays the
# level in the same window and Escape comes back to the editor, Ctrl+Q quits. The saved
# source then compiles to a map holding those four bricks. Screenshots of each step go
# to <shots> (editor-*.png).
# Usage: editor_e2e.sh <build dir> <shots dir>
set -euo pipefail
build=$1 shots=$2
. "$(dirname "$0")/../e2e/lib.sh"
[ -n "${DISPLAY:-}" ] || { echo "no display: run under xvfb-run"; exit 77; }
mkdir -p "$shots"
export SDL_AUDIODRIVER=dummy

game=$(e2e_game_folder "$build")
work=$(mktemp -d /tmp/zumbo-editor-e2e-XXXXXX)
trap 'rm -rf "$game" "$work"' EXIT
cp "$build/zumbo_editor" "$build/zumbo_prove" "$game/"
source="$work/mine.lvl"
paper=24160a   # the editor panel's paper (tools/editor/EditorSheet.h)

# editor_window: the id of the visible editor window, once it is up.
editor_window() {
  local t=0 id
  while [ "$t" -lt 120 ]; do
    id=$(xdotool search --onlyvisible --name '^ZumboRumble level editor' 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.25; t=$((t + 1))
  done
  return 1
}

# at <x> <y>: a point of the 800 x 600 scene in the window's own pixels.
at() { echo "$(($1 * scale)) $(($2 * scale))"; }

# pixel <x> <y>: the colour of a scene point, as rrggbb.
pixel() {
  import -window "$win" -depth 8 "$work/grab.ppm" 2>/dev/null || { echo none; return; }
  set -- $(at "$1" "$2")
  convert "$work/grab.ppm" -crop "1x1+$1+$2" +repage -format '%[hex:u.p{0,0}]' info: 2>/dev/null | head -c 6 |
    tr 'A-F' 'a-f'
}

# until_panel <is|not> <seconds>: waits until the top-left corner shows the editor's
# panel (is) or something else: the game (not).
until_panel() {
  local t=0 colour corner
  corner=$(at 2 2)
  if [ "$1" = is ]; then e2e_wait_screen "$win" "$2" "${corner/ /,}=$paper"; return; fi
  while [ "$t" -lt $(($2 * 4)) ]; do
    colour=$(pixel 2 2)
    if [ "$colour" != none ] && ! e2e_colour_near "$paper" "$colour"; then return 0; fi
    sleep 0.25; t=$((t + 1))
  done
  return 1
}

# place <x> <y>: a click at a scene point, and a moment for the editor to take it.
place() { e2e_click "$win" $(at "$1" "$2"); sleep 0.15; }

(cd "$work" && exec "$game/zumbo_editor" "$source") &
pid=$!
win=$(editor_window) || e2e_fail "the editor window did not open"
width=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
scale=$((width / 800))
[ "$scale" -ge 1 ] || e2e_fail "the editor window is $width pixels wide"
xdotool windowfocus "$win" 2>/dev/null || true
until_panel is 20 || e2e_fail "the editor's panel did not show"
e2e_shot "$shots/editor-1-new-level.png"

for spot in "200 60" "260 60" "320 60" "400 120"; do place $spot; done
xdotool mousemove --window "$win" $(at 480 300)
sleep 0.5
e2e_shot "$shots/editor-2-bricks-placed.png"

e2e_key ctrl+s
for _ in $(seq 20); do [ -s "$source" ] && break; sleep 0.25; done
[ -s "$source" ] || e2e_fail "Ctrl+S did not save $source"

e2e_key t
until_panel not 20 || e2e_fail "T did not start the test game"
sleep 2
e2e_shot "$shots/editor-3-test-play.png"
e2e_key Escape
until_panel is 20 || e2e_fail "Escape did not come back to the editor"
sleep 0.5
e2e_shot "$shots/editor-4-back-from-test-play.png"

e2e_key ctrl+q
e2e_wait_exit "$pid" 20
[ "$e2e_status" = 0 ] || e2e_fail "the editor did not quit cleanly: $e2e_status"

"$game/zumbo_editor" --check "$source" || e2e_fail "the saved source has problems"
"$game/zumbo_editor" --export "$source" "$work/mine.map" || e2e_fail "the saved source does not compile"
[ "$(stat -c %s "$work/mine.map")" = 13052 ] || e2e_fail "the map is not 13052 bytes"
# The present byte of brick slot i lies at 1052 + 60 i + 29.
for slot in 0 1 2 3 4; do
  present=$(od -An -tu1 -j $((1052 + 60 * slot + 29)) -N1 "$work/mine.map" | tr -d ' ')
  want=$([ "$slot" -lt 4 ] && echo 1 || echo 0)
  [ "$present" = "$want" ] || e2e_fail "map slot $slot: present $present, expected $want"
done
echo "editor: placed, saved, test-played, came back and quit; the source compiles to four bricks"
