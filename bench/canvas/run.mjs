// Frame time while panning a whiteboard of 1,000 and of 4,000 shapes in Debian's Chromium, grid
// on: the program's canvas interface, grid, cursor overlay and editor set-up on the canvas kit,
// beside the kit's own editor with the same shapes. Rounds take turns over the roads and sizes so
// all see the same machine; the output gives p50 and p95 frame times and the ratios program / bare,
// and the main thread's work per frame (the browser's own task time over the measured frames),
// which shows what the frame times hide when both roads keep to the display's frame interval.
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

// road -> size -> milliseconds of main-thread work per frame, one figure per round.
const work = {};

async function mainThreadTime(session) {
  const { metrics } = await session.send('Performance.getMetrics');
  return metrics.find((metric) => metric.name === 'TaskDuration').value * 1000;
}

async function measure(context, url, road, size) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${url}/?shapes=${size}&road=${road}`);
  await page.waitForFunction(() => window.benchReady === true, null, { timeout: 180_000 });
  await page.evaluate((count) => window.benchPan(count), WARM_UP_FRAMES);
  const session = await context.newCDPSession(page);
  await session.send('Performance.enable');
  const before = await mainThreadTime(session);
  const durations = await page.evaluate((count) => window.benchPan(count), frames);
  ((work[road] ??= {})[size] ??= []).push(((await mainThreadTime(session)) - before) / frames);
  await page.close();
  if (errors.length > 0) throw new Error(`${road}, ${size} shapes: the page threw: ${errors.join('; ')}`);
  return durations;
}

function reportWork() {
  const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;
  for (const size of Object.keys(work.program)) {
    const [program, bare] = [mean(work.program[size]), mean(work.bare[size])];
    console.log(
      `main-thread work per frame at ${size} shapes: program ${program.toFixed(1)} ms, bare ${bare.toFixed(1)} ms, ratio ${(program / bare).toFixed(2)}`,
    );
  }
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
  reportWork();
} finally {
  await browser.close();
  await site.close();
  await rm(scratch, { recursive: true, force: true });
}
