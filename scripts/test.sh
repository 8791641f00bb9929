#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit, headless flows, GL under
# Xvfb, the real game driven end to end, the Debian package built, checked and played,
# the browser build played in chromium, then the sanitizer builds (ASan + UBSan, TSan)
# and a short run of every fuzzer. Starts
# its own X server (Xvfb) when there is no display, so it runs the same on a desktop, a
# headless machine and CI.
# ZUMBO_QUICK=1 skips the sanitizer and fuzzing layers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# -noreset: an X server resets when its last client leaves, and a game starting in that
# moment finds no display; between two tests there is often no client at all.
if [ -z "${DISPLAY:-}" ] && [ -z "${ZUMBO_IN_XVFB:-}" ]; then
  export ZUMBO_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" "$0" "$@"
fi

# Software GL (llvmpipe) and a silent audio device unless a test chooses another.
export LIBGL_ALWAYS_SOFTWARE=1
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

start=$(date +%s)
status=0
# Every test must pass on its first run, except the end-to-end runs: they drive a real
# X server from outside, and one that loses a race on a loaded machine gets two more tries.
ctest --test-dir build --output-on-failure -j2 --timeout 600 -LE e2e || status=1
ctest --test-dir build --output-on-failure --timeout 600 -L e2e --repeat until-pass:3 || status=1
echo "Main tests ran in $(( $(date +%s) - start )) s"

# The Debian package, built and checked (lintian, desktop-file-validate, appstreamcli),
# then unpacked and played as an unprivileged user. That run drives the X server from
# outside like the end-to-end tests, and has the same three tries.
if bash scripts/package.sh; then
  tries=0
  until tests/package/installed_run.sh build; do
    tries=$((tries + 1))
    [ "$tries" -lt 3 ] || { status=1; break; }
    echo "installed_run.sh failed, trying again"
  done
else
  status=1
fi

# The browser build: made (emscripten, the Ogg libraries from Debian's sources) and
# played in Debian's chromium; every demo replayed in the browser. Not retried: no X
# server is driven from outside.
if ZUMBO_WEB_SERVE=0 bash scripts/web.sh; then
  bash tests/web/run.sh build build-web build-web-obj || status=1
else
  status=1
fi
echo "Browser build and tests done at $(( $(date +%s) - start )) s"

if [ -z "${ZUMBO_QUICK:-}" ]; then
  bash scripts/sanitize.sh || status=1
  bash scripts/fuzz.sh "${ZUMBO_FUZZ_SECONDS:-10}" || status=1
fi
echo "Everything ran in $(( $(date +%s) - start )) s"
exit $status
