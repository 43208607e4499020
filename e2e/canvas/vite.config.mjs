// Builds the canvas sync fixture page: the canvas kit and the page's canvas schema (from web/src)
// with web's packages.
import { dirname, join } from 'node:path';

import { importFromWeb, packagesFromWeb, webRoot as web } from '../web/support/webPackages.mjs';

const here = import.meta.dirname;

export default async function config() {
  const [{ default: react }, { sourceAlias }] = await Promise.all([
    importFromWeb('@vitejs/plugin-react/dist/index.js'),
    import('../../web/build/sourceAlias.ts'),
  ]);
  return {
    root: join(here, 'fixture'),
    base: './',
    plugins: [packagesFromWeb('canvas'), react()],
    resolve: { alias: sourceAlias, dedupe: ['react', 'react-dom'] },
    server: { fs: { allow: [dirname(web), here] } },
    logLevel: 'warn',
    build: { outDir: join(here, 'dist'), emptyOutDir: true, chunkSizeWarningLimit: 8000 },
  };
}
