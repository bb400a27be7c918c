#!/usr/bin/env bash
# Builds the third-party libraries of the web build from Debian's own source packages with
# Debian's emscripten, into a cache folder that later builds reuse:
#
#   scripts/web-libs.sh [CACHE]      (default: build/web-libs)
#
# CACHE/src holds the source packages as fetched (apt-get source), CACHE/prefix the installed
# static libraries, headers and pkg-config files, CACHE/versions.txt the package versions they were
# built from. A library is built once per version: its stamp CACHE/stamps/NAME_VERSION stays until
# the cache folder is removed, so a later run neither fetches nor builds anything again. When apt
# lacks the source lines, a deb-src entry for the archive and suites already in use is added (as
# root; otherwise the exact command is printed).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${1:-$root/build/web-libs}
mkdir -p "$cache/src" "$cache/prefix" "$cache/stamps" "$cache/build"
cache=$(cd "$cache" && pwd)
prefix=$cache/prefix
jobs=${WEB_LIBS_JOBS:-$(nproc)}

# The source packages, in build order (each needs only those before it).
packages=(zlib libpng1.6 freetype libogg libvorbis sqlite3 pugixml libsdl2 libsdl2-image libsdl2-ttf)

have_deb_src() {
  grep -qsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources
}

add_deb_src() {
  # The same archives, suites and components as the binary entries, for source packages.
  local out=/etc/apt/sources.list.d/mahjong-deb-src
  local made=0
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    case "$f" in *mahjong-deb-src*) continue ;; esac
    sed -E 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/' "$f" >>"$out.sources"
    echo >>"$out.sources"
    made=1
  done
  if [ -e /etc/apt/sources.list ] && grep -qE '^deb ' /etc/apt/sources.list; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$out.list"
    made=1
  fi
  [ $made -eq 1 ] || { echo "web-libs: no apt source entries to copy for deb-src" >&2; exit 1; }
  apt-get update -qq
}

# The version apt would fetch for a source package, or the one already in the cache.
cached_version() {
  local dsc
  dsc=$(ls "$cache/src/$1"_*.dsc 2>/dev/null | head -n 1 || true)
  [ -n "$dsc" ] || return 1
  basename "$dsc" .dsc | sed "s/^$1_//"
}

fetch() {
  local pkg=$1
  if cached_version "$pkg" >/dev/null; then return 0; fi
  if ! have_deb_src; then
    if [ "$(id -u)" -eq 0 ]; then
      echo "web-libs: adding deb-src entries for the archives apt already uses"
      add_deb_src
    else
      echo "web-libs: apt has no source entries. As root, run:" >&2
      echo "  sed -E 's/^Types: deb\$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > /etc/apt/sources.list.d/mahjong-deb-src.sources && apt-get update" >&2
      exit 1
    fi
  fi
  (cd "$cache/src" && apt-get source --download-only -qq "$pkg" 2>&1 | grep -v 'unsandboxed' || true)
  cached_version "$pkg" >/dev/null || { echo "web-libs: apt-get source $pkg fetched nothing" >&2; exit 1; }
}

# Unpacks a fetched source package (Debian's patches applied) into a fresh folder; prints it.
unpack() {
  local pkg=$1 version=$2 dir=$cache/build/$1
  rm -rf "$dir"
  dpkg-source --no-check -x "$cache/src/${pkg}_${version}.dsc" "$dir" >/dev/null
  echo "$dir"
}

# Debian installs the JavaScript optimiser's parser (node-acorn) where a Node.js from elsewhere does
# not look.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
# The game runs threads (the solver's, the music streamer's) as the browser's workers: every
# object in the module is compiled for shared memory.
emflags="-O2 -pthread"
# Part of every stamp: a change of how the libraries are compiled builds them again.
flavour=pthread-o2
cmake_web() {
  # $1 source folder, then options
  local src=$1
  shift
  emcmake cmake -S "$src" -B "$src/_web" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=BOTH \
    -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=BOTH -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=BOTH -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$emflags" -DCMAKE_CXX_FLAGS="$emflags" "$@" >"$src/_web.configure.log" 2>&1 ||
    { tail -n 40 "$src/_web.configure.log" >&2; return 1; }
  cmake --build "$src/_web" -j "$jobs" >"$src/_web.build.log" 2>&1 || { tail -n 40 "$src/_web.build.log" >&2; return 1; }
  cmake --install "$src/_web" >/dev/null
}

