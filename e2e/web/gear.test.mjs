// The gear page in Chromium against the real backend: an item added through the form with an owner
// (the owner is saved and offered again), a name edited in place, a status changed for a whole
// selection, a department typed into the redesigned table, the gear PDF exported from the bar, a
// viewer's read-only list, and added gear matched with the catalogue; items copied in from one of
// the user's packages (after the check that a linked entry changed in the catalogue), and a link
// scoped to the camera department that a signed-out browser opens and sees only camera gear in.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { savedDownload } from './support/downloads.mjs';
import { eventually, insertedId, ok } from './support/rows.mjs';
import { clientOf, projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';
import { UNIFIED_TABLE } from './support/shotlist.mjs';
import { recordToastsFromLoad, toastShown } from './support/toasts.mjs';

const run = promisify(execFile);

let stack;
let admin;
let owner;
let viewer;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  owner = await signedInUser(stack.backend, 'gear-owner');
  viewer = await signedInUser(stack.backend, 'gear-viewer');
});

after(async () => {
  await stack?.stop();
});

async function openGear(projectId, storage = {}, user = owner) {
  const page = await signedInPage(stack, user, storage);
  await recordToastsFromLoad(page);
  await page.goto(`${stack.site.url}/project/${projectId}/gear`);
  await page.getByTestId('gear-page').waitFor();
  return page;
}

const itemRow = (page, id) => page.locator(`tr[data-equipment-id="${id}"]`);
const projectItems = (projectId) =>
  admin.from('project_equipment').select('id, name, category, ownership, status').eq('project_id', projectId).order('created_at');

test('an item added with an owner is listed, its owner is offered again, and edits reach the backend', { timeout: 300_000 }, async () => {
  const projectId = await projectWithMembers(stack.backend, owner, 'Harbour Lights');
  ok(await admin.from('project_equipment').insert({ project_id: projectId, name: 'Sachtler Tripod', category: 'grip' }));
  const page = await openGear(projectId);
  try {
    const form = page.getByRole('form', { name: 'Add equipment' });
    await form.getByLabel('Equipment name').fill('ARRI Alexa Mini LF');
    await form.getByRole('button', { name: 'Department' }).click();
    await page.getByRole('option', { name: 'Camera' }).click();
    await form.getByLabel('Ownership').fill('North Rentals');
    await form.getByRole('button', { name: 'Add Equipment' }).click();
    await toastShown(page, /Equipment added/);
    const rows = await eventually(
      async () => ok(await projectItems(projectId)),
      (found) => found.length === 2,
      'the item stored',
    );
    const alexa = rows.find((row) => row.name === 'ARRI Alexa Mini LF');
    assert.deepEqual([alexa?.category, alexa?.ownership, alexa?.status], ['camera', 'North Rentals', 'needed']);
    await itemRow(page, alexa.id).waitFor();
    const [saved] = await eventually(
      async () => ok(await admin.from('user_gear_owners').select('name, last_used_at').eq('user_id', owner.userId)),
      (found) => found.length === 1 && found[0].name === 'North Rentals',
      'the owner saved on the account',
    );
    // Without an address the project's owner is named with none, and no address is saved.
    await eventually(
      async () => ok(await admin.from('project_gear_owners').select('name, address').eq('project_id', projectId)),
      (named) => named.length === 1 && named[0].name === 'North Rentals' && named[0].address === null,
      'the owner named in the project',
    );
    assert.deepEqual(ok(await admin.from('user_gear_addresses').select('id').eq('user_id', owner.userId)), []);

    // The owner field keeps its value for the next item; emptied and typed into, it offers the owner.
    const ownership = form.getByLabel('Ownership');
    await ownership.fill('nor');
    const suggestions = page.getByRole('listbox', { name: 'Suggested owners' });
    await suggestions.getByText('Used in this project').waitFor();
    await suggestions.getByRole('button', { name: /^North Rentals/ }).click();
    assert.equal(await ownership.inputValue(), 'North Rentals');

    // The same owner in other letters refreshes the saved row instead of adding a second one.
    await form.getByLabel('Equipment name').fill('Sachtler Flowtech');
    await ownership.fill('NORTH RENTALS');
    await form.getByRole('button', { name: 'Add Equipment' }).click();
    await eventually(
      async () => ok(await admin.from('user_gear_owners').select('name, last_used_at').eq('user_id', owner.userId)),
      (found) => found.length === 1 && found[0].name === 'North Rentals' && found[0].last_used_at > saved.last_used_at,
      'the saved owner refreshed',
    );
    await eventually(
      async () => ok(await projectItems(projectId)),
      (found) => found.length === 3,
      'the third item stored',
    );
    await page.getByRole('button', { name: 'Name' }).filter({ hasText: 'Sachtler Flowtech' }).waitFor();

    await itemRow(page, alexa.id).getByRole('button', { name: 'Name' }).click();
    await itemRow(page, alexa.id).getByRole('textbox', { name: 'Name' }).fill('ARRI Alexa Mini LF Kit');
    await page.keyboard.press('Enter');
    await eventually(
      async () => ok(await admin.from('project_equipment').select('name').eq('id', alexa.id).single()),
      (row) => row.name === 'ARRI Alexa Mini LF Kit',
      'the name edited in place',
    );

    await page.getByRole('checkbox', { name: 'Select all items' }).click();
    const dock = page.getByRole('toolbar', { name: 'Selected gear' });
    await dock.getByText('3 selected').waitFor();
    await dock.getByRole('button', { name: 'Status' }).click();
    await page.getByRole('menuitem', { name: 'Confirmed' }).click();
    await dock.waitFor({ state: 'detached' });
    await eventually(
      async () => ok(await projectItems(projectId)),
      (found) => found.length === 3 && found.every((row) => row.status === 'confirmed'),
      'every item confirmed',
    );
  } finally {
    await page.close();
  }
});

