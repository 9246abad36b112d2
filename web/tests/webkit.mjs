// Drives Vexo's web site in Safari's engine: WebKitGTK's MiniBrowser, through
// WebKitWebDriver over W3C WebDriver, on the X display it is given, the site
// served as plain files by a static server that can be stopped:
//   node webkit.mjs SITE
// The same checks as drill.mjs makes in Chromium and Firefox wherever
// WebDriver can make them; each it cannot is reported as skipped, with why.
import { execFileSync, spawn } from 'node:child_process';
import { rmSync, writeFileSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { Builder, Key } from 'selenium-webdriver';
import { activate, described, drawnScale, drillAsListener, focused, placedAsRuled, shownWindows, titleFace,
         verdict } from './page.mjs';
import { newerSite, serve } from './serve.mjs';

const [site] = process.argv.slice(2);
const engine = 'webkit';
let passed = 0;
let failed = 0;
let skipped = 0;
const check = (ok, what) => {
  ok ? passed++ : failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${engine}: ${what}`);
  return ok;
};
const skip = (what, why) => {
  skipped++;
  console.log(`skip ${engine}: ${what} (${why})`);
};
skip('a browser without WebAssembly, a download that fails, an old iPhone, a device that refuses the memory',
     'WebDriver cannot change a page before its own scripts run');
skip('the manifest, the phone\'s touch screen', 'WebKitGTK\'s WebDriver reads no manifest and emulates no touch screen');
skip('the console stays clean', 'WebKitGTK\'s WebDriver hands out no console messages');

const port = 20000 + Math.floor(Math.random() * 2000);
const origin = `http://127.0.0.1:${port}`;
let server = await serve(site, port);
const stopServer = async () => {
  await server.close();
};
const driverPort = port + 1;
const webDriver = spawn('WebKitWebDriver', [`--port=${driverPort}`], { stdio: 'ignore' });
for (let i = 0; i < 50; i++) {
  if (await fetch(`http://127.0.0.1:${driverPort}/status`).then(r => r.ok, () => false))
    break;
  await sleep(100);
}
const driver = await new Builder().usingServer(`http://127.0.0.1:${driverPort}`).withCapabilities({
  browserName: 'MiniBrowser',
  'webkitgtk:browserOptions': {
    binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
    args: ['--automation'],
  },
}).build();

// Runs a function in the page, with the drills' helpers beside it.
const run = (fn, arg) => driver.executeScript(
  `const shownWindows = ${shownWindows}; const described = ${described}; const verdict = ${verdict};
   const focused = ${focused}; const activate = ${activate};
   return (${fn})(arguments[0]);`, arg);
const until = async (fn, arg, seconds = 20) => {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const value = await run(fn, arg).catch(() => undefined);
    if (value)
      return value;
    await sleep(50);
  }
  return undefined;
};
const waitForVerdict = (pattern, seconds = 5) =>
  until(source => new RegExp(source).test(verdict()) && verdict(), pattern.source, seconds);
const windowTitled = title => until(title => shownWindows().find(w => w.title === title), title, 5);
const noWindowTitled = title => until(title => !shownWindows().some(w => w.title === title), title, 5);
const type = text => driver.actions().sendKeys(text).perform();
const withAlt = key => driver.actions().keyDown(Key.ALT).sendKeys(key).keyUp(Key.ALT).perform();
const click = (x, y) => driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: 'viewport' })
  .click().perform();
const firstWindow = () => until(() => shownWindows()[0], null, 30);

