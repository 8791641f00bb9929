#!/usr/bin/env bash
# Builds the Debian package build/zumborumble_<version>_<arch>.deb with CPack from the
# install rules (cmake/Install.cmake, cmake/Package.cmake), its dependencies worked out
# by dpkg-shlibdeps, then checks what it ships: lintian (no error, no program built
# without hardening), desktop-file-validate on both menu entries, appstreamcli on the
# AppStream metadata, that no player's file rides along, and that the changelog, the
# metadata and the manual pages speak of the version being packaged. Runs as the user:
# only scripts/setup.sh, on a build folder not yet made, may ask for sudo to install
# packages.
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "package.sh: $*" >&2; exit 1; }
BUILD=${ZUMBO_BUILD_DIR:-build}

[ -f "$BUILD/CMakeCache.txt" ] || scripts/setup.sh
cmake --build "$BUILD" -j"$(nproc)"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
arch=$(dpkg --print-architecture)
deb="$BUILD/zumborumble_${version}_${arch}.deb"
rm -f "$deb"
(cd "$BUILD" && cpack -G DEB --config CPackConfig.cmake)
[ -f "$deb" ] || fail "CPack made no $deb"

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
changelog_version=$(dpkg-parsechangelog -l packaging/changelog -S Version)
[ "$changelog_version" = "$version" ] ||
  fail "packaging/changelog's latest entry is $changelog_version, the game is $version: add an entry"
grep -q "<release version=\"$version\"" packaging/org.zumborumble.ZumboRumble.metainfo.xml ||
  fail "packaging/org.zumborumble.ZumboRumble.metainfo.xml has no release $version: add one"
for page in packaging/*.6; do
  grep -q "^\.TH .*\"ZumboRumble $version\"" "$page" || fail "$page's title line does not say ZumboRumble $version"
done
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
# A build folder someone played in holds that player's files; none of them, nor the
# forge's stamps, may ride along.
strays=$(dpkg-deb -c "$deb" | grep -E '\.raw$|/fullscreen\.stt$|/\.forged|/sets/' || true)
[ -z "$strays" ] || fail "the package holds a player's files or the forge's stamps: $strays"

# What is checked is what the package holds.
unpacked=$(mktemp -d /tmp/zumbo-package-XXXXXX)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

echo "== desktop-file-validate"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
echo "== appstreamcli validate"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
echo "== lintian"
# An error fails the package, and so does a program built without the hardening a
# distribution gives it; other warnings fail nothing but are printed, as are the notes.
lintian_out=$(lintian --fail-on error --display-info "$deb") || { echo "$lintian_out"; fail "lintian found errors"; }
echo "$lintian_out"
unhardened=$(echo "$lintian_out" | grep -E ' hardening-no-' || true)
[ -z "$unhardened" ] || fail "programs built without hardening (build with -DZUMBO_HARDEN=ON): $unhardened"
echo "Package: $deb ($(du -h "$deb" | cut -f1))"