test('the gear PDF lists the items by department with their owners', { timeout: 300_000 }, async () => {
  const projectId = await projectWithMembers(stack.backend, owner, 'Night Ferry');
  ok(
    await admin.from('project_equipment').insert([
      {
        project_id: projectId,
        name: 'ARRI Alexa Mini LF',
        category: 'camera',
        quantity: 1,
        ownership: 'North Rentals',
        urgency: 'critical',
      },
      { project_id: projectId, name: 'SkyPanel S60', category: 'lighting', quantity: 2, ownership: null, urgency: 'medium' },
    ]),
  );
  const page = await openGear(projectId);
  try {
    await page.getByText('SkyPanel S60').waitFor();
    await page.getByRole('banner').getByRole('button', { name: 'Share', exact: true }).click();
    await page.getByRole('tab', { name: 'Export' }).click();
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page
        .getByRole('button', { name: /^Export/ })
        .last()
        .click(),
    ]);
    const path = await savedDownload(download);
    assert.match(download.suggestedFilename(), /^Night-Ferry-.*\.pdf$/);
    assert.equal((await readFile(path)).subarray(0, 5).toString(), '%PDF-');
    const text = (await run('pdftotext', ['-layout', path, '-'])).stdout;
    for (const expected of ['Night Ferry', 'Camera', 'Lighting', 'ARRI Alexa Mini LF', 'North Rentals', 'Critical', 'SkyPanel S60']) {
      assert.ok(text.includes(expected), `the PDF has no "${expected}": ${text}`);
    }
    assert.ok(text.indexOf('ARRI Alexa Mini LF') < text.indexOf('SkyPanel S60'), 'camera before lighting');
  } finally {
    await page.close();
  }
});

test("in the redesigned table a department typed into the select becomes one of the user's departments", { timeout: 300_000 }, async () => {
  const projectId = await projectWithMembers(stack.backend, owner, 'Cliff Walk');
  const itemId = await insertedId(admin, 'project_equipment', { project_id: projectId, name: 'DJI Inspire 3', category: 'camera' });
  const page = await openGear(projectId, UNIFIED_TABLE);
  try {
    const row = page.locator(`[data-equipment-id="${itemId}"]`);
    await row.getByRole('button', { name: 'Department: Camera' }).click();
    await page.getByRole('textbox', { name: 'Search or add department' }).fill('Drone Team');
    await page.keyboard.press('Enter');
    await eventually(
      async () => ok(await admin.from('project_equipment').select('category').eq('id', itemId).single()),
      (stored) => stored.category === 'drone-team',
      'the item moved to the new department',
    );
    assert.deepEqual(ok(await admin.from('user_departments').select('value, label').eq('user_id', owner.userId)), [
      { value: 'drone-team', label: 'Drone Team' },
    ]);
    await page.getByRole('region', { name: 'Drone Team' }).locator(`[data-equipment-id="${itemId}"]`).waitFor();
  } finally {
    await page.close();
  }
});

test('a viewer sees the gear but no add area, no add button, no selection and no editors', { timeout: 300_000 }, async () => {
  const projectId = await projectWithMembers(stack.backend, owner, 'Quiet Harbour', [{ user: viewer, role: 'viewer' }]);
  ok(await admin.from('project_equipment').insert({ project_id: projectId, name: 'Cooke S4 32mm', category: 'camera' }));
  const page = await openGear(projectId, {}, viewer);
  try {
    await page.getByText('Cooke S4 32mm').waitFor();
    // The viewer's role is read beside the list: only once every read has answered is the page final.
    await page.waitForLoadState('networkidle');
    for (const [role, name] of [
      ['region', 'Add Equipment'],
      ['button', 'Add equipment'],
      ['checkbox', 'Select item'],
      ['button', 'Name'],
      ['button', 'Delete'],
    ]) {
      assert.equal(await page.getByRole(role, { name, exact: true }).count(), 0, `a viewer has no ${role} "${name}"`);
    }
  } finally {
    await page.close();
  }
});

