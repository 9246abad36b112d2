#!/usr/bin/env bash
# Tests the web site that ./build.sh web made, on Debian 13: installs the
# browsers and the drills' clients from npm, at the versions
# web/tests/package-lock.json pins (Puppeteer and selenium-webdriver, which
# drive the installed browsers and download none), then runs
# web/tests/drill.mjs in Chromium and Firefox ESR, headless, and
# web/tests/webkit.mjs in WebKitGTK's MiniBrowser, Safari's engine, through
# WebKitWebDriver, on the site served as plain files.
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
# The site goes only where no other files are, or an earlier site is.
foreign=$(mktemp -d)
echo "a learner's notes" >"$foreign/notes.txt"
if cmake --install build/web-build --prefix "$foreign" >/dev/null 2>&1 || [ -e "$foreign/index.html" ] ||
  [ ! -f "$foreign/notes.txt" ]; then
  echo "FAIL the site was installed into a folder that holds other files"
  status=1
else
  echo "ok   the site is not installed into a folder that holds other files"
fi
rm -rf "$foreign"
./tools/install_missing.sh chromium firefox-esr webkit2gtk-driver xvfb nodejs npm python3 ca-certificates \
  dbus at-spi2-core python3-gi gir1.2-atspi-2.0
(cd web/tests && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
node web/tests/drill.mjs build/web chromium /usr/bin/chromium || status=1
node web/tests/drill.mjs build/web firefox /usr/bin/firefox-esr || status=1
# Safari's engine, WebKitGTK's MiniBrowser, through WebDriver: it draws on a
# display of its own, and hands its accessibility tree to the accessibility
# bus of a D-Bus session of its own, where the drill reads it.
tools/on_x_display.sh dbus-run-session -- bash -c \
  '/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & sleep 1
   node web/tests/webkit.mjs build/web; status=$?; kill %1 2>/dev/null; exit $status' || status=1
exit $status
