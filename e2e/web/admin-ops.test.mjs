// The console's operations in Chromium against the real backend: an administrator publishes an
// announcement whose read-more button is counted through one short link that later saves reuse,
// erases an account from the users page after its dry run and the typed confirmation, and keeps
// a catalogue item, which a search finds by its literal text, and finds a short link by a literal
// star.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { eventually } from './support/rows.mjs';
import { clientOf, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let administrator;

before(async () => {
  stack = await startStack();
  administrator = await signedInUser(stack.backend, 'operator');
  const granted = await stack.backend.serviceClient().from('app_administrators').insert({ user_id: administrator.userId });
  assert.equal(granted.error, null);
});

after(async () => {
  await stack?.stop();
});

// Waits until the rows the query answers satisfy the check, and gives them.
async function rowsWhen(query, check) {
  for (;;) {
    const { data, error } = await query();
    assert.equal(error, null);
    if (check(data)) return data;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

test('publishing with a read-more button makes one short link, and updating it reuses the link', async () => {
  const service = stack.backend.serviceClient();
  const page = await signedInPage(stack, administrator);
  await page.goto(`${stack.site.url}/_cx-panel/announcements`);
  await page.getByLabel('Title').fill('Call sheets in PDF');
  await page.getByRole('switch', { name: 'Enable Read more button' }).click();
  const destination = page.getByLabel('Destination URL');
  await destination.fill('javascript:alert(1)');
  assert.equal(await page.getByRole('button', { name: 'Publish to all users' }).isDisabled(), true, 'only web addresses are taken');
  await destination.fill('https://reelmark.app/blog/pdf');
  await page.getByText(/^Shortens to https:\/\/.+ on save$/).waitFor();
  await page.getByRole('button', { name: 'Publish to all users' }).click();

  const [published] = await rowsWhen(
    () => service.from('announcements').select('id, status, read_more_url, read_more_short_link_id').eq('title', 'Call sheets in PDF'),
    (rows) => rows.length === 1,
  );
  assert.equal(published.status, 'published');
  assert.equal(published.read_more_url, 'https://reelmark.app/blog/pdf');
  assert.notEqual(published.read_more_short_link_id, null);

  // The list shows the row once it is read again, after the confirmation toast came up. The toast
  // can sit over the row's actions, and a pointer over it keeps it open, so it is let go first.
  const edit = page.getByRole('button', { name: 'Edit Call sheets in PDF' });
  await edit.waitFor();
  await page.mouse.move(0, 0);
  await page.getByText('Announcement published').waitFor({ state: 'hidden' });
  await edit.click();
  await page.getByLabel('Destination URL').fill('https://reelmark.app/blog/pdf-export');
  await page.getByRole('button', { name: 'Update published' }).click();
  const links = await rowsWhen(
    () => service.from('short_links').select('id, target_url, label'),
    (rows) => rows.length === 1 && rows[0].target_url === 'https://reelmark.app/blog/pdf-export',
  );
  assert.deepEqual(links, [
    {
      id: published.read_more_short_link_id,
      target_url: 'https://reelmark.app/blog/pdf-export',
      label: 'Announcement: Call sheets in PDF',
    },
  ]);

  await page.goto(`${stack.site.url}/_cx-panel/short-links`);
  await page.getByRole('cell', { name: 'Announcement: Call sheets in PDF' }).waitFor();
  await page.close();
});

// The list's row button and the detail's actions card start the same erasure.
const erasureEntries = [
  ['the users list', 'leaver', () => '', (victim) => `Delete ${victim.email}`],
  ['the user detail', 'leaver-detail', (victim) => `?user=${victim.userId}`, (victim) => `Delete account ${victim.email}`],
];

for (const [entry, name, query, button] of erasureEntries) {
  test(`an account is erased from ${entry} after its dry run and the typed address`, async () => {
    const victim = await signedInUser(stack.backend, name);
    const page = await signedInPage(stack, administrator);
    await page.goto(`${stack.site.url}/_cx-panel/users${query(victim)}`);
    await page.getByRole('button', { name: button(victim), exact: true }).click();
    const dialog = page.getByRole('alertdialog');
    await dialog.getByText(/^This permanently removes \d+ rows across \d+ tables, including 1 workspace and 0 projects\./).waitFor();
    await dialog.getByText(/^PostHog could not be checked/).waitFor();
    await dialog.getByRole('button', { name: 'Continue' }).click();

    const confirm = dialog.getByRole('button', { name: 'Delete account' });
    await dialog.getByLabel(`Type ${victim.email} to confirm`).fill(`  ${victim.email.toUpperCase()}  `);
    await confirm.click();
    await dialog.getByRole('heading', { name: 'Deleted, with an obligation outstanding' }).waitFor();
    await dialog.getByText('Nothing in the database references this account any more:', { exact: false }).waitFor();
    assert.notEqual((await stack.backend.serviceClient().auth.admin.getUserById(victim.userId)).error, null, 'the account is gone');

    await dialog.getByRole('button', { name: 'Done' }).click();
    await page.getByText(victim.userId).waitFor();
    await page.close();
  });
}

test('a catalogue item added in the form is found by a literal search and deleted after the question', async () => {
  const page = await signedInPage(stack, administrator);
  await page.goto(`${stack.site.url}/_cx-panel/gear-catalog`);
  await page.getByRole('button', { name: 'Add item' }).click();
  await page.getByLabel('Canonical name').fill('Dimmer 50% stop');
  await page.getByLabel('Weight (kg)').fill('1.5');
  await page.getByRole('button', { name: 'Create' }).click();
  await page.getByText('Dimmer 50% stop added.', { exact: false }).waitFor();
  const entry = await rowsWhen(
    () =>
      stack.backend
        .serviceClient()
        .from('gear_catalog_items')
        .select('weight_kg, weight_lbs, source')
        .eq('canonical_name', 'Dimmer 50% stop'),
    (rows) => rows.length === 1,
  );
  assert.deepEqual(entry, [{ weight_kg: 1.5, weight_lbs: 3.31, source: 'admin' }]);

  const created = await clientOf(stack.backend, administrator);
  assert.equal((await created.rpc('admin_create_gear_catalog_item', { p_fields: { canonical_name: 'Dimmer 500' } })).error, null);
  await page.getByPlaceholder('Search catalog…').fill('50%');
  await page.getByText('1 total item').waitFor();
  await page.getByRole('cell', { name: 'Dimmer 50% stop', exact: true }).hover();
  await page.getByRole('button', { name: 'Delete Dimmer 50% stop' }).click();
  await page.getByRole('alertdialog').getByRole('button', { name: 'Delete' }).click();
  await page.getByText('No items found').waitFor();
  await page.close();
});

test('a star typed in the short-link search lists only the links holding a star', async () => {
  const made = await stack.backend
    .serviceClient()
    .from('short_links')
    .insert([
      { slug: 'star-deal', target_url: 'https://reelmark.app/deal', label: 'Deal a*b' },
      { slug: 'plain-deal', target_url: 'https://reelmark.app/plain', label: 'Plain deal' },
    ]);
  assert.equal(made.error, null);
  const page = await signedInPage(stack, administrator);
  await page.goto(`${stack.site.url}/_cx-panel/short-links`);
  await page.getByRole('cell', { name: 'Plain deal', exact: true }).waitFor();
  await page.getByPlaceholder('Search links…').fill('*');
  const listed = page.getByRole('row').filter({ has: page.getByRole('cell') });
  await eventually(
    () => listed.allTextContents(),
    (rows) => rows.length === 1 && rows[0].includes('Deal a*b'),
    'only the link with a star listed',
  );
  await page.close();
});
