// The stripboard with 300 scenes over 40 shoot days (its day rail and the day editor of the first
// day) against plain HTML lists of the same days and timeline, side by side in Debian's Chromium:
// time from the render call to the first painted frame, and the latency of a reorder, from the
// pointer's release to the frame after the new order is drawn (a drag of the day's lunch onto its
// first strip and back on the stripboard, a button on the plain page). Rounds take turns so both see the
// same machine; the output gives medians over the rounds and the ratios stripboard / plain.
//
//   node bench/schedule/run.mjs    # knobs: SCENES DAYS ROUNDS MOVES
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { launchChromium } from "../../e2e/web/support/browser.mjs";
import { serveStatic } from "../../e2e/web/support/staticHost.mjs";
import { buildBenchPage, percentile } from "../support/benchPage.mjs";

const scenes = Number(process.env.SCENES ?? 300);
const days = Number(process.env.DAYS ?? 40);
const rounds = Number(process.env.ROUNDS ?? 5);
const moves = Number(process.env.MOVES ?? 10);
const MODES = ["stripboard", "plain"];

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Drags the day's lunch onto its first strip, or back onto its last one when it already leads.
async function dragLunch(page, toTop) {
  const block = page.getByTestId("day-block-row");
  const from = await block.getByRole("button", { name: "Drag Lunch" }).boundingBox();
  const strips = page.getByTestId("day-strip-row");
  const to = await (toTop ? strips.first() : strips.last()).boundingBox();
  const direction = toTop ? -1 : 1;
  await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
  await page.mouse.down();
  await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2 + 12 * direction, { steps: 3 });
  await page.mouse.move(to.x + to.width / 2, toTop ? to.y + 4 : to.y + to.height - 4, { steps: 10 });
  await page.mouse.up();
}

async function measure(context, url, mode) {
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(`${url}/?mode=${mode}&scenes=${scenes}&days=${days}`);
  await page.waitForFunction(() => window.benchFirstRenderMs !== undefined, null, { timeout: 120_000 });
  const firstRender = await page.evaluate(() => window.benchFirstRenderMs);
  for (let move = 0; move < moves; move++) {
    if (mode === "plain") await page.locator("#bench-move").click();
    else await dragLunch(page, move % 2 === 0);
    await page.waitForFunction((count) => window.benchMoves.length >= count, move + 1, { timeout: 30_000 });
  }
  const latencies = await page.evaluate(() => window.benchMoves);
  await page.close();
  if (errors.length > 0) throw new Error(`${mode}: the page threw: ${errors.join("; ")}`);
  return { firstRender, moveMedian: median(latencies), moveP95: percentile(latencies, 0.95) };
}

const scratch = await mkdtemp(join(tmpdir(), "reelmark-bench-schedule-"));
await buildBenchPage(import.meta.dirname, join(scratch, "dist"));
const site = await serveStatic(join(scratch, "dist"));
const browser = await launchChromium();
try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const results = Object.fromEntries(MODES.map((mode) => [mode, []]));
  for (let round = 0; round < rounds; round++) {
    for (const mode of round % 2 ? [...MODES].reverse() : MODES) results[mode].push(await measure(context, site.url, mode));
  }
  const pick = (mode, key) => median(results[mode].map((run) => run[key]));
  const fmt = (ms) => `${ms.toFixed(1)} ms`;
  console.log(`${scenes} scenes over ${days} days, ${rounds} rounds, ${moves} reorders a round`);
  console.log("road            first render   reorder p50   reorder p95");
  for (const mode of MODES) {
    const name = mode === "stripboard" ? "stripboard" : "plain lists";
    console.log(
      `${name.padEnd(16)}${fmt(pick(mode, "firstRender")).padStart(12)}${fmt(pick(mode, "moveMedian")).padStart(14)}${fmt(pick(mode, "moveP95")).padStart(14)}`,
    );
  }
  const ratio = (key) => (pick("stripboard", key) / pick("plain", key)).toFixed(2);
  console.log(
    `ratios stripboard / plain: first render ${ratio("firstRender")}, reorder p50 ${ratio("moveMedian")}, reorder p95 ${ratio("moveP95")}`,
  );
} finally {
  await browser.close();
  await site.close();
  await rm(scratch, { recursive: true, force: true });
}