build_zlib() {
  # Debian's zlib source leaves out the Windows files its CMake rules name: compiled by hand.
  local src=$1 o=()
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
    uncompr zutil; do
    emcc $emflags -DHAVE_UNISTD_H -c "$src/$f.c" -o "$src/$f.o"
    o+=("$src/$f.o")
  done
  mkdir -p "$prefix/include" "$prefix/lib/pkgconfig"
  emar rcs "$prefix/lib/libz.a" "${o[@]}"
  cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
  printf 'prefix=%s\nName: zlib\nDescription: zlib (web build)\nVersion: %s\nLibs: -L${prefix}/lib -lz\nCflags: -I${prefix}/include\n' \
    "$prefix" "${2%%.dfsg*}" >"$prefix/lib/pkgconfig/zlib.pc"
}
build_libpng1.6() {
  cmake_web "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DM_LIBRARY=
}
build_freetype() {
  cmake_web "$1" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON \
    -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"
}
build_libogg() {
  # CMake's type-size probe reads the size out of the compiled program, which emscripten's output
  # does not show: the sizes of wasm32 are given.
  local sizes=() t
  for t in INT16:2 UINT16:2 U_INT16:2 INT32:4 UINT32:4 U_INT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
    sizes+=("-DHAVE_${t%%:*}_SIZE=TRUE" "-D${t%%:*}_SIZE=${t##*:}")
  done
  cmake_web "$1" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF "${sizes[@]}"
}
build_libvorbis() {
  cmake_web "$1" -DOGG_INCLUDE_DIR="$prefix/include" -DOGG_LIBRARY="$prefix/lib/libogg.a" -DBUILD_TESTING=OFF
}
build_sqlite3() {
  # The single-file amalgamation is generated by the source tree's own tools, natively.
  local src=$1
  (cd "$src" && mkdir -p _native && cd _native && ../configure --disable-tcl >configure.log 2>&1 &&
    make -j "$jobs" sqlite3.c >make.log 2>&1) || { tail -n 40 "$src/_native/make.log" >&2; return 1; }
  mkdir -p "$prefix/include" "$prefix/lib/pkgconfig"
  # One thread (the store is only used from the game's), no extension loading (a page has none).
  emcc $emflags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 -c "$src/_native/sqlite3.c" \
    -o "$src/_native/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$src/_native/sqlite3.o"
  cp "$src/_native/sqlite3.h" "$src/_native/../src/sqlite3ext.h" "$prefix/include/" 2>/dev/null ||
    cp "$src/_native/sqlite3.h" "$prefix/include/"
  cat >"$prefix/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$prefix
Name: SQLite
Description: SQL database engine (web build)
Version: $2
Libs: -L\${prefix}/lib -lsqlite3
Cflags: -I\${prefix}/include
EOF
}
build_pugixml() {
  cmake_web "$1" -DPUGIXML_BUILD_TESTS=OFF
}
build_libsdl2() {
  cmake_web "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
}
build_libsdl2-image() {
  cmake_web "$1" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
    -DPNG_PNG_INCLUDE_DIR="$prefix/include" -DPNG_LIBRARY="$prefix/lib/libpng16.a" \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}
build_libsdl2-ttf() {
  cmake_web "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}

: >"$cache/versions.txt.new"
for pkg in "${packages[@]}"; do
  fetch "$pkg"
  version=$(cached_version "$pkg")
  echo "$pkg $version" >>"$cache/versions.txt.new"
  stamp=$cache/stamps/${pkg}_${version}_$flavour
  [ -e "$stamp" ] && continue
  echo "web-libs: building $pkg $version"
  start=$(date +%s)
  dir=$(unpack "$pkg" "$version")
  "build_$pkg" "$dir" "$version"
  rm -rf "$dir"
  touch "$stamp"
  echo "web-libs: $pkg done in $(($(date +%s) - start)) s"
done
mv "$cache/versions.txt.new" "$cache/versions.txt"
