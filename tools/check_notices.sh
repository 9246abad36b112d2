#!/usr/bin/env bash
# Checks a package's third-party notices against the static Qt it was built
# with: every piece of third-party code that Qt build records as configured
# in (its SPDX document), and every library it bundled (libQt6Bundled*.a),
# is named in the notices, and every licence text they point to is in them.
#   check_notices.sh <Qt prefix> <THIRD-PARTY-NOTICES.txt>
set -uo pipefail
qt=$1
notices=$2
status=0
[ -s "$notices" ] || { echo "FAIL no notices in $notices"; exit 1; }
names=$(awk '/^    Name: / { print substr($0, 11) }' "$qt"/sbom/qtbase-*.spdx | sort -u)
[ -n "$names" ] || { echo "FAIL $qt/sbom names no third-party code"; exit 1; }
count=0
while IFS= read -r name; do
  count=$((count + 1))
  grep -qxF "$name" "$notices" || { echo "FAIL the notices leave out Qt's $name"; status=1; }
done <<<"$names"
for library in "$qt"/lib/libQt6Bundled*.a; do
  name=$(basename "$library" .a | sed 's/^libQt6Bundled//' | tr '[:upper:]' '[:lower:]')
  if grep -qiE "^(Files:|[[:space:]]).*src/3rdparty/$name" "$notices"; then
    echo "ok   the notices give the copyright and licence of the bundled $name"
  else
    echo "FAIL the notices leave out the bundled $name"
    status=1
  fi
done
[ "$status" -ne 0 ] || echo "ok   the notices name all $count pieces of third-party code in Qt"
# A licence a copyright file points to in Debian's folder of them, which no
# web host or Windows machine has, is in the notices in full.
pointed=0
for path in $(grep -v '^==== The text of ' "$notices" |
              grep -oE '/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]' | sort -u); do
  pointed=$((pointed + 1))
  grep -qE "^==== The text of .*[(, ]${path//./\\.}[,)]" "$notices" ||
    { echo "FAIL the notices point to $path and do not hold its text"; status=1; }
done
# So is every licence, by SPDX name, that Qt's third-party code is under.
named=0
for id in $(sed -n 's/^  Licence: //p' "$notices" | tr ' ()' '\n\n\n' | grep -vxE 'AND|OR|WITH|' | sort -u); do
  named=$((named + 1))
  grep -qE "^==== The text of .*[(, ]${id//./\\.}[,)]" "$notices" ||
    { echo "FAIL the notices name $id for code in Qt and do not hold its text"; status=1; }
done
grep -q '^==== The text of LGPL-3 ' "$notices" ||
  { echo "FAIL the notices do not hold the LGPL-3, under which Qt is used"; status=1; }
[ "$status" -ne 0 ] ||
  echo "ok   the notices hold the full text of all $pointed licences they point to and $named Qt names"
exit "$status"
