// The web build played in a real, headless Chromium: the page loads, the
// intro runs, a name is typed, the main menu is the headless game's screen
// pixel for pixel, quitting shows the closing line and "play again", level
// 1 is played to its end by clicks on the canvas, and the table and the
// progress survive a reload; keys typed during the intro do not reach the
// name. Keys, fingers and a gamepad (the browser's Gamepad API stood in for
// by the test) reach the game without moving the page. A browser that
// refuses the page its store shows one notice at the start; one tab plays
// at a time, and a second one takes the game over at a click, reading what
// the first left; without Web Locks two tabs play and keep each other's
// files; a write that the store refuses (full, aborted) is told as on the
// desktop.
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
const OptionTargetFrame = [100, 68];  // the options screen's row of the target frame
const DialogYes = [39, 175];
const ClearedClick = [5, 5];
// Where the focus frame round START lies: left, top, right, bottom.
const StartFramed = [228, 50, 318, 86];
const MenuBack = [120, 133];  // the in-game menu's "back to play"
const BackgroundTwo = [170, 128];  // the main menu's second board
const MenuChoiceSound = 9;  // Sound::MenuChoice
// The pouch's counter of stones left, which changes with every stone laid.
const Counter = [301, 8, 19, 17];
const StoneSetThree = [72, 100];  // the main menu's third stone set
// The headline of a notice box, the same whatever the reason under it.
const NoticeHeadline = [40, 76, 240, 11];
const NoticeSpot = [160, 96];
// The main menu's level choice, and the level dialog's up and OK.
const MenuLevel = [270, 126];
const LevelUp = [237, 119];
const LevelOk = [232, 54];

// A phone's screen, touch only.
const Phone = {locale: 'de-DE', hasTouch: true, isMobile: true, viewport: {width: 900, height: 700}};

// The first level's clearing: [column, row] of each stone in pouch order.
function levelOneCells() {
  const line = readFileSync(Solutions, 'utf8').split('\n').find((l) => l.startsWith('1 '));
  return line.trim().split(' ').slice(1).map((cell) => cell.split(',').map(Number));
}

