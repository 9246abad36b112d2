#!/usr/bin/env bash
# Tests the web site that ./build.sh web made in Debian's Chromium and
# Firefox ESR, headless, on Debian 13: installs the browsers and
# Puppeteer (from npm, at the version web/tests/package-lock.json pins; it
# drives the installed browsers and downloads none), then runs the drill of
# web/tests/drill.mjs in each, on the site served as plain files.
#   web/test_in_browsers.sh
set -euo pipefail
cd "$(dirname "$0")/.."
# The site and the Qt it was built with, as ./build.sh web left them.
qt=$(sed -n 's|^CMAKE_TOOLCHAIN_FILE:FILEPATH=\(.*\)/lib/cmake/Qt6/qt.toolchain.cmake$|\1|p' \
  build/web-build/CMakeCache.txt 2>/dev/null || true)
if [ ! -f build/web/index.html ] || [ ! -f "$qt/.complete" ]; then
  echo "no web site to test: run ./build.sh web first" >&2
  exit 1
fi
# Everything of Qt's built into the program has its notice on the site.
status=0
tools/check_notices.sh "$qt" build/web/THIRD-PARTY-NOTICES.txt || status=1
./tools/install_missing.sh chromium firefox-esr nodejs npm python3 ca-certificates
(cd web/tests && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
node web/tests/drill.mjs build/web chromium /usr/bin/chromium || status=1
node web/tests/drill.mjs build/web firefox /usr/bin/firefox-esr || status=1
exit $status
