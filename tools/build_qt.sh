#!/usr/bin/env bash
# Builds Qt's base module, static, from Debian's source of the qt6-base whose
# host tools this system has, for 64-bit Windows (MinGW-w64) or for the web
# (Emscripten), and keeps it: the folder is named after that version, the
# target and a hash of what decides the build (this script, the toolchain,
# the compiler's version), so it is built once and reused while those stay the
# same. Beside the build it keeps Qt's licence texts and the patches applied
# to Qt's source, for the notices of every program built on it. Prints the
# folder.
#   tools/build_qt.sh windows|web CACHE_DIR
# A build that fails leaves its configure and build logs in
# CACHE_DIR/failed-TARGET/; one build at a time of a target runs per cache.
set -euo pipefail
# Qt is built once a version: a compiler cache would only fill up with it.
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
here=$(cd "$(dirname "$0")/.." && pwd)
target=$1
cache=$2
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null)
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)

# One list of what Vexo never uses, left out on both targets: each left out
# is code neither compiled here nor carried by vexo.exe or the site.
# Databases, the network, printing, XML, threads' helpers, ICU, D-Bus, JPEG:
options=(-release -static -nomake tests -nomake examples -nomake benchmarks
  -no-dbus -no-icu -no-glib -no-zstd -no-libjpeg
  -qt-zlib -qt-libpng -qt-freetype -qt-pcre -qt-doubleconversion
  -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
  -no-feature-xml
  -no-feature-graphicsview -no-feature-graphicseffect
  # Widgets Vexo never shows, which the styles and the screen-reader
  # support would otherwise take along.
  -no-feature-mdiarea -no-feature-dockwidget -no-feature-splitter -no-feature-toolbox
  -no-feature-treeview -no-feature-tableview -no-feature-columnview
  -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-lcdnumber -no-feature-dial
  -no-feature-keysequenceedit -no-feature-fontcombobox -no-feature-errormessage
  -no-feature-textbrowser -no-feature-completer
  -no-feature-jalalicalendar -no-feature-islamiccivilcalendar
  # No image formats but the PNG that Qt Gui reads itself, none of the text
  # formats Vexo never reads or writes, no dialogs it never opens.
  -no-feature-gif -no-feature-ico -no-feature-imageformatplugin
  -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-textodfwriter
  -no-feature-pdf -no-feature-movie
  -no-feature-sessionmanager -no-feature-filesystemwatcher -no-feature-mimetype
  -no-feature-printdialog -no-feature-printpreviewdialog -no-feature-colordialog
  -no-feature-fontdialog -no-feature-filedialog -no-feature-wizard
  -no-feature-undocommand -no-feature-undostack -no-feature-undogroup -no-feature-undoview
  # Compiles in about half the time on two cores.
  -unity-build
  # A record of the third-party code configured in, for the notices of
  # every program built on it.
  -sbom)
cmake_options=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake")
# Vexo's patches to Qt's source, each saying why.
patches=()
case "$target" in
  windows)
    toolchain=$here/windows/mingw-w64.cmake
    compiler=$(x86_64-w64-mingw32-g++-posix --version)
    options+=(-static-runtime -qt-harfbuzz -no-opengl -no-feature-vulkan
      # The Windows platform's tablet support needs the wintab headers, which
      # Debian's source leaves out.
      -no-feature-tabletevent
      # Vexo draws every window in Fusion.
      -no-feature-style-windowsvista -no-feature-style-windows11)
    minutes=15
    ;;
  web)
    # Qt's configure finds Emscripten through an SDK folder; Debian's
    # Emscripten is made to look like one (web/emsdk.sh).
    EMSDK=$("$here/web/emsdk.sh" "$cache/emsdk")
    export EMSDK
    toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    compiler=$(emcc --version | head -n 1)
    # Single-threaded, so that any static host serves it without special
    # headers; no tests under a browser (the Windows build runs them).
    options+=(-platform wasm-emscripten -no-feature-thread -no-feature-testlib
      # Vexo's captions are Latin text in its own font, drawn without
      # shaping: HarfBuzz, and the fallback fonts the first patch leaves
      # out, would be a fifth of the download.
      -no-feature-harfbuzz)
    # Every patch of Qt's source is there, and the source archive takes them.
    patches=("$here"/web/qt-*.patch)
    minutes=8
    ;;
  *)
    echo "usage: $0 windows|web CACHE_DIR" >&2
    exit 2
    ;;
esac

# The key: what decides the build, and nothing else, so that a comment here
# does not build Qt again.
key=$( (printf '%s\n' "${options[@]}" "${cmake_options[@]}" "$compiler"
        cat "$toolchain" ${patches[@]+"${patches[@]}"}
        [ "$target" != web ] || cat "$here/web/emsdk.sh") | sha256sum | cut -c1-12)
