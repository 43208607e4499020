// Builds the design-system fixture page: the page's own components (imported from web/src by
// relative path) with web's packages, plugins and application stylesheet.
import { dirname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const here = import.meta.dirname;
const web = resolve(here, '../../web');
const fixture = join(here, 'fixture');

const fromWeb = (name) => import(pathToFileURL(join(web, 'node_modules', name)).href);

// Bare imports in fixture files resolve as if they were written inside web/src, so React,
// Radix and the rest come from web's node_modules (one copy of each for the whole page).
function packagesFromWeb() {
  const stand_in = join(web, 'src', 'main.tsx');
  return {
    name: 'design-system:packages-from-web',
    enforce: 'pre',
    async resolveId(source, importer, options) {
      if (!importer || !importer.startsWith(fixture) || source.startsWith('.') || source.startsWith('/')) return null;
      if (source.startsWith('\0') || source.startsWith('virtual:')) return null;
      return this.resolve(source, stand_in, { ...options, skipSelf: true });
    },
  };
}

export default async function config() {
  const [{ default: react }, { default: tailwindcss }] = await Promise.all([
    fromWeb('@vitejs/plugin-react/dist/index.js'),
    fromWeb('@tailwindcss/vite/dist/index.mjs'),
  ]);
  return {
    root: fixture,
    base: './',
    plugins: [packagesFromWeb(), react(), tailwindcss()],
    resolve: { dedupe: ['react', 'react-dom'] },
    server: { fs: { allow: [dirname(web), here] } },
    logLevel: 'warn',
    build: { outDir: join(here, 'dist'), emptyOutDir: true, chunkSizeWarningLimit: 4000 },
  };
}
