// The contacts page in Chromium against a real backend: contacts saved and edited in place,
// a group made and filled and emptied, the address book exported as "reelmark-contacts.json",
// found from the palette, and the smart import reading pasted text and a CSV file by the
// backend's own rules (duplicates skipped or resolved) while an image is refused plainly.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { after, before, describe, test } from 'node:test';

import { savedDownload } from './support/downloads.mjs';
import { eventually, ok } from './support/rows.mjs';
import { clientOf, signedInPage, signedInUser, startStack } from './support/stack.mjs';
import { recordToasts, toastShown } from './support/toasts.mjs';

let stack;

before(async () => {
  stack = await startStack();
});

after(async () => {
  await stack?.stop();
});

const dialog = (page, name) => page.getByRole('dialog', { name });
const row = (page, id) => page.locator(`[data-contact-id="${id}"]`);

async function contactsOf(client, userId) {
  return ok(await client.from('user_contacts').select('*').eq('user_id', userId).order('full_name'));
}

describe('saving and sorting contacts', () => {
  let user;
  let client;

  before(async () => {
    user = await signedInUser(stack.backend, 'contactbook');
    client = await clientOf(stack.backend, user);
  });

  test('contacts are saved, grouped, edited in place, exported and found from the palette', { timeout: 300_000 }, async () => {
    const page = await signedInPage(stack, user);
    try {
      await page.goto(`${stack.site.url}/utilities/contacts`);
      await page.getByText('No contacts yet').waitFor();
      assert.equal(await page.getByRole('button', { name: 'Export JSON' }).isDisabled(), true);

      for (const person of [
        { name: 'Jane Doe', role: 'Gaffer', type: 'crew', email: 'jane@lights.example' },
        { name: 'Ben Ode', role: '', type: 'both', email: '' },
      ]) {
        await page.getByRole('button', { name: 'Add contact' }).first().click();
        const form = dialog(page, 'New contact');
        await form.getByLabel('Name').fill(person.name);
        if (person.role) await form.getByRole('combobox', { name: 'Default Role' }).fill(person.role);
        await form.getByLabel('Type').selectOption(person.type);
        if (person.email) await form.getByLabel('Email').fill(person.email);
        await form.getByRole('button', { name: 'Add contact' }).click();
        await form.waitFor({ state: 'hidden' });
      }
      const [ben, jane] = await eventually(
        () => contactsOf(client, user.userId),
        (rows) => rows.length === 2,
        'both contacts saved',
      );
      assert.deepEqual(
        { name: jane.full_name, role: jane.default_role, type: jane.contact_type, email: jane.email, rate: jane.pay_rate_currency },
        { name: 'Jane Doe', role: 'Gaffer', type: 'crew', email: 'jane@lights.example', rate: null },
      );
      // A contact of both kinds counts under Cast and under Crew.
      await page.getByRole('button', { name: 'Show Crew' }).filter({ hasText: '2' }).waitFor();
      await page.getByRole('button', { name: 'Show Cast' }).filter({ hasText: '1' }).waitFor();

      await page.getByRole('button', { name: 'Edit email of Jane Doe' }).click();
      await page.getByRole('textbox', { name: 'Edit email of Jane Doe' }).fill('  ');
      await page.keyboard.press('Enter');
      await eventually(
        () => contactsOf(client, user.userId),
        (rows) => rows[1].email === null,
        'the emptied e-mail cleared',
      );

      await page.getByRole('button', { name: 'New group' }).click();
      const newGroup = dialog(page, 'New group');
      await newGroup.getByLabel('Name').fill('Lighting');
      await newGroup.getByRole('button', { name: 'Create' }).click();
      await page.getByText("No contacts in this group yet. Use a row's menu to add some.").waitFor();

      await page.getByRole('button', { name: 'Show All contacts' }).click();
      await row(page, jane.id).hover();
      await page.getByRole('button', { name: 'Actions for Jane Doe' }).click();
      await page.getByRole('menuitem', { name: 'Add to group' }).click();
      await page.getByRole('menuitemcheckbox', { name: 'Lighting' }).click();
      await page.getByRole('button', { name: 'Select group Lighting' }).filter({ hasText: '1 contact' }).waitFor();
      const [group] = ok(await client.from('contact_groups').select('id, contact_group_members(contact_id)').eq('user_id', user.userId));
      assert.deepEqual(group.contact_group_members, [{ contact_id: jane.id }]);

      await page.getByRole('button', { name: 'Select group Lighting' }).click();
      await row(page, ben.id).waitFor({ state: 'detached' });
      await row(page, jane.id).hover();
      await page.getByRole('button', { name: 'Actions for Jane Doe' }).click();
      await page.getByRole('menuitem', { name: 'Remove from this group' }).click();
      await page.getByText("No contacts in this group yet. Use a row's menu to add some.").waitFor();
      await page.getByRole('button', { name: 'Select group Lighting' }).filter({ hasText: '0 contacts' }).waitFor();

      const [download] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Export JSON' }).click()]);
      assert.equal(download.suggestedFilename(), 'reelmark-contacts.json');
      const exported = JSON.parse(await readFile(await savedDownload(download), 'utf8'));
      assert.deepEqual(
        exported.map((contact) => [contact.full_name, contact.contact_type, contact.email]),
        [
          ['Ben Ode', 'both', null],
          ['Jane Doe', 'crew', null],
        ],
      );
      assert.equal(
        exported.some((contact) => 'id' in contact || 'user_id' in contact),
        false,
      );

      await page.goto(`${stack.site.url}/`);
      await page.getByTestId('projects-page').waitFor();
      await page.keyboard.press('Control+k');
      await page.getByRole('combobox', { name: 'Search projects, documents, contacts…' }).fill('gaffer');
      await page.getByRole('option', { name: /Jane Doe/ }).click();
      await page.waitForURL((url) => url.pathname === '/utilities/contacts');
      await row(page, jane.id).waitFor();
    } finally {
      await page.close();
    }
  });
});

