// Parsing and paginating a 120-page screenplay against the Fountain tokenizer on npm parsing the
// same text, side by side in one Node process. Rounds take turns so every path sees the same
// machine; the output gives the median per path and its ratio to the tokenizer's median.
//
//   node bench/script/run.mjs    # knobs: ROUNDS
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { importFromWeb, webRoot } from '../../e2e/web/support/webPackages.mjs';

const rounds = Number(process.env.ROUNDS ?? 60);
const WARM_UP = 10;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The model as the page ships it: bundled by Vite from web/src, for Node.
async function bundleModel(outDir) {
  const vite = await importFromWeb('vite/dist/node/index.js');
  await vite.build({
    root: webRoot,
    configFile: false,
    logLevel: 'error',
    resolve: { alias: { '@': join(webRoot, 'src') } },
    build: { ssr: join(import.meta.dirname, 'entry.ts'), outDir, emptyOutDir: true, minify: true, rollupOptions: { output: { entryFileNames: 'model.mjs' } } },
    ssr: { noExternal: true },
  });
  return import(pathToFileURL(join(outDir, 'model.mjs')).href);
}

const outDir = await mkdtemp(join(tmpdir(), 'reelmark-bench-script-'));
try {
  const model = await bundleModel(outDir);
  const { Fountain } = await importFromWeb('fountain-js/dist/index.js');
  const text = model.sampleScreenplay();
  const pages = (document) => model.paginate(model.measuredScreenplay(document), { pageContentHeight: 864, includeContd: true, includeContinuedScenes: false });

  const paths = {
    'fountain-js parse': () => new Fountain().parse(text, true),
    parseFountain: () => model.parseFountain(text),
    fountainToScreenplay: () => model.fountainToScreenplay(text),
    'paginate (measured blocks ready)': (() => {
      const blocks = model.measuredScreenplay(model.fountainToScreenplay(text));
      const options = { pageContentHeight: 864, includeContd: true, includeContinuedScenes: false };
      return () => model.paginate(blocks, options);
    })(),
    'parse + paginate': () => {
      model.parseFountain(text);
      return pages(model.fountainToScreenplay(text));
    },
  };
  const times = Object.fromEntries(Object.keys(paths).map((name) => [name, []]));
  for (let round = 0; round < WARM_UP + rounds; round += 1) {
    for (const [name, run] of Object.entries(paths)) {
      const start = performance.now();
      run();
      const elapsed = performance.now() - start;
      if (round >= WARM_UP) times[name].push(elapsed);
    }
  }

  const result = pages(model.fountainToScreenplay(text));
  console.log(
    `screenplay: ${text.length} characters, ${text.split('\n').length} lines, ${model.parseFountain(text).length} blocks, ${result.pages.length} pages; ${rounds} rounds`,
  );
  const baseline = median(times['fountain-js parse']);
  for (const [name, values] of Object.entries(times)) {
    const middle = median(values);
    console.log(`${name.padEnd(34)} median ${middle.toFixed(2).padStart(7)} ms   ratio to fountain-js ${(middle / baseline).toFixed(2)}`);
  }
} finally {
  await rm(outDir, { recursive: true, force: true });
}
