// Builds the benchmark page with the design-system fixture's build settings (web's packages,
// plugins and stylesheet), rooted at this folder's page. The icon set's modules name the icon
// package, which is found from web/ rather than from this folder.
import { join } from 'node:path';

import fixtureConfig from '../../e2e/design-system/vite.config.mjs';
import { webRoot } from '../../e2e/web/support/webPackages.mjs';

const iconsFromWeb = {
  name: 'bench-canvas:icons-from-web',
  enforce: 'pre',
  resolveId(source, importer, options) {
    if (!importer?.startsWith('\0virtual:icon-set')) return null;
    return this.resolve(source, join(webRoot, 'src', 'main.tsx'), { ...options, skipSelf: true });
  },
};

export default async function config() {
  const base = await fixtureConfig();
  return {
    ...base,
    root: join(import.meta.dirname, 'page'),
    plugins: [iconsFromWeb, ...base.plugins],
    build: { ...base.build, outDir: join(import.meta.dirname, 'dist') },
  };
}