test(
  'added gear is matched with the catalogue: an exact name links, a longer one asks for review and is linked by hand',
  { timeout: 300_000 },
  async () => {
    const entryId = await insertedId(admin, 'gear_catalog_items', {
      canonical_name: 'ARRI Alexa Mini LF',
      brand: 'ARRI',
      category: 'camera',
      weight_kg: 2.6,
      power_watts: 55,
    });
    const projectId = await projectWithMembers(stack.backend, owner, 'Catalogue Match');
    const page = await openGear(projectId);
    try {
      const form = page.getByRole('form', { name: 'Add equipment' });

      const add = async (name) => {
        await form.getByLabel('Equipment name').fill(name);
        await form.getByRole('button', { name: 'Add Equipment' }).click();
        return eventually(
          async () =>
            ok(
              await admin
                .from('project_equipment')
                .select('id, catalog_item_id, enrichment_status')
                .eq('project_id', projectId)
                .eq('name', name),
            ),
          (rows) => rows.length === 1 && !['matching', null].includes(rows[0].enrichment_status),
          `${name} matched`,
        );
      };

      const [exact] = await add('ARRI Alexa Mini LF');
      assert.deepEqual([exact.catalog_item_id, exact.enrichment_status], [entryId, 'matched']);
      await page.locator(`[data-rk-spec-chips="${entryId}"]`).first().getByText('2.6kg').waitFor();

      const [longer] = await add('Alexa Mini LF body');
      assert.deepEqual([longer.catalog_item_id, longer.enrichment_status], [null, 'needs_review']);
      await page.getByRole('button', { name: 'Review match' }).click();
      const dialog = page.getByRole('dialog', { name: 'Link to Gear Intelligence' });
      await dialog.getByRole('button', { name: /ARRI Alexa Mini LF/ }).click();
      await dialog.getByRole('button', { name: 'Link', exact: true }).click();
      await dialog.waitFor({ state: 'detached' });
      await eventually(
        async () => ok(await admin.from('project_equipment').select('catalog_item_id').eq('id', longer.id).single()),
        (row) => row.catalog_item_id === entryId,
        'the hand-made link',
      );
      // The name the catalogue did not know becomes the owner's own alias, not yet everyone's.
      await eventually(
        async () => ok(await admin.from('gear_catalog_aliases').select('alias, created_by, reviewed').eq('catalog_item_id', entryId)),
        (rows) =>
          rows.length === 1 && rows[0].alias === 'Alexa Mini LF body' && rows[0].created_by === owner.userId && rows[0].reviewed === false,
        'the alias',
      );
    } finally {
      await page.close();
    }
  },
);

