// A static server of plain files on this machine, as a web host serves a
// site, under the Content Security Policy the README gives hosts (no inline
// script), that answers a copy it holds with 304 and counts what it served.
// Resolves once it listens, with close() to stop it.
import { createHash } from 'node:crypto';
import { cpSync, existsSync, mkdtempSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';

export const policy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; " +
  "style-src 'self' 'unsafe-inline'; img-src 'self' data:";
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8',
};

// With redirectPage, the page's own name is redirected to its folder, as
// many hosts do; with gzip, a file's .gz beside it is sent where the
// browser takes gzip, as nginx's gzip_static does.
export const serve = (folder, port, { redirectPage = false, gzip = false } = {}) => new Promise((resolve, reject) => {
  // Every answer with a body: its path and size; and every path asked for.
  const served = [];
  const asked = [];
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    asked.push(path);
    if (redirectPage && path.endsWith('/index.html')) {
      response.writeHead(301, { Location: path.slice(0, -'index.html'.length) }).end();
      return;
    }
    let file = normalize(join(folder, path));
    let stat;
    try {
      stat = statSync(file);
      if (stat.isDirectory())
        stat = statSync(file = join(file, 'index.html'));
    } catch {
      response.writeHead(404).end();
      return;
    }
    const modified = new Date(Math.floor(stat.mtimeMs / 1000) * 1000);
    const headers = { 'Last-Modified': modified.toUTCString(), 'Content-Security-Policy': policy };
    const since = Date.parse(request.headers['if-modified-since'] ?? '');
    if (since >= modified.getTime()) {
      response.writeHead(304, headers).end();
      return;
    }
    const packed = gzip && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '') && existsSync(`${file}.gz`);
    const body = readFileSync(packed ? `${file}.gz` : file);
    served.push({ path, bytes: body.length });
    response.writeHead(200, { ...headers, 'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                              'Content-Length': body.length,
                              ...(gzip ? { Vary: 'Accept-Encoding' } : {}),
                              ...(packed ? { 'Content-Encoding': 'gzip' } : {}) });
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  server.on('error', reject);
  server.listen(port, '127.0.0.1', () => resolve({
    served,
    asked,
    closed: false,
    close() {
      this.closed = true;
      server.closeAllConnections();
      return new Promise(done => server.close(done));
    },
  }));
});

// A copy of the site as the host's next version: another build id, in the
// page, its loader and the service worker that ask for every file by it, and
// their hashes in the worker.
export const newerSite = (site, build) => {
  const next = [...build].reverse().join('');
  const folder = mkdtempSync(join(tmpdir(), 'vexo-newer-'));
  cpSync(site, folder, { recursive: true });
  for (const file of ['index.html', 'loader.js', 'sw.js'])
    writeFileSync(join(folder, file), readFileSync(join(folder, file), 'utf8').replaceAll(build, next));
  // The worker checks each file against its hash: the changed ones' anew.
  let worker = readFileSync(join(folder, 'sw.js'), 'utf8');
  for (const file of ['index.html', 'loader.js'])
    worker = worker.replace(new RegExp(`'${file}': '[0-9a-f]+'`),
                            `'${file}': '${createHash('sha256').update(readFileSync(join(folder, file))).digest('hex')}'`);
  writeFileSync(join(folder, 'sw.js'), worker);
  return { folder, next };
};
