// Frame time while panning a whiteboard of 1,000 and of 4,000 shapes in Debian's Chromium, grid
// on: the program's canvas interface, grid, cursor overlay and editor set-up on the canvas kit,
// beside the kit's own editor with the same shapes. Rounds take turns over the roads and sizes so
// all see the same machine; the output gives p50 and p95 frame times and the ratios program / bare.
//
//   node bench/canvas/run.mjs    # knobs: ROUNDS (default 3), FRAMES (default 240 per round)
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchChromium } from '../../e2e/web/support/browser.mjs';
import { serveStatic } from '../../e2e/web/support/staticHost.mjs';
import { buildPage, measureRounds, report, WARM_UP_FRAMES } from './shared.mjs';

const rounds = Number(process.env.ROUNDS ?? 3);
const frames = Number(process.env.FRAMES ?? 240);

async function measure(context, url, road, size) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${url}/?shapes=${size}&road=${road}`);
  await page.waitForFunction(() => window.benchReady === true, null, { timeout: 180_000 });
  const durations = await page.evaluate((count) => window.benchPan(count), WARM_UP_FRAMES + frames);
  await page.close();
  if (errors.length > 0) throw new Error(`${road}, ${size} shapes: the page threw: ${errors.join('; ')}`);
  return durations.slice(WARM_UP_FRAMES);
}

const scratch = await mkdtemp(join(tmpdir(), 'reelmark-bench-canvas-'));
await buildPage(join(scratch, 'dist'));
const site = await serveStatic(join(scratch, 'dist'));
// Without a GPU, as the tests run it; frames are not throttled while the page is in view.
const browser = await launchChromium();
try {
  const context = await browser.newContext({ viewport: { width: 1440, height: 900 } });
  const results = await measureRounds(rounds, (road, size) => measure(context, site.url, road, size));
  report(`Chromium: panning, ${rounds} rounds of ${frames} frames each`, results);
} finally {
  await browser.close();
  await site.close();
  await rm(scratch, { recursive: true, force: true });
}
