#!/usr/bin/env bash
# Fetches Debian source packages, by name and version, into a folder,
# through a private apt configuration with deb-src lines for this system's
# release: apt's own sources are not touched. With --download-only the
# packages stay as fetched (.dsc and tarballs); otherwise each is unpacked.
#   tools/fetch_source.sh [--download-only] DIR PACKAGE=VERSION...
set -euo pipefail
only=()
if [ "${1:-}" = --download-only ]; then
  only=(--download-only)
  shift
fi
dir=$1
shift
mkdir -p "$dir"
apt=$(mktemp -d)
trap 'rm -rf "$apt"' EXIT
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
. /etc/os-release
for suite in "$VERSION_CODENAME" "$VERSION_CODENAME-updates"; do
  echo "deb-src http://deb.debian.org/debian $suite main"
done >"$apt/sources.list"
echo "deb-src http://deb.debian.org/debian-security $VERSION_CODENAME-security main" >>"$apt/sources.list"
options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
         -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o APT::Sandbox::User=root)
apt-get "${options[@]}" -q update >&2
cd "$dir"
apt-get "${options[@]}" -q source ${only[@]+"${only[@]}"} "$@" >&2
