// The public contact sheet and moving people between cast and crew, in Chromium against the real
// backend: a people link made on the people page opens signed out with contact details but no pay
// or deal field, tells its open page when the producer updates it and goes dark once revoked; a
// gaffer moved to the cast there is read by the call sheet from its patched notes.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { eventually, insertedId, ok } from './support/rows.mjs';
import { clientOf, projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';
import { recordToastsFromLoad, toastShown } from './support/toasts.mjs';

let stack;
let admin;
let producer;
let producerClient;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  producer = await signedInUser(stack.backend, 'people-producer');
  producerClient = await clientOf(stack.backend, producer);
});

after(async () => {
  await stack?.stop();
});

const PAY = { pay_rate: 650, pay_rate_currency: 'EUR', payment_terms: 'Net 30', deal_memo: 'Two weeks guaranteed' };

// A link made the way the share panel makes it: the row, then its first copy.
async function peopleLink(projectId, fields = {}) {
  const link = ok(
    await producerClient
      .from('people_shares')
      .insert({ project_id: projectId, ...fields })
      .select('id, token')
      .single(),
  );
  ok(await producerClient.rpc('refresh_people_share', { p_token: link.token, p_log: false }));
  return link;
}

async function openPeople(projectId, tab = 'all') {
  const page = await signedInPage(stack, producer);
  await recordToastsFromLoad(page);
  await page.goto(`${stack.site.url}/project/${projectId}/people?tab=${tab}`);
  await page.getByTestId('people-page').waitFor();
  return page;
}

test('a people link made on the people page opens signed out without pay or deal fields, shows its update and goes dark once revoked', async () => {
  const projectId = await projectWithMembers(stack.backend, producer, 'Night Ferry');
  ok(
    await admin.from('project_cast').insert({
      project_id: projectId,
      character_name: 'Mara',
      actor_name: 'Ada Stone',
      email: 'ada@example.com',
      phone: '+44 20 7946 0000',
      notes: 'Prefers early calls',
      ...PAY,
    }),
  );
  ok(
    await admin.from('project_crew').insert({ project_id: projectId, name: 'Ben Grey', role: 'Gaffer', email: 'ben@example.com', ...PAY }),
  );

  const page = await openPeople(projectId);
  await page.getByRole('button', { name: 'Manage team' }).click();
  await page.getByRole('tab', { name: 'Share Links' }).click();
  await page.getByRole('combobox', { name: 'People to include' }).selectOption('all');
  await page.getByRole('textbox', { name: 'Link label (optional)' }).fill('Everyone');
  await page.getByTitle('Public cast and crew link').click();
  const link = await eventually(
    async () => (await admin.from('people_shares').select('id, token, shared_at').eq('project_id', projectId).maybeSingle()).data,
    (row) => !!row?.shared_at,
    'the people link with its first copy',
  );
  await toastShown(page, /Share link created/);
  await page.getByText('Everyone').waitFor();
  await page.getByText(/^All people · Updated /).waitFor();

  // The guest page's timers run on a clock this test holds.
  const guest = await stack.browser.newPage();
  await guest.clock.install();
  await guest.goto(`${stack.site.url}/share/people/${link.token}`);
  await guest.getByRole('heading', { name: 'Night Ferry' }).waitFor();
  await guest.getByText('1 cast · 1 crew').waitFor();
  const cast = guest.getByRole('list', { name: 'Cast' });
  await cast.getByText('Ada Stone').waitFor();
  await cast.getByText('as Mara').waitFor();
  await cast.getByText('Prefers early calls').waitFor();
  assert.equal(await cast.getByRole('link', { name: 'ada@example.com' }).getAttribute('href'), 'mailto:ada@example.com');
  assert.equal(await cast.getByRole('link', { name: '+44 20 7946 0000' }).getAttribute('href'), 'tel:+442079460000');
  await guest.getByRole('list', { name: 'Crew' }).getByText('Gaffer').waitFor();
  const shown = await guest.getByTestId('shared-people-page').innerText();
  for (const secret of ['EUR', 'Net 30', 'Two weeks guaranteed']) assert.ok(!shown.includes(secret), `the sheet shows ${secret}`);

  // A crew member joins and the producer updates the link; the open page offers the new copy.
  ok(await admin.from('project_crew').insert({ project_id: projectId, name: 'Dee Hart', role: 'Best Boy' }));
  await page.getByRole('button', { name: 'Update link to latest' }).click();
  await eventually(
    async () => ok(await admin.from('people_shares').select('shared_at').eq('id', link.id).single()),
    (row) => Date.parse(row.shared_at) > Date.parse(link.shared_at),
    'the updated link',
  );
  await toastShown(page, /Share link updated/);
  const notice = guest.getByText('A newer version of this page is available.');
  await guest.clock.fastForward('01:01');
  await notice.waitFor();
  await guest.getByRole('button', { name: 'Refresh' }).click();
  await guest.getByText('1 cast · 2 crew').waitFor();
  await guest.getByRole('list', { name: 'Crew' }).getByText('Dee Hart').waitFor();
  await notice.waitFor({ state: 'detached' });

  await page.getByRole('button', { name: 'Revoke link' }).click();
  await page.getByText('Revoked', { exact: true }).waitFor();
  await toastShown(page, /Share link revoked/);
  const events = await eventually(
    async () => ok(await admin.from('share_events').select('action').eq('target_id', link.id).order('created_at')),
    (rows) => rows.some((row) => row.action === 'revoked'),
    'the revocation recorded',
  );
  assert.deepEqual(
    events.map((row) => row.action),
    ['created', 'updated', 'revoked'],
  );
  await guest.reload();
  await guest.getByText('This share link is invalid or has been disabled.').waitFor();
  await guest.close();
  await page.close();
});

