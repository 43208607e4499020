// The data table with 10,000 rows against a plain HTML table of the same rows, side by side in
// Debian's Chromium: time from the render call to the first painted frame, and frame times while
// the viewport scrolls steadily through the rows. Rounds take turns so both see the same machine;
// the output gives medians over the rounds and the ratios table / plain.
//
//   node bench/table/run.mjs    # knobs: ROWS ROUNDS SCROLL_FRAMES SCROLL_STEP_PX
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchChromium } from '../../e2e/web/support/browser.mjs';
import { serveStatic } from '../../e2e/web/support/staticHost.mjs';
import { buildBenchPage, median, percentile, scrollInPage } from '../support/benchPage.mjs';

const rows = Number(process.env.ROWS ?? 10_000);
const rounds = Number(process.env.ROUNDS ?? 5);
const scrollFrames = Number(process.env.SCROLL_FRAMES ?? 240);
const scrollStep = Number(process.env.SCROLL_STEP_PX ?? 80);
const MODES = ['unified', 'plain'];


async function measure(context, url, mode) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${url}/?mode=${mode}&rows=${rows}`);
  await page.waitForFunction(() => window.benchFirstRenderMs !== undefined, null, { timeout: 120_000 });
  const firstRender = await page.evaluate(() => window.benchFirstRenderMs);
  const drawnRows = await page.locator('[role="row"], tr').count();
  const frames = await page.evaluate(scrollInPage, { frames: scrollFrames, step: scrollStep });
  await page.close();
  if (errors.length > 0) throw new Error(`${mode}: the page threw: ${errors.join('; ')}`);
  return { firstRender, drawnRows, frameMedian: median(frames), frameP95: percentile(frames, 0.95), frameMax: Math.max(...frames) };
}

const scratch = await mkdtemp(join(tmpdir(), 'reelmark-bench-table-'));
await buildBenchPage(import.meta.dirname, join(scratch, 'dist'));
const site = await serveStatic(join(scratch, 'dist'));
const browser = await launchChromium();
try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const results = Object.fromEntries(MODES.map((mode) => [mode, []]));
  for (let round = 0; round < rounds; round++) {
    for (const mode of round % 2 ? [...MODES].reverse() : MODES) results[mode].push(await measure(context, site.url, mode));
  }
  const summary = Object.fromEntries(
    MODES.map((mode) => {
      const runs = results[mode];
      const pick = (key) => median(runs.map((run) => run[key]));
      return [mode, { firstRender: pick('firstRender'), frameMedian: pick('frameMedian'), frameP95: pick('frameP95'), frameMax: pick('frameMax'), drawnRows: pick('drawnRows') }];
    }),
  );
  const fmt = (ms) => `${ms.toFixed(1)} ms`;
  console.log(`${rows} rows, ${rounds} rounds, ${scrollFrames} frames of ${scrollStep} px scrolling`);
  console.log('road            first render   frame p50   frame p95   frame max   rows in the DOM');
  for (const mode of MODES) {
    const s = summary[mode];
    const name = mode === 'unified' ? 'data table' : 'plain <table>';
    console.log(`${name.padEnd(16)}${fmt(s.firstRender).padStart(12)}${fmt(s.frameMedian).padStart(12)}${fmt(s.frameP95).padStart(12)}${fmt(s.frameMax).padStart(12)}${String(s.drawnRows).padStart(18)}`);
  }
  const ratio = (key) => (summary.unified[key] / summary.plain[key]).toFixed(2);
  console.log(`ratios table / plain: first render ${ratio('firstRender')}, frame p50 ${ratio('frameMedian')}, frame p95 ${ratio('frameP95')}`);
} finally {
  await browser.close();
  await site.close();
  await rm(scratch, { recursive: true, force: true });
}
