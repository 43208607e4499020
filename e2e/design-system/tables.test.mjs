// The data table of the design-system fixture in Debian's Chromium: cell names are edited from
// the keyboard alone, kept with Enter, dropped with Escape, and the focus stays on the grid.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';

import { launchChromium } from '../web/support/browser.mjs';
import { serveStatic } from '../web/support/staticHost.mjs';
import { importFromWeb } from '../web/support/webPackages.mjs';

const GRID = 'Fixture shots';

describe('design-system data table', () => {
  let scratch;
  let site;
  let browser;
  let page;

  before(async () => {
    scratch = await mkdtemp(join(tmpdir(), 'reelmark-design-system-tables-'));
    const vite = await importFromWeb('vite/dist/node/index.js');
    await vite.build({
      configFile: join(import.meta.dirname, 'vite.config.mjs'),
      logLevel: 'error',
      build: { outDir: join(scratch, 'dist'), emptyOutDir: true },
    });
    site = await serveStatic(join(scratch, 'dist'));
    browser = await launchChromium();
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, reducedMotion: 'reduce' });
    page = await context.newPage();
    await page.goto(`${site.url}/?theme=cold-light&density=comfortable`, { waitUntil: 'networkidle' });
    await page.getByRole('grid', { name: GRID }).waitFor({ timeout: 30_000 });
  });

  after(async () => {
    await browser?.close();
    await site?.close();
    if (scratch) await rm(scratch, { recursive: true, force: true });
  });

  const grid = () => page.getByRole('grid', { name: GRID });
  const nameCell = (row) => grid().locator(`[data-cell-id="${row}:0"]`);
  const focusedCell = () => page.evaluate(() => document.activeElement?.getAttribute('data-cell-id') ?? null);

  it('keeps a name typed after Enter and returns the focus to its cell', { timeout: 60_000 }, async () => {
    await nameCell(0).click();
    await page.keyboard.press('Enter');
    const field = grid().getByRole('textbox', { name: 'Shot' });
    await field.waitFor();
    assert.equal(await field.inputValue(), 'Wide of the harbour');
    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.type('Master wide');
    await page.keyboard.press('Enter');
    await field.waitFor({ state: 'detached' });
    assert.equal(await nameCell(0).textContent(), 'Master wide');
    assert.equal(await focusedCell(), '0:0');
  });

  it('moves down with the arrow key and starts an edit by typing', { timeout: 60_000 }, async () => {
    await nameCell(0).focus();
    await page.keyboard.press('ArrowDown');
    assert.equal(await focusedCell(), '1:0');
    await page.keyboard.type('Reverse on Ines');
    await page.keyboard.press('Tab');
    assert.equal(await nameCell(1).textContent(), 'Reverse on Ines');
    assert.equal(await focusedCell(), '1:1');
  });

  it('drops the typed text on Escape', { timeout: 60_000 }, async () => {
    await nameCell(2).focus();
    await page.keyboard.press('F2');
    await page.keyboard.type(' (pickup)');
    await page.keyboard.press('Escape');
    assert.equal(await nameCell(2).textContent(), 'Insert: the key');
    assert.equal(await focusedCell(), '2:0');
  });
});
