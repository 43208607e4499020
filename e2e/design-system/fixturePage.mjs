// The fixture page, built once per run by the build (scripts/build.sh) into dist/, served on a
// loopback port and opened in Debian's Chromium, for the design-system tests. Everything it
// starts is stopped by close().
import { access } from 'node:fs/promises';
import { join } from 'node:path';
import assert from 'node:assert/strict';

import { launchChromium } from '../web/support/browser.mjs';
import { serveStatic } from '../web/support/staticHost.mjs';

export const THEMES = ['cold-dark', 'cold-light', 'warm-dark', 'warm-light'];
export const DENSITIES = ['comfortable', 'compact'];

const fixtureBuild = join(import.meta.dirname, 'dist');

export async function startFixture() {
  await access(join(fixtureBuild, 'index.html')).catch(() => {
    throw new Error(`the design-system fixture is not built in ${fixtureBuild}: run scripts/build.sh`);
  });
  const site = await serveStatic(fixtureBuild);
  const browser = await launchChromium();
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, reducedMotion: 'reduce' });

  // A new tab on the fixture in the given appearance, once every section has rendered.
  async function open(theme, density) {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(`${site.url}/?theme=${theme}&density=${density}`, { waitUntil: 'networkidle' });
    await page.locator('main h1').waitFor({ timeout: 15_000 });
    await page.locator('[data-fixture-pending]').first().waitFor({ state: 'detached', timeout: 15_000 });
    await page.evaluate(() => document.fonts.ready);
    assert.deepEqual(errors, [], `the fixture page threw in ${theme} ${density}`);
    const failed = await page.locator('[data-fixture-error]').allTextContents();
    assert.deepEqual(failed, [], `sections failed in ${theme} ${density}`);
    return page;
  }

  return {
    open,
    async close() {
      await browser.close();
      await site.close();
    },
  };
}
