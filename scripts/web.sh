#!/usr/bin/env bash
# The browser build: installs what is missing (the desktop build's packages, emscripten,
# chromium for the tests), builds the game for wasm into build-web-obj/ and puts the page
# together in build-web/ (static files any web host can serve), then serves it on
# http://127.0.0.1:8000/ (ZUMBO_WEB_PORT). ZUMBO_WEB_SERVE=0: build only.
# The data comes from the desktop build's forge (./build), made first when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
ZUMBO_CMAKE_ARGS="${ZUMBO_CMAKE_ARGS:-}" scripts/setup.sh

PACKAGES="emscripten chromium nodejs"
missing=""
for p in $PACKAGES; do
  if [ "$p" = nodejs ] && command -v node > /dev/null; then continue; fi
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  as_root=()
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi

# Debian's emscripten finds its JavaScript modules there.
export NODE_PATH=/usr/share/nodejs
OBJ=build-web-obj
scripts/web_libs.sh "$OBJ/deps"
emcmake cmake -S . -B "$OBJ" -DCMAKE_BUILD_TYPE=Release -DZUMBO_HARDEN=OFF -DZUMBO_WEB_DEPS="$PWD/$OBJ/deps" > /dev/null
cmake --build "$OBJ" -j"$(nproc)"
python3 scripts/web_pack.py build "$OBJ" build-web

if [ "${ZUMBO_WEB_SERVE:-1}" != 0 ]; then
  port=${ZUMBO_WEB_PORT:-8000}
  echo "ZumboRumble in the browser: http://127.0.0.1:$port/"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web
fi
