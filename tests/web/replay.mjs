// Every demo of tests/demos replayed in Debian's chromium by the browser build of the
// replay (wasm, over the page's data): its state hashes must be the desktop's.
// usage: node replay.mjs <page address> <build-web-obj folder> <demos folder>
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from './browser.mjs';

const [address, obj, demos] = process.argv.slice(2);
if (!address || !obj || !demos) {
  console.error('usage: node replay.mjs <page address> <build-web-obj folder> <demos folder>');
  process.exit(2);
}
const here = path.dirname(fileURLToPath(import.meta.url));
const served = {
  'replay.html': [path.join(here, 'replay.html'), 'text/html'],
  'zumbo_demo_web.js': [path.join(obj, 'zumbo_demo_web.js'), 'text/javascript'],
  'zumbo_demo_web.wasm': [path.join(obj, 'zumbo_demo_web.wasm'), 'application/wasm'],
};
for (const f of fs.readdirSync(demos))
  if (/\.(demo|hashes)$/.test(f))
    served[f] = [path.join(demos, f), 'text/plain'];

const browser = await launchBrowser(chromium);
let failed = 0;
for (const demo of fs.readdirSync(demos).filter((f) => f.endsWith('.demo')).map((f) => f.slice(0, -5)).sort()) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => console.error(`  ${demo}: page error: ${e.message}`));
  await page.route('**/zumbo-test/**', (route) => {
    const name = new URL(route.request().url()).pathname.split('/').pop();
    const file = served[name];
    return file ? route.fulfill({ path: file[0], contentType: file[1] }) : route.fulfill({ status: 404 });
  });
  await page.goto(`${address}zumbo-test/replay.html?demo=${encodeURIComponent(demo)}`);
  const result = await page.waitForFunction(() => window.replay, null, { timeout: 120000 }).then((h) => h.jsonValue());
  const ms = await page.evaluate(() => window.replayMs);
  const summary = (result.lines.find((l) => l.includes('hashes,')) || result.lines.join(' | '))
    .replace('/demos/replay.demo', demo);
  console.log(`${summary} (in the browser, ${Math.round(ms)} ms)`);
  if (result.code !== 0) {
    failed++;
    console.error(`FAIL: ${demo} replays differently in the browser:\n  ${result.lines.join('\n  ')}`);
  }
  await page.close();
}
await browser.close();
process.exit(failed ? 1 : 0);
