// The browser build in Debian's headless Chromium: the page, the opening, a seeded bot run
// against the desktop's checksum, sound only after the first key, settings kept over a reload,
// the picture's shape in any window.
//   VELTRANE_WEB_SITE=build-web/site VELTRANE_DESKTOP_TRACE=FILE node --test web/tests/
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { chromium } from 'playwright-core';
import { serve } from './static-server.mjs';

const site = process.env.VELTRANE_WEB_SITE;
const desktopTrace = process.env.VELTRANE_DESKTOP_TRACE;
assert.ok(site, 'VELTRANE_WEB_SITE names the built page');

let server;
let browser;

// Playwright starts Chromium with a new, empty profile of its own.
before(async () => {
  server = await serve(site);
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    // As a player's browser does: no sound before a key or a click.
    '--autoplay-policy=user-gesture-required'];
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox');
  }
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || execSync('command -v chromium').toString().trim(),
    args,
  });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// A page of the game, in a browser context of its own (nothing stored, no key pressed yet),
// with its console: errors, and the game's standard error lines.
async function openGame(query = '', setUp = null, waitForLoad = true, density = 1) {
  const context = await browser.newContext({
    viewport: { width: 1100, height: 760 },
    deviceScaleFactor: density,
  });
  if (setUp) {
    await context.addInitScript(setUp);
  }
  const page = await context.newPage();
  page.on('close', () => context.close());
  const errors = [];
  const lines = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    lines.push(message.text());
    if (message.type() === 'error' && !message.text().startsWith('scene ') &&
        !message.text().startsWith('checksum ') && !message.text().startsWith('exit frame ')) {
      errors.push(message.text());
    }
  });
  await page.goto(`${server.address}/${query}`);
  if (waitForLoad) {
    await page.waitForFunction(() => !document.getElementById('loading').classList.contains('shown'));
  }
  return { page, errors, lines };
}

// Held for a few frames, as a player's key is: a key let go within the frame it went down
// is not seen as pressed.
async function tap(page, key) {
  await page.keyboard.down(key);
  await page.waitForTimeout(150);
  await page.keyboard.up(key);
}

// How many different colours the canvas shows (sampled on a grid).
async function coloursOnCanvas(page) {
  const shot = await page.locator('#canvas').screenshot();
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const seen = new Set();
    const data = context.getImageData(0, 0, image.width, image.height).data;
    for (let y = 0; y < image.height; y += 7) {
      for (let x = 0; x < image.width; x += 7) {
        const i = 4 * (y * image.width + x);
        seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      }
    }
    return seen.size;
  }, shot.toString('base64'));
}

async function waitForLine(lines, pattern, timeout) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    const found = lines.find((line) => pattern.test(line));
    if (found) {
      return found;
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.fail(`no line like ${pattern} in: ${lines.slice(-5).join(' | ')}`);
}

