#!/usr/bin/env bash
# Sets up a Debian machine for Vexo, builds it, and starts it, tests it or
# makes it for Windows.
#   ./build.sh run       Debian 12 or 13: install what is missing, build, start the program
#   ./build.sh test      Debian 12 or 13: install what is missing, build with sanitizers,
#                        run every test, build, check and install the Debian package
#   ./build.sh windows   Debian 13: install what is missing, build Qt for Windows once,
#                        cross-build Vexo: build/windows/vexo-<version>-setup.exe and
#                        build/windows/vexo-<version>-windows-x86_64.zip
#   ./build.sh web       Debian 13: install what is missing, build Qt for the web once,
#                        build Vexo with Emscripten: the static site build/web/
#   ./build.sh source    Debian 13: Vexo's tree at its commit and, as fetched, Debian's source
#                        of everything the Windows and web packages carry besides:
#                        build/vexo-<version>-source.tar.xz
#   ./build.sh deps MODE...   install what those modes need, and do nothing else
# VEXO_TEST_SKIP (any of: fuzz package subproject) leaves those checks out of
# `test`, for a CI that runs them on another system.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
if [ "$mode" = deps ]; then
  shift
  [ $# -gt 0 ] || { echo "usage: $0 deps run|test|windows|web|source..." >&2; exit 2; }
  for m in "$@"; do
    VEXO_DEPS_ONLY=1 "$0" "$m"
  done
  exit 0
fi
# Package names that are the same on both releases; libclang-rt-dev follows
# the release's default clang.
packages=(cmake make g++ qt6-base-dev qt6-svg-dev qt6-wayland libgl-dev fonts-wine)
case "$mode" in
  run) ;;
  test)
    packages+=(libbenchmark-dev clang libclang-rt-dev clang-format desktop-file-utils appstream
               xvfb openbox xdotool x11-utils sway wtype dbus at-spi2-core python3-gi gir1.2-atspi-2.0
               libxcb1-dev build-essential dpkg-dev debhelper lintian git)
    ;;
  windows | web | source)
    . /etc/os-release
    if [ "${ID:-}" != debian ] || [ "${VERSION_ID:-13}" -lt 13 ] 2>/dev/null; then
      echo "./build.sh $mode needs Debian 13 (trixie) or later; this is ${PRETTY_NAME:-another system}" >&2
      exit 1
    fi
    ;;&
  windows)
    # The compilers, the host's Qt tools (which must match the Qt source),
    # nanosvg, the font, the icon and installer tools, and what apt needs to
    # fetch and unpack Debian's source of Qt.
    packages=(cmake ninja-build g++-mingw-w64-x86-64-posix mingw-w64-tools
              qt6-base-dev qt6-base-dev-tools libnanosvg-dev fonts-wine
              librsvg2-bin icoutils nsis dpkg-dev xz-utils)
    ;;
  web)
    # Emscripten, the host's Qt tools (which must match the Qt source),
    # nanosvg, the font, the icon tool, what fetches Debian's source of Qt,
    # and Brotli for the site's precompressed files.
    packages=(cmake ninja-build emscripten qt6-base-dev qt6-base-dev-tools libnanosvg-dev
              fonts-wine librsvg2-bin dpkg-dev xz-utils brotli)
    ;;
  source)
    # What the Windows and web packages carry, as their notices name it: its
    # source is fetched in the versions installed.
    built_in=(qt6-base-dev-tools libnanosvg-dev fonts-wine mingw-w64-common gcc-mingw-w64-base
              emscripten)
    packages=(git dpkg-dev xz-utils "${built_in[@]}")
    ;;
  *)
    echo "usage: $0 [run|test|windows|web|source|deps MODE...]" >&2
    exit 2
    ;;
esac

./tools/install_missing.sh "${packages[@]}"
# Debian 13 on has nanosvg, which draws the pictures for Windows: the tests
# check that it draws them as Qt's SVG module does.
if [ "$mode" = test ] && apt-cache show libnanosvg-dev >/dev/null 2>&1; then
  ./tools/install_missing.sh libnanosvg-dev
fi
[ -z "${VEXO_DEPS_ONLY:-}" ] || exit 0

