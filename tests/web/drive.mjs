// The browser build played in Debian's chromium, as a player would: the page loads, the
// start-up dialog shows, Play; the menu (its pixels against the desktop game's menu);
// Play, launch, a few seconds of play, Escape, a name typed into the high-score table;
// then the page reloaded keeps the name. Then the page's other ways: a tap on a touch
// screen, Help in a new tab, Quit and a new start, a data file missing on the server, a
// browser that keeps no storage, and a level set exported by the editor played with
// ?levels=. No console error on the way.
// Screenshots of each step go to <shots>.
// usage: node drive.mjs <page address> <shots folder> <desktop menu png> <level set folder>
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser, scenePoint, waitForMark, canvasDifference, screenSpots, showsScreen, waitForScreen } from
  './browser.mjs';

const [address, shots, desktopMenu, levelSet] = process.argv.slice(2);
if (!address || !shots || !desktopMenu || !levelSet) {
  console.error('usage: node drive.mjs <page address> <shots folder> <desktop menu png> <level set folder>');
  process.exit(2);
}
fs.mkdirSync(shots, { recursive: true });
const lib = path.join(path.dirname(fileURLToPath(import.meta.url)), '../e2e/lib.sh');
const MENU = screenSpots(lib, 'E2E_MENU'), TABLE = screenSpots(lib, 'E2E_TABLE');
const GAME = [[30, 200, [0x84, 0x54, 0x34]], [60, 420, [0x7b, 0x4e, 0x2f]]];   // the wooden side bar
const NAME = 'WEB';   // a name holds three letters
const failures = [];
const fail = (why) => { failures.push(why); console.error('FAIL: ' + why); };

const browser = await launchBrowser(chromium);
const page = await browser.newPage({ viewport: { width: 1024, height: 768 } });
const problems = [];
page.on('console', (m) => { if (m.type() === 'error') problems.push('console error: ' + m.text()); });
page.on('pageerror', (e) => problems.push('page error: ' + e.message));
page.on('requestfailed', (r) => problems.push('request failed: ' + r.url()));
// A table of nine nameless lines scored -1, so whatever a few seconds of play score, it
// wins a line and the name entry comes up. Only on the first load.
await page.addInitScript(() => {
  window.zumboBeforeStart = (FS, save) => {
    if (sessionStorage.getItem('seeded'))
      return;
    sessionStorage.setItem('seeded', '1');
    const table = new Uint8Array(9 * 260);
    for (let i = 0; i < 9; i++)
      table.fill(0xff, i * 260 + 256, i * 260 + 260);
    try { FS.mkdir(save + '/zumborumble'); } catch (e) { /* there */ }
    FS.writeFile(save + '/zumborumble/highscores.raw', table);
  };
});
const shot = (name) => page.screenshot({ path: path.join(shots, name) });
// Letters typed as a person types them: each held a moment. The name entry opens its
// doors first (30 frames) and reads no letter until they are open: a second for that.
async function typeName(page, name) {
  await page.waitForTimeout(1000);
  for (const k of name) {
    await page.keyboard.down('Key' + k);
    await page.waitForTimeout(60);
    await page.keyboard.up('Key' + k);
    await page.waitForTimeout(200);
  }
}
const click = async (x, y) => {
  const p = await scenePoint(page, x, y);
  await page.mouse.click(p.x, p.y);
};

