// Keystroke-to-paint latency in a 120-page screenplay: the screenplay editor (on a local shared
// document, with every plugin of the page) against the bare editor library and a plain editable
// element holding the same blocks, side by side in Debian's Chromium. Each key press is timed in
// the page from its keydown to the frame that paints it. Rounds take turns so all see the same
// machine; the output gives p50 and p99 per road, the ratios editor / bare and editor / plain, and
// the editor's import of the script to a settled page count beside the Fountain tokenizer's parse.
//
//   node bench/editor/run.mjs    # knobs: ROUNDS KEYS PAGE_BREAKS (on, or off)
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchChromium } from '../../e2e/web/support/browser.mjs';
import { serveStatic } from '../../e2e/web/support/staticHost.mjs';
import { buildPage, MODES, report, TYPED, WARM_UP_KEYS } from './shared.mjs';

const rounds = Number(process.env.ROUNDS ?? 4);
const keys = Number(process.env.KEYS ?? 120);
const pageBreaks = process.env.PAGE_BREAKS ?? 'on';

async function measure(context, url, mode) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${url}/?mode=${mode}&pageBreaks=${pageBreaks}`);
  await page.waitForFunction(() => window.benchReady === true, null, { timeout: 120_000 });
  const middle = await page.evaluate(() => window.benchMiddleBlock);
  const target = page.locator('.ProseMirror > *').nth(middle);
  await target.scrollIntoViewIfNeeded();
  await target.click();
  await page.keyboard.press('End');
  for (let i = 0; i < WARM_UP_KEYS + keys; i += 1) {
    await page.keyboard.type(TYPED[i % TYPED.length]);
    // The next key once this one has been painted, as a fast typist's keys arrive.
    await page.waitForFunction((count) => window.benchLatencies.length >= count, i + 1);
  }
  const latencies = (await page.evaluate(() => window.benchLatencies)).slice(WARM_UP_KEYS);
  const imported = await page.evaluate(() => window.benchImport ?? null);
  const bareImport = await page.evaluate(() => window.benchBareImport ?? null);
  const jumps = mode === 'editor' ? await page.evaluate(() => window.benchJumps()) : [];
  const blocks = await page.locator('.ProseMirror > *').count();
  await page.close();
  if (errors.length > 0) throw new Error(`${mode}: the page threw: ${errors.join('; ')}`);
  return { latencies, blocks, imported, bareImport, jumps };
}

const scratch = await mkdtemp(join(tmpdir(), 'reelmark-bench-editor-'));
await buildPage(join(scratch, 'dist'));
const site = await serveStatic(join(scratch, 'dist'));
const browser = await launchChromium();
try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const results = Object.fromEntries(MODES.map((mode) => [mode, { latencies: [], blocks: 0, imports: [], bareImports: [], jumps: [] }]));
  for (let round = 0; round < rounds; round++) {
    for (const mode of round % 2 ? [...MODES].reverse() : MODES) {
      const run = await measure(context, site.url, mode);
      results[mode].latencies.push(...run.latencies);
      results[mode].blocks = run.blocks;
      if (run.imported) results[mode].imports.push(run.imported);
      if (run.bareImport !== null) results[mode].bareImports.push(run.bareImport);
      results[mode].jumps.push(...run.jumps);
    }
  }
  report(`Chromium: 120-page screenplay, page breaks ${pageBreaks}, ${rounds} rounds of ${keys} keys each`, results);
} finally {
  await browser.close();
  await site.close();
  await rm(scratch, { recursive: true, force: true });
}
