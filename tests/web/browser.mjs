// What the browser tests share: Debian's chromium started headless with WebGL on
// SwiftShader (never a browser of the driver's own), the scene's pixels mapped to the
// page, the game's start-up marks, and the scene compared with a picture.
import fs from 'node:fs';

export const CHROMIUM = process.env.ZUMBO_CHROMIUM || '/usr/bin/chromium';

export function launchBrowser(chromium) {
  if (!fs.existsSync(CHROMIUM))
    throw new Error(`no browser at ${CHROMIUM} (apt install chromium)`);
  return chromium.launch({
    executablePath: CHROMIUM,
    args: ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox',
           '--disable-background-networking', '--disable-component-update', '--no-first-run',
           '--autoplay-policy=no-user-gesture-required'],
  });
}

// The page point over a scene pixel.
export async function scenePoint(page, x, y) {
  return page.evaluate(([x, y]) => {
    const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    return { x: r.left + ((x + 0.5) * r.width) / c.width, y: r.top + ((y + 0.5) * r.height) / c.height };
  }, [x, y]);
}

// Waits until the game has said a start-up mark (zumbo-trace lines) count times.
export async function waitForMark(page, mark, timeout, count = 1) {
  await page.waitForFunction(([mark, count]) => (window.zumboMarks || []).filter((m) => m === mark).length >= count,
                             [mark, count], { timeout });
}

// The share of the scene's pixels that differ from a PNG of the same size by more than
// threshold in any channel.
export async function canvasDifference(page, png, threshold = 24) {
  const base64 = png.toString('base64');
  const share = await page.evaluate(async ([base64, threshold]) => {
    const game = document.getElementById('canvas');
    const picture = new Image();
    picture.src = 'data:image/png;base64,' + base64;
    await picture.decode();
    const pixels = (source) => {
      const c = document.createElement('canvas');
      c.width = game.width;
      c.height = game.height;
      const g = c.getContext('2d');
      g.drawImage(source, 0, 0, c.width, c.height);
      return g.getImageData(0, 0, c.width, c.height).data;
    };
    const a = pixels(game), b = pixels(picture);
    let differ = 0;
    for (let i = 0; i < a.length; i += 4)
      if (Math.abs(a[i] - b[i]) > threshold || Math.abs(a[i + 1] - b[i + 1]) > threshold ||
          Math.abs(a[i + 2] - b[i + 2]) > threshold)
        differ++;
    return differ / (a.length / 4);
  }, [base64, threshold]);
  return { share, threshold };
}

// The pixel spots the desktop's end-to-end tests know each screen by (tests/e2e/lib.sh:
// E2E_MENU, E2E_TABLE...), as [x, y, [r, g, b]].
export function screenSpots(lib, name) {
  const line = fs.readFileSync(lib, 'utf8').split('\n').find((l) => l.startsWith(name + '=('));
  if (!line)
    throw new Error(`no ${name} in ${lib}`);
  return [...line.matchAll(/"(\d+),(\d+)=([0-9A-Fa-f]{6})"/g)].map((m) =>
    [Number(m[1]), Number(m[2]), [0, 2, 4].map((i) => parseInt(m[3].substr(i, 2), 16))]);
}

// Whether the scene shows every spot now (no channel more than 12 off).
export function showsScreen(page, spots) {
  return page.evaluate((spots) => {
    const game = document.getElementById('canvas');
    const c = document.createElement('canvas');
    c.width = game.width;
    c.height = game.height;
    const g = c.getContext('2d');
    g.drawImage(game, 0, 0);
    return spots.every(([x, y, want]) => {
      const got = g.getImageData(x, y, 1, 1).data;
      return want.every((v, i) => Math.abs(v - got[i]) <= 12);
    });
  }, spots);
}

// Waits until the scene shows every spot, as the desktop's tests wait for a screen
// instead of guessing the time.
export async function waitForScreen(page, spots, timeout = 30000) {
  for (const end = Date.now() + timeout; !(await showsScreen(page, spots));) {
    if (Date.now() > end)
      throw new Error('the screen did not come: ' + JSON.stringify(spots));
    await page.waitForTimeout(250);
  }
}
