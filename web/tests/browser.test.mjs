// The web build played in a real, headless Chromium: the page loads, the
// intro runs, a name is typed, the main menu is the headless game's screen
// pixel for pixel, quitting shows the closing line and "play again", level 1 is played to its end by clicks on the canvas,
// and the table and the progress survive a reload; a touch session lays
// stones; keys typed during the intro do not reach the name.
//
// The single-file build beside the site (build/web/single) is opened from
// disk.
//
//   STEINE_WEB_SITE=build/web/site STEINE_WEB_REFERENCE=DIR STEINE_WEB_SOLUTIONS=FILE \
//     node --test web/tests/
//
// DIR holds the headless screens (steine_web_reference), FILE the clearing
// of every level (steine-datagen --solutions).
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {after, before, describe, test} from 'node:test';
import * as h from './harness.mjs';

const Site = process.env.STEINE_WEB_SITE;
const Reference = process.env.STEINE_WEB_REFERENCE;
const Solutions = process.env.STEINE_WEB_SOLUTIONS;

// Screen spots, the same numbers as the headless tests use.
const IntroClick = [160, 100];
const MenuStart = [270, 68];
const MenuQuit = [270, 155];
const DialogYes = [39, 175];
const ClearedClick = [5, 5];
// The pouch's counter of stones left, which changes with every stone laid.
const Counter = [301, 8, 19, 17];

// A phone's screen, touch only.
const Phone = {locale: 'de-DE', hasTouch: true, isMobile: true, viewport: {width: 900, height: 700}};

// The first level's clearing: [column, row] of each stone in pouch order.
function levelOneCells() {
  const line = readFileSync(Solutions, 'utf8').split('\n').find((l) => l.startsWith('1 '));
  return line.trim().split(' ').slice(1).map((cell) => cell.split(',').map(Number));
}

// Runs `body` with a page of a fresh browser opened with `options`.
async function withPage(options, body) {
  const browser = await h.launchBrowser(options);
  try {
    await body(await browser.context.newPage());
  } finally {
    await browser.close();
  }
}

function reference(page, name) {
  return h.pngPixels(page, join(Reference, name + '.png'));
}

// The name entry's cursor blinks: two screens of it may differ there alone.
function sameBesidesCursor(a, b) {
  const rect = h.differingRect(a, b);
  return rect === null || (rect[1] >= 170 && rect[2] <= 8 && rect[3] <= 8);
}

async function reachNameEntry(page, clickAt = h.clickScreen, expected = 'name-empty') {
  const empty = await reference(page, expected);
  const start = Date.now();
  while (Date.now() - start < 30000) {
    if (sameBesidesCursor(await h.frame(page), empty)) return true;
    await clickAt(page, ...IntroClick);
    await h.sleep(400);
  }
  return false;
}

// From the name entry with nothing typed to the main menu, as "EVA".
async function nameToMainMenu(page, expected = 'main-menu') {
  await page.keyboard.type('EVA');
  await h.sleep(300);
  assert.ok(sameBesidesCursor(await h.frame(page), await reference(page, 'name-typed')),
            'the name entry shows EVA');
  const menu = await reference(page, expected);
  assert.ok(await h.reachScreen(page, menu, {nudge: () => page.keyboard.press('Enter'),
                                             everyMs: 700}),
            `the main menu equals the headless ${expected}`);
}

// Lays the stone in hand on a cell by a click (or a tap), clicking again
// while the game did not take it (a click during the game's pauses, as the
// bonus panel's, is not heard).
async function layStone(page, column, row, clickAt = h.clickScreen) {
  const before = await h.frame(page, Counter);
  for (let tries = 0; tries < 12; ++tries) {
    await clickAt(page, column * 25, row * 25);
    await h.sleep(120 + 250 * tries);
    const after = await h.frame(page, Counter);
    if (after.some((value, i) => value !== before[i])) return;
  }
  assert.fail(`the stone for cell ${column},${row} was not laid`);
}

