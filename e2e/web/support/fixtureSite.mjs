// A browser test folder's fixture page (built by scripts/build.sh into the folder's dist/),
// served for the test's own services: "/deployment.js" names them, as the application's host
// does for its page.
import { access } from 'node:fs/promises';
import { basename, join } from 'node:path';

import { serveStatic } from './staticHost.mjs';

export async function serveFixtureBuild(folder, deployment = null) {
  const build = join(folder, 'dist');
  await access(join(build, 'index.html')).catch(() => {
    throw new Error(`the ${basename(folder)} fixture is not built in ${build}: run scripts/build.sh`);
  });
  if (!deployment) return serveStatic(build);
  return serveStatic(build, { files: { '/deployment.js': `window.__REELMARK_DEPLOYMENT__ = ${JSON.stringify(deployment)};\n` } });
}

// The fixture page in a browser context of its own, its address carrying `params`; page errors
// are printed under `name`.
export async function openFixturePage(browser, site, name, params, contextOptions = {}) {
  const context = await browser.newContext(contextOptions);
  const page = await context.newPage();
  page.setDefaultTimeout(60_000);
  page.on('pageerror', (error) => console.error(`[${name}] ${error.message}`));
  const address = new URL(`${site.url}/`);
  for (const [key, value] of Object.entries(params)) address.searchParams.set(key, value);
  await page.goto(address.toString());
  return page;
}
