#!/usr/bin/env bash
# The C libraries the browser build needs that emscripten does not bring: libogg and
# libvorbis (the Ogg decoder) and libjpeg-turbo (the JPEG decoder the desktop's SDL_image
# uses, so that the pictures come out the same), compiled to wasm from Debian's own
# source packages. The
# sources come through the ordinary apt client with a sources list of our own (the
# machine's Debian sources, as deb-src), so nothing of the machine's apt set-up changes.
# Usage: web_libs.sh <folder>  -> <folder>/lib/lib{ogg,vorbis,vorbisfile,jpeg}.a, <folder>/include
set -euo pipefail
OUT=$(realpath -m "${1:?usage: web_libs.sh <folder>}")
[ -f "$OUT/lib/libvorbisfile.a" ] && [ -f "$OUT/lib/libjpeg.a" ] && exit 0

APT="$OUT/apt"
mkdir -p "$APT/sources.list.d" "$APT/lists/partial" "$OUT/src" "$OUT/lib" "$OUT/include"
# The machine's Debian sources, turned into source entries.
found=0
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  grep -q "deb.debian.org\|debian.org" "$f" || continue
  sed 's/^Types:.*/Types: deb-src/' "$f" > "$APT/sources.list.d/$(basename "$f")"
  found=1
done
if [ "$found" = 0 ]; then
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    > "$APT/sources.list.d/debian.sources"
fi
apt_private=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$APT/sources.list.d"
             -o Dir::State::Lists="$APT/lists" -o Debug::NoLocking=1)
apt-get "${apt_private[@]}" -qq update
(cd "$OUT/src" && apt-get "${apt_private[@]}" -qq source --download-only libogg libvorbis libjpeg-turbo)
for dsc in "$OUT"/src/libogg_*.dsc "$OUT"/src/libvorbis_*.dsc "$OUT"/src/libjpeg-turbo_*.dsc; do
  name=$(basename "$dsc" .dsc | cut -d_ -f1)
  rm -rf "$OUT/src/$name"
  dpkg-source --no-check -x "$dsc" "$OUT/src/$name" > /dev/null
done

export NODE_PATH=/usr/share/nodejs
OGG="$OUT/src/libogg" VORBIS="$OUT/src/libvorbis"
# libogg's configure writes config_types.h; its types are the wasm ones, written here.
cat > "$OGG/include/ogg/config_types.h" <<'H'
#ifndef __CONFIG_TYPES_H__
#define __CONFIG_TYPES_H__
#include <stdint.h>
#define INCLUDE_INTTYPES_H 1
#define INCLUDE_STDINT_H 1
#define INCLUDE_SYS_TYPES_H 1
typedef int16_t ogg_int16_t;
typedef uint16_t ogg_uint16_t;
typedef int32_t ogg_int32_t;
typedef uint32_t ogg_uint32_t;
typedef int64_t ogg_int64_t;
typedef uint64_t ogg_uint64_t;
#endif
H
build() {   # build <lib> <include flags> <sources...>
  local lib=$1 inc=$2; shift 2
  local objs=()
  mkdir -p "$OUT/obj/$lib"
  for c in "$@"; do
    local o="$OUT/obj/$lib/$(basename "$c" .c).o"
    emcc -O2 -w $inc -c "$c" -o "$o"
    objs+=("$o")
  done
  emar rcs "$OUT/lib/lib$lib.a" "${objs[@]}"
}
build ogg "-I$OGG/include" "$OGG"/src/bitwise.c "$OGG"/src/framing.c
vorbis_srcs=()
for c in "$VORBIS"/lib/*.c; do
  case $(basename "$c") in
    vorbisfile.c|vorbisenc.c|barkmel.c|psytune.c|tone.c) ;;
    *) vorbis_srcs+=("$c") ;;
  esac
done
build vorbis "-I$OGG/include -I$VORBIS/include -I$VORBIS/lib" "${vorbis_srcs[@]}"
build vorbisfile "-I$OGG/include -I$VORBIS/include -I$VORBIS/lib" "$VORBIS/lib/vorbisfile.c"
cp -r "$OGG/include/ogg" "$VORBIS/include/vorbis" "$OUT/include/"

# libjpeg-turbo without its SIMD code (its plain C gives the same pixels); its configure
# step's two headers written here for wasm.
JPEG="$OUT/src/libjpeg-turbo"
version=$(sed -n 's/^set(VERSION \([0-9.]*\)).*/\1/p' "$JPEG/CMakeLists.txt")
cat > "$JPEG/jconfig.h" <<H
#define JPEG_LIB_VERSION  62
#define LIBJPEG_TURBO_VERSION  $version
#define LIBJPEG_TURBO_VERSION_NUMBER  $(echo "$version" | awk -F. '{ printf "%d%03d%03d", $1, $2, $3 }')
#define C_ARITH_CODING_SUPPORTED 1
#define D_ARITH_CODING_SUPPORTED 1
#define MEM_SRCDST_SUPPORTED 1
#define BITS_IN_JSAMPLE  8
H
cat > "$JPEG/jconfigint.h" <<H
#define BUILD  "debian-source"
#define INLINE  __inline__ __attribute__((always_inline))
#define THREAD_LOCAL
#define PACKAGE_NAME  "libjpeg-turbo"
#define VERSION  "$version"
#define SIZEOF_SIZE_T  4
#define HAVE_BUILTIN_CTZL
#define FALLTHROUGH  __attribute__((fallthrough));
H
sed "s/@COPYRIGHT_YEAR@/$(sed -n 's/^set(COPYRIGHT_YEAR "\{0,1\}\([0-9-]*\).*/\1/p' "$JPEG/CMakeLists.txt")/" \
  "$JPEG/jversion.h.in" > "$JPEG/jversion.h"
jpeg_srcs=()
for c in $(sed -n '/^set(JPEG_SOURCES/,/)/p' "$JPEG/CMakeLists.txt" | tr -d '()' | tr ' ' '\n' | grep '\.c$') \
         jaricom.c jcarith.c jdarith.c jsimd_none.c; do
  jpeg_srcs+=("$JPEG/$c")
done
build jpeg "-I$JPEG" "${jpeg_srcs[@]}"
cp "$JPEG/jpeglib.h" "$JPEG/jconfig.h" "$JPEG/jmorecfg.h" "$JPEG/jerror.h" "$OUT/include/"
echo "web_libs.sh: libogg, libvorbis and libjpeg-turbo built for wasm in $OUT"
