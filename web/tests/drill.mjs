// Drives Vexo's web site in a real browser, as a user would, served as plain
// files by a static server that can be stopped to cut the network:
//   node drill.mjs SITE chromium|firefox BROWSER_PATH
// The desktop size: the window centred and scaled to the page, also as the
// browser window changes size, three typed answers judged, the flags listing
// by Alt+H and Escape, a switch to the word quiz by the drop-down and an
// answer there. A phone: the window filling its width, also turned sideways
// and back, a pinch zoom, then text arriving as an on-screen keyboard sends
// it, a tap on a box.
// Then with the server gone, a reload that still drills. No error or warning
// in the console throughout. Verdicts are read from the page's live region.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve as absolute } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import esprima from 'esprima';
import puppeteer from 'puppeteer-core';
import { activate, described, drawnScale, drillAsListener, focused, placedAsRuled, shownWindows, titleFace,
         verdict } from './page.mjs';
import { newerSite, serve } from './serve.mjs';

const [site, browserName, executablePath] = process.argv.slice(2);
// Where pictures of the page are kept, when asked for (the README's).
const pictures = process.env.VEXO_WEB_PICTURES;
// Chromium's desktop and phone pictures; the other engine's desktop one.
const picture = async (page, name) => {
  if (pictures && (browserName === 'chromium' || name === 'desktop'))
    await page.screenshot({ path: `${pictures}/web-${browserName === 'chromium' ? name : browserName}.png` });
};
let passed = 0;
let failed = 0;
const check = (ok, what) => {
  ok ? passed++ : failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${browserName}: ${what}`);
  return ok;
};

const port = 18000 + Math.floor(Math.random() * 2000);
const origin = `http://127.0.0.1:${port}`;
let server;
const startServer = async (folder = site) => { server = await serve(folder, port); };
const stopServer = () => server.close();

// Polls a function in the page until it returns something true, or gives up.
const until = async (page, fn, arg, seconds = 20) => {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const value = await page.evaluate(fn, arg).catch(() => undefined);
    if (value)
      return value;
    await sleep(50);
  }
  return undefined;
};
const waitForVerdict = (page, pattern, seconds = 5) =>
  until(page, source => {
    const text = document.getElementById('vexo-verdict').textContent;
    return new RegExp(source).test(text) && text;
  }, pattern.source, seconds);
const windowTitled = (page, title) =>
  until(page, title => shownWindows().find(w => w.title === title), title, 5);
const noWindowTitled = (page, title) =>
  until(page, title => !shownWindows().some(w => w.title === title), title, 5);

// Where the service worker stands, for whoever reads a failure.
const workerStanding = page => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  const state = worker => worker ? `${worker.state} ${worker.scriptURL.split('/').pop()}` : 'none';
  return `: active ${state(registration?.active)}, waiting ${state(registration?.waiting)}, ` +
         `installing ${state(registration?.installing)}; caches ${(await caches.keys()).join(' ')}; ` +
         `refused ${localStorage.getItem('vexo-not-kept')}`;
}).catch(error => `: ${error.message}`);

// The memory vexo.wasm declares, in 64 KiB pages: its memory section's
// limits (a flag, the initial size and, when flagged, the maximum).
const declaredMemory = wasm => {
  let at = 8;
  const leb = () => {
    let value = 0;
    for (let shift = 0; ; shift += 7) {
      const byte = wasm[at++];
      value += (byte & 0x7f) * 2 ** shift;
      if (!(byte & 0x80))
        return value;
    }
  };
  while (at < wasm.length) {
    const id = wasm[at++];
    const size = leb();
    if (id === 5) {
      leb(); // how many memories: one
      const flags = wasm[at++];
      const initial = leb();
      return { initial, maximum: flags & 1 ? leb() : undefined };
    }
    at += size;
  }
  return {};
};