// Does `act` (a key, a button) until the screen, once settled, passes
// `done`, and returns that screen: again while the game did not hear it,
// as a press during its pauses is dropped.
async function actUntil(page, act, done, what) {
  for (let tries = 0; tries < 6; ++tries) {
    await act();
    await h.sleep(500);
    await h.settle(page);
    const shown = await h.frame(page);
    if (done(shown)) return shown;
  }
  return assert.fail(what);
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

// The settings file in the browser's store, '' while there is none.
async function storedSettings(page) {
  const bytes = await h.storedFile(page, 'steine.cfg');
  return bytes === null ? '' : Buffer.from(bytes).toString('latin1');
}

// Clicks `spot` until the stored settings hold `line`, and returns them.
async function clickUntilStored(page, spot, line) {
  for (let tries = 0; tries < 8 && !(await storedSettings(page)).includes(line); ++tries) {
    await h.clickScreen(page, ...spot);
    await h.sleep(400);
  }
  return storedSettings(page);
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
  // Enter takes the name; then Escape declines a second player, and does
  // nothing on the main menu (where an Enter would choose START).
  await page.keyboard.press('Enter');
  assert.ok(await h.reachScreen(page, menu, {nudge: () => page.keyboard.press('Escape'),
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

const GamepadTest = 'a gamepad: A answers the name entry and chooses, the stick and the d-pad ' +
    'step once per push and again while held, Start opens the in-game menu and B goes back';

function gamepadSession() {
  return withPage({locale: 'de-DE'}, async (page) => {
    // A pad in the standard layout, as the browser's Gamepad API shows one
    // once a button was pressed.
    await page.addInitScript(() => {
      const pad = {index: 0, id: 'test pad', connected: true, mapping: 'standard',
                   axes: [0, 0, 0, 0],
                   buttons: Array.from({length: 17}, () => ({pressed: false, value: 0}))};
      window.testPad = pad;
      Object.defineProperty(navigator, 'getGamepads', {value: () => [pad, null, null, null]});
    });
    await page.goto(site.url);
    assert.ok(await reachNameEntry(page));
    await page.evaluate(() => window.dispatchEvent(new Event('gamepadconnected')));
    const button = async (number, heldMs = 100) => {
      await page.evaluate((b) => { window.testPad.buttons[b].pressed = true; }, number);
      await h.sleep(heldMs);
      await page.evaluate((b) => { window.testPad.buttons[b].pressed = false; }, number);
      await h.sleep(400);
    };
    const stick = async (y) => {
      await page.evaluate((value) => { window.testPad.axes[1] = value; }, y);
      await h.sleep(60);
    };

    await page.keyboard.type('EVA');
    await button(0);
    await h.sleep(700);
    await button(0);
    assert.ok(await h.reachScreen(page, await reference(page, 'main-menu'), {limitMs: 5000}),
              'A ends both names');

    // The screens with START, RULES and LEVEL framed, by keys, and OPTIONS
    // above START.
    const framed = [];
    for (const key of ['Home', 'Tab', 'Tab', 'Home', 'ArrowUp']) {
      await page.keyboard.press(key);
      await h.sleep(300);
      if (key !== 'Home' || framed.length === 0) framed.push(await h.frame(page));
    }
    const shows = async (zone, what) =>
      assert.equal(h.differingPixels(await h.frame(page), framed[zone]), 0, what);
    await page.keyboard.press('Home');
    await h.sleep(300);

    // The stick pushes past half way and lets go below a quarter: wobbling
    // between the two is one push (quicker than the first repeat).
    await stick(0.6);
    await stick(0.4);
    await stick(0.6);
    await stick(0.1);
    await h.sleep(200);
    await shows(1, 'one push of the stick is one step down');
    await stick(0.7);
    await stick(0);
    await h.sleep(200);
    await shows(2, 'a push after letting go is another');
    // Held up, the d-pad steps again after a moment: from LEVEL past RULES
    // and START to OPTIONS. A short press is one step.
    await button(12, 1000);
    await shows(3, 'the d-pad held up repeats its step');
    await button(13);
    await shows(0, 'a short press of the d-pad is one step');
    await button(13);
    await button(12);

    // A chooses START; Start opens the in-game menu, B goes back to play.
    await button(0);
    await h.sleep(1500);
    await h.settle(page);
    const board = await h.frame(page);
    assert.ok(h.differingPixels(board, framed[0]) > 20000, 'the level starts');
    await actUntil(page, () => button(9), (shown) => h.differingPixels(shown, board) > 2000,
                   'Start opens the in-game menu');
    await actUntil(page, () => button(1), (shown) => h.differingPixels(shown, board) < 2000,
                   'B goes back to play');
  });
}

// From the main menu into play and on to saving the working file, at a
// player's pace (a click during the game's pauses is not heard).
async function saveWorkingFile(page) {
  const clicks = [[...MenuStart], [150, 60, 'right'], [180, 118], [103, 17], [150, 54],
                  [...DialogYes]];
  for (const [x, y, button] of clicks) {
    await h.sleep(1500);
    await h.clickScreen(page, x, y, button);
  }
  await h.sleep(1500);
  await h.settle(page);
}

// The browser's store stood in so that it fails each write from the moment
// the test sets window.steineStoreFails: 'full' throws the store's
// QuotaExceededError, 'abort' aborts the write's transaction.
function failingStore() {
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    if (window.steineStoreFails === 'full') {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    }
    const request = put.apply(this, args);
    if (window.steineStoreFails === 'abort') this.transaction.abort();
    return request;
  };
}

const Skip = !Site && 'STEINE_WEB_SITE is not set';
let site;
before(async () => {
  if (!Skip) site = await h.serveSite(Site);
});
after(async () => {
  if (site) await site.close();
});

// Every test opens a browser of its own on the one server: they run side
// by side.
describe('the web page in Chromium', {skip: Skip, concurrency: true}, () => {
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

  test('with the browser\'s storage switched off, one notice at the start says so',
       () => withPage({locale: 'de-DE'}, async (page) => {
    // As a browser that refuses the page its store: opening one throws.
    await page.addInitScript(() => {
      Object.defineProperty(IDBFactory.prototype, 'open', {
        value() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
      });
    });
    await page.goto(site.url);
    const notice = await reference(page, 'storage-off');
    assert.ok(await h.reachScreen(page, notice), 'the notice equals the headless one');
    await h.clickScreen(page, 160, 96);
    assert.ok(await reachNameEntry(page), 'the game goes on after the notice');
    await nameToMainMenu(page);
  }));

  test('one tab plays at a time: a second tab shows the notice, a click there takes the game ' +
       'over from the first, which stops, and plays on from what the first left',
       () => withPage({locale: 'de-DE'}, async (first) => {
    await first.goto(site.url);
    assert.ok(await reachNameEntry(first));
    await nameToMainMenu(first);
    const second = await first.context().newPage();
    await second.goto(site.url);
    assert.ok(await h.reachScreen(second, await reference(second, 'plays-elsewhere')),
              'the second tab shows the notice, as the headless game does');

    // The first tab plays on: it chooses level 2, which it stores at once,
    // after the second tab read the store.
    for (const spot of [MenuLevel, LevelUp, LevelOk]) {
      await h.sleep(800);
      await h.clickScreen(first, ...spot);
    }
    assert.ok(await h.reachScreen(first, await reference(first, 'main-menu-level-2')));
    assert.deepEqual(await h.storedFile(first, 'STINFO.DAT'), Uint8Array.of(2));

    // A click on the notice takes the game over: the first tab stops and says so.
    await h.clickScreen(second, ...NoticeSpot);
    await first.locator('#status').waitFor({state: 'visible'});
    assert.match(await first.locator('#status').innerText(), /anderen Tab gespielt/);
    assert.ok(await first.locator('#screen').isHidden(), 'the first tab shows no game');
    const drawn = await first.evaluate(() => window.steinePage.times.draws);

    // The second plays on from level 2, read afresh, and what it writes
    // leaves the first tab's files.
    assert.ok(await reachNameEntry(second));
    await nameToMainMenu(second, 'main-menu-level-2');
    await saveWorkingFile(second);
    assert.notEqual(await h.storedFile(second, 'STGLAST.DAT'), null, 'the second tab saved');
    assert.deepEqual(await h.storedFile(second, 'STINFO.DAT'), Uint8Array.of(2));
    assert.equal(await first.evaluate(() => window.steinePage.times.draws), drawn,
                 'the first tab drew nothing more');
  }));

  test('without Web Locks both tabs play, and a save in one leaves the progress of the other',
       () => withPage({locale: 'de-DE'}, async (first) => {
    await first.context().addInitScript(() => {
      Object.defineProperty(Navigator.prototype, 'locks', {value: undefined});
    });
    const second = await first.context().newPage();
    await first.goto(site.url);
    await second.goto(site.url);
    // Both have read the store before either writes.
    assert.ok(await reachNameEntry(first));
    await nameToMainMenu(first);
    await h.clickScreen(first, ...MenuQuit);
    await h.sleep(800);
    await h.clickScreen(first, ...DialogYes);
    await first.locator('#again').waitFor({state: 'visible'});
    assert.notEqual(await h.storedFile(first, 'STINFO.DAT'), null, 'the first tab kept its level');

    assert.ok(await reachNameEntry(second));
    await nameToMainMenu(second);
    await saveWorkingFile(second);
    assert.notEqual(await h.storedFile(second, 'STGLAST.DAT'), null, 'the second tab saved');
    await second.close({runBeforeUnload: true});
    assert.notEqual(await h.storedFile(first, 'STINFO.DAT'), null,
                    'the first tab\'s level is still stored');
  }));

  for (const [failure, what] of [['full', 'a full store'], ['abort', 'an aborted write']]) {
    test(`${what}: the save is told as not saved and the game goes on`,
         () => withPage({locale: 'de-DE'}, async (page) => {
      await page.addInitScript(failingStore);
      await page.goto(site.url);
      assert.ok(await reachNameEntry(page));
      await nameToMainMenu(page);
      await page.evaluate((how) => { window.steineStoreFails = how; }, failure);
      await saveWorkingFile(page);
      const expected = h.frameRect(await reference(page, 'game-not-saved'), NoticeHeadline);
      const notice = await h.frame(page);
      assert.equal(h.differingPixels(h.frameRect(notice, NoticeHeadline), expected), 0,
                   'the notice that the game was not saved');
      assert.equal(await h.storedFile(page, 'STGLAST.DAT'), null, 'nothing is stored');
      // The click answers the notice, and the game draws on.
      await h.clickScreen(page, ...NoticeSpot);
      await h.sleep(800);
      await h.settle(page);
      assert.ok(h.differingPixels(await h.frame(page), notice) > 0, 'the game goes on');
    }));
  }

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

  test('the sound starts with the first click, and a menu choice asks for its sound',
       () => withPage({locale: 'de-DE'}, async (page) => {
    await page.goto(site.url);
    await page.waitForFunction(() => window.steinePage.times.firstPicture > 0);
    assert.equal(await page.evaluate(() => window.steinePage.audioState()), 'none',
                 'no sound before the player did anything');
    assert.ok(await reachNameEntry(page));
    await nameToMainMenu(page);
    assert.notEqual(await page.evaluate(() => window.steinePage.audioState()), 'none');
    await h.clickScreen(page, ...BackgroundTwo);
    await page.waitForFunction((id) => window.steinePage.soundsAsked.includes(id),
                               MenuChoiceSound, {timeout: 5000});
    // The site fetches and decodes its sound for that first play.
    await page.waitForFunction(() => window.steinePage.soundsReady() > 0, null, {timeout: 5000});
  }));

  test('the options screen is the page\'s settings: a change is kept in the browser\'s store ' +
       'and holds after a reload; the wish for reduced motion chooses plain cuts',
       () => withPage({locale: 'de-DE', reducedMotion: 'reduce'}, async (page) => {
    const settings = () => storedSettings(page);
    // Clicks the target frame's row until the store holds `line`.
    const changeTargetFrame = async (line) => {
      for (let tries = 0; tries < 8 && !(await settings()).includes(line); ++tries) {
        await page.keyboard.press('o');
        await h.sleep(400);
        await h.clickScreen(page, ...OptionTargetFrame);
        await h.sleep(400);
      }
      return settings();
    };
    await page.goto(site.url);
    assert.ok(await reachNameEntry(page));
    await nameToMainMenu(page);
    assert.equal(await settings(), '', 'nothing is written before the player chooses');

    let kept = await changeTargetFrame('target-frame = no');
    assert.match(kept, /^target-frame = no$/m);
    assert.match(kept, /^transitions = cut$/m);
    assert.doesNotMatch(kept, /^language/m, 'the browser\'s language is not written');

    await page.reload();
    assert.ok(await reachNameEntry(page));
    await nameToMainMenu(page);
    // The row shows "no" after the reload: one click more makes it "yes".
    kept = await changeTargetFrame('target-frame = yes');
    assert.match(kept, /^target-frame = yes$/m);
    assert.match(kept, /^transitions = cut$/m);
  }));

  test('the stone set and board chosen are kept in the browser\'s store, alone, and hold after ' +
       'a reload', () => withPage({locale: 'de-DE', reducedMotion: 'reduce'}, async (page) => {
    await page.goto(site.url);
    assert.ok(await reachNameEntry(page));
    await nameToMainMenu(page);
    let kept = await clickUntilStored(page, StoneSetThree, 'stone-set = 3');
    assert.match(kept, /^stone-set = 3$/m);
    assert.match(kept, /^board = 1$/m);
    assert.doesNotMatch(kept, /^transitions/m,
                        'the other options stay unwritten: the wish for reduced motion still holds');

    await page.reload();
    assert.ok(await reachNameEntry(page));
    // The menu frames the third stone set now, unlike the headless one.
    await page.keyboard.type('EVA');
    await page.keyboard.press('Enter');
    await h.sleep(1000);
    await page.keyboard.press('Escape');
    await h.sleep(1000);
    // A board chosen after the reload writes the stone set read at the start.
    kept = await clickUntilStored(page, BackgroundTwo, 'board = 2');
    assert.match(kept, /^board = 2$/m);
    assert.match(kept, /^stone-set = 3$/m);
  }));

  test('the single-file build plays when opened from disk',
       () => withPage({locale: 'de-DE'}, async (page) => {
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(pathToFileURL(join(dirname(Site), 'single', 'index.html')).href);
    assert.ok(await reachNameEntry(page), 'the intro runs and the name entry follows');
    assert.deepEqual(errors, []);
  }));

  // The tests that time a hand's moves against the game's own times (a
  // key's step, a finger's drag and long press, the stick's pushes against
  // the first repeat) take their turns, one after the other, beside the
  // others: a page whose frames other browsers starve drops them.
  describe('by keys, fingers and a gamepad', {concurrency: false}, () => {
    test('keys reach the game and leave the page where it is: Return ends the intro, Tab, ' +
         'Shift+Tab, Home and End move the focus frame, Space chooses, Escape and the Menu key ' +
         'open the in-game menu',
         () => withPage({locale: 'de-DE', viewport: {width: 800, height: 450}}, async (page) => {
      await page.goto(site.url);
      await page.waitForFunction(() => window.steinePage.times.firstPicture > 0);
      const where = () => page.evaluate(() => ({
        scrolled: window.scrollY,
        tall: document.documentElement.scrollHeight > window.innerHeight,
        focus: document.activeElement === document.body,
      }));
      assert.ok((await where()).tall, 'the page is taller than the window, so keys could scroll it');

      // The intro's last picture waits longer than any of its pauses (3 s at
      // most; quiet for 5 s leaves room for a browser slowed by other work
      // beside it); then one Return ends it (another one would end the name
      // entry).
      await h.settle(page, 5000, 40000);
      await page.keyboard.press('Enter');
      const empty = await reference(page, 'name-empty');
      assert.ok(await h.reachScreen(page, empty, {limitMs: 5000}) ||
                sameBesidesCursor(await h.frame(page), empty), 'Return ends the intro');
      // Keys were used, so the main menu comes with the focus frame on START.
      await page.keyboard.type('EVA');
      const plain = await reference(page, 'main-menu');
      const framedStart = async () => {
        const rect = h.differingRect(await h.frame(page), plain);
        return rect !== null && rect[0] >= StartFramed[0] && rect[1] >= StartFramed[1] &&
               rect[0] + rect[2] <= StartFramed[2] && rect[1] + rect[3] <= StartFramed[3] &&
               rect[0] < MenuStart[0] && rect[0] + rect[2] > MenuStart[0];
      };
      for (let tries = 0; tries < 20 && !(await framedStart()); ++tries) {
        await page.keyboard.press('Enter');
        await h.sleep(700);
      }
      assert.ok(await framedStart(), 'the main menu shows, START framed');
      const menu = await h.frame(page);

      const press = async (key) => {
        await page.keyboard.press(key);
        await h.sleep(300);
        return h.frame(page);
      };
      const next = await press('Tab');
      assert.ok(h.differingPixels(next, menu) > 0, 'Tab moves the frame on');
      assert.equal(h.differingPixels(await press('Shift+Tab'), menu), 0,
                   'Shift+Tab moves it back to START');
      assert.ok(h.differingPixels(await press('End'), menu) > 0, 'End frames the last zone');
      assert.equal(h.differingPixels(await press('Home'), menu), 0, 'Home frames START again');
      for (const key of ['ArrowDown', 'PageDown', 'ArrowUp', 'Home']) await press(key);
      assert.deepEqual(await where(), {scrolled: 0, tall: true, focus: true},
                       'the page neither scrolls nor moves its focus');

      // Space chooses START; on the board Escape opens the in-game menu,
      // Escape there goes back to play, and the Menu key opens it again.
      await page.keyboard.press('Space');
      await h.sleep(1500);
      await h.settle(page);
      const board = await h.frame(page);
      assert.ok(h.differingPixels(board, menu) > 20000, 'the level starts');
      const inGame = await actUntil(page, () => press('Escape'),
                                    (shown) => h.differingPixels(shown, board) > 2000,
                                    'Escape opens the in-game menu');
      await actUntil(page, () => press('Escape'), (shown) => h.differingPixels(shown, board) < 2000,
                     'Escape there goes back to play');
      await actUntil(page, () => press('ContextMenu'),
                     (shown) => h.differingPixels(shown, board) > 2000, 'the Menu key opens it');
      assert.ok(await h.reachScreen(page, inGame, {limitMs: 3000}), 'the same menu');
      assert.equal((await where()).scrolled, 0);
    }));

    test('a touch session: taps and a drag lay stones where the finger lifts, a long press ' +
         'and a two-finger tap open the in-game menu, a cancelled touch does nothing',
         () => withPage(Phone, async (page) => {
      await page.goto(site.url);
      const tap = async (p, x, y) => page.touchscreen.tap(...(await h.pagePoint(p, x, y)));
      assert.ok(await reachNameEntry(page, tap));
      assert.ok(await page.locator('#keyboard').isVisible(), 'a phone gets the keyboard button');
      await nameToMainMenu(page);
      await tap(page, ...MenuStart);
      await h.sleep(1000);
      const cells = levelOneCells();
      for (const [column, row] of cells.slice(0, 3)) await layStone(page, column, row, tap);

      const cdp = await page.context().newCDPSession(page);
      const touch = (type, ...points) => cdp.send('Input.dispatchTouchEvent',
                                                  {type, touchPoints: points});
      const finger = async (id, x, y) => {
        const [px, py] = await h.pagePoint(page, x, y);
        return {id, x: px, y: py};
      };
      const quiet = async () => {
        await h.sleep(3000);  // past a bonus panel, whose pause hears nothing
        await h.settle(page);
      };

      // A finger that touches the first stone laid (a cell taken, where a
      // click lays nothing) and slides to the next stone's cell: the stone in
      // hand follows it there before it lifts, and is laid where it lifts.
      await quiet();
      const [fromColumn, fromRow] = cells[0];
      const [column, row] = cells[3];
      const before = await h.frame(page);
      await touch('touchStart', await finger(1, fromColumn * 25, fromRow * 25));
      for (let k = 1; k <= 4; ++k) {
        await h.sleep(60);
        await touch('touchMove', await finger(1, fromColumn * 25 + (column - fromColumn) * 25 * k / 4,
                                             fromRow * 25 + (row - fromRow) * 25 * k / 4));
      }
      await h.sleep(400);
      const held = await h.frame(page);
      const moved = h.differingRect(before, held);
      assert.ok(moved && moved[0] <= column * 25 + 25 && moved[0] + moved[2] >= column * 25 &&
                moved[1] <= row * 25 + 25 && moved[1] + moved[3] >= row * 25,
                `the stone in hand is over cell ${column},${row} before the finger lifts`);
      assert.deepEqual(h.frameRect(held, Counter), h.frameRect(before, Counter), 'nothing is laid yet');
      await touch('touchEnd');
      await h.sleep(600);
      assert.notDeepEqual(await h.frame(page, Counter), h.frameRect(before, Counter),
                          'the stone is laid where the finger lifted');

      // A touch the browser takes back clicks nothing.
      await quiet();
      const laid = await h.frame(page);
      await touch('touchStart', await finger(2, cells[4][0] * 25, cells[4][1] * 25));
      await h.sleep(100);
      await touch('touchCancel');
      await h.sleep(1200);
      const untouched = await h.frame(page);
      assert.deepEqual(h.frameRect(untouched, Counter), h.frameRect(laid, Counter),
                       'a cancelled touch lays nothing');
      assert.ok(h.differingPixels(untouched, laid) < 2000, 'nor opens the menu');

      // A long press is the right button: the in-game menu opens over the
      // board, and no stone is laid. "Back to play" closes it.
      const [x, y] = [150, 60];
      await touch('touchStart', await finger(3, x, y));
      await h.sleep(800);
      await touch('touchEnd');
      await h.sleep(800);
      const menu = await h.frame(page);
      assert.ok(h.differingPixels(laid, menu) > 2000, 'a long press opens the in-game menu');
      assert.deepEqual(h.frameRect(menu, Counter), h.frameRect(laid, Counter), 'no stone was laid');
      await tap(page, ...MenuBack);
      await h.sleep(800);
      assert.ok(h.differingPixels(await h.frame(page), laid) < 2000, 'back on the board');

      // A tap of two fingers is the right button too.
      await touch('touchStart', await finger(4, x, y), await finger(5, x + 40, y));
      await h.sleep(80);
      await touch('touchEnd');
      await h.sleep(800);
      assert.equal(h.differingPixels(await h.frame(page), menu), 0,
                   'a two-finger tap opens the same menu');
      assert.deepEqual(h.frameRect(await h.frame(page), Counter), h.frameRect(laid, Counter));
    }));

    test(GamepadTest, gamepadSession);
  });
});
