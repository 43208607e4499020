// The Vite configuration of a fixture page built by scripts/build-page.sh: its folder's
// `fixture/` page, the page's own modules from web/src ("@/…") and web's packages, built into
// the folder's `dist/`. `icons` adds the page's icon set, for fixtures that draw the page's
// components.
import { dirname, join } from 'node:path';

import { importFromWeb, packagesFromWeb, webRoot } from './webPackages.mjs';

export async function fixturePageConfig(folder, name, { chunkSizeWarningLimit = 8000, icons = false } = {}) {
  const [{ default: react }, { sourceAlias }, { iconSet }] = await Promise.all([
    importFromWeb('@vitejs/plugin-react/dist/index.js'),
    import('../../../web/build/sourceAlias.ts'),
    import('../../../web/build/iconSet.ts'),
  ]);
  return {
    root: join(folder, 'fixture'),
    base: './',
    plugins: [packagesFromWeb(name), react(), ...(icons ? [iconSet()] : [])],
    resolve: { alias: sourceAlias, dedupe: ['react', 'react-dom'] },
    server: { fs: { allow: [dirname(webRoot), folder] } },
    logLevel: 'warn',
    build: { outDir: join(folder, 'dist'), emptyOutDir: true, chunkSizeWarningLimit },
  };
}
