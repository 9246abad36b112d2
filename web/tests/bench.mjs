// What the first visit of a web site transfers, and how soon its first window
// is drawn in headless Chromium, Vexo against a bare Qt window built with the
// same Qt and served by the same kind of page:
//   node bench.mjs VEXO_SITE BARE_SITE CHROMIUM [RUNS]
// Each run is a fresh profile on a local static server, the two programs in
// turn; the time is from navigation to the first frame in which a window's
// canvas holds a drawn pixel. Then Vexo's second visit, from its service worker.
// Last, the most memory Vexo takes.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { serve } from './serve.mjs';

const [vexoSite, bareSite, executablePath, runsText] = process.argv.slice(2);
const runs = Number(runsText ?? 7);

const transfer = site => {
  const sizes = { raw: 0, gzip: 0, brotli: 0 };
  // The licence texts are there to read, not fetched by a visit; the
  // precompressed forms are what this measures.
  for (const name of readdirSync(site).filter(name => !/\.(txt|gz|br)$/.test(name))) {
    const data = readFileSync(join(site, name));
    sizes.raw += data.length;
    sizes.gzip += gzipSync(data, { level: 9 }).length;
    sizes.brotli += brotliCompressSync(data, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  }
  return sizes;
};

// Marks the first frame with a drawn window: a canvas pixel not transparent.
const watchFirstWindow = () => {
  const look = () => {
    const root = document.getElementById('qt-shadow-container')?.shadowRoot;
    for (const canvas of root?.querySelectorAll('.qt-window canvas') ?? []) {
      if (!canvas.width || getComputedStyle(canvas.closest('.qt-window')).display === 'none')
        continue;
      const pixel = canvas.getContext('2d').getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1).data;
      if (pixel[3]) {
        window.firstWindowAt = performance.now();
        return;
      }
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
};

const browser = await puppeteer.launch({ executablePath, headless: true, args: ['--no-sandbox'] });
const visit = async (page, url) => {
  await page.goto(url);
  for (let i = 0; i < 600; i++) {
    const at = await page.evaluate(() => window.firstWindowAt);
    if (at)
      return at;
    await sleep(20);
  }
  throw new Error(`no window drawn at ${url}`);
};
const median = values => [...values].sort((a, b) => a - b)[values.length >> 1];

const servers = [await serve(vexoSite, 18731), await serve(bareSite, 18732)];
const times = { vexo: [], bare: [], again: [] };
try {
  for (let run = 0; run < runs; run++) {
    for (const [name, port] of run % 2 ? [['bare', 18732], ['vexo', 18731]] : [['vexo', 18731], ['bare', 18732]]) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.evaluateOnNewDocument(watchFirstWindow);
      times[name].push(await visit(page, `http://127.0.0.1:${port}/`));
      if (name === 'vexo') {
        // The second visit, once the service worker keeps the site.
        await page.evaluate(() => navigator.serviceWorker.ready);
        for (let i = 0; i < 300 && !(await page.evaluate(() => !!navigator.serviceWorker.controller)); i++)
          await sleep(20);
        times.again.push(await visit(page, `http://127.0.0.1:${port}/`));
      }
      await context.close();
    }
  }
} finally {
  await browser.close();
  await Promise.all(servers.map(server => server.close()));
}

// Vexo's memory at its peak: on a large page at twice the pixels, whose
// reader asked for large text, so that the windows are drawn as large as
// Vexo draws them (four device pixels to each of its own), a thousand
// answers, then every mode and every window its buttons open, all left open.
// The memory only grows, so its size at the end is the peak.
const peakMemory = async () => {
  const peak = await puppeteer.launch({ executablePath, headless: true, args: ['--no-sandbox'] });
  const server = await serve(vexoSite, 18733);
  try {
    const page = await peak.newPage();
    await page.setViewport({ width: 2560, height: 1440, deviceScaleFactor: 2 });
    await page.evaluateOnNewDocument(() => {
      document.addEventListener('DOMContentLoaded', () => { document.documentElement.style.fontSize = '40px'; });
      const instantiate = WebAssembly.instantiate;
      WebAssembly.instantiate = (...args) => instantiate.apply(WebAssembly, args).then(result => {
        window.vexoMemory = Object.values((result.instance ?? result).exports)
          .find(e => e instanceof WebAssembly.Memory);
        return result;
      });
    });
    await page.goto('http://127.0.0.1:18733/');
    for (let i = 0; i < 600 && !(await page.evaluate(() => document.getElementById('qt-shadow-container')
      ?.shadowRoot?.querySelector('.qt-window'))); i++)
      await sleep(50);
    const keys = 'abcdefghijklmnopqrstuvwxyz0123456789';
    for (let i = 0; i < 1000; i++)
      await page.keyboard.type(keys[i % keys.length]);
    const answered = await page.evaluate(() => document.getElementById('vexo-verdict').textContent);
    const shadow = 'document.getElementById("qt-shadow-container").shadowRoot';
    await page.evaluate(`[...${shadow}.querySelectorAll('button')].find(b => b.textContent === 'Enable Screen Reader').click()`);
    await sleep(500);
    // Each shown window's buttons that open another; the front window's drop-down.
    // About last of all: open, it would stand over the drop-down.
    const openAll = async (labels = ['Flags Help', 'Stats', 'Meanings Help']) => {
      for (const label of labels) {
        await page.evaluate(label => [...document.getElementById('qt-shadow-container').shadowRoot
          .querySelectorAll('.qt-window-a11y-container button')]
          .filter(b => b.textContent === label && b.getBoundingClientRect().width > 0)
          .forEach(b => b.click()), label);
        await sleep(300);
      }
    };
    // The shown mode window's drop-down, and its title bar, which brings it
    // in front of the windows opened over it.
    const modeBox = () => page.evaluate(`(() => {
      const combo = [...${shadow}.querySelectorAll('[role=combobox][aria-label="Program mode"]')]
        .filter(c => c.getBoundingClientRect().width > 0).at(-1);
      const box = combo?.getBoundingClientRect();
      const title = combo?.closest('.qt-window').querySelector('.title-bar').getBoundingClientRect();
      return box && { x: box.left + box.width / 2, y: box.top + box.height / 2,
                      titleX: title.left + 8, titleY: title.top + title.height / 2 };
    })()`);
    await openAll();
    for (let mode = 1; mode < 5; mode++) {
      const box = await modeBox();
      await page.mouse.click(box.titleX, box.titleY);
      await sleep(100);
      await page.mouse.click(box.x, box.y);
      await sleep(300);
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('Enter');
      await sleep(300);
      // Letters, and in the word quiz a word every three.
      for (let i = 0; i < 100; i++) {
        await page.keyboard.type(keys[i % keys.length]);
        if (i % 3 === 2)
          await page.keyboard.press('Enter');
      }
      await openAll();
      await sleep(300);
    }
    await openAll(['About']);
    const windows = await page.evaluate(`[...${shadow}.querySelectorAll('.qt-window')]
      .filter(w => getComputedStyle(w).display !== 'none').map(w => w.querySelector('.window-name')?.textContent)`);
    const scale = await page.evaluate(`(() => {
      const widths = [...${shadow}.querySelectorAll('.qt-window')]
        .filter(w => w.querySelector('.window-name')?.textContent === 'Vexo')
        .map(w => w.querySelector('.qt-window-contents').getBoundingClientRect().width);
      return Math.max(...widths) / 269;
    })()`);
    return { mib: await page.evaluate(() => window.vexoMemory.buffer.byteLength / 1048576), windows, answered, scale };
  } finally {
    await peak.close();
    await server.close();
  }
};
const memory = await peakMemory();

// The bytes on the wire, counted at the server: a first visit until the
// site is kept, then a second one, from a host that sends every file as
// stored and from one that sends the .gz beside it.
const onTheWire = async gzip => {
  const wire = await puppeteer.launch({ executablePath, headless: true, args: ['--no-sandbox'] });
  const server = await serve(vexoSite, 18734, { gzip });
  try {
    const page = await wire.newPage();
    await page.goto('http://127.0.0.1:18734/');
    for (let i = 0; i < 600 && await page.evaluate(() => document.getElementById('offline').textContent) !== 'Ready offline'; i++)
      await sleep(50);
    const first = server.served.reduce((sum, file) => sum + file.bytes, 0);
    const firstFiles = server.served.length;
    await page.evaluateOnNewDocument(watchFirstWindow);
    await visit(page, 'http://127.0.0.1:18734/');
    const second = server.served.slice(firstFiles).reduce((sum, file) => sum + file.bytes, 0);
    return { first, firstFiles, second, secondFiles: server.served.length - firstFiles };
  } finally {
    await wire.close();
    await server.close();
  }
};
const wire = { plain: await onTheWire(false), gzip: await onTheWire(true) };

const mb = bytes => (bytes / 1e6).toFixed(2);
const ms = value => value.toFixed(0);
const [vexo, bare] = [transfer(vexoSite), transfer(bareSite)];
console.log('on the wire, counted at the server   first visit (files)   second visit (files)');
for (const [name, counted] of [['as stored', wire.plain], ['gzip', wire.gzip]])
  console.log(`  ${name.padEnd(34)} ${mb(counted.first)} MB (${counted.firstFiles})       ` +
              `${mb(counted.second)} MB (${counted.secondFiles})`);
console.log('first visit, every file   raw MB   gzip -9 MB   brotli -q 11 MB');
console.log(`  Vexo                    ${mb(vexo.raw)}    ${mb(vexo.gzip)}         ${mb(vexo.brotli)}`);
console.log(`  bare Qt window          ${mb(bare.raw)}    ${mb(bare.gzip)}         ${mb(bare.brotli)}`);
console.log(`navigation to first drawn window, median of ${runs} (ms): Vexo ${ms(median(times.vexo))}, ` +
            `bare Qt window ${ms(median(times.bare))}, ratio ${(median(times.vexo) / median(times.bare)).toFixed(2)}`);
console.log(`  Vexo runs: ${times.vexo.map(ms).join(' ')}; bare: ${times.bare.map(ms).join(' ')}`);
console.log(`second visit, from the service worker (ms): median ${ms(median(times.again))} (${times.again.map(ms).join(' ')})`);
console.log(`Vexo's memory at its peak: ${memory.mib} MiB, drawn at ${memory.scale.toFixed(2)} to the page's pixel, with ${memory.windows.join(', ')} shown after "${memory.answered}"`);
