// What the browser-page benchmarks share: a Vite build of a benchmark folder's page with the
// design-system fixture's build settings (web's packages, plugins and stylesheet), and the
// percentile and median their reports print, and the steady scroll their frame times come from.
import { join } from 'node:path';

import fixtureConfig from '../../e2e/design-system/vite.config.mjs';
import { importFromWeb, webRoot } from '../../e2e/web/support/webPackages.mjs';

// The icon set's modules name the icon package, which is found from web/ rather than from the
// benchmark's folder.
const iconsFromWeb = (name) => ({
  name: `${name}:icons-from-web`,
  enforce: 'pre',
  resolveId(source, importer, options) {
    if (!importer?.startsWith('\0virtual:icon-set')) return null;
    return this.resolve(source, join(webRoot, 'src', 'main.tsx'), { ...options, skipSelf: true });
  },
});

// The Vite configuration of the page in <benchDir>/page.
export async function benchPageConfig(benchDir, name) {
  const base = await fixtureConfig();
  return {
    ...base,
    root: join(benchDir, 'page'),
    plugins: [iconsFromWeb(name), ...base.plugins],
    build: { ...base.build, outDir: join(benchDir, 'dist') },
  };
}

// Builds the page of the benchmark whose vite.config.mjs lies in benchDir into outDir.
export async function buildBenchPage(benchDir, outDir) {
  const vite = await importFromWeb('vite/dist/node/index.js');
  await vite.build({ configFile: join(benchDir, 'vite.config.mjs'), logLevel: 'error', build: { outDir, emptyOutDir: true } });
}

export const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Runs in the page: scrolls its `[data-bench-scroller]` by a fixed step each frame and returns the
// frame-to-frame times.
export function scrollInPage({ frames, step }) {
  const scroller = document.querySelector('[data-bench-scroller]');
  if (!scroller) throw new Error('the benchmark page has no scroller');
  return new Promise((resolve) => {
    const times = [];
    let last = performance.now();
    const tick = (now) => {
      times.push(now - last);
      last = now;
      if (times.length > frames) return resolve(times.slice(1));
      scroller.scrollTop += step;
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
}
