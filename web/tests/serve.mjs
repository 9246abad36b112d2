// A static server of plain files on this machine, as any web host serves a
// site: resolves once it answers, with the server's process to stop it by.
import { spawn } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

export const serve = async (folder, port) => {
  const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '-d', folder, String(port)],
                       { stdio: 'ignore' });
  for (let i = 0; i < 100; i++) {
    try {
      if ((await fetch(`http://127.0.0.1:${port}/`)).ok)
        return server;
    } catch {}
    await sleep(100);
  }
  server.kill();
  throw new Error(`no static server for ${folder}`);
};

// A copy of the site as the host's next version: another build id, in the
// page and the service worker that ask for every file by it.
export const newerSite = (site, build) => {
  const next = [...build].reverse().join('');
  const folder = mkdtempSync(join(tmpdir(), 'vexo-newer-'));
  cpSync(site, folder, { recursive: true });
  for (const file of ['index.html', 'sw.js'])
    writeFileSync(join(folder, file), readFileSync(join(folder, file), 'utf8').replaceAll(build, next));
  return { folder, next };
};
