// Builds the design-system fixture page: the page's own components (imported from web/src by
// relative path) with web's packages, plugins and application stylesheet.
import { dirname, join } from 'node:path';

import { importFromWeb, packagesFromWeb, webRoot as web } from '../web/support/webPackages.mjs';

const here = import.meta.dirname;
const fixture = join(here, 'fixture');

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
    plugins: [packagesFromWeb('design-system'), react(), tailwindcss(), iconSet()],
    resolve: { alias: sourceAlias, dedupe: ['react', 'react-dom'] },
    server: { fs: { allow: [dirname(web), here] } },
    logLevel: 'warn',
    build: { outDir: join(here, 'dist'), emptyOutDir: true, chunkSizeWarningLimit: 4000 },
  };
}
