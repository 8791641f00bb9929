#!/usr/bin/env bash
# The menu's Play button lights under a pointer that another program moves onto it from
# outside the window (as a remote desktop or a VNC viewer moves it): no device moves and
# nothing is clicked, and the game sees the pointer from the window's motion events.
# Usage: pointer.sh <build dir> <xclose> <shots dir>
set -euo pipefail
build=$1 xclose=$2 shots=$3
. "$(dirname "$0")/lib.sh"
e2e_windowed_game "$build" "$shots"

(cd /tmp && exec "$game/zumbo") &
pid=$!

dialog=$(e2e_wait_dialog) || e2e_fail "the start-up dialog did not show"
win=$(e2e_open_game "$dialog") || e2e_fail "the game window did not open"
e2e_wait_screen "$win" 30 "${E2E_MENU[@]}" || e2e_fail "the menu did not show"

# Off the window (the top-left corner of the screen), where Play is not lit...
xdotool mousemove 2 2
e2e_wait_screen "$win" 10 "${E2E_PLAY_UNLIT[@]}" || e2e_fail "Play is lit with the pointer off the window"
# ...then straight onto Play's lower right, clear of the game's own pointer picture.
xdotool mousemove --window "$win" 440 238
if ! e2e_wait_screen "$win" 10 "${E2E_PLAY_LIT[@]}"; then
  e2e_shot "$shots/pointer-play-unlit.png"
  e2e_fail "Play did not light under the pointer moved onto it"
fi
e2e_shot "$shots/pointer-play-lit.png"

"$xclose" "$win"
e2e_wait_exit "$pid"
[ "$e2e_status" = 0 ] || e2e_fail "the game did not end cleanly: $e2e_status"
echo "pointer: Play lights under a pointer moved onto it from outside"
