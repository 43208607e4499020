// The light preview's recompute time for 10 lights and 200 occluding segments in Debian's Chromium:
// the GPU shadow path beside the canvas shadow field it falls back to. Runs take turns between the
// two paths so both see the same machine; the output gives the median and p95 per path and the
// ratio canvas / GPU. Where WebGL2 is missing it says so and times the fallback alone.
//
//   node bench/light-preview/run.mjs    # knobs: ROUNDS (default 5), RUNS (default 10 per round)
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { launchChromium } from "../../e2e/web/support/browser.mjs";
import { serveStatic } from "../../e2e/web/support/staticHost.mjs";
import { buildBenchPage, median, percentile } from "../support/benchPage.mjs";

const rounds = Number(process.env.ROUNDS ?? 5);
const runs = Number(process.env.RUNS ?? 10);
const WARM_UP_RUNS = 2;

const scratch = await mkdtemp(join(tmpdir(), "reelmark-bench-light-preview-"));
await buildBenchPage(import.meta.dirname, join(scratch, "dist"));
const site = await serveStatic(join(scratch, "dist"));
// Without a GPU, as the tests run it: WebGL2 then comes from the software rasteriser.
const browser = await launchChromium();
try {
  const page = await browser.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(`${site.url}/index.html`);
  await page.waitForFunction(() => typeof window.benchRecompute === "function");
  const gpu = await page.evaluate(() => window.benchGpu);
  const paths = gpu ? ["gpu", "canvas"] : ["canvas"];
  if (!gpu) console.log("WebGL2 with float textures is unavailable: timing the canvas fallback alone");
  const times = Object.fromEntries(paths.map((path) => [path, []]));
  let run = 0;
  for (let round = 0; round < rounds; round++) {
    for (const path of round % 2 ? [...paths].reverse() : paths) {
      for (let i = 0; i < WARM_UP_RUNS + runs; i++) {
        const ms = await page.evaluate(([p, r]) => window.benchRecompute(p, r), [path, ++run]);
        if (i >= WARM_UP_RUNS) times[path].push(ms);
      }
    }
  }
  if (errors.length > 0) throw new Error(`the page threw: ${errors.join("; ")}`);
  console.log(`Chromium: light preview recompute, 10 lights and 200 occluding segments, ${rounds} rounds of ${runs} runs`);
  console.log("path        median        p95   runs");
  const fmt = (ms) => `${ms.toFixed(1)} ms`.padStart(10);
  for (const path of paths)
    console.log(`${path.padEnd(8)}${fmt(median(times[path]))} ${fmt(percentile(times[path], 0.95))}   ${times[path].length}`);
  if (gpu) console.log(`ratio canvas / GPU: median ${(median(times.canvas) / median(times.gpu)).toFixed(2)}`);
} finally {
  await browser.close();
  await site.close();
  await rm(scratch, { recursive: true, force: true });
}