test('a crew-only link of a project without crew shows that nobody is listed', async () => {
  const projectId = await projectWithMembers(stack.backend, producer, 'Empty Deck');
  ok(await admin.from('project_cast').insert({ project_id: projectId, character_name: 'Mara', actor_name: 'Ada Stone' }));
  const link = await peopleLink(projectId, { filter_include: 'crew' });
  const guest = await stack.browser.newPage();
  await guest.goto(`${stack.site.url}/share/people/${link.token}`);
  await guest.getByText('No people to display.').waitFor();
  await guest.getByText('Contact sheet').waitFor();
  assert.equal(await guest.getByText('Ada Stone').count(), 0);
  await guest.close();
});

const notesWith = (plain, meta) => `${plain}\n<RK_CALLSHEET_V5>${JSON.stringify(meta)}</RK_CALLSHEET_V5>`;

test('a gaffer moved to the cast on the people page appears among the talent of the call sheet that listed them', async () => {
  const projectId = await projectWithMembers(stack.backend, producer, 'Low Tide');
  const dayId = await insertedId(admin, 'shoot_days', { project_id: projectId, date: '2031-05-01' });
  const benId = await insertedId(admin, 'project_crew', { project_id: projectId, name: 'Ben Grey', role: 'Gaffer' });
  ok(await admin.from('shoot_day_crew').insert({ project_id: projectId, crew_id: benId, shoot_day_id: dayId, call_time: '06:15' }));
  const meta = { dayNumber: 1, totalDays: 1, talentCalls: [], crewOverrides: [{ crewId: benId, callTime: '06:15', included: true }] };
  const sheetId = await insertedId(admin, 'callsheets', {
    project_id: projectId,
    shoot_day_id: dayId,
    title: 'Harbour Day',
    general_call_time: '06:00',
    notes: notesWith('Bring ID', meta),
  });

  const page = await openPeople(projectId, 'crew');
  await page.locator(`tr[data-person-kind="crew"][data-person-id="${benId}"]`).getByRole('button', { name: 'Row actions' }).click();
  await page.getByRole('menuitem', { name: 'Move to cast' }).click();
  const dialog = page.getByRole('dialog', { name: 'Move Ben Grey to cast' });
  await dialog.getByRole('group', { name: '1 crew detail will be cleared' }).getByText('Role: Gaffer').waitFor();
  await dialog.getByRole('textbox', { name: 'Character name' }).fill('Lamplighter');
  await dialog.getByRole('button', { name: 'Move to cast' }).click();
  await dialog.waitFor({ state: 'detached' });
  await toastShown(page, /Ben Grey moved to cast/);

  const [cast] = await eventually(
    async () => ok(await admin.from('project_cast').select('id, actor_name, character_name').eq('project_id', projectId)),
    (rows) => rows.length === 1,
    'the new cast member',
  );
  assert.deepEqual([cast.actor_name, cast.character_name], ['Ben Grey', 'Lamplighter']);
  assert.deepEqual(ok(await admin.from('project_crew').select('id').eq('project_id', projectId)), []);
  const { notes } = ok(await admin.from('callsheets').select('notes').eq('id', sheetId).single());
  assert.ok(notes.startsWith('Bring ID\n<RK_CALLSHEET_V5>'), notes);
  assert.ok(notes.includes(`{"castId":"${cast.id}","callTime":"06:15"`), notes);

  // The call sheet reads the moved person from its patched notes: cast now, at the crew call.
  await page.goto(`${stack.site.url}/project/${projectId}/callsheets/${sheetId}`);
  const talent = page.getByRole('row').filter({ hasText: '"Lamplighter"' });
  await talent.getByText('Ben Grey').waitFor();
  await talent.getByText('06:15').first().waitFor();
  await page.close();
});
