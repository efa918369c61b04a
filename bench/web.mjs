// Measures the web build in headless Chromium, in one run: the bytes a first
// visit transfers as a static host serves them gzipped, the time from
// navigation to the first picture and to the main menu (the intro clicked
// away and the name typed as soon as the game takes them), and the
// processor use of the page's main thread, where the game runs: idle at the
// main menu, with the pointer moving over it, idle in play and with the
// pointer moving over the board.
//
//   scripts/web bench      (builds, makes the reference screens, runs this)
import {join} from 'node:path';
import * as h from '../web/tests/harness.mjs';

const Site = process.env.STEINE_WEB_SITE;
const Reference = process.env.STEINE_WEB_REFERENCE;
const Seconds = Number(process.env.SECONDS_PER_STATE || 10);
const MovesPerSecond = 60;

// Seconds the page's main thread was busy, from Chromium's own counter.
async function busySeconds(cdp) {
  const {metrics} = await cdp.send('Performance.getMetrics');
  return metrics.find((metric) => metric.name === 'TaskDuration').value;
}

// Share of one core the page used over `Seconds`, while `act` runs each
// 1/MovesPerSecond s (null: idle), and the frames drawn per second.
async function processorUse(page, cdp, act) {
  const draws = await page.evaluate(() => window.steinePage.times.draws);
  const busy = await busySeconds(cdp);
  const start = performance.now();
  let step = 0;
  while (performance.now() - start < Seconds * 1000) {
    if (act) await act(step++);
    await h.sleep(1000 / MovesPerSecond);
  }
  const elapsed = (performance.now() - start) / 1000;
  const used = (await busySeconds(cdp)) - busy;
  const drawn = (await page.evaluate(() => window.steinePage.times.draws)) - draws;
  return {percent: (100 * used / elapsed).toFixed(2), drawsPerSecond: (drawn / elapsed).toFixed(1)};
}

// Moves the pointer round a circle over the screen point (x, y). The
// canvas is looked up once: each look is work of the page's thread too.
async function circling(page, x, y, radius) {
  const box = await page.locator('#screen').boundingBox();
  return async (step) => {
    const angle = step * 0.3;
    await page.mouse.move(box.x + (x + radius * Math.cos(angle)) * box.width / 320,
                          box.y + (y + radius * Math.sin(angle)) * box.height / 200);
  };
}

const site = await h.serveSite(Site);
const browser = await h.launchBrowser({locale: 'de-DE'});
try {
  const page = await browser.context.newPage();
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const started = Date.now();
  await page.goto(site.url);
  const load = () => page.evaluate(() => ({
    firstPicture: window.steinePage.times.firstPicture,
    now: performance.now(),
  }));
  await page.waitForFunction(() => window.steinePage.times.firstPicture > 0);
  const {firstPicture} = await load();
  const menu = await h.pngPixels(page, join(Reference, 'main-menu.png'));
  const nameEntry = await h.pngPixels(page, join(Reference, 'name-empty.png'));
  // As fast as the game takes it: a click until the name entry shows, the
  // name and Enter, then Escape (no second player) until the main menu
  // shows. Escape does nothing there; an Enter would choose START.
  while (h.differingPixels(await h.frame(page), nameEntry) > 40) {
    await h.clickScreen(page, 160, 100);
    await h.sleep(50);
  }
  await page.keyboard.type('EVA');
  await page.keyboard.press('Enter');
  while (h.differingPixels(await h.frame(page), menu) !== 0) {
    await page.keyboard.press('Escape');
    await h.sleep(50);
  }
  const {now: atMenu} = await load();
  const bytes = site.sent;
  console.log(`first visit: ${bytes} bytes transferred (gzip), ` +
              `${(bytes / 1024).toFixed(0)} KB, in ${Date.now() - started} ms to the main menu`);
  console.log(`navigation to the first picture: ${firstPicture.toFixed(0)} ms`);
  console.log(`navigation to the main menu (intro clicked away, name typed): ` +
              `${atMenu.toFixed(0)} ms`);

  await h.clickScreen(page, 316, 3);
  await h.sleep(1000);
  const states = [
    ['main menu, idle', null],
    ['main menu, pointer moving', await circling(page, 150, 100, 40)],
  ];
  for (const [name, act] of states) {
    const use = await processorUse(page, cdp, act);
    console.log(`${name}: ${use.percent} % of a core, ${use.drawsPerSecond} frames drawn/s`);
  }
  await h.clickScreen(page, 270, 68);
  await h.sleep(1500);
  for (const [name, act] of [['play, idle', null],
                             ['play, pointer moving', await circling(page, 150, 100, 60)]]) {
    const use = await processorUse(page, cdp, act);
    console.log(`${name}: ${use.percent} % of a core, ${use.drawsPerSecond} frames drawn/s`);
  }
} finally {
  await browser.close();
  await site.close();
}