test('items are added from a package with the chosen quantities, after the catalogue check', { timeout: 300_000 }, async () => {
  const packer = await signedInUser(stack.backend, 'gear-packer');
  const packerClient = await clientOf(stack.backend, packer);
  const projectId = await projectWithMembers(stack.backend, packer, 'Salt Marsh');
  const entryId = await insertedId(admin, 'gear_catalog_items', { canonical_name: 'Signature Prime 35mm', category: 'camera' });
  const packId = await insertedId(packerClient, 'equipment_packages', {
    user_id: packer.userId,
    name: 'A-cam kit',
    ownership_name: 'North Rentals',
    owner_address: '1 Dock Rd',
  });
  ok(
    await packerClient.from('equipment_package_items').insert([
      { package_id: packId, name: 'Alexa Mini LF', category: 'camera', quantity: 4 },
      { package_id: packId, name: 'Sandbag', category: 'grip', quantity: 6 },
    ]),
  );
  ok(
    await packerClient
      .from('equipment_package_items')
      .insert({ package_id: packId, name: 'Prime 35', category: 'camera', quantity: 1, catalog_item_id: entryId }),
  );

  const page = await openGear(projectId, {}, packer);
  try {
    const panel = page.getByRole('region', { name: 'Add from package' });
    await panel.getByLabel('Add from package').selectOption({ label: 'A-cam kit (3)' });
    await panel.getByRole('button', { name: 'Camera (2)' }).click();
    await panel.getByText('Sandbag').waitFor({ state: 'detached' });
    const alexa = panel.getByRole('spinbutton', { name: 'Quantity for Alexa Mini LF' });
    await alexa.fill('2');
    await alexa.blur();
    await panel.getByRole('spinbutton', { name: 'Quantity for Prime 35' }).fill('1');
    await panel.getByRole('spinbutton', { name: 'Quantity for Prime 35' }).blur();
    await panel.getByRole('button', { name: 'Add 3 items' }).click();

    const alert = page.getByRole('alertdialog', { name: 'Catalog details changed' });
    await alert.getByText('Prime 35 (now: Signature Prime 35mm)').waitFor();
    assert.deepEqual(
      ok(await admin.from('project_equipment').select('id').eq('project_id', projectId)),
      [],
      'nothing is added before the answer',
    );
    await alert.getByRole('button', { name: 'Add anyway' }).click();

    await toastShown(page, /^Added 2 items$/);
    const rows = await eventually(
      async () =>
        ok(
          await admin
            .from('project_equipment')
            .select('name, category, quantity, urgency, ownership, owner_address, catalog_item_id')
            .eq('project_id', projectId)
            .order('name'),
        ),
      (found) => found.length === 2,
      'the package items copied',
    );
    // An unlinked item may be linked by the catalogue matching that follows the add, so only the
    // package's own link is checked.
    const copied = rows.map(({ catalog_item_id, ...row }) => (row.name === 'Prime 35' ? { ...row, catalog_item_id } : row));
    assert.deepEqual(copied, [
      {
        name: 'Alexa Mini LF',
        category: 'camera',
        quantity: 2,
        urgency: 'medium',
        ownership: 'North Rentals',
        owner_address: '1 Dock Rd',
      },
      {
        name: 'Prime 35',
        category: 'camera',
        quantity: 1,
        urgency: 'medium',
        ownership: 'North Rentals',
        owner_address: '1 Dock Rd',
        catalog_item_id: entryId,
      },
    ]);
    await panel.getByRole('button', { name: 'Add 0 items' }).waitFor();
  } finally {
    await page.close();
  }
});

test('a link scoped to the camera department opens signed out with camera gear only', { timeout: 300_000 }, async () => {
  const projectId = await projectWithMembers(stack.backend, owner, 'Harbour Lights');
  for (const item of [
    {
      name: 'ARRI Alexa Mini LF',
      category: 'camera',
      ownership: 'North Rentals',
      owner_address: '1 Dock Rd',
      urgency: 'critical',
      pickup_date: '2026-03-02',
      dropoff_date: '2026-03-09',
    },
    { name: 'Signature Prime 35', category: 'camera', ownership: 'north rentals', owner_address: '1 dock rd' },
    { name: 'SkyPanel S60', category: 'lighting', ownership: 'Sparks Ltd' },
    { name: 'Sound cart', category: 'sound' },
  ]) {
    ok(await admin.from('project_equipment').insert({ project_id: projectId, ...item }));
  }
  const page = await openGear(projectId);
  try {
    await page.getByRole('banner').getByRole('button', { name: 'Share', exact: true }).click();
    await page.getByRole('tab', { name: 'Share Links' }).click();
    await page.getByRole('combobox', { name: 'Departments to include' }).selectOption('custom');
    const departments = page.getByRole('list', { name: 'Departments to include' });
    for (const name of ['Lighting', 'Sound']) await departments.getByRole('checkbox', { name }).click();
    await page.getByRole('textbox', { name: 'Link label (optional)' }).fill('Camera truck');
    await page.getByTitle('Public gear list link').click();
    const link = await eventually(
      async () =>
        (
          await admin
            .from('gear_shares')
            .select('token, filter_departments, filter_owners, shared_at')
            .eq('project_id', projectId)
            .maybeSingle()
        ).data,
      (row) => !!row?.shared_at,
      'the gear link with its first copy',
    );
    assert.deepEqual([link.filter_departments, link.filter_owners], [['camera'], []]);
    await toastShown(page, /Share link created/);
    await page.getByText(/^1 department · All owners · Updated /).waitFor();

    const guest = await stack.browser.newPage();
    try {
      await guest.goto(`${stack.site.url}/share/gear/${link.token}`);
      await guest.getByRole('heading', { name: 'Harbour Lights' }).waitFor();
      await guest.getByText('2 items · 1 department').waitFor();
      const shown = await guest.getByTestId('shared-gear-page').innerText();
      for (const name of ['ARRI Alexa Mini LF', 'Signature Prime 35', 'North Rentals'])
        assert.ok(shown.includes(name), `the list shows ${name}`);
      for (const name of ['SkyPanel S60', 'Sparks Ltd', 'Sound cart']) assert.ok(!shown.includes(name), `the list leaves out ${name}`);
      assert.equal(shown.split('North Rentals · 1 Dock Rd').length - 1, 1, 'one owner group for both spellings');
    } finally {
      await guest.close();
    }
  } finally {
    await page.close();
  }
});