try {
  await page.goto(address + '?trace=1');
  await waitForMark(page, 'dialog shown', 30000);
  await shot('web-1-dialog.png');
  await click(340, 216);                           // Play: (280, 196)-(400, 236)
  await waitForMark(page, 'menu shown', 30000);
  await waitForScreen(page, MENU);
  if (!(await page.evaluate(() => !!document.fullscreenElement)))
    fail("the dialog's Full screen box (ticked at first) did not take the browser's full screen");
  await page.mouse.move(10, 10);
  await page.waitForTimeout(700);
  await shot('web-2-menu.png');
  const menu = await canvasDifference(page, fs.readFileSync(desktopMenu));
  console.log(`menu: ${(menu.share * 100).toFixed(2)}% of the scene's pixels differ from the desktop's menu ` +
              `(by more than ${menu.threshold} in a channel)`);
  if (menu.share > 0.02)
    fail(`the menu differs from the desktop's in ${(menu.share * 100).toFixed(2)}% of its pixels`);

  await click(398, 225);                           // PLAY: (350, 207)-(447, 243)
  await waitForScreen(page, GAME);
  await page.waitForTimeout(3000);                 // the doors open on level 1
  await click(478, 420);                           // launch the ball
  for (const x of [470, 480, 490, 480, 470, 460, 470, 480]) {
    const p = await scenePoint(page, x, 420);
    await page.mouse.move(p.x, p.y);
    await page.waitForTimeout(400);
  }
  await shot('web-3-game.png');
  // P pauses: the page stays alive (the game waits without holding the browser), P again
  // plays on.
  await page.keyboard.press('KeyP');
  await page.waitForTimeout(1000);
  const alive = await Promise.race([page.evaluate(() => 'alive'), page.waitForTimeout(3000).then(() => 'hung')]);
  if (alive !== 'alive')
    fail('the page stopped answering while the game was paused');
  await page.keyboard.press('KeyP');
  await page.waitForTimeout(500);
  await page.keyboard.press('Escape');
  await waitForScreen(page, TABLE);
  await shot('web-4-name-entry.png');
  await typeName(page, NAME);
  await page.keyboard.press('Enter');
  await waitForScreen(page, MENU);
  await page.keyboard.press('Space');              // the high-score table
  await waitForScreen(page, TABLE);
  await page.waitForTimeout(500);
  await shot('web-5-table.png');
  const saved = await page.evaluate(() => new TextDecoder('latin1').decode(
    Module.FS.readFile('/save/zumborumble/highscores.raw')));
  if (!saved.includes(NAME))
    fail('the typed name is not in the saved table');

  await page.reload();
  await waitForMark(page, 'dialog shown', 30000);
  const kept = await page.evaluate(() => {
    try {
      return new TextDecoder('latin1').decode(Module.FS.readFile('/save/zumborumble/highscores.raw'));
    } catch (e) {
      return '';
    }
  });
  if (!kept.includes(NAME))
    fail('after a reload the table no longer holds the name');
  else
    console.log(`reload: the table still holds ${NAME}`);
  await shot('web-6-reloaded.png');
} catch (e) {
  fail(String(e && e.stack || e));
  await shot('web-failed.png').catch(() => {});
}
for (const p of problems)
  fail(p);

// Each further visit in a browser context of its own (storage included); a visit fails
// on any console error or page error of its own.
async function visit(what, options, steps, { missingFiles = false } = {}) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error' && !(missingFiles && /status of 404/.test(m.text())))
      errors.push('console error: ' + m.text());
  });
  page.on('pageerror', (e) => errors.push('page error: ' + e.message));
  try {
    await steps(page, context);
    console.log(what + ': ok');
  } catch (e) {
    fail(`${what}: ${e && e.stack || e}`);
    await page.screenshot({ path: path.join(shots, 'web-failed-' + what.replace(/\W+/g, '-') + '.png') }).catch(() => {});
  }
  for (const e of errors)
    fail(`${what}: ${e}`);
  await context.close();
}
const pointAt = async (page, x, y) => scenePoint(page, x, y);

await visit('a tap on a touch screen plays', { hasTouch: true }, async (page) => {
  await page.goto(address + '?trace=1');
  await waitForMark(page, 'dialog shown', 30000);
  const p = await pointAt(page, 340, 216);
  await page.touchscreen.tap(p.x, p.y);
  await waitForMark(page, 'menu shown', 30000);
});

await visit('Help opens the help page in a new tab', {}, async (page, context) => {
  await page.goto(address + '?trace=1');
  await waitForMark(page, 'dialog shown', 30000);
  const p = await pointAt(page, 210, 216);           // Help: (150, 196)-(270, 236)
  const [help] = await Promise.all([context.waitForEvent('page', { timeout: 10000 }),
                                    page.mouse.click(p.x, p.y)]);
  await help.waitForLoadState();
  if (!help.url().endsWith('/data/help/english/index.html'))
    throw new Error('the new tab shows ' + help.url());
  if (!/ZumboRumble/.test(await help.title() + await help.textContent('body')))
    throw new Error('the help page does not name the game');
});

