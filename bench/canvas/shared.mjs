// What both roads of the panning benchmark share: the page's build, the sizes and the report.
// The page (page/main.tsx) pans the board itself and hands back each frame's duration.
import { join } from 'node:path';

import { importFromWeb } from '../../e2e/web/support/webPackages.mjs';

export const SIZES = [1000, 4000];
export const WARM_UP_FRAMES = 30;

export async function buildPage(outDir) {
  const vite = await importFromWeb('vite/dist/node/index.js');
  await vite.build({ configFile: join(import.meta.dirname, 'vite.config.mjs'), logLevel: 'error', build: { outDir, emptyOutDir: true } });
}

const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

// results: size -> frame durations (ms)
export function report(title, results) {
  console.log(title);
  console.log('shapes        p50        p95     frames');
  const fmt = (ms) => `${ms.toFixed(1)} ms`.padStart(10);
  for (const size of SIZES) {
    const frames = results[size];
    console.log(`${String(size).padEnd(8)}${fmt(percentile(frames, 0.5))} ${fmt(percentile(frames, 0.95))}   ${frames.length}`);
  }
  const ratio = (p) => (percentile(results[SIZES[1]], p) / percentile(results[SIZES[0]], p)).toFixed(2);
  console.log(`ratios ${SIZES[1]} / ${SIZES[0]} shapes: p50 ${ratio(0.5)}, p95 ${ratio(0.95)}`);
  return Object.fromEntries(SIZES.map((size) => [size, { p50: percentile(results[size], 0.5), p95: percentile(results[size], 0.95) }]));
}
