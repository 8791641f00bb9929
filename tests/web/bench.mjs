// The browser build's figures (a bench, not a test): what a player downloads, gzip-
// compressed; the wasm's size; page load to the start-up dialog drawn, from the local
// server in headless chromium; and with the attract game running (the menu left alone),
// the main thread's time per frame and the frame rate.
// usage: node bench.mjs <page address> <build-web folder> [loads]
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { launchBrowser, waitForMark } from './browser.mjs';

const [address, web, loadsArg] = process.argv.slice(2);
if (!address || !web) {
  console.error('usage: node bench.mjs <page address> <build-web folder> [loads]');
  process.exit(2);
}
const loads = Number(loadsArg || 7);
const MiB = 1024 * 1024;
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const gz = (file) => zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;

// --- the download: the data as stored (gzip files, help pages as they are) and the page's
// own files as a server compressing them would send them
const manifest = JSON.parse(fs.readFileSync(path.join(web, 'files.json'), 'utf8'));
const data = manifest.files.reduce((sum, f) => sum + (f.packed ? f.stored : gz(path.join(web, f.path))), 0);
const own = ['index.html', 'page.js', 'data.js', 'page.css', 'files.json', 'game.js', 'game.wasm', 'icon.png']
  .reduce((sum, f) => sum + gz(path.join(web, f)), 0);
const wasm = fs.statSync(path.join(web, 'game.wasm')).size;
console.log(`download: ${((data + own) / MiB).toFixed(2)} MiB gzip-compressed (data ${(data / MiB).toFixed(2)} MiB, ` +
            `page and program ${(own / 1024).toFixed(0)} KiB); game.wasm ${(wasm / MiB).toFixed(2)} MiB ` +
            `(${(gz(path.join(web, 'game.wasm')) / 1024).toFixed(0)} KiB gzip-compressed)`);

const browser = await launchBrowser(chromium);

// --- page load to the dialog drawn, each load in a fresh context (nothing cached)
const toDialog = [];
for (let i = 0; i < loads; i++) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(address + '?trace=1');
  await waitForMark(page, 'dialog shown', 60000);
  toDialog.push(await page.evaluate(() => window.zumboMarkTimes.find((m) => m[0] === 'dialog shown')[1]));
  await context.close();
}
console.log(`page load to the dialog drawn: median ${median(toDialog).toFixed(0)} ms over ${loads} loads ` +
            `(${Math.min(...toDialog).toFixed(0)}..${Math.max(...toDialog).toFixed(0)})`);

// --- the attract game: every animation-frame callback timed (the game's frame runs in it)
const page = await browser.newPage();
await page.addInitScript(() => {
  const frames = (window.zumboFrames = []);
  const original = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => original((time) => {
    const start = performance.now();
    callback(time);
    frames.push([time, performance.now() - start]);
  });
});
await page.goto(address + '?trace=1');
await waitForMark(page, 'dialog shown', 60000);
await page.keyboard.press('Enter');
await waitForMark(page, 'menu shown', 60000);
console.log('waiting for the attract game (the menu left alone for 8000 ticks)...');
await waitForMark(page, "game's first frame", 300000);
await page.waitForTimeout(2000);
await page.evaluate(() => { window.zumboFrames.length = 0; });
await page.waitForTimeout(10000);
const frames = await page.evaluate(() => window.zumboFrames);
const busy = frames.map((f) => f[1]);
const gaps = frames.slice(1).map((f, i) => f[0] - frames[i][0]);
const seconds = (frames[frames.length - 1][0] - frames[0][0]) / 1000;
const late = gaps.filter((g) => g > 1.5 * median(gaps)).length;
console.log(`attract game: main thread ${median(busy).toFixed(2)} ms a frame (median; 95th percentile ` +
            `${[...busy].sort((a, b) => a - b)[Math.floor(busy.length * 0.95)].toFixed(2)} ms), ` +
            `${(frames.length / seconds).toFixed(1)} frames a second, ${late} of ${gaps.length} frames late ` +
            `(more than 1.5 times the median gap of ${median(gaps).toFixed(1)} ms)`);
await browser.close();
