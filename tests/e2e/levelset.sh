#!/usr/bin/env bash
# A level set made by the editor (zumbo_editor --export-set, one level) played by the game
# with --levels, driven from outside: Play, the level skipped with Up and F4, which with
# only one level in the set is the end of the game (the end picture), a name typed into
# the set's table, back to the menu, Quit. Afterwards the set's own progress and table sit
# in the player's files under sets/<set name>/, and the game's own were never written.
# Usage: levelset.sh <build dir> <xclose> <shots dir>
set -euo pipefail
build=$1 shots=$3
. "$(dirname "$0")/lib.sh"
[ -x "$build/zumbo_editor" ] || { echo "no zumbo_editor in $build"; exit 77; }
e2e_windowed_game "$build" "$shots"

set=$game/harbour-set
source=$(dirname "$0")/../../tools/levels/03-crate-harbour.lvl
"$build/zumbo_editor" --export-set "$set" "$source" || e2e_fail "the editor could not export the set"
[ -f "$set/zumbo.ini" ] && ls "$set"/maps/*.map >/dev/null || e2e_fail "the set has no zumbo.ini or no map"

(cd /tmp && exec "$game/zumbo" --levels "$set") &
pid=$!
dialog=$(e2e_wait_dialog) || e2e_fail "the start-up dialog did not show its picture"
win=$(e2e_open_game "$dialog") || e2e_fail "the game window did not open"
e2e_wait_screen "$win" 30 "${E2E_MENU[@]}" || e2e_fail "the menu did not show"

e2e_click "$win" 398 225                  # PLAY
sleep 3                                   # the doors open on the set's only level
e2e_shot "$shots/levelset-1-game.png"
xdotool keydown Up F4; sleep 0.3; xdotool keyup F4 Up
sleep 3                                   # the doors close; the end picture
e2e_shot "$shots/levelset-2-end.png"
e2e_click "$win" 400 300                  # leaves the end picture
e2e_wait_screen "$win" 30 "${E2E_TABLE[@]}" || e2e_fail "the set's name entry did not show"
for k in S E T; do e2e_key "$k"; sleep 0.3; done
e2e_key Return
e2e_wait_screen "$win" 30 "${E2E_MENU[@]}" || e2e_fail "the menu did not come back after the name entry"
e2e_click "$win" 413 490                  # QUIT
e2e_wait_exit "$pid" 20
[ "$e2e_status" = 0 ] || e2e_fail "the game did not end cleanly: $e2e_status"

own=$game/sets/harbour-set
[ "$(od -An -tu1 "$own/al.raw" | tr -s ' ')" = " 0 0 0 2" ] || e2e_fail "the set's al.raw does not hold level 2"
for i in 0 1 2 3 4 5 6 7 8; do
  [ "$(dd if="$own/highscores.raw" bs=260 skip=$i count=1 2>/dev/null | head -c 3)" = SET ] && found=1
done
[ -n "${found:-}" ] || e2e_fail "the name is not in the set's own table"
[ ! -e "$game/al.raw" ] && [ ! -e "$game/highscores.raw" ] || e2e_fail "the game's own progress or table was written"
echo "levelset: the editor's set played with --levels; its progress and table kept in sets/harbour-set"