qt_cache=${VEXO_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vexo}
case "$mode" in
  run)
    cmake --preset release
    cmake --build --preset release -j "$(nproc)"
    exec ./build/release/app/vexo
    ;;
  test)
    cmake --preset test
    cmake --build --preset test -j "$(nproc)"
    ctest --preset test -j "$(nproc)"
    skipped() {
      case " ${VEXO_TEST_SKIP:-} " in
        *" $1 "*) echo "== $1: left out here (VEXO_TEST_SKIP)"; return 0 ;;
      esac
      return 1
    }
    # A short fuzzing pass over the substitutes and the word test.
    skipped fuzz || ./tools/fuzz.sh 10
    # The Debian package, and Vexo built as part of another CMake project.
    skipped package || ./tools/check_package.sh
    skipped subproject || ./tools/check_subproject.sh
    ;;
  windows)
    # Built once, and kept outside the build tree for the next run.
    VEXO_WINDOWS_QT=$(tools/build_qt.sh windows "$qt_cache")
    export VEXO_WINDOWS_QT
    # A build tree made against another Qt is made anew.
    if [ -f build/windows/CMakeCache.txt ] &&
      ! grep -qF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$VEXO_WINDOWS_QT/" build/windows/CMakeCache.txt; then
      rm -rf build/windows
    fi
    cmake --preset windows
    cmake --build --preset windows
    ls -l build/windows/vexo-*-setup.exe build/windows/vexo-*-windows-x86_64.zip
    ;;
  web)
    VEXO_WEB_QT=$(tools/build_qt.sh web "$qt_cache")
    EMSDK=$(web/emsdk.sh "$qt_cache/emsdk")
    export VEXO_WEB_QT EMSDK
    if [ -f build/web-build/CMakeCache.txt ] &&
      ! grep -qF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$VEXO_WEB_QT/" build/web-build/CMakeCache.txt; then
      rm -rf build/web-build
    fi
    cmake --preset web
    cmake --build --preset web
    cmake --install build/web-build --prefix build/web
    ls -l build/web
    echo "Try it: python3 -m http.server -d build/web, then open http://localhost:8000/"
    ;;
  source)
    version=$(sed -n 's/^project(Vexo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
    name=vexo-$version-source
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/$name/qt-patches" build
    git archive --prefix="vexo-$version/" HEAD | tar -x -C "$work/$name"
    [ -z "$(git status --porcelain)" ] ||
      echo "note: changes not committed are left out; the archive holds $(git rev-parse --short HEAD)" >&2
    # The source packages of what the notices name, by the versions built in.
    sources=()
    for package in "${built_in[@]}"; do
      sources+=("$(dpkg-query -W -f='${source:Package}=${source:Version}' "$package")")
    done
    tools/fetch_source.sh --download-only "$work/$name/debian" "${sources[@]}" ||
      { echo "the mirror did not give all of that source: no archive written" >&2; exit 1; }
    cp web/qt-*.patch "$work/$name/qt-patches/"
    {
      echo "The source of Vexo $version for Windows and the web, and of everything they carry."
      echo
      printf '%-15s%s\n' "vexo-$version/" "Vexo's own, at commit $(git rev-parse HEAD)."
      echo "debian/        Debian's source packages, as Debian publishes them, of the parts"
      echo "               named in THIRD-PARTY-NOTICES.txt: ${sources[*]}."
      echo "               dpkg-source -x NAME.dsc unpacks one, checked against its checksums."
      echo "qt-patches/    Vexo's changes to qt6-base, applied in name order before Qt for the"
      echo "               web is built (vexo-$version/tools/build_qt.sh); Qt for Windows is"
      echo "               built unchanged."
      echo
      echo "gcc-mingw-w64 builds GCC from the source that Debian's gcc package publishes; libgcc"
      echo "and libstdc++, which vexo.exe links, are under the GCC Runtime Library Exception."
      echo "Build: vexo-$version/README.md (./build.sh windows, ./build.sh web on Debian 13)."
    } >"$work/$name/README.txt"
    rm -f "build/$name.tar.xz"
    # Most of it is compressed already: a light xz is as small and far quicker.
    tar -C "$work" -c "$name" | xz -T0 -1 >"build/$name.tar.xz.part"
    mv "build/$name.tar.xz.part" "build/$name.tar.xz"
    ls -l "build/$name.tar.xz"
    ;;
esac
