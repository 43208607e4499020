// The table primitive of the design-system fixture in Debian's Chromium: ten thousand rows scroll
// to the last one while only a window of them exists in the document, under a header that stays.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';

import { startFixture } from './fixturePage.mjs';

const ROW_HEIGHT = 40;

describe('design-system table primitive', () => {
  let fixture;
  let page;

  before(async () => {
    fixture = await startFixture();
    page = await fixture.open('cold-light', 'comfortable');
  });

  after(async () => {
    await fixture?.close();
  });

  const table = () => page.getByTestId('takes-table').getByRole('table');
  const rows = () => table().locator('[data-row-id]');

  it('scrolls ten thousand rows with only a window of them in the document', { timeout: 60_000 }, async () => {
    await rows().first().waitFor({ timeout: 30_000 });
    const before = await rows().count();
    assert.ok(before > 0 && before < 40, `${before} rows in the document before scrolling`);
    const body = await table().evaluate((scroller) => scroller.scrollHeight);
    assert.ok(body >= 10_000 * ROW_HEIGHT, `the scroll height ${body} holds every row`);

    await table().evaluate((scroller) => {
      scroller.scrollTop = scroller.scrollHeight / 2;
    });
    await table().locator('[data-row-id="take-5000"]').waitFor();
    await table().evaluate((scroller) => {
      scroller.scrollTop = scroller.scrollHeight;
    });
    await table().locator('[data-row-id="take-10000"]').waitFor();
    assert.ok((await rows().count()) < 40, 'only a window of rows at the end');
    assert.equal(await table().locator('[data-row-id="take-1"]').count(), 0);
    assert.ok(await table().getByRole('columnheader', { name: /Take/ }).isVisible(), 'the header stays in view');
  });

  it('sorts all ten thousand rows from the header and keeps a selected row selected', { timeout: 60_000 }, async () => {
    await table().evaluate((scroller) => {
      scroller.scrollTop = 0;
    });
    await table().getByRole('checkbox', { name: 'Select row take-1', exact: true }).click();
    const header = table().getByRole('columnheader', { name: /Take/ });
    await header.click();
    await header.click();
    assert.equal(await header.getAttribute('aria-sort'), 'descending');
    // The labels sort by their numbers: descending, the last take leads.
    assert.equal(await rows().first().getAttribute('data-row-id'), 'take-10000');
    await table().evaluate((scroller) => {
      scroller.scrollTop = scroller.scrollHeight;
    });
    const selected = table().locator('[data-row-id="take-1"]');
    await selected.waitFor();
    assert.equal(await selected.getAttribute('aria-selected'), 'true');
  });
});
