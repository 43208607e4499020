// The data table of the design-system fixture in Debian's Chromium: cell names are edited from
// the keyboard alone, kept with Enter, dropped with Escape, and the focus stays on the grid.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';

import { startFixture } from './fixturePage.mjs';

const GRID = 'Fixture shots';

describe('design-system data table', () => {
  let fixture;
  let page;

  before(async () => {
    fixture = await startFixture();
    page = await fixture.open('cold-light', 'comfortable');
    await page.getByRole('grid', { name: GRID }).waitFor({ timeout: 30_000 });
  });

  after(async () => {
    await fixture?.close();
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