describe('the page', () => {
  it('loads without an error, draws the opening picture, and a key leaves it', async () => {
    const { page, errors, lines } = await openGame('?trace');
    await waitForLine(lines, /^scene 0 introduction/, 20000);
    await page.waitForTimeout(1500);
    assert.ok(await coloursOnCanvas(page) > 50, 'the opening picture is drawn');
    await tap(page, 'Space');
    await waitForLine(lines, /^scene 1 /, 10000);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('plays the seeded bot through every scene to the closing page, as on the desktop', {
    skip: !desktopTrace && 'VELTRANE_DESKTOP_TRACE names no desktop trace',
  }, async () => {
    const { page, errors, lines } =
      await openGame('?seed=2&autoplay=quit&fixed-clock&uncapped&no-draw&trace&mute');
    await page.waitForSelector('#closing.shown', { timeout: 15 * 60 * 1000 });
    assert.match(await page.locator('#closing').innerText(), /Thanks for playing/);
    // The browser's C library computes sines, cosines and arc tangents differently from the
    // desktop's in the last bit, and the rallies drift apart from there (the opponents' match
    // first): frames and the checksum may differ, the scenes and their order must not.
    const scenes = (text) => text.filter((line) => /^scene /.test(line))
      .map((line) => line.replace(/ frame \d+$/, ''));
    const desktop = scenes(readFileSync(desktopTrace, 'utf8').split('\n'));
    assert.equal(desktop.length, 10, 'the desktop run plays every scene');
    assert.deepEqual(scenes(lines), desktop);
    assert.ok(lines.some((line) => /^checksum [0-9a-f]{16}$/.test(line)));
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('plays sound after the first key and not before', async () => {
    // Everything sent to a speaker is heard by an analyser too, and its peak kept apart from
    // before and after the first key. Measured in the page: anything the test runs in it
    // counts as a gesture that lets sound start.
    const listen = () => {
      const connect = AudioNode.prototype.connect;
      const analysers = [];
      const peaks = { before: 0, after: 0, keyed: false };
      window.veltranePeaks = peaks;
      AudioNode.prototype.connect = function (target, ...rest) {
        if (target instanceof AudioDestinationNode) {
          if (!target.context.veltraneAnalyser) {
            target.context.veltraneAnalyser = target.context.createAnalyser();
            analysers.push(target.context.veltraneAnalyser);
          }
          connect.call(this, target.context.veltraneAnalyser);
        }
        return connect.call(this, target, ...rest);
      };
      addEventListener('keydown', () => { peaks.keyed = true; }, true);
      const samples = new Float32Array(2048);
      setInterval(() => {
        for (const analyser of analysers) {
          analyser.getFloatTimeDomainData(samples);
          for (const sample of samples) {
            const side = peaks.keyed ? 'after' : 'before';
            peaks[side] = Math.max(peaks[side], Math.abs(sample));
          }
        }
      }, 20);
    };
    const { page, errors, lines } = await openGame('?trace', listen, false);
    await waitForLine(lines, /^Playing intro_loop/, 20000);
    await page.waitForTimeout(1000);
    await tap(page, 'Space');
    await waitForLine(lines, /^scene 1 /, 10000);
    await page.waitForTimeout(1500);
    const peaks = await page.evaluate(() => window.veltranePeaks);
    assert.equal(peaks.before, 0, 'silent before the first key');
    assert.ok(peaks.after >= 0.001, `sound after the first key (peak ${peaks.after})`);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('keeps a settings save over a reload', async () => {
    const { page, errors, lines } = await openGame('?trace&scene=2&mute');
    await waitForLine(lines, /^scene 2 /, 20000);
    await tap(page, 'Backquote');
    await page.waitForTimeout(500);
    // The first panel's save button: the panel holds two columns of sliders 200 game pixels
    // wide, 10 in from the top left; its buttons are 38 wide in the top right of its 18 high
    // header.
    const box = await page.locator('#canvas').boundingBox();
    const scale = box.width / 1024;
    await page.mouse.click(box.x + (10 + 401 - 2 - 19) * scale, box.y + (10 + 9) * scale);
    const stored = async () => page.evaluate(() => new Promise((resolve) => {
      const open = indexedDB.open('/home/web_user/.config');
      open.onerror = () => resolve(null);
      open.onsuccess = () => {
        const read = open.result.transaction('FILE_DATA').objectStore('FILE_DATA')
          .get('/home/web_user/.config/veltrane/settings.xml');
        read.onsuccess = () => resolve(read.result ? read.result.contents.length : null);
        read.onerror = () => resolve(null);
      };
    }));
    let size = null;
    for (let i = 0; i < 30 && !size; ++i) {
      await page.waitForTimeout(100);
      size = await stored();
    }
    assert.ok(size > 0, 'the save reached the browser\'s storage');
    await page.reload();
    await page.waitForFunction(() => !document.getElementById('loading').classList.contains('shown'));
    assert.equal(await stored(), size);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('says on one line that the browser keeps no settings, and plays on', async () => {
    // As in private browsing: the browser's storage refuses to open.
    const withoutStorage = () => {
      IDBFactory.prototype.open = () => {
        throw new DOMException('refused', 'SecurityError');
      };
    };
    const { page, lines } = await openGame('?trace&scene=2&mute', withoutStorage);
    await waitForLine(lines, /^scene 2 /, 20000);
    assert.match(await page.locator('#message').innerText(), /^veltrane: storage: /);
    await page.close();
  });

  it('says in one sentence that a browser without WebGL 2 cannot play', async () => {
    const withoutWebGl2 = () => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
      };
    };
    const { page, errors } = await openGame('', withoutWebGl2, false);
    await page.waitForSelector('#nowebgl.shown');
    assert.match(await page.locator('#nowebgl').innerText(), /^[^.]*WebGL 2[^.]*\.$/);
    assert.equal(await page.locator('#loading.shown').count(), 0);
    assert.deepEqual(errors, []);
    await page.close();
  });

  for (const density of [1, 2]) {
    it(`keeps the picture 16:10, sharp and without scroll bars in any window (${density}x)`,
      async () => {
        const { page, errors } = await openGame('?mute', null, true, density);
        for (const [width, height] of [[1100, 760], [700, 900], [1500, 500]]) {
          await page.setViewportSize({ width, height });
          await page.waitForTimeout(500);
          const shape = await page.evaluate(() => {
            const canvas = document.getElementById('canvas');
            const box = canvas.getBoundingClientRect();
            return {
              box: box.width / box.height,
              pixels: canvas.width / canvas.height,
              density: canvas.width / box.width / devicePixelRatio,
              scrolls: document.documentElement.scrollWidth > innerWidth ||
                document.documentElement.scrollHeight > innerHeight,
            };
          });
          assert.ok(Math.abs(shape.box - 1.6) < 0.01, `box ${shape.box} at ${width}x${height}`);
          assert.ok(Math.abs(shape.pixels - 1.6) < 0.01, `pixels ${shape.pixels}`);
          assert.ok(Math.abs(shape.density - 1) < 0.01, `density ${shape.density}`);
          assert.equal(shape.scrolls, false);
        }
        assert.deepEqual(errors, []);
        await page.close();
      });
  }
});
