// The page's folder and its installed packages, for builds made outside web/ (fixture pages).
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

export const webRoot = resolve(import.meta.dirname, '../../../web');

// A module from web/node_modules, by its path there (e.g. "vite/dist/node/index.js").
export function importFromWeb(path) {
  return import(pathToFileURL(join(webRoot, 'node_modules', path)).href);
}