await visit('Quit leaves a page that starts again', {}, async (page) => {
  await page.goto(address + '?trace=1');
  await waitForMark(page, 'dialog shown', 30000);
  await page.keyboard.press('Escape');               // Quit
  await page.waitForSelector('#ended:not(.hidden)', { timeout: 10000 });
  await page.screenshot({ path: path.join(shots, 'web-7-ended.png') });
  await page.click('#again');
  await waitForMark(page, 'dialog shown', 30000);
});

await visit('a data file missing on the server is a missing file', {}, async (page) => {
  await page.route('**/data/sprites/tick.bmp.gz', (route) => route.fulfill({ status: 404 }));
  await page.goto(address + '?trace=1');
  await page.waitForSelector('#message:not(.hidden)', { timeout: 30000 });
  const said = await page.textContent('#message');
  await page.screenshot({ path: path.join(shots, 'web-8-missing-file.png') });
  if (!/tick\.bmp/i.test(said))
    throw new Error('the message does not name the missing file: ' + said);
  console.log('  the game said: ' + said.replace(/\s+/g, ' ').trim());
}, { missingFiles: true });

await visit('a browser that keeps no storage plays on and says so', {}, async (page) => {
  await page.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
  await page.goto(address + '?trace=1');
  await waitForMark(page, 'dialog shown', 30000);
  const notice = await page.textContent('#notice');
  if (!/scores will not be kept/.test(notice) || !(await page.isVisible('#notice')))
    throw new Error('no word that the scores will not be kept: ' + notice);
  await page.keyboard.press('Enter');
  await waitForMark(page, 'menu shown', 30000);
});

await visit('a level set played with ?levels=', {}, async (page) => {
  const name = path.basename(levelSet);
  await page.route(`**/sets/${name}/**`, (route) => {
    const rel = new URL(route.request().url()).pathname.split(`/sets/${name}/`)[1];
    const file = path.join(levelSet, rel);
    return fs.existsSync(file) ? route.fulfill({ path: file }) : route.fulfill({ status: 404 });
  });
  await page.goto(`${address}?trace=1&levels=${name}`);
  await waitForMark(page, 'dialog shown', 30000);
  await page.keyboard.press('Enter');
  await waitForMark(page, 'menu shown', 30000);
  const play = await pointAt(page, 398, 225);
  await page.mouse.click(play.x, play.y);
  await waitForScreen(page, GAME);
  await page.waitForTimeout(3000);                   // the doors open on the set's only level
  await page.screenshot({ path: path.join(shots, 'web-9-level-set.png') });
  // The level skipped (Up with F4), again while the game still shows: the doors may
  // still be opening.
  for (let tries = 0; tries < 10 && await showsScreen(page, GAME); tries++) {
    await page.keyboard.down('ArrowUp');
    await page.keyboard.down('F4');
    await page.waitForTimeout(300);
    await page.keyboard.up('F4');
    await page.keyboard.up('ArrowUp');
    await page.waitForTimeout(1500);
  }
  await page.waitForTimeout(2000);                   // the end picture
  await page.screenshot({ path: path.join(shots, 'web-10-level-set-end.png') });
  const middle = await pointAt(page, 400, 300);
  await page.mouse.click(middle.x, middle.y);
  await waitForScreen(page, TABLE);                  // the set's name entry
  await typeName(page, 'SET');
  await page.keyboard.press('Enter');
  await waitForScreen(page, MENU);
  const files = await page.evaluate(() => {
    const read = (p) => { try { return new TextDecoder('latin1').decode(Module.FS.readFile(p)); } catch (e) { return null; } };
    return { set: read('/save/zumborumble/sets/' + new URLSearchParams(location.search).get('levels') + '/highscores.raw'),
             own: read('/save/zumborumble/highscores.raw') };
  });
  await page.screenshot({ path: path.join(shots, 'web-11-level-set-menu.png') });
  if (!files.set || !files.set.includes('SET'))
    throw new Error("the name is not in the set's own table: " + JSON.stringify((files.set || '').replace(/[^ -~]+/g, ' ').trim()));
  if (files.own && files.own.includes('SET'))
    throw new Error("the game's own table was written");
});

await browser.close();
if (failures.length) {
  console.error(`web: ${failures.length} failure(s)`);
  process.exit(1);
}
console.log('web: every visit played as it should, without a console error');