const browser = await puppeteer.launch({
  browser: browserName === 'firefox' ? 'firefox' : 'chrome',
  executablePath,
  headless: true,
  args: browserName === 'firefox' ? [] : ['--no-sandbox'],
});
const problems = [];
const open = async viewport => {
  const page = await browser.newPage();
  page.on('console', message => {
    if (['error', 'warn', 'warning', 'assert'].includes(message.type()))
      problems.push(`${message.type()}: ${message.text()}${message.location()?.url ? ` (${message.location().url})` : ''}`);
  });
  page.on('pageerror', error => problems.push(`page error: ${error.message}`));
  page.on('requestfailed', request => {
    if (!server.closed)
      problems.push(`failed request: ${request.url()}`);
  });
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(`window.shownWindows = ${shownWindows}; window.described = ${described}; ` +
                                   `window.focused = ${focused}; window.activate = ${activate};`);
  // What the loading page said, in turn.
  await page.evaluateOnNewDocument(() => {
    window.statusTexts = [];
    new MutationObserver(() => {
      const text = document.getElementById('status')?.textContent;
      if (text && text !== window.statusTexts.at(-1))
        window.statusTexts.push(text);
    }).observe(document, { childList: true, characterData: true, subtree: true });
  });
  return page;
};
const firstWindow = async (page, what) => {
  const started = Date.now();
  await page.goto(`${origin}/`);
  const shown = await until(page, () => shownWindows()[0], null, 30);
  check(shown?.title === 'Vexo', `${what}: the flag quiz window appears (${Date.now() - started} ms)`);
  check(await page.evaluate(() => document.getElementById('splash').hidden),
        `${what}: the loading page has gone`);
  return shown;
};