describe('the smart import', () => {
  let user;
  let client;

  before(async () => {
    user = await signedInUser(stack.backend, 'contactimport');
    client = await clientOf(stack.backend, user);
    ok(
      await client.from('user_contacts').insert([
        { user_id: user.userId, full_name: 'Anna Berg', contact_type: 'crew' },
        { user_id: user.userId, full_name: 'Cy Moss', contact_type: 'cast', notes: 'old' },
      ]),
    );
  });

  test(
    'pasted text and a CSV are read by rules, duplicates are skipped or resolved, and an image needs the model',
    { timeout: 300_000 },
    async () => {
      const page = await signedInPage(stack, user);
      try {
        await page.goto(`${stack.site.url}/utilities/contacts`);
        await page.getByRole('button', { name: 'Show All contacts' }).filter({ hasText: '2' }).waitFor();
        await recordToasts(page);

        await page.getByRole('button', { name: 'AI import' }).click();
        const importer = dialog(page, 'AI Smart Import: Contacts');
        await importer
          .getByLabel('Content to import')
          .fill(
            'Jane Smith - Gaffer - jane.smith@example.com - 0412 345 678\nANNA BERG , Key Grip\nCy Moss, Camera Operator\nLeo Park, Actor, leo@example.com',
          );
        await importer.getByRole('button', { name: 'Extract with AI' }).click();
        await importer.getByText('4 items extracted, review and confirm').waitFor();
        await importer.getByRole('button', { name: 'Import 4 contacts' }).waitFor();
        await importer.getByRole('button', { name: 'Remove Leo Park' }).click();
        await importer.getByRole('button', { name: 'Import 3 contacts' }).click();
        await toastShown(page, /1 imported, 1 exact duplicate skipped/);
        await toastShown(page, /1 duplicate need resolution/);
        await page.getByRole('button', { name: 'Resolve' }).click();
        const duplicates = dialog(page, 'Duplicate contacts detected');
        await duplicates.getByText('1 contact already exist with a different type. 1 exact duplicate will be skipped.').waitFor();
        await duplicates.getByRole('button', { name: 'Delete existing' }).click();
        await toastShown(page, /Duplicates resolved/);
        const rows = await eventually(
          () => contactsOf(client, user.userId),
          (list) => list.length === 3 && list.some((contact) => contact.full_name === 'Cy Moss' && contact.contact_type === 'crew'),
          'the import stored',
        );
        assert.deepEqual(
          rows.map((contact) => [
            contact.full_name,
            contact.default_role,
            contact.contact_type,
            contact.email,
            contact.phone,
            contact.notes,
          ]),
          [
            ['Anna Berg', null, 'crew', null, null, null],
            ['Cy Moss', 'Camera Operator', 'crew', null, null, null],
            ['Jane Smith', 'Gaffer', 'crew', 'jane.smith@example.com', '0412 345 678', null],
          ],
        );

        await page.getByRole('button', { name: 'AI import' }).click();
        await importer.getByRole('tab', { name: 'Upload file' }).click();
        await importer.getByTestId('smart-import-file').setInputFiles({
          name: 'crew.csv',
          mimeType: 'text/csv',
          buffer: Buffer.from('Name,Role,Email\nRia Moss,Sound Mixer,ria@example.com\n'),
        });
        await importer.getByText('crew.csv').waitFor();
        await importer.getByRole('button', { name: 'Extract with AI' }).click();
        await importer.getByRole('button', { name: 'Import 1 contact' }).waitFor();
        await importer.getByRole('cell', { name: 'ria@example.com' }).waitFor();
        await importer.getByRole('button', { name: '← Back' }).click();

        await importer.getByRole('button', { name: 'Remove file' }).click();
        await importer
          .getByTestId('smart-import-file')
          .setInputFiles({ name: 'scan.png', mimeType: 'image/png', buffer: Buffer.from('iVBORw0KGgo=', 'base64') });
        await importer.getByRole('button', { name: 'Extract with AI' }).click();
        const shown = await toastShown(page, /Images and PDFs need the import model/);
        assert.ok(
          shown.some((text) => /Paste the text or upload a CSV file instead/.test(text)),
          shown.join(' | '),
        );
        await importer.getByRole('button', { name: 'Extract with AI' }).waitFor();
        assert.equal((await contactsOf(client, user.userId)).length, 3);
      } finally {
        await page.close();
      }
    },
  );
});
