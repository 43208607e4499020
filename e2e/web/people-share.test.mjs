// The public contact sheet and moving people between cast and crew, in Chromium against the real
// backend: a people link opens signed out with contact details but no pay or deal field, tells
// its open page when its editor refreshes it and goes dark once revoked; a gaffer moved to the
// cast is read by the call sheet from its patched notes.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { ok } from './support/rows.mjs';
import { clientOf, projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let admin;
let producer;
let producerClient;
let reader;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  [producer, reader] = await Promise.all([signedInUser(stack.backend, 'people-producer'), signedInUser(stack.backend, 'people-reader')]);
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

test('a people link opens signed out without pay or deal fields, shows its refreshed copy and goes dark once revoked', async () => {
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
  const link = await peopleLink(projectId, { label: 'Everyone' });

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

  // The producer adds a crew member and updates the link; the open page offers the new copy.
  ok(await admin.from('project_crew').insert({ project_id: projectId, name: 'Dee Hart', role: 'Best Boy' }));
  ok(await producerClient.rpc('refresh_people_share', { p_token: link.token }));
  const notice = guest.getByText('A newer version of this page is available.');
  await guest.clock.fastForward('01:01');
  await notice.waitFor();
  await guest.getByRole('button', { name: 'Refresh' }).click();
  await guest.getByText('1 cast · 2 crew').waitFor();
  await guest.getByRole('list', { name: 'Crew' }).getByText('Dee Hart').waitFor();
  await notice.waitFor({ state: 'detached' });

  ok(await producerClient.from('people_shares').update({ is_active: false }).eq('id', link.id));
  await guest.reload();
  await guest.getByText('This share link is invalid or has been disabled.').waitFor();
  await guest.close();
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

test('a gaffer moved to the cast appears among the talent of the call sheet that listed them', async () => {
  const projectId = await projectWithMembers(stack.backend, producer, 'Low Tide', [{ user: reader, role: 'viewer' }]);
  const day = ok(await admin.from('shoot_days').insert({ project_id: projectId, date: '2031-05-01' }).select('id').single());
  const ben = ok(
    await admin.from('project_crew').insert({ project_id: projectId, name: 'Ben Grey', role: 'Gaffer' }).select('id').single(),
  );
  ok(await admin.from('shoot_day_crew').insert({ project_id: projectId, crew_id: ben.id, shoot_day_id: day.id, call_time: '06:15' }));
  const meta = { dayNumber: 1, totalDays: 1, talentCalls: [], crewOverrides: [{ crewId: ben.id, callTime: '06:15', included: true }] };
  const sheet = ok(
    await admin
      .from('callsheets')
      .insert({
        project_id: projectId,
        shoot_day_id: day.id,
        title: 'Harbour Day',
        general_call_time: '06:00',
        notes: notesWith('Bring ID', meta),
      })
      .select('id')
      .single(),
  );

  const page = await signedInPage(stack, reader);
  await page.goto(`${stack.site.url}/project/${projectId}/callsheets/${sheet.id}`);
  const preview = page.getByTestId('callsheet-preview-sheet');
  await preview.getByText('Ben Grey').first().waitFor();
  assert.equal(await preview.getByText('"Lamplighter"').count(), 0);

  const moved = ok(await producerClient.rpc('switch_person_kind', { p_from: 'crew', p_id: ben.id, p_character_name: 'Lamplighter' }));
  assert.equal(moved.callsheets_patched, 1);
  const { notes } = ok(await admin.from('callsheets').select('notes').eq('id', sheet.id).single());
  assert.ok(notes.startsWith('Bring ID\n<RK_CALLSHEET_V5>'), notes);
  assert.ok(notes.includes(`{"castId":"${moved.new_id}","callTime":"06:15"`), notes);

  await page.reload();
  await preview.getByText('"Lamplighter"').first().waitFor();
  await preview.getByText('Ben Grey').first().waitFor();
  await page.close();
});
