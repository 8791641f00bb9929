#!/usr/bin/env bash
# The game's window on a large screen (an X server of 2560 x 1600 of its own): it opens at
# twice 800 x 600, and its menu, scaled down by two, matches the menu of a window opened
# with --scale 1 closely. A click on Quit at twice its place ends the game. Screenshots
# of both menus go to <shots>.
# Usage: scale.sh <build dir> <xclose> <shots dir>
set -euo pipefail
if [ -z "${ZUMBO_SCALE_SCREEN:-}" ]; then
  # The server picks a free display itself and says which (-displayfd): two servers
  # started at once by "xvfb-run -a" may both take the same number, and the game then
  # finds no display it may use.
  command -v Xvfb >/dev/null || { echo "no Xvfb"; exit 77; }
  said=$(mktemp)
  Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp -noreset 3>"$said" 2>/dev/null &
  server=$!
  for _ in $(seq 100); do [ -s "$said" ] && break; sleep 0.1; done
  number=$(cat "$said"); rm -f "$said"
  [ -n "$number" ] || { kill "$server" 2>/dev/null; echo "FAIL: no 2560 x 1600 X server" >&2; exit 1; }
  status=0
  ZUMBO_SCALE_SCREEN=1 DISPLAY=":$number" XAUTHORITY=/dev/null "$0" "$@" || status=$?
  kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true
  exit "$status"
fi
build=$1 xclose=$2 shots=$3
. "$(dirname "$0")/lib.sh"
command -v compare >/dev/null || { echo "no imagemagick"; exit 77; }
e2e_windowed_game "$build" "$shots"

# open_menu <scale>: starts the game (with --scale when given), presses Play in the
# dialog and waits for the menu; sets pid and win.
open_menu() {
  local scale=$1 size=$(($1 * 800))x$(($1 * 600)) spots=() args=()
  [ "$scale" = 2 ] || args=(--scale "$scale")
  (cd /tmp && exec "$game/zumbo" "${args[@]}") &
  pid=$!
  dialog=$(e2e_wait_dialog) || e2e_fail "the start-up dialog did not show"
  win=$(e2e_open_game "$dialog" $(($1 * 800)) $(($1 * 600))) || e2e_fail "no ${size} game window (scale $scale)"
  # the sand, the palm leaves and the sea of the menu, at the window's scale
  for spot in "${E2E_MENU[@]}"; do
    at=${spot%%=*}
    spots+=("$((${at%,*} * scale)),$((${at#*,} * scale))=${spot#*=}")
  done
  e2e_wait_screen "$win" 30 "${spots[@]}" || e2e_fail "the menu did not show at scale $scale"
  # The pointer onto the sand, by a click there (which does nothing in the menu): the game
  # reads where the last button event left the pointer.
  e2e_click "$win" $((20 * scale)) $((580 * scale))
  sleep 1
}

open_menu 2
import -window "$win" "$shots/scale-2x-menu.png"
e2e_click "$win" $((413 * 2)) $((490 * 2))     # QUIT, (350, 468)-(477, 513), at twice its place
e2e_wait_exit "$pid" 20
[ "$e2e_status" = 0 ] || e2e_fail "the 2x game did not end on Quit: $e2e_status"

open_menu 1
import -window "$win" "$shots/scale-1x-menu.png"
"$xclose" "$win"
e2e_wait_exit "$pid" 20

convert "$shots/scale-2x-menu.png" -filter box -resize 50% "$game/halved.png"
# Root mean square difference over the whole picture, 0 (same) to 1: nearest-pixel scaling
# halves back exactly, so the two differ only by the animation of the pointer.
rmse=$( (compare -metric RMSE "$game/halved.png" "$shots/scale-1x-menu.png" null: 2>&1 || true) |
  sed -n 's/.*(\(.*\)).*/\1/p')   # compare's status says only whether the two differ
awk -v d="$rmse" 'BEGIN { exit !(d < 0.01) }' || e2e_fail "the 2x menu scaled down differs from the 1x one: RMSE $rmse"
echo "scale: the 2x window's menu, halved, matches the 1x menu (RMSE $rmse)"
