// The design lab in Chromium against a real backend, on the run's page build, which the test
// command builds with the lab switched on: every gallery page renders without an error, and the
// tables page's virtualised catalogue scrolls through all its rows with only a window of them
// in the document. (That a build with the lab off has none of these routes is the route table's
// unit test.)
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { startStack } from './support/stack.mjs';

let stack;
before(async () => {
  stack = await startStack();
});
after(async () => {
  await stack?.stop();
});

// A page of its own, failing the test on an uncaught error or a lab section that failed to render.
async function openLab(path) {
  const page = await stack.browser.newPage();
  page.setDefaultTimeout(60_000);
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.text().startsWith('[LabAudit] Component render error:')) problems.push(message.text());
  });
  await page.goto(`${stack.site.url}${path}`);
  if (await page.getByRole('heading', { name: '404' }).isVisible()) {
    throw new Error('the run page build has the design lab switched off; the test command builds it with REELMARK_PAGE_BUILD=test');
  }
  return { page, problems };
}

describe('the design lab', () => {
  for (const [path, ready] of [
    ['/lab', (page) => page.getByRole('link', { name: /Tokens/ }).first()],
    ['/lab/tokens', (page) => page.getByRole('heading', { name: 'Radius scale' })],
    ['/lab/components', (page) => page.getByRole('heading', { name: 'Popovers · Dropdowns · Tooltips' })],
    ['/lab/shell', (page) => page.getByRole('button', { name: 'Add shoot day' })],
    ['/lab/responsive', (page) => page.getByRole('region', { name: 'Shell preview at 5120px' })],
    ['/lab/audit', (page) => page.getByRole('heading', { name: 'Table Cell Primitives: Group 8a' })],
    ['/lab/tables', (page) => page.getByRole('heading', { name: '4 · Density comparison' })],
    ['/lab/layouts', (page) => page.getByText('Demo 5: No Shell (centered variant)')],
    ['/lab/animations', (page) => page.getByRole('heading', { name: 'What I need from you' })],
  ]) {
    test(`${path} renders`, { timeout: 120_000 }, async () => {
      const { page, problems } = await openLab(path);
      try {
        await ready(page).waitFor();
        assert.deepEqual(problems, []);
      } finally {
        await page.close();
      }
    });
  }

  test('the audit page renders every registered icon and no warning in place of a section', { timeout: 120_000 }, async () => {
    const { page, problems } = await openLab('/lab/audit');
    try {
      await page.getByRole('heading', { name: 'Reelmark Icons' }).waitFor();
      assert.equal(await page.getByTestId('icon-tile').count(), 77);
      assert.equal(await page.getByText(/^Section: /).count(), 0);
      assert.match(await page.locator('header').first().innerText(), /19 sections · 77 registered icons/);
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });

  test('the shell demo swaps the registered controls and drawers with its page', { timeout: 120_000 }, async () => {
    const { page } = await openLab('/lab/shell');
    try {
      await page.getByRole('button', { name: 'Schedule view mode' }).waitFor();
      await page.getByRole('group', { name: 'Page' }).getByRole('button', { name: 'Script' }).click();
      await page.getByRole('button', { name: 'Add scene' }).waitFor();
      assert.equal(await page.getByRole('button', { name: 'Schedule view mode' }).count(), 0);
      assert.equal(await page.getByRole('button', { name: 'Beats' }).count(), 1);
      assert.equal(await page.getByRole('button', { name: 'Notes' }).count(), 1);
    } finally {
      await page.close();
    }
  });

  test('the gear catalogue scrolls through its 1000 rows with only a window of them in the document', { timeout: 120_000 }, async () => {
    const { page } = await openLab('/lab/tables');
    try {
      const table = page.getByTestId('gear-table').getByRole('table');
      const rows = table.locator('[data-row-id]');
      await rows.first().waitFor();
      const inView = await rows.count();
      assert.ok(inView > 0 && inView < 60, `${inView} gear rows in the document before scrolling`);
      await table.evaluate((scroller) => {
        scroller.scrollTop = scroller.scrollHeight;
      });
      await table.locator('[data-row-id="g-0999"]').waitFor();
      assert.ok((await rows.count()) < 60, 'only a window of rows after scrolling to the end');
      assert.equal(await table.locator('[data-row-id="g-0000"]').count(), 0);
      // The header stays in view at the end of the list.
      assert.ok(await table.getByRole('columnheader', { name: /Serial/ }).isVisible());
      await page.getByRole('button', { name: 'Compact' }).click();
      await table.locator('[data-row-id]').first().waitFor();
      assert.equal(await rows.first().evaluate((row) => row.getBoundingClientRect().height), 32);
    } finally {
      await page.close();
    }
  });
});