try {
  await driver.manage().window().setRect({ width: 1280, height: 800 });
  const started = Date.now();
  await driver.get(`${origin}/`);
  const shown = await firstWindow();
  check(shown?.title === 'Vexo', `the flag quiz window appears (${Date.now() - started} ms)`);
  const page = await run(() => ({ width: innerWidth, height: innerHeight }));
  check(shown && shown.frame.top >= 0 && shown.frame.left >= 0 && shown.frame.right <= page.width &&
        shown.frame.bottom <= page.height && shown.inner.top > shown.frame.top,
        `the window stands wholly on the page, its title bar in view (${JSON.stringify(shown?.frame)})`);
  // Centred and scaled to the page (placedAsRuled), also after the browser
  // window changes size.
  const placed = async width => {
    const now = await until(width => { const w = shownWindows()[0]; return w && Math.abs(w.frame.width - width) > 1 && w; },
                            width, 5) ?? (await run(() => shownWindows()))[0];
    const room = await run(() => ({ width: innerWidth, height: innerHeight }));
    const { ok, scale } = placedAsRuled(now, room);
    check(ok, `on a page of ${room.width}×${room.height}, the window stands centred at scale ` +
              `${scale.toFixed(2)}, its text as large as the page's as far as the page holds it`);
    return now;
  };
  const atFirst = await placed(0);
  await driver.manage().window().setRect({ width: 900, height: 700 });
  const smaller = await placed(atFirst?.frame.width ?? 0);
  await driver.manage().window().setRect({ width: 1280, height: 800 });
  const again = await placed(smaller?.frame.width ?? 0);
  // The scale the windows are drawn at, for clicks at their designed places.
  const drawn = again ? drawnScale(again) : 1;
  const face = await run(titleFace);
  check(/sans-serif$/.test(face), `the title bars take the page's sans-serif face (${face})`);

  await run(() => {
    window.spoken = [];
    new MutationObserver(() => verdict() && window.spoken.push(verdict()))
      .observe(document.getElementById('vexo-verdict'), { childList: true, characterData: true, subtree: true });
  });
  for (const [i, key] of ['b', 'q', '7'].entries()) {
    await type(key);
    check(await waitForVerdict(new RegExp(`Score is \\d / ${i + 1}\\. \\d`)),
          `typed "${key}" is judged: "${await run(verdict)}"`);
  }
  // WebKit's own accessibility tree, as WebKitGTK hands it to a screen reader
  // over AT-SPI, where the display has the accessibility bus.
  const readerTree = () => {
    try {
      return JSON.parse(execFileSync('python3', [new URL('atspi_tree.py', import.meta.url).pathname],
                                     { encoding: 'utf8', timeout: 20000 }))
        .filter(n => n.role !== 'document web').map(n => ({ ...n, said: `${n.role} ${n.name}` }));
    } catch {
      return [];
    }
  };
  const withTree = readerTree().length > 0;
  if (!withTree)
    skip('WebKit\'s own accessibility tree', 'no accessibility bus to read it over (run under dbus-run-session ' +
         'with at-spi-bus-launcher, python3-gi and gir1.2-atspi-2.0)');
  // As VoiceOver reads Vexo in Safari: each control acted on as it acts.
  await drillAsListener({
    run, until, type, check,
    press: key => type({ Escape: Key.ESCAPE, Backspace: Key.BACK_SPACE }[key]),
    activate: async control => {
      check(await run(activate, control), `the page has "${control}" to act on`);
    },
    reader: withTree && {
      engine: 'WebKit', tree: async () => readerTree(),
      roles: { combobox: 'combo box', option: 'list item', checkbox: 'check box', textbox: 'entry', img: 'image' },
    },
    // A click from a script carries no user's gesture, without which WebKit
    // opens no window; VoiceOver's activation carries one.
    opened: () => {
      skip('its web link opens the web page', 'a click from WebDriver\'s script is no user\'s gesture, ' +
           'and WebKit opens no window without one');
      return null;
    },
  });

  await withAlt('h');
  check(await windowTitled('Flags Listing'), 'Alt+H opens the flags listing');
  await type(Key.ESCAPE);
  check(await noWindowTitled('Flags Listing'), 'Escape closes it');
  await type('b');
  check(await waitForVerdict(/Score is \d \/ 4\./), 'the quiz answers again after the listing');
  if (process.env.VEXO_WEB_PICTURES)
    writeFileSync(`${process.env.VEXO_WEB_PICTURES}/web-webkit.png`, await driver.takeScreenshot(), 'base64');
  const spoken = await run(() => window.spoken);
  check(spoken.length === 4 && spoken.every((text, i) => text.includes(`/ ${i + 1}.`)),
        `each verdict is spoken once, none when a window comes back (${spoken.length} spoken)`);

  // About, by its access key; Enter on OK closes it.
  await withAlt('b');
  if (check(await windowTitled('About Vexo'), 'Alt+B opens About')) {
    await type(Key.ENTER);
    check(await noWindowTitled('About Vexo'), 'Enter on its OK closes it');
  }

  // The drop-down, by mouse: Word Quiz is picked, and judges a word.
  const quiz = (await run(() => shownWindows()))[0];
  await click(quiz.inner.right - 60 * drawn, quiz.inner.top + 26 * drawn);
  await sleep(300);
  await type(Key.ARROW_DOWN);
  await type(Key.ENTER);
  await sleep(300);
  await type('qqq' + Key.ENTER);
  check(await waitForVerdict(/^Your answer "qqq" was WRONG\. The word was .+\. Score is 0\/1\./),
        `the word quiz judges a typed word: "${await run(verdict)}"`);

  // The network cut: the page and the program come from the service worker,
  // where this engine lets it keep them.
  // A worker in control has installed, with all it keeps.
  // The page and the worker share one download: until the worker has
  // finished with the site, the host served each file once at most.
  const told = await until(() => document.getElementById('offline').textContent, null, 30);
  const twice = server.served.map(file => file.path).filter((path, i, all) => all.indexOf(path) !== i);
  // The page names its icon twice (link and picture); a browser with a
  // cache fetches it once, and the worker takes it from there.
  const icons = server.served.filter(file => file.path === '/vexo.svg').length;
  if (icons > 2)
    skip('the first visit downloads each file once', `this WebDriver session answered nothing from an HTTP cache: the ` +
         `page's own icon was served ${icons} times, and ${twice.length} files twice in all; the page said "${told}"`);
  else
    check(!twice.length, `the first visit downloads each file once (${server.served.length} served` +
                         `${twice.length ? `; again: ${twice.join(', ')}` : ''}; the page: "${told}")`);
  const kept = await until(() => !!navigator.serviceWorker?.controller, null, 30) &&
               await run(() => caches.match('index.html').then(page => !!page));
  if (!kept) {
    skip('a reload offline, and an upgrade', 'in WebKitGTK\'s WebDriver session the service worker is ' +
         'active, but nothing it puts in its caches, not even a test entry of its own, reaches the page: ' +
         'there is no offline copy to try');
  } else {
    await stopServer();
    await driver.navigate().refresh();
    check((await firstWindow())?.title === 'Vexo', 'with the network cut, a reload shows the window');
    await type('k');
    check(await waitForVerdict(/Score is \d \/ 1\. \d/), 'and drills');

    // A new version on the host, of another build id: the kept one starts
    // at once, the new one is offered once kept whole, and taken, runs whole.
    const kept0 = await run(() => vexoBuild);
    const { folder: newer, next } = newerSite(site, kept0);
    server = await serve(newer, port);
    await driver.navigate().refresh();
    await firstWindow();
    check(await run(() => vexoBuild) === kept0, 'with a new version on the host, the kept version starts at once');
    check(await until(() => !document.getElementById('update').hidden, null, 30),
          '"A new version of Vexo is ready" is offered once the new version is kept whole');
    await run(() => document.getElementById('update').click());
    await until(next => typeof vexoBuild !== 'undefined' && vexoBuild === next && shownWindows()[0], next, 30);
    const { upgraded, byId } = await run(() => ({
      upgraded: vexoBuild,
      byId: performance.getEntriesByType('resource').map(e => e.name).filter(url => /\.(js|wasm)\?v=/.test(url)),
    }));
    check(upgraded === next && byId.length > 0 && byId.every(url => url.endsWith(`?v=${next}`)),
          `taken, the new version runs whole (${byId.length} files by its id)`);
    check(await until(async next => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration.active && !registration.installing && !registration.waiting &&
             (await caches.keys()).some(name => name.startsWith("vexo ") && name.endsWith(` ${next}`));
    }, next, 30), 'the new version is kept, and its service worker serves');
    await stopServer();
    rmSync(newer, { recursive: true });
    await driver.navigate().refresh();
    check((await firstWindow()) && await run(() => vexoBuild) === next, 'offline, the new version opens');
  }
} catch (error) {
  check(false, `the drill ran to its end (${error.stack})`);
} finally {
  await driver.quit().catch(() => {});
  webDriver.kill();
  if (!server.closed)
    await server.close();
}
console.log(`${engine}: ${passed} passed, ${failed} failed, ${skipped} skipped`);
process.exit(failed ? 1 : 0);

