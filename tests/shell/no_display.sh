#!/usr/bin/env bash
# Started where there is no display at all, the game says that its window could not be
# opened and ends with status 1, instead of running where nobody can see it.
# Usage: no_display.sh <build dir>
set -euo pipefail
. "$(dirname "$0")/../e2e/lib.sh"
game=$(e2e_game_folder "$1")
trap 'rm -rf "$game"' EXIT

status=0
said=$(cd /tmp && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
  timeout 30 "$game/zumbo" 2>&1) || status=$?
[ "$status" = 1 ] || e2e_fail "the game ended with status $status without a display: $said"
grep -q "no display" <<<"$said" || e2e_fail "the game did not say there is no display: $said"
grep -q "cannot start: the game window could not be opened" <<<"$said" ||
  e2e_fail "the game did not say its window could not be opened: $said"
echo "no display: $(grep -m1 'no display' <<<"$said")"
