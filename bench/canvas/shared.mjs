// What both browsers' runs of the panning benchmark share: the page's build, the roads and sizes,
// the order of the measurements and the report. The page (page/main.tsx) pans the board itself
// and hands back each frame's duration.
import { buildBenchPage, percentile } from '../support/benchPage.mjs';

export const SIZES = [1000, 4000];
// The program's canvas beside the canvas kit's own editor with the same shapes and its grid.
export const ROADS = ['program', 'bare'];
export const WARM_UP_FRAMES = 30;

export const buildPage = (outDir) => buildBenchPage(import.meta.dirname, outDir);

// Every road at every size once a round, the order turned each round so both roads see the same
// machine; measure(road, size) resolves with the frame durations. Returns road -> size -> frames.
export async function measureRounds(rounds, measure) {
  const results = Object.fromEntries(ROADS.map((road) => [road, Object.fromEntries(SIZES.map((size) => [size, []]))]));
  const runs = SIZES.flatMap((size) => ROADS.map((road) => [road, size]));
  for (let round = 0; round < rounds; round++) {
    for (const [road, size] of round % 2 ? [...runs].reverse() : runs) results[road][size].push(...(await measure(road, size)));
  }
  return results;
}

export function report(title, results) {
  console.log(title);
  console.log('road      shapes        p50        p95     frames');
  const fmt = (ms) => `${ms.toFixed(1)} ms`.padStart(10);
  for (const size of SIZES) {
    for (const road of ROADS) {
      const frames = results[road][size];
      console.log(
        `${road.padEnd(10)}${String(size).padEnd(8)}${fmt(percentile(frames, 0.5))} ${fmt(percentile(frames, 0.95))}   ${frames.length}`,
      );
    }
  }
  const ratio = (size, p) => (percentile(results.program[size], p) / percentile(results.bare[size], p)).toFixed(2);
  for (const size of SIZES) console.log(`ratios program / bare at ${size} shapes: p50 ${ratio(size, 0.5)}, p95 ${ratio(size, 0.95)}`);
}
