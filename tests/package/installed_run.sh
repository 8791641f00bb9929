#!/usr/bin/env bash
# The package as a player gets it. build/zumborumble_<version>_<arch>.deb is unpacked
# (dpkg-deb -x) into a scratch folder that is then made read-only, and the game is started
# from there as an unprivileged user (nobody, when this runs as root) with a scratch home
# and nothing of this shell's environment but the display. Driven from outside: the Full
# screen box unticked and Play in the dialog, the menu, Quit. Checked:
#   - the unpacked game says the package's version;
#   - it ends with status 0;
#   - the player's files are in ~/.local/share/zumborumble of that home, owned by the
#     player (the window chosen in the dialog kept in data/fullscreen.stt), and the game
#     wrote nowhere else in the home (apart from ~/.cache, where the GL driver may keep
#     its shader cache);
#   - nothing under the unpacked folder changed;
#   - the menu entries start programs the package holds, their icons are there at every
#     size (a screenshot of each goes to <shots>), and the editor's helper sits where the
#     editor looks for it and plays one of the game's own levels from the packaged data.
# Usage: installed_run.sh <build dir> [shots dir]
set -euo pipefail
build=$(cd "$1" && pwd)
shots=${2:-$build/screenshots}
. "$(dirname "$0")/../e2e/lib.sh"
[ -n "${DISPLAY:-}" ] || { echo "no display: run under xvfb-run"; exit 77; }
mkdir -p "$shots"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/zumborumble_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || e2e_fail "no package $deb: run scripts/package.sh first"

scratch=$(mktemp -d /tmp/zumbo-installed-XXXXXX)
root=$scratch/root home=$scratch/home cookie=$scratch/xauthority
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  chmod -R u+w "$scratch" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
chmod 755 "$scratch"
dpkg-deb -x "$deb" "$root"
chmod -R a-w "$root"
mkdir "$home"

# Who plays: this user when it is not root, else nobody.
if [ "$(id -u)" = 0 ]; then
  player=nobody
  as_player=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
else
  player=$(id -un)
  as_player=()
fi
# The display's key, in a file the player can read (any host name may use it).
touch "$cookie"
{ xauth nlist "$DISPLAY" 2>/dev/null || true; } | sed -e 's/^..../ffff/' | xauth -q -f "$cookie" nmerge -
chown "$player" "$home" "$cookie"

# play <program> [args...]: runs a program of the unpacked tree as the player, in an
# environment of its own. Call it in a subshell ($(...) or &): it takes the subshell's
# place, so that $! is the game itself and killing it leaves nothing behind.
play() {
  cd / && exec "${as_player[@]}" env -i HOME="$home" DISPLAY="$DISPLAY" XAUTHORITY="$cookie" \
    PATH=/usr/bin:/bin LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy "$@"
}

listing() { find "$root" -printf '%p %y %s %m %u %T@\n' | sort; }
before=$(listing)

said=$(play "$root/usr/games/zumborumble" --version)
[ "$said" = "ZumboRumble $version" ] || e2e_fail "the unpacked game says '$said', the package is $version"

play "$root/usr/games/zumborumble" &
pid=$!
dialog=$(e2e_wait_dialog) || e2e_fail "the start-up dialog did not show"
e2e_shot "$shots/installed-1-dialog.png"
# A new player starts in full screen: the box at (40, 150)-(62, 172) unticked asks for a window.
e2e_click "$dialog" 51 161
sleep 0.5
win=$(e2e_open_game "$dialog") || e2e_fail "the game window did not open after Play"
# Pixels of the sand, the palm leaves and the sea of the menu (as tests/e2e/fullrun.sh).
e2e_wait_screen "$win" 30 "${E2E_MENU[@]}" || e2e_fail "the menu did not show"
xdotool mousemove --window "$win" 600 560
sleep 0.5
e2e_shot "$shots/installed-2-menu.png"
# QUIT sits under (350, 468)-(477, 513).
e2e_click "$win" 413 490
e2e_wait_exit "$pid" 20
pid=
[ "$e2e_status" = 0 ] || e2e_fail "the installed game did not end cleanly after Quit: $e2e_status"

files=$home/.local/share/zumborumble
[ -f "$files/data/fullscreen.stt" ] || e2e_fail "no data/fullscreen.stt in $files"
[ "$(od -An -tu1 "$files/data/fullscreen.stt" | tr -d ' ')" = 1 ] || e2e_fail "the window chosen in the dialog was not kept"
strays=$(find "$home" -mindepth 1 ! -type d ! -path "$home/.cache/*" ! -path "$files/*")
[ -z "$strays" ] || e2e_fail "the game wrote outside its folder in the home: $strays"
others=$(find "$files" ! -user "$player")
[ -z "$others" ] || e2e_fail "player's files not owned by $player: $others"
[ "$(listing)" = "$before" ] || e2e_fail "the unpacked folder changed: $(diff <(echo "$before") <(listing) | head)"

# The menu entries, their programs and their icons.
for entry in "$root"/usr/share/applications/*.desktop; do
  exe=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -x "$root/usr/games/$exe" ] || e2e_fail "$(basename "$entry") starts $exe, not in usr/games"
  for size in 48 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x${size}" ] ||
      e2e_fail "$(basename "$entry"): no ${size}x${size} icon $icon"
    convert -size $((size + 32))x$((size + 32)) xc:'#3B4252' "$png" -gravity center -composite \
      "$shots/icon-$icon-$size.png"
  done
done

# The editor looks for its helper in ../lib/zumborumble beside its own folder.
prove=$root/usr/games/../lib/zumborumble/zumbo_prove
[ -x "$prove" ] || e2e_fail "no zumbo_prove where the editor looks"
map=$(find "$root/usr/share/games/zumborumble/data/levels/maps" -type f | sort | head -1)
set +e
report=$(play "$prove" "$root/usr/share/games/zumborumble" "$map" 50)
set -e
case "$report" in
  *"progress frames="*|*"finished frames="*) ;;
  *) e2e_fail "zumbo_prove did not play $(basename "$map") from the package: $report" ;;
esac
[ "$(listing)" = "$before" ] || e2e_fail "zumbo_prove changed the unpacked folder"

echo "installed: ran as $player from a read-only copy of $(basename "$deb"), files in ~/.local/share/zumborumble" \
     "($(cd "$files" && find . -type f | sort | tr '\n' ' ')), nothing else written; entries, icons and helper in place"
