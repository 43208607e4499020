// Publishing and sharing a call sheet in Chromium against the real backend: the editor's share
// popover publishes the sheet (its button turning to "Publish update"), makes a link that awaits
// the next publish, mails the link to two addresses (each mail carrying its own tracking link),
// lists them as recipients, and the confirmation dashboard counts them, a confirmation included.
// Leaving the editor of a published sheet offers the link an update only once the sheet changed.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { mailTo } from './support/outbox.mjs';
import { eventually, insertedId, ok } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';
import { recordToasts, recordToastsFromLoad, toastShown } from './support/toasts.mjs';

let stack;
let admin;
let producer;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  producer = await signedInUser(stack.backend, 'producer');
});

after(async () => {
  await stack?.stop();
});

const tileValue = (page, name) => page.getByTestId(`dashboard-tile-${name}`).locator('span').nth(1);

async function tilesRead(page, expected) {
  await page.waitForFunction(
    (want) =>
      Object.entries(want).every(
        ([name, value]) =>
          document.querySelector(`[data-testid="dashboard-tile-${name}"] span:nth-child(2)`)?.textContent === String(value),
      ),
    expected,
  );
}

test('an editor publishes a call sheet, links it, mails it to two people and follows their confirmations', async () => {
  const projectId = await projectWithMembers(stack.backend, producer, 'Salt Flats');
  const sheetId = await insertedId(admin, 'callsheets', { project_id: projectId, title: 'Day 1 — Salt Flats' });
  const page = await signedInPage(stack, producer);
  await page.goto(`${stack.site.url}/project/${projectId}/callsheets/${sheetId}`);
  await page.locator('.callsheet-document[data-render-mode="editor"]').waitFor();
  await recordToasts(page);

  await page.getByRole('banner').getByRole('button', { name: 'Share', exact: true }).click();
  await page.getByRole('tab', { name: 'Share Links' }).click();
  const panel = page.getByTestId('callsheet-share-panel');
  // A sheet without links says so once its links are read.
  await panel.getByTestId('callsheet-share-links').getByText('No share links yet').waitFor();

  // The first publish makes version 1 and marks the sheet published.
  await panel.getByRole('button', { name: 'Publish', exact: true }).click();
  await toastShown(page, /Callsheet published/);
  await panel.getByRole('button', { name: 'Publish update' }).waitFor();
  await eventually(
    async () => ok(await admin.from('callsheets').select('status').eq('id', sheetId).single()).status,
    (status) => status === 'published',
    'the sheet marked published',
  );

  // A link made after that publish waits for the next one.
  await panel.getByLabel('Link label (optional)').fill('Crew link');
  await panel.getByRole('button', { name: 'Create callsheet share link' }).click();
  const links = panel.getByTestId('callsheet-share-links');
  await links.getByText('Awaiting first publish').waitFor();
  await panel.getByText('Some links are awaiting their first publish').waitFor();
  await panel.getByRole('button', { name: 'Publish update' }).click();
  await links.getByText('Live v2').waitFor();
  const link = ok(
    await admin.from('callsheet_share_links').select('id, token, label, pinned_version_id').eq('callsheet_id', sheetId).single(),
  );
  const v2 = ok(await admin.from('callsheet_versions').select('id').eq('callsheet_id', sheetId).eq('version_number', 2).single());
  assert.deepEqual([link.label, link.pinned_version_id], ['Crew link', v2.id]);

  // Two addresses, one typed with capitals, become two chips and two mails.
  const chipField = page.locator('#callsheet-email-chip-input');
  await chipField.fill('Gaffer@Example.com');
  await chipField.press('Enter');
  await chipField.fill('grip@example.com');
  await chipField.press(',');
  await panel.getByRole('button', { name: 'Send to 2 recipients' }).click();
  await toastShown(page, /Callsheet sent to 2 recipients/);
  const recipients = panel.getByTestId('callsheet-recipients');
  await recipients.getByText('gaffer@example.com').waitFor();
  await recipients.getByText('grip@example.com').waitFor();
  await recipients.getByText('0 of 2 confirmed').waitFor();

  const rows = ok(
    await admin.from('callsheet_email_recipients').select('id, recipient_email, tracking_token').eq('share_link_id', link.id),
  );
  for (const row of rows) {
    const { text } = await mailTo(stack.backend, row.recipient_email);
    assert.ok(text.includes(`/share/callsheet/${link.token}?confirm=${row.tracking_token}`), text);
  }

  // The dashboard counts both sends, then the gaffer's confirmation at its next refresh.
  await page.keyboard.press('Escape');
  await page.goto(`${stack.site.url}/project/${projectId}/callsheets/dashboard`);
  await tilesRead(page, { callsheets: 1, sent: 2, opened: 0, confirmed: 0, pending: 2 });
  const gaffer = rows.find((row) => row.recipient_email === 'gaffer@example.com');
  const now = new Date().toISOString();
  ok(await admin.from('callsheet_email_recipients').update({ first_opened_at: now, confirmed_at: now }).eq('id', gaffer.id));
  await tilesRead(page, { sent: 2, opened: 1, confirmed: 1, pending: 1 });
  await page.getByTestId('dashboard-tile-confirmed').getByText('50% of sends').waitFor();
  assert.equal(await tileValue(page, 'callsheets').innerText(), '1');

  await page.getByTestId('dashboard-callsheet-row').click();
  const sideSheet = page.getByTestId('dashboard-recipients-sheet');
  await sideSheet.getByText('1 of 2 confirmed').waitFor();
  await sideSheet.getByText('gaffer@example.com').waitFor();
  await sideSheet.getByText('Confirmed', { exact: true }).waitFor();
});

