// What both browsers' runs of the keystroke benchmark share: the page's build and the report. The
// page (page/main.tsx) times every key press itself; window.benchLatencies collects the times.
import { buildBenchPage, median, percentile } from '../support/benchPage.mjs';

// The screenplay editor beside the bare editor library with the same blocks, and a plain
// editable element.
export const MODES = ['editor', 'bare', 'plain'];
export const WARM_UP_KEYS = 10;
export const TYPED = 'the rain keeps falling on the harbour ';

const NAMES = { editor: 'screenplay editor', bare: 'bare editor', plain: 'plain editable' };

export const buildPage = (outDir) => buildBenchPage(import.meta.dirname, outDir);

// results: mode -> {latencies, blocks, imports, bareImports, jumps}; imports: the editor's
// {tokenizerMs, paintedMs, importMs, pages}; bareImports: the bare editor's script to its first
// painted frame (ms); jumps: the editor's Contents jumps (ms)
export function report(title, results) {
  console.log(title);
  console.log('road                 p50        p99     blocks in the DOM');
  const fmt = (ms) => `${ms.toFixed(1)} ms`.padStart(10);
  for (const mode of MODES) {
    const { latencies, blocks } = results[mode];
    console.log(`${NAMES[mode].padEnd(18)}${fmt(percentile(latencies, 0.5))} ${fmt(percentile(latencies, 0.99))}   ${blocks}`);
  }
  const ratio = (base, p) => (percentile(results.editor.latencies, p) / percentile(results[base].latencies, p)).toFixed(2);
  for (const base of ['bare', 'plain']) console.log(`ratios editor / ${base}: p50 ${ratio(base, 0.5)}, p99 ${ratio(base, 0.99)}`);
  const jumps = results.editor.jumps;
  if (jumps.length > 0)
    console.log(
      `Contents jump to the element on screen (${jumps.length} jumps): p50 ${fmt(percentile(jumps, 0.5))}, max ${fmt(Math.max(...jumps))}`,
    );
  const imports = results.editor.imports;
  if (imports.length === 0) return;
  const tokenizer = median(imports.map((run) => run.tokenizerMs));
  const settled = median(imports.map((run) => run.importMs));
  const painted = median(imports.map((run) => run.paintedMs));
  console.log(
    `import to a settled page count (${imports[0].pages} pages): median ${fmt(settled)}; fountain-js parse in the same page ${fmt(tokenizer)}; ratio ${(settled / tokenizer).toFixed(2)}`,
  );
  const bare = results.bare?.bareImports ?? [];
  if (bare.length === 0) return;
  const bareMedian = median(bare);
  console.log(
    `import to the first painted frame: editor ${fmt(painted)}, bare editor ${fmt(bareMedian)}; ratio ${(painted / bareMedian).toFixed(2)}; bare editor / fountain-js parse ${(bareMedian / tokenizer).toFixed(2)}`,
  );
}
