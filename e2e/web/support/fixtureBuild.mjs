// Builds one of the fixture pages under e2e/web/fixtures with the given build settings (values
// of import.meta.env) into outDir, with the page's own packages.
import { join } from 'node:path';

import { importFromWeb, webRoot } from './webPackages.mjs';

export async function buildFixturePage(name, settings, outDir) {
  const vite = await importFromWeb('vite/dist/node/index.js');
  const { default: react } = await importFromWeb('@vitejs/plugin-react/dist/index.js');
  await vite.build({
    root: join(import.meta.dirname, '..', 'fixtures', name),
    configFile: false,
    logLevel: 'error',
    define: Object.fromEntries(Object.entries(settings).map(([key, value]) => [`import.meta.env.${key}`, JSON.stringify(value)])),
    plugins: [react()],
    // The fixtures live outside the page's folder; their packages are the page's own.
    resolve: {
      alias: [
        { find: /^(react|react-dom|@tanstack\/react-query)(\/.*)?$/, replacement: `${webRoot}/node_modules/$1$2` },
        // The page's own modules name each other from web/src as "@/...".
        { find: /^@\//, replacement: `${webRoot}/src/` },
      ],
    },
    build: { outDir, emptyOutDir: true },
  });
}