test('leaving a published sheet that was never laid out offers no link update until something changes', async () => {
  const projectId = await projectWithMembers(stack.backend, producer, 'Quiet Cove');
  const sheetId = await insertedId(admin, 'callsheets', { project_id: projectId, title: 'Cove Day' });
  const page = await signedInPage(stack, producer);
  await recordToastsFromLoad(page);
  // The editor counts how long it was shown on a clock this test holds (near the real time, so
  // the session stays fresh).
  let now = Date.now();
  await page.clock.setFixedTime(now);
  await page.goto(`${stack.site.url}/project/${projectId}/callsheets`);
  const card = page.getByRole('button', { name: 'Cove Day', exact: true });
  const picker = page.getByRole('dialog', { name: 'Start your callsheet' });
  const prompted = () => page.evaluate(() => window.__shownToasts.some((text) => text.includes('Callsheet has unpublished changes')));
  const openSheet = async () => {
    await card.click();
    await picker.waitFor();
    assert.equal(await prompted(), false, 'no prompt for a sheet left unchanged');
    await picker.getByRole('button', { name: 'Decide later' }).click();
    await picker.waitFor({ state: 'detached' });
  };
  const leaveAfterTwoSeconds = async () => {
    now += 2000;
    await page.clock.setFixedTime(now);
    await page.goBack();
    await page.getByTestId('callsheet-card').waitFor();
  };

  // Published with the template decided later, and linked.
  await openSheet();
  await page.getByRole('banner').getByRole('button', { name: 'Share', exact: true }).click();
  await page.getByRole('tab', { name: 'Share Links' }).click();
  const panel = page.getByTestId('callsheet-share-panel');
  await panel.getByRole('button', { name: 'Publish', exact: true }).click();
  await toastShown(page, /Callsheet published/);
  await panel.getByRole('button', { name: 'Create callsheet share link' }).click();
  await panel.getByTestId('callsheet-share-links').getByText('Awaiting first publish').waitFor();
  await page.keyboard.press('Escape');
  await leaveAfterTwoSeconds();

  // Opened again after a reload, which forgets every copy the page held, and left unchanged:
  // nothing to publish.
  await page.reload();
  await openSheet();
  await leaveAfterTwoSeconds();

  // Opened again and retitled: the link is offered its update.
  await openSheet();
  await page.getByRole('textbox', { name: 'Production title' }).fill('Cove Day, second unit');
  await eventually(
    async () => ok(await admin.from('callsheets').select('title').eq('id', sheetId).single()).title,
    (title) => title === 'Cove Day, second unit',
    'the new title stored',
  );
  await leaveAfterTwoSeconds();
  await toastShown(page, /Callsheet has unpublished changes/);
  await page.getByRole('button', { name: 'Update share link' }).waitFor();
  await page.close();
});
