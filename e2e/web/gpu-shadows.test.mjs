// The GPU shadow renderer in Chromium: where WebGL2 with float textures exists (the software
// rasteriser counts), a beam with a crate, a person, two boxes with their outline and a hedge is
// painted and every pixel is compared with the plain reference of the same shadow rules. The
// picture's alpha carries the falloff times the shadows; 8-bit output and 32-bit shader arithmetic
// keep nearly every pixel within 3 / 255 of the reference. Once more with the hedge's leaf texture
// made by the raster worker and uploaded in batches. A renderer whose context is lost reports it
// and paints no more. The GPU picture and the canvas shadow field agree on average within 3 %:
// the field blurs a hard shadow where the GPU integrates over the source, so their soft edges differ
// by up to a quarter at a few points. Without WebGL2 the tests are skipped.
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { closeContexts, launchChromium } from './support/browser.mjs';
import { buildFixturePage } from './support/fixtureBuild.mjs';
import { serveStatic } from './support/staticHost.mjs';

let outDir;
let site;
let browser;

before(async () => {
  outDir = await mkdtemp(join(tmpdir(), 'reelmark-shadow-gpu-'));
  await buildFixturePage('shadow-gpu', {}, outDir);
  site = await serveStatic(outDir);
  browser = await launchChromium();
});

after(async () => {
  if (browser) await closeContexts(browser);
  await browser?.close();
  await site?.close();
  if (outDir) await rm(outDir, { recursive: true, force: true });
});

for (const [name, halfSource, warmed] of [
  ['an LED panel', 30, false],
  ['a small fresnel', 4, false],
  ['an LED panel, its leaf texture warmed in the worker', 30, true],
]) {
  test(`the GPU picture of soft shadows from ${name} matches the reference`, async (t) => {
    const page = await browser.newPage();
    await page.goto(`${site.url}/index.html`);
    await page.waitForFunction(() => typeof window.compareShadows === 'function');
    const result = await page.evaluate(([h, w]) => window.compareShadows(h, w), [halfSource, warmed]);
    await page.close();
    if (result.skipped) {
      t.skip(result.skipped);
      return;
    }
    t.diagnostic(`compared: ${JSON.stringify(result)}`);
    assert.ok(result.shadowed > 0.05, `too little of the picture is in shadow to compare: ${JSON.stringify(result)}`);
    assert.ok(result.within >= 0.995, `pixels off the reference: ${JSON.stringify(result)}`);
    assert.ok(result.meanError <= 1 / 255, `mean error: ${JSON.stringify(result)}`);
  });
}

test('a renderer whose context is lost says so and paints no more', async (t) => {
  const page = await browser.newPage();
  await page.goto(`${site.url}/index.html`);
  await page.waitForFunction(() => typeof window.loseShadowContext === 'function');
  const result = await page.evaluate(() => window.loseShadowContext());
  await page.close();
  if (result.skipped) {
    t.skip(result.skipped);
    return;
  }
  assert.deepEqual(result, { paintedBefore: true, paintedAfter: false });
});

test('the GPU picture and the canvas shadow field agree for one light and a few scenery objects', async (t) => {
  const page = await browser.newPage();
  await page.goto(`${site.url}/index.html`);
  await page.waitForFunction(() => typeof window.compareWithField === 'function');
  const result = await page.evaluate(() => window.compareWithField(12));
  await page.close();
  if (result.skipped) {
    t.skip(result.skipped);
    return;
  }
  t.diagnostic(`compared: ${JSON.stringify(result)}`);
  assert.ok(result.samples > 1000, JSON.stringify(result));
  assert.ok(result.meanDifference <= 0.03, `mean difference: ${JSON.stringify(result)}`);
  assert.ok(result.within >= 0.95, `samples apart: ${JSON.stringify(result)}`);
});
