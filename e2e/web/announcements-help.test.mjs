// Announcements and the help assistant in Chromium against the real backend and the real app
// page: an administrator publishes card announcements, another user sees the newest, dismisses
// it and it stays dismissed after a reload; a notification-mode announcement waits in the updates
// inbox and counts on its badge until "Mark all read"; the help assistant answers from the help
// text, from the sidebar's entry, the phone header's and a share guest's "Get help".
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { setTimeout as delay } from 'node:timers/promises';

import { launchChromium } from './support/browser.mjs';
import { signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let administrator;
let reader;
let inboxReader;

before(async () => {
  stack = await startStack();
  administrator = await signedInUser(stack.backend, 'announcer');
  reader = await signedInUser(stack.backend, 'reader');
  inboxReader = await signedInUser(stack.backend, 'inbox-reader');
  const granted = await stack.backend.serviceClient().from('app_administrators').insert({ user_id: administrator.userId });
  assert.equal(granted.error, null);
});

after(async () => {
  await stack?.stop();
});

const liveCard = (page, id) => page.locator(`[data-testid="rk-announcement-live"][data-announcement-id="${id}"]`);

test('a published card announcement reaches another user, and dismissing it sticks', async () => {
  const client = stack.backend.client();
  await client.auth.setSession(administrator.session);
  const now = Date.now();
  const published = await client
    .from('announcements')
    .insert([
      {
        title: 'Gear lists learned packages',
        content_html: '<p>Older news.</p>',
        status: 'published',
        published_at: new Date(now).toISOString(),
      },
      {
        title: 'Call sheets track confirmations',
        content_html: '<p>See who has <strong>opened</strong> <a href="javascript:alert(1)">each</a> sheet.</p>',
        status: 'published',
        published_at: new Date(now + 1000).toISOString(),
      },
    ])
    .select('id, title');
  assert.equal(published.error, null);
  const [older, newer] = published.data;

  const page = await signedInPage(stack, reader);
  await page.goto(`${stack.site.url}/`);
  const card = liveCard(page, newer.id);
  await card.getByRole('heading', { name: 'Call sheets track confirmations' }).waitFor();
  assert.equal(await card.locator('a').count(), 0, 'a javascript: link loses its target');
  await card.getByRole('button', { name: 'Dismiss announcement' }).click();
  await liveCard(page, older.id).waitFor();

  await page.reload();
  await liveCard(page, older.id).getByRole('heading', { name: 'Gear lists learned packages' }).waitFor();
  assert.equal(await liveCard(page, newer.id).count(), 0);
  const reads = await stack.backend
    .serviceClient()
    .from('announcement_reads')
    .select('announcement_id, seen_at, dismissed_at')
    .eq('user_id', reader.userId);
  const newerRead = reads.data.find((row) => row.announcement_id === newer.id);
  assert.ok(newerRead.seen_at && newerRead.dismissed_at);
  await page.close();
});

// The read row as the backend holds it, once it carries the timestamps asked for.
async function readRowWith(userId, announcementId, columns) {
  for (;;) {
    const { data, error } = await stack.backend
      .serviceClient()
      .from('announcement_reads')
      .select('seen_at, dismissed_at')
      .eq('user_id', userId)
      .eq('announcement_id', announcementId)
      .maybeSingle();
    assert.equal(error, null);
    if (data && columns.every((column) => data[column])) return data;
    await delay(100);
  }
}

test('a notification-mode announcement counts on the badge until the inbox marks all read', async () => {
  const client = stack.backend.client();
  await client.auth.setSession(administrator.session);
  const published = await client
    .from('announcements')
    .insert({
      title: 'Schedules print in landscape',
      content_html: '<p>Pick the orientation in the print dialog.</p>',
      delivery_mode: 'notification',
      status: 'published',
      published_at: new Date().toISOString(),
    })
    .select('id')
    .single();
  assert.equal(published.error, null);

  const page = await signedInPage(stack, inboxReader);
  await page.goto(`${stack.site.url}/`);
  const sidebar = page.getByRole('complementary', { name: 'Primary navigation' });
  const badge = sidebar.getByTestId('notifications-badge');
  await badge.getByText('1', { exact: true }).waitFor();
  assert.equal(await liveCard(page, published.data.id).count(), 0, 'an inbox announcement is no corner card');

  await sidebar.locator('[data-nav-id="notifications"]').click();
  const inbox = page.getByRole('dialog', { name: 'Notifications' });
  const item = inbox.getByTestId('inbox-announcement').filter({ hasText: 'Schedules print in landscape' });
  await item.getByText('Pick the orientation in the print dialog.').waitFor();
  await readRowWith(inboxReader.userId, published.data.id, ['seen_at']);

  await inbox.getByRole('button', { name: 'Mark all read' }).click();
  await badge.waitFor({ state: 'detached' });
  await inbox.getByRole('button', { name: 'Mark all read' }).waitFor({ state: 'detached' });
  assert.ok((await readRowWith(inboxReader.userId, published.data.id, ['dismissed_at'])).seen_at);

  await item.click();
  await inbox.waitFor({ state: 'detached' });
  await page.getByTestId('rk-announcement-full-view').getByText('Pick the orientation in the print dialog.').waitFor();
  await page.close();
});

// Asks the open Markly panel the invitation question and waits for the answer quoted from the
// help text with its link.
async function expectInvitationAnswer(panel) {
  await panel.getByRole('textbox', { name: 'Ask Markly a question' }).fill('How do I invite a collaborator to a project?');
  await panel.getByRole('textbox', { name: 'Ask Markly a question' }).press('Enter');
  const answer = panel.locator('[data-role="assistant"]').first();
  await answer.getByText('Inviting collaborators', { exact: true }).waitFor();
  await answer.getByText(/invitation link that stays valid for 7 days/).waitFor();
  assert.equal(
    await answer.getByRole('link', { name: 'Read more: Inviting collaborators' }).getAttribute('href'),
    'https://help.reelmark.app/projects#inviting-collaborators',
  );
}

const marklyPanel = (page) => page.getByRole('dialog', { name: 'Markly, the Reelmark assistant' });

test('the help assistant answers a question from the help text, with its link', async () => {
  const page = await signedInPage(stack, reader);
  await page.goto(`${stack.site.url}/`);
  await page.getByRole('complementary', { name: 'Primary navigation' }).getByRole('button', { name: 'Get Help' }).click();
  await expectInvitationAnswer(marklyPanel(page));
  await page.close();
});

test('on a phone the header opens the help assistant over the whole screen', async () => {
  const page = await signedInPage(stack, inboxReader);
  await page.setViewportSize({ width: 390, height: 844 });
  await page.goto(`${stack.site.url}/`);
  await page.getByTestId('mobile-layout').getByRole('button', { name: 'Get help' }).click();
  const panel = marklyPanel(page);
  const box = await panel.boundingBox();
  assert.deepEqual([box.width, box.height], [390, 844]);
  await expectInvitationAnswer(panel);
  await panel.getByRole('button', { name: 'Close Markly' }).click();
  await panel.waitFor({ state: 'detached' });
  await page.close();
});

test('a share guest without an account gets help from the guest page', async () => {
  // A browser that joined a link holds its guest secret; help is there whatever the link holds.
  const browser = await launchChromium();
  const page = await (await browser.newContext()).newPage();
  page.setDefaultTimeout(60_000);
  await page.goto(`${stack.site.url}/robots.txt`);
  await page.evaluate(() => localStorage.setItem('reelmark_guest_secret:no-such-link', 'guest-secret'));
  await page.goto(`${stack.site.url}/share/doc/no-such-link/canvas`);
  await page.getByRole('button', { name: 'Get help' }).click();
  await expectInvitationAnswer(marklyPanel(page));
  await browser.close();
});
