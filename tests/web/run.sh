#!/usr/bin/env bash
# The browser build tested in Debian's chromium (driven by playwright-core, pinned by
# package-lock.json, aimed at /usr/bin/chromium: it never downloads a browser): the page
# served on 127.0.0.1 and played through (drive.mjs), then every demo replayed in the
# browser (replay.mjs). Screenshots go to <build-web>/screenshots.
# The menu is compared with the desktop game's own (the scale test's screenshot, made
# here when missing), so an X server is needed (scripts/test.sh starts one).
# Usage: run.sh <desktop build dir> <build-web dir> <build-web-obj dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(realpath "$1") web=$(realpath "$2") obj=$(realpath "$3")

# The driver, exactly as locked; nothing runs at install time.
if ! cmp -s "$here/package-lock.json" "$here/node_modules/.package-lock.json" 2>/dev/null; then
  (cd "$here" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi

menu=$build/screenshots/scale-1x-menu.png
if [ ! -f "$menu" ]; then
  ctest --test-dir "$build" -R '^e2e_scale$' --output-on-failure > /dev/null
fi

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$web" > /dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
python3 - "$port" <<'PY'
import sys, time, urllib.request
for _ in range(100):
    try:
        urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}/files.json", timeout=1).read()
        break
    except OSError:
        time.sleep(0.1)
PY

set=$(mktemp -d)
trap 'kill $server 2>/dev/null || true; rm -rf "$set"' EXIT
"$build/zumbo_editor" --export-set "$set/harbour-set" "$root/tools/levels/03-crate-harbour.lvl" > /dev/null

status=0
node "$here/drive.mjs" "http://127.0.0.1:$port/" "$web/screenshots" "$menu" "$set/harbour-set" || status=1
node "$here/replay.mjs" "http://127.0.0.1:$port/" "$obj" "$root/tests/demos" || status=1
exit $status