prefix=$cache/qt-$version-$target-$key
# Built, with the licence texts beside it (builds older than them get them
# below, without being built again).
if [ -f "$prefix/.complete" ] && [ -d "$prefix/licenses" ]; then
  echo "$prefix"
  exit 0
fi
# Another build of the same target waits for this one, then takes its result;
# a build that holds the lock for two hours has hung.
exec {lock}>"$cache/.lock-$target"
flock -w 7200 "$lock" ||
  { echo "Qt for $target: another build has held $cache/.lock-$target for two hours" >&2; exit 1; }
if [ -f "$prefix/.complete" ] && [ -d "$prefix/licenses" ]; then
  echo "$prefix"
  exit 0
fi

# A build that was killed leaves its folder behind; under the lock none is
# still running.
rm -rf "$cache"/build-"$target".*
work=$(mktemp -d "$cache/build-$target.XXXXXX")
logs=$cache/failed-$target
failed() {
  rm -rf "$logs" && mkdir -p "$logs"
  cp "$work"/*.log "$logs"/ 2>/dev/null || true
  tail -n 60 "$1" >&2
  echo "Qt for $target: the build failed; its whole logs are in $logs" >&2
  exit 1
}
trap 'rm -rf "$work"' EXIT
# Debian's source, fetched and unpacked once for both targets and kept beside
# their builds while this version lasts; the builds never write into it.
sources=$cache/source-$version
exec {source_lock}>"$cache/.lock-source"
flock -w 1800 "$source_lock" ||
  { echo "Qt's source: another fetch has held $cache/.lock-source for half an hour" >&2; exit 1; }
if [ ! -f "$sources/.complete" ]; then
  rm -rf "$sources"
  echo "Qt $version: fetching Debian's source" >&2
  "$here/tools/fetch_source.sh" "$sources" "qt6-base=$version" >"$work/source.log" 2>&1 ||
    failed "$work/source.log"
  touch "$sources/.complete"
  find "$cache" -mindepth 1 -maxdepth 1 -type d -name 'source-*' ! -path "$sources" -exec rm -rf {} +
fi
flock -u "$source_lock"
pristine=$(find "$sources" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
# Once both targets of this version are built, the source (350 MB) has done
# its work.
forget_source() {
  if compgen -G "$cache/qt-$version-windows-*/.complete" >/dev/null &&
    compgen -G "$cache/qt-$version-web-*/.complete" >/dev/null &&
    flock -w 1800 "$source_lock"; then
    rm -rf "$sources"
  fi
}
# Qt's licence texts, by SPDX name, and the patches applied, as they were.
keep_licences_and_patches() {
  rm -rf "$prefix/licenses" "$prefix/patches"
  mkdir -p "$prefix/patches"
  [ ${#patches[@]} -eq 0 ] || cp "${patches[@]}" "$prefix/patches/"
  cp -r "$pristine/LICENSES" "$prefix/licenses.new"
  mv "$prefix/licenses.new" "$prefix/licenses"
}
if [ -f "$prefix/.complete" ]; then
  keep_licences_and_patches
  forget_source
  echo "$prefix"
  exit 0
fi

# The build's own copy: hard links, so that a patched file becomes the copy's
# own and the kept source is never written.
source=$work/$(basename "$pristine")
cp -al "$pristine" "$source"
for patch in ${patches[@]+"${patches[@]}"}; do
  for file in $(sed -n 's|^+++ b/||p' "$patch"); do
    cp "$source/$file" "$source/$file.own" && mv "$source/$file.own" "$source/$file"
  done
  patch -d "$source" -p1 --quiet <"$patch" >"$work/patch.log" 2>&1 || failed "$work/patch.log"
done

rm -rf "$prefix"
mkdir -p "$work/build"
echo "Qt $version for $target: building (about $minutes minutes on two cores)" >&2
started=$SECONDS
(cd "$work/build" && "$source/configure" "${options[@]}" -prefix "$prefix" -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${cmake_options[@]}" >"$work/configure.log" 2>&1) ||
  failed "$work/configure.log"
cmake --build "$work/build" --parallel >"$work/build.log" 2>&1 || failed "$work/build.log"
cmake --install "$work/build" >/dev/null
# What was configured in, for whoever reads the notices of a program built on it.
cp "$work/build/config.summary" "$prefix/"
keep_licences_and_patches
echo "Qt $version for $target: built in $((SECONDS - started)) s" >&2
rm -rf "$logs"
touch "$prefix/.complete"
# Builds of other versions or configurations for this target are not used again.
find "$cache" -mindepth 1 -maxdepth 1 -type d -name "qt-*-$target-*" ! -path "$prefix" \
  -exec rm -rf {} +
forget_source
echo "$prefix"
