// The page's folder and its installed packages, for builds made outside web/ (fixture pages).
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

export const webRoot = resolve(import.meta.dirname, '../../../web');

// A module from web/node_modules, by its path there (e.g. "vite/dist/node/index.js").
export function importFromWeb(path) {
  return import(pathToFileURL(join(webRoot, 'node_modules', path)).href);
}

// A Vite plugin for fixture pages built outside web/: bare imports in files under the fixture's
// root resolve as if they were written inside web/src, so React and the kits come from web's
// node_modules (one copy of each for the whole page).
export function packagesFromWeb(name) {
  const standIn = join(webRoot, 'src', 'main.tsx');
  let root = '';
  return {
    name: `${name}:packages-from-web`,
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
