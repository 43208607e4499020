// The gear packages page in Chromium against a real backend: a package made from the create-on-
// arrival link, filled with items by department, duplicated, exported as a package file and read
// back; a file whose package cannot be stored whole is reported as failed and leaves nothing;
// pasted gear made into a package by the smart import.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { after, before, test } from 'node:test';

import { savedDownload } from './support/downloads.mjs';
import { eventually, ok } from './support/rows.mjs';
import { clientOf, signedInPage, signedInUser, startStack } from './support/stack.mjs';
import { recordToastsFromLoad, toastShown } from './support/toasts.mjs';

let stack;
let user;
let client;

before(async () => {
  stack = await startStack();
  user = await signedInUser(stack.backend, 'gear-packer');
  client = await clientOf(stack.backend, user);
});

after(async () => {
  await stack?.stop();
});

const dialog = (page, name) => page.getByRole('dialog', { name });

async function packagesOf() {
  return ok(
    await client
      .from('equipment_packages')
      .select('name, ownership_name, equipment_package_items(name, category, quantity)')
      .order('created_at'),
  );
}

async function addItem(page, name, department, quantity) {
  await page.getByRole('button', { name: 'Add item' }).first().click();
  const form = dialog(page, 'Add item');
  await form.getByLabel('Item').fill(name);
  await form.getByRole('button', { name: 'Department' }).click();
  await page.getByPlaceholder('Search or type custom…').fill(department);
  await page.keyboard.press('Enter');
  await form.getByRole('spinbutton', { name: 'Qty' }).fill(String(quantity));
  await form.getByRole('button', { name: 'Add', exact: true }).click();
  await form.waitFor({ state: 'hidden' });
}

test('a package is made, filled by department, duplicated, exported and read back', { timeout: 300_000 }, async () => {
  const page = await signedInPage(stack, user);
  await recordToastsFromLoad(page);
  try {
    await page.goto(`${stack.site.url}/utilities/gear-packages?create=package`);
    const create = dialog(page, 'New package');
    await create.getByLabel('Name').fill('  A Cam Kit ');
    await create.getByLabel('Name').press('Enter');
    await page.getByRole('button', { name: 'Select package A Cam Kit' }).waitFor();
    await page.getByText('No items in this package yet').waitFor();

    await addItem(page, 'Alexa Mini LF', 'camera', 1);
    await addItem(page, 'Sandbag', 'grip', 3);
    await page.getByRole('region', { name: 'Camera' }).getByText('1 item').waitFor();
    await page.getByRole('region', { name: 'Grip' }).getByRole('row', { name: 'Sandbag' }).waitFor();

    await page.getByRole('button', { name: 'Actions for A Cam Kit' }).click();
    await page.getByRole('menuitem', { name: 'Owner details' }).click();
    const owner = dialog(page, 'Owner details');
    await owner.getByLabel('Owner / Rental House').fill('North Rentals');
    await owner.getByRole('button', { name: 'Save' }).click();
    await page.getByText('North Rentals').waitFor();

    await page.getByRole('button', { name: 'Actions for A Cam Kit' }).click();
    await page.getByRole('menuitem', { name: 'Duplicate' }).click();
    await page.getByRole('button', { name: 'Select package A Cam Kit (copy)' }).filter({ hasText: '2 items' }).waitFor();
    const stored = await eventually(packagesOf, (rows) => rows.length === 2, 'the copy stored');
    const contents = (pack) => [
      pack.name,
      pack.ownership_name,
      pack.equipment_package_items.map((item) => [item.name, item.category, item.quantity]).sort(),
    ];
    assert.deepEqual(stored.map(contents), [
      [
        'A Cam Kit',
        'North Rentals',
        [
          ['Alexa Mini LF', 'camera', 1],
          ['Sandbag', 'grip', 3],
        ],
      ],
      [
        'A Cam Kit (copy)',
        'North Rentals',
        [
          ['Alexa Mini LF', 'camera', 1],
          ['Sandbag', 'grip', 3],
        ],
      ],
    ]);

    await page.getByRole('button', { name: 'Select package A Cam Kit', exact: true }).click();
    await page.getByRole('button', { name: 'Export package' }).click();
    const exporter = dialog(page, 'Export Equipment Packages');
    await exporter.getByRole('radio', { name: 'JSON' }).click();
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      exporter.getByRole('button', { name: 'Export 1 package as JSON' }).click(),
    ]);
    assert.equal(download.suggestedFilename(), 'a-cam-kit.json');
    const file = await readFile(await savedDownload(download), 'utf8');
    const exported = JSON.parse(file);
    assert.equal(exported.reelmark_equipment_packages, 1);
    assert.deepEqual(
      exported.packages[0].items.map((item) => Object.keys(item).sort()),
      [
        ['category', 'name', 'quantity'],
        ['category', 'name', 'quantity'],
      ],
    );

    await page
      .getByTestId('gear-packages-page')
      .locator('input[type=file]')
      .setInputFiles({ name: 'a-cam-kit.json', mimeType: 'application/json', buffer: Buffer.from(file) });
    await toastShown(page, /^Imported 1 package$/);
    await eventually(packagesOf, (rows) => rows.length === 3 && rows[2].equipment_package_items.length === 2, 'the file read back');
  } finally {
    await page.close();
  }
});

