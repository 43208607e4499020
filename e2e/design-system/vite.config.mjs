// Builds the design-system fixture page: the page's own components (imported from web/src by
// relative path) with web's packages, plugins and application stylesheet.
import { dirname, join } from 'node:path';

import { importFromWeb, webRoot as web } from '../web/support/webPackages.mjs';

const here = import.meta.dirname;
const fixture = join(here, 'fixture');

// Bare imports in fixture files resolve as if they were written inside web/src, so React,
// Radix and the rest come from web's node_modules (one copy of each for the whole page).
function packagesFromWeb() {
  const standIn = join(web, 'src', 'main.tsx');
  let root = fixture;
  return {
    name: 'design-system:packages-from-web',
    enforce: 'pre',
    configResolved(config) {
      root = config.root;
    },
    async resolveId(source, importer, options) {
      if (!importer || !importer.startsWith(root) || source.startsWith('.') || source.startsWith('/')) return null;
      if (source.startsWith('\0') || source.startsWith('virtual:') || source.startsWith('@/')) return null;
      return this.resolve(source, standIn, { ...options, skipSelf: true });
    },
  };
}

export default async function config() {
  const [{ default: react }, { default: tailwindcss }, { iconSet }, { sourceAlias }] = await Promise.all([
    importFromWeb('@vitejs/plugin-react/dist/index.js'),
    importFromWeb('@tailwindcss/vite/dist/index.mjs'),
    import('../../web/build/iconSet.ts'),
    import('../../web/build/sourceAlias.ts'),
  ]);
  return {
    root: fixture,
    base: './',
    plugins: [packagesFromWeb(), react(), tailwindcss(), iconSet()],
    resolve: { alias: sourceAlias, dedupe: ['react', 'react-dom'] },
    server: { fs: { allow: [dirname(web), here] } },
    logLevel: 'warn',
    build: { outDir: join(here, 'dist'), emptyOutDir: true, chunkSizeWarningLimit: 4000 },
  };
}
