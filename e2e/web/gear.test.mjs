// The gear page in Chromium against the real backend: items copied in from one of the user's
// packages (after the check that a linked entry changed in the catalogue), and a link scoped to
// the camera department that a signed-out browser opens and sees only camera gear in.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { eventually, ok } from './support/rows.mjs';
import { clientOf, projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';
import { recordToastsFromLoad, toastShown } from './support/toasts.mjs';

let stack;
let admin;
let owner;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  owner = await signedInUser(stack.backend, 'gear-owner');
});

after(async () => {
  await stack?.stop();
});

async function openGear(projectId, user = owner) {
  const page = await signedInPage(stack, user);
  await recordToastsFromLoad(page);
  page.on('pageerror', (e) => console.log('PAGEERROR', e.message));
  page.on('console', (m) => m.type() === 'error' && console.log('CONSOLE', m.text()));
  await page.goto(`${stack.site.url}/project/${projectId}/gear`);
  await page.getByTestId('gear-page').waitFor();
  return page;
}

test('items are added from a package with the chosen quantities, after the catalogue check', { timeout: 300_000 }, async () => {
  const packer = await signedInUser(stack.backend, 'gear-packer');
  const packerClient = await clientOf(stack.backend, packer);
  const projectId = await projectWithMembers(stack.backend, packer, 'Salt Marsh');
  const entry = ok(
    await admin.from('gear_catalog_items').insert({ canonical_name: 'Signature Prime 35mm', category: 'camera' }).select('id').single(),
  );
  const pack = ok(
    await packerClient
      .from('equipment_packages')
      .insert({ user_id: packer.userId, name: 'A-cam kit', ownership_name: 'North Rentals', owner_address: '1 Dock Rd' })
      .select('id')
      .single(),
  );
  ok(
    await packerClient.from('equipment_package_items').insert([
      { package_id: pack.id, name: 'Alexa Mini LF', category: 'camera', quantity: 4 },
      { package_id: pack.id, name: 'Sandbag', category: 'grip', quantity: 6 },
    ]),
  );
  ok(
    await packerClient
      .from('equipment_package_items')
      .insert({ package_id: pack.id, name: 'Prime 35', category: 'camera', quantity: 1, catalog_item_id: entry.id }),
  );

  const page = await openGear(projectId, packer);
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
    assert.deepEqual(rows, [
      {
        name: 'Alexa Mini LF',
        category: 'camera',
        quantity: 2,
        urgency: 'medium',
        ownership: 'North Rentals',
        owner_address: '1 Dock Rd',
        catalog_item_id: null,
      },
      {
        name: 'Prime 35',
        category: 'camera',
        quantity: 1,
        urgency: 'medium',
        ownership: 'North Rentals',
        owner_address: '1 Dock Rd',
        catalog_item_id: entry.id,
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