test('a file whose package cannot be stored whole reports it as failed and leaves no half package', { timeout: 300_000 }, async () => {
  const other = await signedInUser(stack.backend, 'gear-importer');
  const otherClient = await clientOf(stack.backend, other);
  const page = await signedInPage(stack, other);
  await recordToastsFromLoad(page);
  try {
    await page.goto(`${stack.site.url}/utilities/gear-packages`);
    await page.getByText('No packages yet', { exact: true }).waitFor();
    // A well-formed catalogue id that names no entry: the backend refuses the item.
    const file = {
      reelmark_equipment_packages: 1,
      packages: [
        { name: 'Lights', items: [{ name: 'SkyPanel S60', category: 'lighting', quantity: 0 }] },
        {
          name: 'Ghost kit',
          items: [{ name: 'Phantom', category: 'camera', quantity: 1, catalog_item_id: '00000000-0000-4000-8000-000000000000' }],
        },
        { items: [] },
      ],
    };
    await page
      .getByTestId('gear-packages-page')
      .locator('input[type=file]')
      .setInputFiles({ name: 'mixed.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify(file)) });
    await toastShown(page, /^Imported 1 package, 1 skipped, 1 failed$/);
    await page.getByRole('button', { name: 'Select package Lights' }).filter({ hasText: '1 item' }).waitFor();
    const rows = ok(await otherClient.from('equipment_packages').select('name, equipment_package_items(quantity)'));
    assert.deepEqual(rows, [{ name: 'Lights', equipment_package_items: [{ quantity: 1 }] }]);
  } finally {
    await page.close();
  }
});

test('the smart import makes a package of pasted gear and chooses it', { timeout: 300_000 }, async () => {
  const importer = await signedInUser(stack.backend, 'gear-ai-importer');
  const importerClient = await clientOf(stack.backend, importer);
  const page = await signedInPage(stack, importer);
  await recordToastsFromLoad(page);
  try {
    await page.goto(`${stack.site.url}/utilities/gear-packages`);
    await page.getByText('No packages yet', { exact: true }).waitFor();
    await page.getByRole('button', { name: 'AI import' }).click();
    const smart = dialog(page, 'AI Smart Import: Gear');
    await smart.getByLabel('Content to import').fill('Lighting:\n- 2x Aputure 300d\nC-Stand x4\nAlexa Mini LF\n');
    await smart.getByRole('button', { name: 'Extract with AI' }).click();
    await smart.getByRole('button', { name: 'Create package with 3 items' }).click();
    await toastShown(page, /^Package "AI Import .+" created with 3 items$/);
    await page
      .getByTestId('package-detail')
      .getByRole('heading', { name: /^AI Import / })
      .waitFor();
    const [made] = ok(await importerClient.from('equipment_packages').select('name, equipment_package_items(name, category, quantity)'));
    assert.deepEqual(made.equipment_package_items.map((item) => [item.name, item.category, item.quantity]).sort(), [
      ['Alexa Mini LF', 'camera', 1],
      ['Aputure 300d', 'lighting', 2],
      ['C-Stand', 'grip', 4],
    ]);
  } finally {
    await page.close();
  }
});
