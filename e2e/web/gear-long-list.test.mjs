// A long gear list in Chromium against the real backend: only the rows near the view are drawn,
// yet select-all and a bulk status reach every item, a search link finds an item far below the
// view, scrolling brings the last rows in, and neither an edit nor another user's change reads
// the whole list again.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { eventually, ok } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';

const DEPARTMENTS = ['camera', 'grip', 'lighting', 'sound'];
const ITEMS = 160;

let stack;
let admin;
let owner;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  owner = await signedInUser(stack.backend, 'gear-long-owner');
});

after(async () => {
  await stack?.stop();
});

async function longList(title) {
  const projectId = await projectWithMembers(stack.backend, owner, title);
  const rows = Array.from({ length: ITEMS }, (_, n) => ({
    project_id: projectId,
    name: `Item ${String(n + 1).padStart(3, '0')}`,
    category: DEPARTMENTS[n % DEPARTMENTS.length],
  }));
  ok(await admin.from('project_equipment').insert(rows));
  const items = ok(
    await admin
      .from('project_equipment')
      .select('id, name, category, status')
      .eq('project_id', projectId)
      .order('category')
      .order('created_at'),
  );
  return { projectId, items };
}

async function openGear(projectId, query = '') {
  const page = await signedInPage(stack, owner);
  await page.goto(`${stack.site.url}/project/${projectId}/gear${query}`);
  await page.locator('tr[data-equipment-id]').first().waitFor();
  return page;
}

test('a long list draws a window of rows, and select-all with a bulk status reaches every item', { timeout: 300_000 }, async () => {
  const { projectId } = await longList('Long Haul');
  const page = await openGear(projectId);
  try {
    const drawn = await page.locator('tr[data-equipment-id]').count();
    assert.ok(drawn > 0 && drawn < ITEMS / 2, `only the rows near the view are drawn (${drawn} of ${ITEMS})`);

    await page.getByRole('checkbox', { name: 'Select all items' }).click();
    const dock = page.getByRole('toolbar', { name: 'Selected gear' });
    await dock.getByText(`${ITEMS} selected`).waitFor();
    await dock.getByRole('button', { name: 'Status' }).click();
    await page.getByRole('menuitem', { name: 'Confirmed' }).click();
    await dock.waitFor({ state: 'detached' });
    await eventually(
      async () => ok(await admin.from('project_equipment').select('status').eq('project_id', projectId)),
      (found) => found.length === ITEMS && found.every((row) => row.status === 'confirmed'),
      'every item confirmed, drawn or not',
    );

    const last = page.locator('tr[data-equipment-id]').filter({ hasText: 'Item 160' });
    assert.equal(await last.count(), 0, 'the last item is not drawn before scrolling');
    await page
      .locator('tr[data-equipment-id]')
      .first()
      .evaluate((row) => {
        for (let el = row.parentElement; el; el = el.parentElement) {
          if (/(auto|scroll)/.test(getComputedStyle(el).overflowY) && el.scrollHeight > el.clientHeight)
            return el.scrollTo(0, el.scrollHeight);
        }
        throw new Error('no scroller around the gear table');
      });
    await last.getByRole('button', { name: 'Status: confirmed (click to cycle)' }).waitFor();
  } finally {
    await page.close();
  }
});

test('a search link to an item far below the view brings its row on screen', { timeout: 300_000 }, async () => {
  const { projectId, items } = await longList('Deep Search');
  const target = items.at(-1);
  const page = await openGear(projectId, `?focusType=equipment&focusId=${target.id}`);
  try {
    const row = page.locator(`tr[data-equipment-id="${target.id}"]`);
    await row.waitFor();
    await eventually(
      async () =>
        row.evaluate((element) => {
          const box = element.getBoundingClientRect();
          return box.top >= 0 && box.bottom <= window.innerHeight;
        }),
      (inView) => inView,
      'the searched item scrolled into view',
    );
    await eventually(
      async () => new URL(page.url()).searchParams.has('focusId'),
      (left) => !left,
      'the focus link used up',
    );
  } finally {
    await page.close();
  }
});

test("an edit and another user's change are drawn without reading the whole list again", { timeout: 300_000 }, async () => {
  const { projectId, items } = await longList('Quiet Wire');
  const page = await openGear(projectId);
  try {
    const reads = [];
    page.on('request', (request) => {
      const url = new URL(request.url());
      if (
        request.method() === 'GET' &&
        url.pathname.endsWith('/rest/v1/project_equipment') &&
        url.searchParams.get('project_id') === `eq.${projectId}`
      )
        reads.push(url.href);
    });
    const [first, second] = items;
    const firstRow = page.locator(`tr[data-equipment-id="${first.id}"]`);
    await firstRow.getByRole('button', { name: 'Status: needed (click to cycle)' }).click();
    await firstRow.getByRole('button', { name: 'Status: confirmed (click to cycle)' }).waitFor();
    await eventually(
      async () => ok(await admin.from('project_equipment').select('status').eq('id', first.id).single()),
      (row) => row.status === 'confirmed',
      'the status change stored',
    );

    ok(await admin.from('project_equipment').update({ name: 'Renamed by a colleague' }).eq('id', second.id));
    await page.locator(`tr[data-equipment-id="${second.id}"]`).getByText('Renamed by a colleague').waitFor();
    await firstRow.getByRole('button', { name: 'Status: confirmed (click to cycle)' }).waitFor();
    assert.deepEqual(reads, [], 'the list was not read again');
  } finally {
    await page.close();
  }
});