describe('the web page in Chromium', {skip: !Site && 'STEINE_WEB_SITE is not set'}, () => {
  let site;
  before(async () => {
    site = await h.serveSite(Site);
  });
  after(async () => {
    await site.close();
  });

  test('loads, runs the intro, and keys typed in the intro do not reach the name',
       () => withPage({locale: 'de-DE'}, async (page) => {
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(site.url);
    await page.waitForFunction(() => window.steinePage.times.firstPicture > 0);
    await page.keyboard.type('XYZ');
    assert.ok(await reachNameEntry(page), 'the name entry comes after the intro, empty');
    await nameToMainMenu(page);

    // Quitting shows the closing line on the page, and another game can follow.
    await h.clickScreen(page, ...MenuQuit);
    await h.sleep(800);
    await h.clickScreen(page, ...DialogYes);
    await page.locator('#again').waitFor({state: 'visible'});
    assert.match(await page.locator('#text-lines').innerText(), /DANKE F\u00dcR IHR INTERESSE/);
    await page.locator('#again').click();
    assert.ok(await reachNameEntry(page), 'the game starts again');
    assert.deepEqual(errors, []);
  }));

  test('speaks English in an English browser',
       () => withPage({locale: 'en-US'}, async (page) => {
    await page.goto(site.url);
    assert.ok(await reachNameEntry(page, h.clickScreen, 'name-empty-en'));
    await page.keyboard.type('EVA');
    const menu = await reference(page, 'main-menu-en');
    assert.ok(await h.reachScreen(page, menu, {nudge: () => page.keyboard.press('Enter'),
                                               everyMs: 700}));
  }));

  test('level 1 is played to its end; the table and the level survive a reload',
       () => withPage({locale: 'de-DE'}, async (page) => {
    await page.goto(site.url);
    assert.ok(await reachNameEntry(page));
    await nameToMainMenu(page);
    await h.clickScreen(page, ...MenuStart);
    await h.sleep(1000);
    for (const [column, row] of levelOneCells()) await layStone(page, column, row);
    const cleared = await reference(page, 'level-1-cleared');
    assert.ok(await h.reachScreen(page, cleared, {limitMs: 15000}),
              'the result screen shows EVA in the table, as the headless game does');
    await h.clickScreen(page, ...ClearedClick);
    assert.ok(await h.reachScreen(page, await reference(page, 'main-menu-level-2')),
              'the main menu of level 2 follows');
    assert.deepEqual(await h.storedFile(page, 'STINFO.DAT'), Uint8Array.of(2));
    const table = await h.storedFile(page, 'STO1.LEV');
    assert.ok(table && Buffer.from(table).includes('EVA'), 'the table holds EVA');

    // Closing the tab runs nothing of the game: what it wrote is kept.
    await page.reload();
    assert.ok(await reachNameEntry(page));
    await nameToMainMenu(page, 'main-menu-level-2');
    assert.deepEqual(await h.storedFile(page, 'STO1.LEV'), table);
  }));

  test('the single-file build plays when opened from disk',
       () => withPage({locale: 'de-DE'}, async (page) => {
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(pathToFileURL(join(dirname(Site), 'single', 'index.html')).href);
    assert.ok(await reachNameEntry(page), 'the intro runs and the name entry follows');
    assert.deepEqual(errors, []);
  }));

  test('a touch session lays stones by taps',
       () => withPage(Phone, async (page) => {
    await page.goto(site.url);
    const tap = async (p, x, y) => page.touchscreen.tap(...(await h.pagePoint(p, x, y)));
    assert.ok(await reachNameEntry(page, tap));
    assert.ok(await page.locator('#keyboard').isVisible(), 'a phone gets the keyboard button');
    await nameToMainMenu(page);
    await tap(page, ...MenuStart);
    await h.sleep(1000);
    for (const [column, row] of levelOneCells().slice(0, 4)) {
      await layStone(page, column, row, tap);
    }
    // A long press is the right button: the in-game menu opens over the
    // board, and no stone is laid.
    await h.sleep(3000);  // past a bonus panel, whose pause hears nothing
    const board = await h.frame(page);
    const [x, y] = await h.pagePoint(page, 150, 60);
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
    await h.sleep(800);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await h.sleep(800);
    const menu = await h.frame(page);
    assert.ok(h.differingPixels(board, menu) > 2000, 'the in-game menu shows');
    const counter = (pixels) => {
      const [cx, cy, cw, ch] = Counter;
      const part = [];
      for (let row = cy; row < cy + ch; ++row) {
        part.push(...pixels.slice(4 * (row * 320 + cx), 4 * (row * 320 + cx + cw)));
      }
      return part;
    };
    assert.deepEqual(counter(menu), counter(board), 'no stone was laid');
  }));
});