try {
  await startServer();

  // The script that says what an old browser lacks is one that Safari on
  // iOS 12 and Chrome before 80 parse: ES2017, which esprima reads. The page
  // holds no script of its own, so that a strict Content Security Policy
  // lets every one run.
  const page0 = readFileSync(join(site, 'index.html'), 'utf8');
  const firstScript = readFileSync(join(site, 'support.js'), 'utf8');
  check((() => { try { esprima.parseScript(firstScript); return true; } catch { return false; } })(),
        'support.js parses as ES2017, as an old browser reads it');
  check(!/<script>|<style>|\son[a-z]+=/.test(page0), 'the page holds no inline script, style or handler');

  // Beside each file that compresses, its gzip and Brotli forms, whole.
  const packed = ['index.html', 'loader.js', 'vexo.js', 'vexo.wasm', 'sw.js'].filter(name => {
    const stored = readFileSync(join(site, name));
    return gunzipSync(readFileSync(join(site, `${name}.gz`))).equals(stored) &&
           brotliDecompressSync(readFileSync(join(site, `${name}.br`))).equals(stored);
  });
  check(packed.length === 5, `the site holds the gzip and Brotli forms of its files (${packed.join(', ')})`);

  // A reader may zoom the page (WCAG 1.4.4).
  const viewportMeta = readFileSync(join(site, 'index.html'), 'utf8').match(/<meta name="viewport" content="([^"]*)"/)?.[1];
  check(viewportMeta && !/user-scalable\s*=\s*(no|0)|maximum-scale/.test(viewportMeta),
        `the page lets a reader zoom ("${viewportMeta}")`);

  // Safari on iOS refuses a memory that may grow to gigabytes.
  const mib = pages => pages / 16;
  const memory = declaredMemory(readFileSync(join(site, 'vexo.wasm')));
  check(mib(memory.initial) <= 32 && memory.maximum !== undefined && mib(memory.maximum) <= 512,
        `vexo.wasm's memory starts at ${mib(memory.initial)} MiB and may grow to ${mib(memory.maximum)} MiB, ` +
        'at most 512');

  // A desktop's browser.
  let page = await open({ width: 1280, height: 800 });
  const shown = await firstWindow(page, 'desktop');
  check(await until(page, () => document.getElementById('offline').textContent === 'Ready offline'),
        'the page says "Ready offline" once the site is kept');
  // The page and the worker share one download: from the navigation until
  // the site is kept, the host served each file once at most.
  const twice = server.served.map(file => file.path).filter((path, i, all) => all.indexOf(path) !== i);
  check(!twice.length, `the first visit downloads each file once (${server.served.length} served` +
                       `${twice.length ? `; again: ${twice.join(', ')}` : ''})`);
  const said = await page.evaluate(() => window.statusTexts);
  check(/^Loading… [\d.]+ of [\d.]+ MB$/.test(said.at(-2)) && said.at(-1) === 'Starting Vexo…',
        `after the last byte, before the first window, the page says Vexo is starting ("${said.slice(-2).join('", "')}")`);
  const viewport = page.viewport();
  check(shown && shown.frame.top >= 0 && shown.frame.left >= 0 && shown.frame.right <= viewport.width &&
        shown.frame.bottom <= viewport.height && shown.inner.top > shown.frame.top,
        `the window stands wholly on the page, its title bar in view (${JSON.stringify(shown?.frame)})`);
  // Centred and scaled to the page (placedAsRuled), also after the browser
  // window changes size.
  const placed = async width => {
    const now = await until(page, width => { const w = shownWindows()[0]; return w && Math.abs(w.frame.right - w.frame.left - width) > 1 && w; },
                            width, 5) ?? (await page.evaluate(() => shownWindows()))[0];
    const { width: pageWidth, height: pageHeight } = page.viewport();
    const { ok, scale } = placedAsRuled(now, page.viewport());
    check(ok, `on a page of ${pageWidth}×${pageHeight}, the window stands centred at scale ${scale.toFixed(2)}, ` +
              `its text as large as the page's as far as the page holds it (${JSON.stringify(now.frame)})`);
    return now;
  };
  const atFirst = await placed(0);
  // A browser window made smaller, then larger again: rescaled and centred, not reloaded.
  await page.setViewport({ width: 800, height: 600 });
  const smaller = await placed(atFirst?.frame.width ?? 0);
  await page.setViewport(viewport);
  const again = await placed(smaller?.frame.width ?? 0);
  // The scale the windows are drawn at, for clicks at their designed places.
  const drawn = again ? drawnScale(again) : 1;
  const face = await page.evaluate(titleFace);
  check(/sans-serif$/.test(face), `the title bars take the page's sans-serif face (${face})`);
  // Every verdict the live region speaks.
  await page.evaluate(() => {
    window.spoken = [];
    new MutationObserver(() => {
      const text = document.getElementById('vexo-verdict').textContent;
      if (text)
        window.spoken.push(text);
    }).observe(document.getElementById('vexo-verdict'), { childList: true, characterData: true, subtree: true });
  });
  for (const [i, key] of ['b', 'q', '7'].entries())
    check(await (async () => { await page.keyboard.type(key); return waitForVerdict(page, new RegExp(`Score is \\d / ${i + 1}\\. \\d`)); })(),
          `typed "${key}" is judged: "${await page.evaluate(verdict)}"`);

  // Where a reader touching the screen finds the answer box: over it.
  check(await page.evaluate(() => {
    const root = document.getElementById('qt-shadow-container').shadowRoot;
    const inner = root.querySelector('.qt-window-contents').getBoundingClientRect();
    const answer = root.querySelector('.vexo-a11y[role=textbox][aria-label=Answer]')?.getBoundingClientRect();
    const x = inner.left + inner.width * 0.55, y = inner.top + inner.height * 0.165;
    return answer && answer.left <= x && x <= answer.right && answer.top <= y && y <= answer.bottom;
  }), 'the answer box\'s element for screen readers lies over the answer box, at the page\'s scale');
  // As the browser hands the page to a screen reader: Chromium's own tree,
  // each control acted on through it.
  const cdp = browserName === 'chromium' ? await page.createCDPSession() : null;
  const chromiumRoles = { img: 'image' };
  const readerTree = async () => (await cdp.send('Accessibility.getFullAXTree')).nodes
    .filter(n => !n.ignored && n.role?.value !== 'RootWebArea')
    .map(n => ({ id: n.backendDOMNodeId, said: `${n.role?.value} ${n.name?.value ?? ''}`,
                 focused: n.properties?.some(p => p.name === 'focused' && p.value.value),
                 description: n.description?.value }));
  if (!cdp)
    console.log(`skip ${browserName}: its own accessibility tree (WebDriver BiDi hands out none; ` +
                'the elements it is made from are read instead)');
  const pressInTree = async control => {
    const [role, ...name] = control.split(' ');
    const axRole = chromiumRoles[role] ?? role;
    const node = (await readerTree()).find(n => n.said === `${axRole} ${name.join(' ')}`);
    if (!node)
      return false;
    const { object } = await cdp.send('DOM.resolveNode', { backendNodeId: node.id });
    await cdp.send('Runtime.callFunctionOn', { objectId: object.objectId, functionDeclaration: 'function () { this.click(); }' });
    return true;
  };
  let newTab = null;
  await drillAsListener({
    run: (fn, arg) => page.evaluate(fn, arg),
    until: (fn, arg, seconds) => until(page, fn, arg, seconds),
    type: text => page.keyboard.type(text),
    press: key => page.keyboard.press(key),
    check,
    activate: async control => {
      if (control.startsWith('link'))
        newTab = browser.waitForTarget(target => target.url().includes('tobrin.net'), { timeout: 5000 }).catch(() => null);
      const done = cdp ? await pressInTree(control) : await page.evaluate(activate, control);
      check(done, `${cdp ? 'Chromium\'s tree' : 'the page'} has "${control}" to act on`);
    },
    opened: async () => { const tab = await newTab; await page.bringToFront(); return tab; },
    reader: cdp && { engine: 'Chromium', tree: readerTree, roles: chromiumRoles },
  });

  await page.keyboard.down('Alt');
  await page.keyboard.press('h');
  await page.keyboard.up('Alt');
  check(await windowTitled(page, 'Flags Listing'), 'Alt+H opens the flags listing');
  // The quiz's two pictures, then the listing's 40 flags, each by name.
  const flags = await until(page, () => { const f = described().filter(c => /^img \S/.test(c)); return f.length >= 42 && f; },
                            null, 5);
  check(flags, `the listing reads flag by flag ("${flags?.slice(2, 4).join('", "')}", …)`);
  await page.keyboard.press('Escape');
  check(await noWindowTitled(page, 'Flags Listing'), 'Escape closes it');
  await page.keyboard.type('b');
  check(await waitForVerdict(page, /Score is \d \/ 4\./), 'the quiz answers again after the listing');
  const spoken = await page.evaluate(() => window.spoken);
  check(spoken.length === 4 && spoken.every((text, i) => text.includes(`/ ${i + 1}.`)),
        `each verdict is spoken once, none when a window comes back (${spoken.length} spoken)`);
  await picture(page, 'desktop');

  // About, by its access key; Enter on OK closes it.
  await page.keyboard.down('Alt');
  await page.keyboard.press('b');
  await page.keyboard.up('Alt');
  if (check(await windowTitled(page, 'About Vexo'), 'Alt+B opens About')) {
    await page.keyboard.press('Enter');
    check(await noWindowTitled(page, 'About Vexo'), 'Enter on its OK closes it');
  }

  // The score chart by its button: beside the quiz, where the page has room.
  const quiz = (await page.evaluate(() => shownWindows()))[0];
  await page.mouse.click(quiz.inner.left + 132 * drawn, quiz.inner.top + 465 * drawn);
  const chart = await until(page, () => shownWindows().find(w => w.title.startsWith('Score')), null, 5);
  const apart = (a, b) => a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
  check(chart && apart(chart.frame, quiz.frame) && chart.frame.right <= page.viewport().width,
        `Stats opens the score chart beside the quiz, not over it (${JSON.stringify(chart?.frame)})`);
  await page.keyboard.press('Escape');
  await noWindowTitled(page, chart?.title);
  // The drop-down at the top, by mouse: it opens, and Word Quiz is picked.
  await page.mouse.click(quiz.inner.right - 60 * drawn, quiz.inner.top + 26 * drawn);
  await sleep(300);
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await sleep(300);
  await page.keyboard.type('qqq');
  await page.keyboard.press('Enter');
  check(await waitForVerdict(page, /^Your answer "qqq" was WRONG\. The word was .+\. Score is 0\/1\./),
        `the word quiz judges a typed word: "${await page.evaluate(verdict)}"`);
  await page.close();

  // Where the program cannot run or arrive: a message on the page, not a
  // blank one (a fresh profile each, without the service worker).
  for (const [what, prepare, expected, seconds, url] of [
    ['a browser without WebAssembly', page => page.evaluateOnNewDocument(() => { delete window.WebAssembly; }),
     /cannot run Vexo: it lacks WebAssembly/],
    // An iPhone whose Safari cannot parse the loader: it meets a syntax error.
    ['an old iPhone', async page => {
      await page.evaluateOnNewDocument(() => {
        Object.defineProperty(navigator, 'userAgent', { get: () => 'Mozilla/5.0 (iPhone; CPU iPhone OS 12_5 ' +
          'like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/12.1.2 Mobile/15E148 Safari/604.1' });
      });
      await page.setRequestInterception(true);
      page.on('request', request => request.url().includes('/loader.js')
        ? request.respond({ contentType: 'text/javascript', body: 'window.vexoStart = () => a ?.. b;' })
        : request.continue());
    }, /lacks a current JavaScript, .* update iOS/],
    ['a device that refuses the memory', page => page.evaluateOnNewDocument(() => {
      WebAssembly.instantiate = () => Promise.reject(new RangeError('Out of memory'));
    }), /would not give Vexo the memory it needs \(up to \d+ MB\)/],
    ['a download that fails', async page => {
      await page.setRequestInterception(true);
      page.on('request', request => request.url().includes('.wasm') ? request.abort() : request.continue());
    }, /Vexo could not be downloaded\. Check the connection/],
    // A download from which nothing more arrives: told after 20 seconds.
    ['a download that stalls', async page => {
      await page.setRequestInterception(true);
      page.on('request', request => request.url().includes('.wasm') || request.continue());
    }, /download stalled: nothing arrived for 20 seconds/, 30],
    // A copy on the host that lacks the program: the host's answer, not the connection.
    ['a host without the program', async page => {
      await page.setRequestInterception(true);
      page.on('request', request => request.url().includes('.wasm')
        ? request.respond({ status: 404, body: '' }) : request.continue());
    }, /web host answered 404 for vexo\.wasm/],
    ['a site opened as a file', () => {}, /opened as a file, and browsers run it only from a web server/,
     10, `file://${absolute(site)}/index.html`]]) {
    const context = await browser.createBrowserContext();
    const failing = await context.newPage();
    await prepare(failing);
    await failing.goto(url ?? `${origin}/`);
    // Told in the alert region the page had from the start, the button to
    // start again focused.
    const message = await until(failing, () => !document.getElementById('splash').hidden &&
                                              document.activeElement === document.getElementById('again') &&
                                              document.getElementById('alert').textContent, null, seconds ?? 10);
    check(expected.test(message ?? ''), `${what}: the page says so, "Start Vexo again" focused ("${message}")`);
    await context.close();
  }

  // Hosts as learners meet them: one that redirects the page's own name to
  // its folder, a folder with a second copy of Vexo beside it, and an upload
  // stopped half-way, the new page beside the old program. Each time the
  // learner's kept copy still starts with the network cut.
  const keptOffline = async (context, url, what) => {
    const learner = await context.newPage();
    learner.on('pageerror', error => problems.push(`page error: ${error.message}`));
    await learner.evaluateOnNewDocument(`window.shownWindows = ${shownWindows};`);
    await learner.goto(url);
    const ready = await until(learner, () => document.getElementById('offline').textContent === 'Ready offline' ||
                                             navigator.serviceWorker.controller, null, 30);
    return { learner, ready: check(ready, `${what}: kept for use offline`) };
  };
  const startsOffline = async (learner, what, url) => {
    await (url ? learner.goto(url) : learner.reload());
    check(await until(learner, () => shownWindows()[0]?.title === 'Vexo', null, 30),
          `${what}: with the network cut, the kept copy starts`);
  };
  {
    const context = await browser.createBrowserContext();
    const host = await serve(site, port + 2, { redirectPage: true });
    const { learner } = await keptOffline(context, `http://127.0.0.1:${port + 2}/index.html`, 'a host that redirects index.html');
    await host.close();
    await startsOffline(learner, 'a host that redirects index.html', `http://127.0.0.1:${port + 2}/index.html`);
    await context.close();
  }
  {
    const parent = mkdtempSync(join(tmpdir(), 'vexo-two-copies-'));
    cpSync(site, join(parent, 'a'), { recursive: true });
    cpSync(site, join(parent, 'b'), { recursive: true });
    const context = await browser.createBrowserContext();
    const host = await serve(parent, port + 2);
    const { learner: first } = await keptOffline(context, `http://127.0.0.1:${port + 2}/a/`, 'a copy in a folder');
    const { learner: second } = await keptOffline(context, `http://127.0.0.1:${port + 2}/b/`, 'a second copy beside it');
    const names = await second.evaluate(() => caches.keys());
    check(['/a/', '/b/'].every(folder => names.some(name => name.includes(folder))),
          `each copy keeps its own cache (${names.length} caches)`);
    await host.close();
    await startsOffline(first, 'the first copy, beside the second');
    await startsOffline(second, 'the second copy');
    // A kept copy that will not start: "Start Vexo again" forgets it, and
    // the first copy's is kept. Then, offline with nothing kept, a page of
    // Vexo's own says so.
    await second.evaluateOnNewDocument(() => {
      WebAssembly.instantiate = () => Promise.reject(new RangeError('Out of memory'));
    });
    await second.reload();
    await until(second, () => document.activeElement === document.getElementById('again'), null, 30);
    await second.evaluate(() => document.getElementById('again').click());
    const left = await until(first, () => caches.keys().then(names => names.length === 1 && names), null, 10);
    check(left?.[0]?.includes('/a/'), `"Start Vexo again" forgets a kept copy that would not start, ` +
                                      `and only that one (${left?.length ?? 'not 1'} left)`);
    await first.evaluate(() => caches.keys().then(names => Promise.all(names.map(name => caches.delete(name)))));
    await first.reload();
    const page503 = await until(first, () => document.querySelector('h1')?.textContent);
    check(page503 === 'Vexo is not kept on this device',
          `offline with nothing kept, a page of Vexo's own says so ("${page503}")`);
    await context.close();
    rmSync(parent, { recursive: true });
  }
  {
    const context = await browser.createBrowserContext();
    const host = await serve(site, port + 2);
    const { learner } = await keptOffline(context, `http://127.0.0.1:${port + 2}/`, 'an upload stopped half-way');
    const build = await learner.evaluate(() => vexoBuild);
    await host.close();
    // The next build's page, loader and worker, beside this build's program.
    const { folder: half, next } = newerSite(site, build);
    writeFileSync(join(half, 'vexo.wasm'), readFileSync(join(site, 'vexo.wasm')).subarray(0, 1000));
    const halfHost = await serve(half, port + 2);
    await learner.reload();
    check(await until(learner, () => shownWindows()[0] && vexoBuild, null, 30) === build,
          'an upload stopped half-way: the kept copy starts');
    await sleep(3000);
    const names = await learner.evaluate(() => caches.keys());
    check(!names.some(name => name.endsWith(next)) &&
          await learner.evaluate(() => document.getElementById('update').hidden),
          `the half-uploaded version is neither kept nor offered (${names.length} caches)`);
    await halfHost.close();
    await startsOffline(learner, 'an upload stopped half-way');
    await context.close();
    rmSync(half, { recursive: true });
  }

  {
    // A host that refuses one file: Vexo runs, says why it is not kept, and
    // the next visit does not try to keep it again.
    const refusing = mkdtempSync(join(tmpdir(), 'vexo-refusing-'));
    cpSync(site, refusing, { recursive: true });
    rmSync(join(refusing, 'vexo-512.png'));
    const context = await browser.createBrowserContext();
    const host = await serve(refusing, port + 2);
    const learner = await context.newPage();
    await learner.goto(`http://127.0.0.1:${port + 2}/`);
    const told = await until(learner, () => document.getElementById('offline').textContent, null, 30);
    check(/not kept for use offline: vexo-512\.png: the host answered 404/.test(told ?? ''),
          `a host that refuses a file: the page says why Vexo is not kept ("${told}")`);
    await learner.reload();
    await sleep(3000);
    const tries = host.asked.filter(path => path === '/vexo-512.png').length;
    check(tries === 1, `and the next visit does not try again (${tries} requests for it)`);
    await host.close();
    await context.close();
    rmSync(refusing, { recursive: true });
  }

  // A phone held upright, touch only: the window across its width.
  const upright = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  page = await open(upright);
  const phone = await firstWindow(page, 'phone');
  const scroll = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
  const coarse = await page.evaluate(() => matchMedia('(pointer: coarse)').matches);
  check(phone && phone.frame.left >= 0 && phone.frame.right <= 390 && scroll <= 0 &&
        (!coarse || phone.frame.width >= 0.85 * 390),
        `the window fits the phone's width${coarse ? ' and nearly fills it, as the widest mode window does' : ''}, no sideways scrolling (${JSON.stringify(phone?.frame)})`);
  if (coarse) {
    // Turned sideways and back: rescaled to the page each time, not reloaded.
    await page.setViewport({ ...upright, width: upright.height, height: upright.width });
    const sideways = await until(page, () => { const w = shownWindows()[0]; return w?.frame.bottom <= innerHeight && w; }, null, 5) ??
      (await page.evaluate(() => shownWindows()))[0];
    check(sideways && sideways.frame.bottom <= upright.width && sideways.frame.bottom - sideways.frame.top >= 0.95 * upright.width,
          `turned sideways, the window is rescaled to the page's height (${JSON.stringify(sideways?.frame)})`);
    await page.setViewport(upright);
    check(await until(page, width => Math.abs(shownWindows()[0]?.frame.width - width) < 1, phone.frame.width, 5),
          'turned back, it is as it was');
  }
  // A tap on the answer box, then text as an on-screen keyboard sends it;
  // where the browser can pinch, after two fingers have zoomed the page in.
  const box = await until(page, () => {
    const root = document.getElementById('qt-shadow-container').shadowRoot;
    const w = root.querySelector('.qt-window-contents').getBoundingClientRect();
    return { x: w.left + w.width * 0.55, y: w.top + w.height * 0.165 };
  }, null, 2);
  const session = browserName === 'chromium' && coarse && await page.createCDPSession();
  if (session) {
    const fingers = apart => [{ x: box.x - apart, y: box.y, id: 1 }, { x: box.x + apart, y: box.y, id: 2 }];
    await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(60) });
    for (let apart = 64; apart <= 150; apart += 4) {
      await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(apart) });
      await sleep(16);
    }
    await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    const zoom = await until(page, () => visualViewport.scale > 1.5 && visualViewport.scale, null, 3);
    check(zoom, `two fingers on the window zoom the page in (to ${zoom?.toFixed(1)}×)`);
  }
  // Where the finger lands on the zoomed page.
  const seen = await page.evaluate(({ x, y }) => ({ x: (x - visualViewport.offsetLeft) * visualViewport.scale,
                                                    y: (y - visualViewport.offsetTop) * visualViewport.scale }), box);
  await page.touchscreen.tap(seen.x, seen.y);
  await sleep(200);
  await page.keyboard.sendCharacter('k');
  check(await waitForVerdict(page, /Score is \d \/ 1\. \d/), `text from an on-screen keyboard is judged${session ? ', zoomed in' : ''}: "${await page.evaluate(verdict)}"`);
  if (session)
    await session.send('Emulation.setPageScaleFactor', { pageScaleFactor: 1 });
  await picture(page, 'phone');
  // The drop-down by touch: a tap opens its list, a tap on Word Quiz picks it.
  const now = (await page.evaluate(() => shownWindows()))[0];
  const width = now.inner.right - now.inner.left;
  await page.touchscreen.tap(now.inner.left + width * 0.75, now.inner.top + width * 0.09);
  const list = await windowTitled(page, '');
  if (check(list, 'a tap opens the drop-down\'s list')) {
    // Five modes, the second the word quiz.
    await page.touchscreen.tap(list.inner.left + 20, list.inner.top + (list.inner.bottom - list.inner.top) * 0.3);
    await sleep(300);
    for (const letter of 'qqq')
      await page.keyboard.sendCharacter(letter);
    await page.keyboard.press('Enter');
    check(await waitForVerdict(page, /^Your answer "qqq" was WRONG/), 'a tap on Word Quiz picks it, and it judges a word');
  }

  if (browserName === 'chromium') {
    // As the browser reads the manifest: an app of its own, with a maskable
    // icon, installable also where the site lives in a subfolder.
    const asApp = async (page, where) => {
      const session = await page.createCDPSession();
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      const { errors, data } = await session.send('Page.getAppManifest');
      const { appId } = await session.send('Page.getAppId');
      const manifestOrigin = new URL(page.url()).origin;
      check(installabilityErrors.length === 0 && errors.length === 0 && appId === `${manifestOrigin}/vexo` &&
            JSON.parse(data).icons.some(icon => icon.purpose === 'maskable'),
            `${where}: the browser would add it to a home screen as an app of its own, ${appId}, ` +
            `with a maskable icon${[...installabilityErrors.map(e => e.errorId), ...errors.map(e => e.message)].map(e => ': ' + e).join('')}`);
    };
    await asApp(page, 'at the host\'s root');
    const parent = mkdtempSync(join(tmpdir(), 'vexo-subfolder-'));
    cpSync(site, join(parent, 'drills'), { recursive: true });
    const subfolder = await serve(parent, port + 1);
    // Another origin: a profile's own page, as an install needs, apart from the drill's.
    const inFolder = await browser.newPage();
    await inFolder.goto(`http://127.0.0.1:${port + 1}/drills/`);
    await asApp(inFolder, 'in a subfolder');
    await inFolder.close();
    await subfolder.close();
    rmSync(parent, { recursive: true });
  }

  // The network cut: the page, the program and the drill come from the
  // service worker.
  await until(page, () => navigator.serviceWorker?.controller !== null &&
                          caches.keys().then(keys => keys.some(k => k.startsWith('vexo '))), null, 30);
  await stopServer();
  await page.reload();
  const offline = await until(page, () => shownWindows()[0], null, 30);
  check(offline?.title === 'Vexo', 'with the network cut, a reload shows the window');
  await page.keyboard.sendCharacter('k');
  check(await waitForVerdict(page, /Score is \d \/ 1\. \d/), 'and drills');

  // A new version on the host, of another build id: the next visit with the
  // network starts the kept one at once, keeps the new one beside it and
  // offers it once whole; taken, it runs whole, every file asked for by its
  // id, and so does the next visit, offline.
  const kept0 = await page.evaluate(() => vexoBuild);
  const { folder: newer, next } = newerSite(site, kept0);
  await startServer(newer);
  await page.reload();
  check(await until(page, () => shownWindows()[0] && vexoBuild, null, 30) === kept0,
        'with a new version on the host, the kept version starts at once');
  const offered = await until(page, () => !document.getElementById('update').hidden, null, 30);
  const standing = offered ? '' : await workerStanding(page);
  check(offered, `"A new version of Vexo is ready" is offered once the new version is kept whole${standing}`);
  const asked = [];
  page.on('request', request => asked.push(request.url()));
  await Promise.all([page.waitForNavigation({ timeout: 30000 }),
                     page.evaluate(() => document.getElementById('update').click())]);
  const upgraded = (await until(page, () => shownWindows()[0], null, 30)) && await page.evaluate(() => vexoBuild);
  // The program's files; a browser may still ask for the last page's icon.
  const byId = asked.filter(url => /\.(js|wasm)\?v=/.test(url));
  check(upgraded === next && byId.every(url => url.endsWith(`?v=${next}`)),
        `taken, the new version runs whole (${byId.length} files by its id)` +
        (upgraded === next && byId.every(url => url.endsWith(`?v=${next}`)) ? "" : `: build ${upgraded}, files ${byId.map(url => url.split("/").pop())}`));
  const kept = await until(page, async next => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration.active && !registration.installing && !registration.waiting &&
           (await caches.keys()).some(name => name.startsWith("vexo ") && name.endsWith(` ${next}`));
  }, next, 30);
  const workers = kept ? '' : await workerStanding(page);
  check(kept, `the new version is kept, and its service worker serves${workers}`);
  await stopServer();
  rmSync(newer, { recursive: true });
  await page.reload();
  check((await until(page, () => shownWindows()[0], null, 30)) && await page.evaluate(() => vexoBuild) === next,
        'offline, the new version opens');
  await page.close();
  check(problems.length === 0, `the console stays clean${problems.length ? ': ' + problems.join(' | ') : ''}`);
} catch (error) {
  check(false, `the drill ran to its end (${error.stack})`);
} finally {
  await browser.close();
  if (server && !server.closed)
    await server.close();
}
console.log(`${browserName}: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
