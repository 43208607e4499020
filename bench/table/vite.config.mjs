// Builds the benchmark page with the design-system fixture's build settings (web's packages,
// plugins and stylesheet), rooted at this folder's page.
import { join } from 'node:path';

import fixtureConfig from '../../e2e/design-system/vite.config.mjs';

export default async function config() {
  const base = await fixtureConfig();
  return { ...base, root: join(import.meta.dirname, 'page'), build: { ...base.build, outDir: join(import.meta.dirname, 'dist') } };
}
