#!/usr/bin/env bash
# The real level editor keeping a designer's work, driven from outside: opened on a level
# whose folder does not exist, Ctrl+S cannot save it there, so Save As takes a typed path
# in the home folder ("~/levels/mine") and saves it; Open takes a typed path into a
# sub-folder; Ctrl+Q held down over unsaved changes does not quit (only a new press
# confirms), and pressed anew it does.
# Usage: editor_files_e2e.sh <build dir>
set -euo pipefail
build=$1
. "$(dirname "$0")/../e2e/lib.sh"
[ -n "${DISPLAY:-}" ] || { echo "no display: run under xvfb-run"; exit 77; }
export SDL_AUDIODRIVER=dummy

game=$(e2e_game_folder "$build")
work=$(mktemp -d /tmp/zumbo-editor-files-XXXXXX)
trap 'rm -rf "$game" "$work"' EXIT
cp "$build/zumbo_editor" "$build/zumbo_prove" "$game/"
export HOME="$work/home"
mkdir -p "$HOME/levels/old"
cp "$(dirname "$0")/../../tools/levels/01-first-light.lvl" "$HOME/levels/old/castle.lvl"
paper=24160a   # the editor panel's paper (tools/editor/EditorSheet.h)

win=""
(cd "$work" && exec "$game/zumbo_editor" "$work/gone/away/new.lvl") &
pid=$!
for _ in $(seq 120); do
  win=$(xdotool search --onlyvisible --name '^ZumboRumble level editor' 2>/dev/null | head -n 1 || true)
  [ -n "$win" ] && break
  sleep 0.25
done
[ -n "$win" ] || e2e_fail "the editor window did not open"
scale=$(( $(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p') / 800 ))
xdotool windowfocus "$win" 2>/dev/null || true
e2e_wait_screen "$win" 20 "$((2 * scale)),$((2 * scale))=$paper" || e2e_fail "the editor's panel did not show"

e2e_click "$win" $((300 * scale)) $((100 * scale)); sleep 0.3
e2e_key ctrl+s; sleep 0.5
[ ! -e "$work/gone" ] || e2e_fail "Ctrl+S made a folder that was not there"

e2e_key ctrl+shift+s; sleep 0.3
for _ in $(seq 10); do e2e_key BackSpace; done
xdotool type --delay 120 '~/levels/mine'
sleep 0.3
e2e_key Return
for _ in $(seq 20); do [ -s "$HOME/levels/mine.lvl" ] && break; sleep 0.25; done
[ -s "$HOME/levels/mine.lvl" ] || e2e_fail "Save As did not save under the typed path ~/levels/mine"
saved=$(cat "$HOME/levels/mine.lvl")

e2e_key ctrl+o; sleep 0.3
xdotool type --delay 120 '~/levels/old/castle.lvl'
sleep 0.3
e2e_key Return
for _ in $(seq 20); do
  xdotool search --onlyvisible --name 'level editor - castle.lvl$' >/dev/null 2>&1 && break
  sleep 0.25
done
xdotool search --onlyvisible --name 'level editor - castle.lvl$' >/dev/null 2>&1 ||
  e2e_fail "Open did not open the typed path ~/levels/old/castle.lvl"

e2e_click "$win" $((500 * scale)) $((330 * scale)); sleep 0.3   # an unsaved change
xdotool search --onlyvisible --name 'castle.lvl \*$' >/dev/null 2>&1 || e2e_fail "the click made no change to quit over"
xdotool keydown ctrl+q; sleep 0.8; xdotool keyup ctrl+q
sleep 0.5
kill -0 "$pid" 2>/dev/null || e2e_fail "Ctrl+Q held down quit over unsaved changes"
cmp -s "$HOME/levels/old/castle.lvl" "$(dirname "$0")/../../tools/levels/01-first-light.lvl" ||
  e2e_fail "the opened level's file changed"
[ "$(cat "$HOME/levels/mine.lvl")" = "$saved" ] || e2e_fail "the saved level changed"
e2e_key ctrl+q
e2e_wait_exit "$pid" 20
[ "$e2e_status" = 0 ] || e2e_fail "Ctrl+Q pressed anew did not quit: $e2e_status"
echo "editor: saved and opened typed paths in the home folder; Ctrl+Q held did not quit, pressed anew it did"
