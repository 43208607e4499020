// What both roads of the keystroke benchmark share: the page's build and the report. The page
// (page/main.tsx) times every key press itself; window.benchLatencies collects the times.
import { buildBenchPage, percentile } from '../support/benchPage.mjs';

export const MODES = ['editor', 'plain'];
export const WARM_UP_KEYS = 10;
export const TYPED = 'the rain keeps falling on the harbour ';

export const buildPage = (outDir) => buildBenchPage(import.meta.dirname, outDir);

// results: mode -> {latencies, blocks}
export function report(title, results) {
  console.log(title);
  console.log('road                 p50        p99     blocks in the DOM');
  const fmt = (ms) => `${ms.toFixed(1)} ms`.padStart(10);
  for (const mode of MODES) {
    const { latencies, blocks } = results[mode];
    const name = mode === 'editor' ? 'screenplay editor' : 'plain editable';
    console.log(`${name.padEnd(18)}${fmt(percentile(latencies, 0.5))} ${fmt(percentile(latencies, 0.99))}   ${blocks}`);
  }
  const ratio = (p) => (percentile(results.editor.latencies, p) / percentile(results.plain.latencies, p)).toFixed(2);
  console.log(`ratios editor / plain: p50 ${ratio(0.5)}, p99 ${ratio(0.99)}`);
}
