// The live feed in Chromium against the real backend: the project's owner starts a day's feed in
// the set view and gets its link and QR code, and the day picker marks the day live; a second
// browser without an account opens the link and follows the day: standby before the shoot, then
// lunch counting down on a clock the test holds, until the owner ends the feed and the page says
// it is a wrap. A link that names no feed, or no token, says so.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchChromium } from './support/browser.mjs';
import { eventually, insertedId, ok } from './support/rows.mjs';
import { clientOf, projectWithShot, signedInPage, signedInUser, startStack } from './support/stack.mjs';
import { recordToastsFromLoad, toastShown } from './support/toasts.mjs';

let stack;
let admin;
let owner;
let ownerClient;
let viewerBrowser;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  owner = await signedInUser(stack.backend, 'feed-owner');
  ownerClient = await clientOf(stack.backend, owner);
  viewerBrowser = await launchChromium();
});

after(async () => {
  await viewerBrowser?.close();
  await stack?.stop();
});

// A day that starts with a 30-minute lunch and then shoots one scene of two shots.
async function dayWithLunch(title) {
  const { projectId, sceneId, shotIds } = await projectWithShot(stack.backend, owner, title, {
    scene: { name: 'HARBOUR' },
    shots: [
      { shot_number: '1A', description: 'Ferry arrives' },
      { shot_number: '1B', description: 'Deckhand waves' },
    ],
  });
  const dayId = await insertedId(admin, 'shoot_days', {
    project_id: projectId,
    date: '2031-03-04',
    label: 'Harbour day',
    general_call_time: '06:30',
  });
  const lunchId = await insertedId(admin, 'shoot_day_events', {
    project_id: projectId,
    shoot_day_id: dayId,
    kind: 'lunch',
    label: 'Crew lunch',
    duration_minutes: 30,
    order_index: 0,
  });
  ok(await admin.from('shoot_day_scenes').insert({ project_id: projectId, shoot_day_id: dayId, scene_id: sceneId, order_index: 1 }));
  ok(
    await admin
      .from('shoot_day_shots')
      .insert(shotIds.map((shotId, position) => ({ project_id: projectId, shoot_day_id: dayId, shot_id: shotId, position }))),
  );
  return { projectId, dayId, lunchId };
}

async function viewerPage() {
  const context = await viewerBrowser.newContext({ viewport: { width: 390, height: 844 } });
  const page = await context.newPage();
  page.setDefaultTimeout(60_000);
  return page;
}

test('the owner starts a feed, a signed-out viewer follows lunch counting down, and ending it wraps the page', async () => {
  const { projectId, dayId, lunchId } = await dayWithLunch('Night Ferry');
  const page = await signedInPage(stack, owner, { 'ff:set_view_page_enabled': 'true' });
  await recordToastsFromLoad(page);
  await page.goto(`${stack.site.url}/project/${projectId}/set-view?shootDayId=${dayId}`);
  await page.getByRole('button', { name: 'Start Live Feed' }).click();
  const dialog = page.getByRole('dialog', { name: 'Live Feed Link' });
  await dialog.getByRole('img', { name: 'Scan to join live feed' }).waitFor();
  const feed = await eventually(
    async () => ok(await ownerClient.from('live_set_feeds').select('id, token, status').eq('shoot_day_id', dayId)),
    (rows) => rows.length === 1,
    'the started feed',
  );
  const [{ token }] = feed;
  assert.match(token, /^[0-9a-f]{48}$/);
  await dialog.getByText(`/live/${token.slice(0, 10)}`).waitFor();
  await page.keyboard.press('Escape');
  await page.getByRole('combobox', { name: 'Shoot day' }).getByRole('img', { name: 'Live feed' }).waitFor();

  // The viewer's page reads the time from a clock the test holds; its timers keep their pace.
  const viewer = await viewerPage();
  const start = Math.floor(Date.now() / 60_000) * 60_000;
  await viewer.clock.setFixedTime(start);
  await viewer.goto(`${stack.site.url}/live/${token}`);
  await viewer.getByRole('heading', { name: 'Standby' }).waitFor();
  await viewer.getByText('Waiting for shoot to start…').waitFor();
  await viewer.getByText('0 / 2 shots complete').waitFor();

  // Lunch starts on set, as the set view records it.
  ok(
    await ownerClient.from('schedule_block_state').upsert(
      {
        project_id: projectId,
        shoot_day_id: dayId,
        block_id: `event:${lunchId}`,
        block_type: 'lunch',
        block_label: 'Crew lunch',
        duration_minutes: 30,
        status: 'in_progress',
        started_at: new Date(start).toISOString(),
        completed_at: null,
        updated_at: new Date().toISOString(),
      },
      { onConflict: 'shoot_day_id,block_id' },
    ),
  );
  await viewer.getByRole('heading', { name: 'Lunch' }).waitFor();
  await viewer.getByText('Back on set in').waitFor();
  await viewer.getByText('Crew lunch').waitFor();
  await viewer.getByText('Shot 1A').waitFor();
  const timer = viewer.locator('[data-rk-live-feed-timer]');
  const colour = () => timer.evaluate((element) => getComputedStyle(element).color);
  await timer.filter({ hasText: '30:00' }).waitFor();
  await viewer.clock.setFixedTime(start + 10 * 60_000);
  await timer.filter({ hasText: '20:00' }).waitFor();
  assert.equal(await colour(), 'rgb(34, 197, 94)');
  await viewer.clock.setFixedTime(start + 29 * 60_000);
  await timer.filter({ hasText: '01:00' }).waitFor();
  assert.equal(await colour(), 'rgb(233, 71, 64)', 'red from the last minute');
  await viewer.clock.setFixedTime(start + 40 * 60_000);
  await timer.filter({ hasText: '00:00' }).waitFor();

  assert.deepEqual(
    ok(await admin.from('live_feed_viewers').select('user_id').eq('feed_id', feed[0].id)),
    [],
    'a signed-out viewer notes no presence',
  );

  // The owner ends the feed from its link dialog; the page says so only once it has ended.
  await page.getByRole('button', { name: 'Live', exact: true }).click();
  await page.getByRole('dialog', { name: 'Live Feed Link' }).getByRole('button', { name: 'End Feed' }).click();
  await toastShown(page, /Feed ended\. That's a wrap!/);
  assert.equal(ok(await admin.from('live_set_feeds').select('status, wrapped_at').eq('id', feed[0].id).single()).status, 'wrapped');
  await page.waitForURL(`${stack.site.url}/`);
  await viewer.getByRole('heading', { name: "That's a wrap" }).waitFor();
  await viewer.getByText('Night Ferry').waitFor();
  await viewer.getByText('Mar 4, 2031').waitFor();
  assert.deepEqual(await viewer.evaluate(() => JSON.parse(localStorage.getItem('live_feed_tokens') ?? '[]')), []);
  await viewer.context().close();
  await page.close();
});

test('a link that names no feed, or no token at all, says the feed is unavailable', async () => {
  const viewer = await viewerPage();
  for (const [path, reason] of [
    [`/live/${'0'.repeat(48)}`, 'This live feed is no longer active or the link is invalid.'],
    ['/live/', 'No token provided.'],
  ]) {
    await viewer.goto(`${stack.site.url}${path}`);
    await viewer.getByRole('heading', { name: 'Feed unavailable' }).waitFor();
    await viewer.getByText(reason).waitFor();
  }
  await viewer.context().close();
});
