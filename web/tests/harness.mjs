// What the browser tests and the measurements share: a static server for
// the built site (gzip, as a static host serves it, counting the bytes it
// sends), Debian's Chromium driven by playwright-core, and helpers that
// read the game's screen off the page.
import {createServer} from 'node:http';
import {mkdtempSync, readFileSync, rmSync, statSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {extname, join, normalize, sep} from 'node:path';
import {gzipSync} from 'node:zlib';
import {chromium} from 'playwright-core';

export const ChromiumPath = process.env.STEINE_CHROMIUM || '/usr/bin/chromium';

const Types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves `root` on `port` of localhost (0: a free one). `sent` counts the
// bytes of the bodies sent.
export async function serveSite(root, port = 0) {
  const packed = new Map();
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(normalize(root) + sep)) {
      response.writeHead(403).end();
      return;
    }
    let body;
    try {
      if (!statSync(file).isFile()) throw new Error('not a file');
      body = readFileSync(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    const headers = {'Content-Type': Types[extname(file)] || 'application/octet-stream',
                     'Cache-Control': 'no-cache'};
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      if (!packed.has(file)) packed.set(file, gzipSync(body, {level: 9}));
      body = packed.get(file);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    site.sent += body.length;
    response.writeHead(200, headers).end(body);
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  const site = {
    url: `http://127.0.0.1:${server.address().port}/`,
    sent: 0,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
  return site;
}

// A headless Chromium with a fresh profile of its own; nothing reaches the
// network but the local server.
export async function launchBrowser(options = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'steine-chromium-'));
  const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: ChromiumPath,
    headless: true,
    chromiumSandbox: !asRoot,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
    viewport: {width: 960, height: 900},
    ...options,
  });
  return {
    context,
    close: async () => {
      await context.close();
      rmSync(profile, {recursive: true, force: true});
    },
  };
}

// The game's screen as last drawn, 320 x 200 RGBA (or the part of it given).
export async function frame(page, part = [0, 0, 320, 200]) {
  return Uint8Array.from(await page.evaluate((p) => window.steinePage.frameRgba(...p), part));
}

// The part [x, y, width, height] of a whole screen, RGBA.
export function frameRect(pixels, [x, y, width, height]) {
  const part = [];
  for (let row = y; row < y + height; ++row) {
    part.push(...pixels.slice(4 * (row * 320 + x), 4 * (row * 320 + x + width)));
  }
  return Uint8Array.from(part);
}

// The smallest rectangle [x, y, width, height] holding every pixel in which
// two whole screens differ; null when they are equal.
export function differingRect(a, b) {
  let left = 320, top = 200, right = -1, bottom = -1;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] === b[i] && a[i + 1] === b[i + 1] && a[i + 2] === b[i + 2]) continue;
    const x = (i / 4) % 320, y = Math.floor(i / 4 / 320);
    left = Math.min(left, x); right = Math.max(right, x);
    top = Math.min(top, y); bottom = Math.max(bottom, y);
  }
  return right < 0 ? null : [left, top, right - left + 1, bottom - top + 1];
}

// A PNG file's pixels, 320 x 200 RGBA, decoded by the browser itself.
export async function pngPixels(page, path) {
  const data = readFileSync(path).toString('base64');
  return Uint8Array.from(await page.evaluate(async (base64) => {
    const picture = new Image();
    picture.src = 'data:image/png;base64,' + base64;
    await picture.decode();
    const canvas = document.createElement('canvas');
    canvas.width = picture.width;
    canvas.height = picture.height;
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    return Array.from(context.getImageData(0, 0, canvas.width, canvas.height).data);
  }, data));
}

// How many of the 64000 pixels differ.
export function differingPixels(a, b) {
  if (a.length !== b.length) return Infinity;
  let count = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++count;
  }
  return count;
}

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Waits until the screen equals `expected`, doing `nudge` (a click, a key)
// between looks; false once `limitMs` passed.
export async function reachScreen(page, expected, {nudge = null, everyMs = 250,
                                                   limitMs = 30000} = {}) {
  const start = Date.now();
  while (Date.now() - start < limitMs) {
    if (differingPixels(await frame(page), expected) === 0) return true;
    if (nudge) await nudge();
    await sleep(everyMs);
  }
  return differingPixels(await frame(page), expected) === 0;
}

// The page point over screen pixel (x, y): the middle of that pixel.
export async function pagePoint(page, x, y) {
  const box = await page.locator('#screen').boundingBox();
  return [box.x + (x + 0.5) * box.width / 320, box.y + (y + 0.5) * box.height / 200];
}

export async function clickScreen(page, x, y, button = 'left') {
  const [px, py] = await pagePoint(page, x, y);
  await page.mouse.move(px, py);
  await page.mouse.down({button});
  await page.mouse.up({button});
}

// Waits until the page has drawn nothing new for `quietMs`.
export async function settle(page, quietMs = 250, limitMs = 10000) {
  const start = Date.now();
  let draws = await page.evaluate(() => window.steinePage.times.draws);
  let since = Date.now();
  while (Date.now() - start < limitMs) {
    await sleep(50);
    const now = await page.evaluate(() => window.steinePage.times.draws);
    if (now !== draws) {
      draws = now;
      since = Date.now();
    } else if (Date.now() - since >= quietMs) {
      return;
    }
  }
}

// A file of the player's, as the browser's store holds it (null if none).
export async function storedFile(page, name) {
  const bytes = await page.evaluate((path) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/user');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(null);
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(path);
      get.onsuccess = () => {
        db.close();
        resolve(get.result && get.result.contents ? Array.from(get.result.contents) : null);
      };
      get.onerror = () => reject(get.error);
    };
  }), '/user/' + name);
  return bytes === null ? null : Uint8Array.from(bytes);
}
