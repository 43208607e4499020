// The people page in Chromium against the real backend: cast and crew added through the forms
// (a gaffer lands under Lighting), a day chip moved along, a cast member made unavailable on a day
// whose draft call sheet lists them (the sheet is updated on "Apply"), an e-mail emptied in the
// edit form (it is cleared), and deletes: asked first, refused for a crew member on a shoot day,
// alone or in a selection.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { eventually, insertedId, ok } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';
import { recordToastsFromLoad, toastShown } from './support/toasts.mjs';
import { toolbarControl } from './support/toolbar.mjs';

let stack;
let admin;
let owner;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  owner = await signedInUser(stack.backend, 'people-owner');
});

after(async () => {
  await stack?.stop();
});

// A project of the owner with one shoot day well in the future.
async function projectWithDay(title) {
  const projectId = await projectWithMembers(stack.backend, owner, title);
  const dayId = await insertedId(admin, 'shoot_days', {
    project_id: projectId,
    date: '2031-05-06',
    label: 'Day 1',
    general_call_time: '07:00',
  });
  return { projectId, dayId };
}

async function openPeople(projectId, tab) {
  const page = await signedInPage(stack, owner);
  await recordToastsFromLoad(page);
  await page.goto(`${stack.site.url}/project/${projectId}/people${tab ? `?tab=${tab}` : ''}`);
  await page.getByTestId('people-page').waitFor();
  return page;
}

const personRow = (page, kind, id) => page.locator(`tr[data-person-kind="${kind}"][data-person-id="${id}"]`);

const planningRecord = (notes) => JSON.parse(/<RK_CALLSHEET_V5>([\s\S]*?)<\/RK_CALLSHEET_V5>/.exec(notes ?? '')?.[1] ?? 'null');

test('a cast member and a gaffer are added through the forms; the gaffer is listed under Lighting', { timeout: 300_000 }, async () => {
  const { projectId } = await projectWithDay('Harbour Lights');
  const page = await openPeople(projectId);
  try {
    await page.getByRole('button', { name: 'Add cast member' }).click();
    const castForm = page.getByRole('dialog', { name: 'Add Cast Member' });
    await castForm.getByLabel('Character Name').fill('Detective Hale');
    await castForm.getByLabel('Full Name').fill('Sarah Mitchell');
    await castForm.getByRole('button', { name: 'Day 1' }).click();
    await castForm.getByRole('button', { name: 'Create' }).click();
    await castForm.waitFor({ state: 'detached' });
    const [hale] = await eventually(
      async () => ok(await admin.from('project_cast').select('id, actor_name, character_name').eq('project_id', projectId)),
      (rows) => rows.length === 1,
      'the cast member stored',
    );
    assert.equal(hale.actor_name, 'Sarah Mitchell');
    await personRow(page, 'cast', hale.id).getByText('Detective Hale').waitFor();
    // The day chosen in the form is the member's answer for it.
    await eventually(
      async () => ok(await admin.from('cast_availability').select('status').eq('cast_id', hale.id)),
      (rows) => rows.length === 1 && rows[0].status === 'available',
      'the form day stored',
    );
    await toastShown(page, /Cast member added/);

    await page.getByRole('button', { name: 'Cast or crew' }).click();
    await page.getByRole('menuitemradio', { name: 'Crew' }).click();
    await page.waitForURL((url) => url.searchParams.get('tab') === 'crew');
    await page.getByRole('button', { name: 'Add crew member' }).click();
    const crewForm = page.getByRole('dialog', { name: 'Add Crew Member' });
    await crewForm.getByLabel('Name', { exact: true }).fill('Kim Park');
    await crewForm.getByLabel('Role').fill('Gaffer');
    await crewForm.getByRole('button', { name: 'Create' }).click();
    await crewForm.waitFor({ state: 'detached' });
    const kim = await eventually(
      async () => ok(await admin.from('project_crew').select('id, role, status').eq('project_id', projectId).maybeSingle()),
      (row) => row !== null,
      'the crew member stored',
    );
    assert.deepEqual({ role: kim.role, status: kim.status }, { role: 'Gaffer', status: 'pending' });
    const lighting = page.locator('tbody[data-people-group="Lighting"]');
    await lighting.getByText('Dept 1').waitFor();
    await lighting.locator(`tr[data-person-id="${kim.id}"]`).getByText('Kim Park').waitFor();
  } finally {
    await page.close();
  }
});

test('a day chip moves a crew member along available, unavailable, tentative and none', { timeout: 300_000 }, async () => {
  const { projectId, dayId } = await projectWithDay('Chip Cycle');
  const leeId = await insertedId(admin, 'project_crew', { project_id: projectId, name: 'Lee Ford', role: 'Grip' });
  const page = await openPeople(projectId, 'crew');
  try {
    const chip = personRow(page, 'crew', leeId).getByRole('button', { name: /^Day 1\b/ });
    const stored = () => admin.from('crew_availability').select('status').eq('crew_id', leeId).eq('shoot_day_id', dayId);
    for (const expected of ['available', 'unavailable', 'tentative', null]) {
      await chip.click();
      await page.locator(`tr[data-person-id="${leeId}"] [data-status="${expected ?? 'none'}"]`).waitFor();
      await eventually(
        async () => ok(await stored()),
        (rows) => (expected === null ? rows.length === 0 : rows[0]?.status === expected),
        `the answer ${expected ?? 'none'}`,
      );
    }
  } finally {
    await page.close();
  }
});

test('making a cast member unavailable on a day with a draft call sheet takes them off it on "Apply"', { timeout: 300_000 }, async () => {
  const { projectId, dayId } = await projectWithDay('Rain Day');
  const maraId = await insertedId(admin, 'project_cast', { project_id: projectId, character_name: 'Mara', actor_name: 'Ines Holt' });
  ok(await admin.from('cast_availability').insert({ project_id: projectId, cast_id: maraId, shoot_day_id: dayId, status: 'available' }));
  const record = {
    talentCalls: [{ castId: maraId, callTime: '07:30', pickupTime: '', hmuTime: '', status: '' }],
    crewOverrides: [],
    announcements: 'Bring rain gear',
  };
  const sheetId = await insertedId(admin, 'callsheets', {
    project_id: projectId,
    shoot_day_id: dayId,
    title: 'Rain Day Sheet',
    notes: `Park behind the hall\n<RK_CALLSHEET_V5>${JSON.stringify(record)}</RK_CALLSHEET_V5>`,
  });
  const page = await openPeople(projectId);
  try {
    await personRow(page, 'cast', maraId)
      .getByRole('button', { name: /^Day 1\b/ })
      .click();
    const question = page.getByRole('alertdialog', { name: 'Update callsheets for this availability change?' });
    await question.getByText('Ines Holt, Day 1: availability will change.').waitFor();
    await question.getByText('Remove from Rain Day Sheet').waitFor();
    await question.getByRole('button', { name: 'Apply' }).click();
    await question.waitFor({ state: 'detached' });
    await eventually(
      async () => ok(await admin.from('cast_availability').select('status').eq('cast_id', maraId).single()),
      (row) => row.status === 'unavailable',
      'the cast member unavailable',
    );
    const notes = ok(await admin.from('callsheets').select('notes').eq('id', sheetId).single()).notes;
    const stored = planningRecord(notes);
    assert.deepEqual(stored.talentCalls, []);
    assert.equal(stored.announcements, 'Bring rain gear');
    assert.match(notes, /^Park behind the hall/);
  } finally {
    await page.close();
  }
});

test('emptying the e-mail in the edit form clears it and keeps the other fields', { timeout: 300_000 }, async () => {
  const { projectId } = await projectWithDay('Clear Mail');
  const anaId = await insertedId(admin, 'project_crew', {
    project_id: projectId,
    name: 'Ana Ruiz',
    role: 'Sound Mixer',
    status: 'confirmed',
    email: 'ana@example.test',
    phone: '+61 400 000 111',
    pay_rate: 650,
    pay_rate_unit: 'day',
    pay_rate_currency: 'EUR',
    payment_terms: 'Net 30',
  });
  const page = await openPeople(projectId, 'crew');
  try {
    await personRow(page, 'crew', anaId).getByRole('button', { name: 'Row actions' }).click();
    await page.getByRole('menuitem', { name: 'Edit' }).click();
    const form = page.getByRole('dialog', { name: 'Edit Crew Member' });
    await form.getByLabel('Email').fill('');
    await form.getByRole('button', { name: 'Save Changes' }).click();
    await form.waitFor({ state: 'detached' });
    const stored = await eventually(
      async () =>
        ok(
          await admin
            .from('project_crew')
            .select('email, phone, status, pay_rate, pay_rate_currency, payment_terms')
            .eq('id', anaId)
            .single(),
        ),
      (row) => row.email === null,
      'the e-mail cleared',
    );
    assert.deepEqual(stored, {
      email: null,
      phone: '+61 400 000 111',
      status: 'confirmed',
      pay_rate: 650,
      pay_rate_currency: 'EUR',
      payment_terms: 'Net 30',
    });
  } finally {
    await page.close();
  }
});

test('deletes are asked first, and a crew member on a shoot day is kept, alone or in a selection', { timeout: 300_000 }, async () => {
  const { projectId, dayId } = await projectWithDay('Wrap Party');
  const [busy, free, spare] = ok(
    await admin
      .from('project_crew')
      .insert([
        { project_id: projectId, name: 'Bo Busy', role: 'Grip' },
        { project_id: projectId, name: 'Fay Free', role: 'Grip' },
        { project_id: projectId, name: 'Sam Spare', role: 'Grip' },
      ])
      .select('id, name')
      .order('name'),
  );
  ok(await admin.from('shoot_day_crew').insert({ project_id: projectId, shoot_day_id: dayId, crew_id: busy.id }));
  const page = await openPeople(projectId, 'crew');
  const remaining = async () =>
    ok(await admin.from('project_crew').select('name').eq('project_id', projectId).order('name')).map((row) => row.name);
  try {
    await personRow(page, 'crew', busy.id).getByRole('button', { name: 'Row actions' }).click();
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    await toastShown(page, /Assigned to 1 shoot day\. Archive instead\./);
    assert.equal(await page.getByRole('alertdialog').count(), 0);

    // One delete: cancelled, then confirmed.
    await personRow(page, 'crew', spare.id).getByRole('button', { name: 'Row actions' }).click();
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    const question = page.getByRole('alertdialog', { name: 'Delete Sam Spare?' });
    await question.getByRole('button', { name: 'Cancel' }).click();
    await question.waitFor({ state: 'detached' });
    assert.deepEqual(await remaining(), ['Bo Busy', 'Fay Free', 'Sam Spare']);
    await personRow(page, 'crew', spare.id).getByRole('button', { name: 'Row actions' }).click();
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    await question.getByRole('button', { name: 'Delete' }).click();
    await personRow(page, 'crew', spare.id).waitFor({ state: 'detached' });
    await eventually(remaining, (names) => names.length === 2, 'the confirmed delete');

    // The selection: the member on a shoot day is skipped, the other goes after the question.
    await personRow(page, 'crew', busy.id).getByRole('checkbox', { name: 'Select person' }).click();
    await personRow(page, 'crew', free.id).getByRole('checkbox', { name: 'Select person' }).click();
    await page.getByRole('toolbar', { name: 'Selected people' }).getByRole('button', { name: 'Delete' }).click();
    await toastShown(page, /1 member\(s\) skipped \(assigned to shoot days\)/);
    const bulk = page.getByRole('alertdialog', { name: 'Delete 1 member(s)?' });
    await bulk.getByRole('button', { name: 'Delete' }).click();
    await personRow(page, 'crew', free.id).waitFor({ state: 'detached' });
    assert.deepEqual(await eventually(remaining, (names) => names.length === 1, 'the bulk delete'), ['Bo Busy']);
    await personRow(page, 'crew', busy.id).waitFor();
  } finally {
    await page.close();
  }
});

test('a saved contact joins the crew from the Contacts sheet, tied to the contact', { timeout: 300_000 }, async () => {
  const { projectId } = await projectWithDay('Night Market');
  const contactId = await insertedId(admin, 'user_contacts', {
    user_id: owner.userId,
    full_name: 'Rosa Lindqvist',
    default_role: 'Gaffer',
    email: 'rosa@example.test',
    contact_type: 'crew',
  });
  const page = await openPeople(projectId, 'crew');
  try {
    await (await toolbarControl(page, 'People page controls', 'button', { name: 'Contacts' })).click();
    // Earlier tests' members are the owner's contacts too.
    await page.getByRole('listitem').filter({ hasText: 'Rosa Lindqvist' }).getByRole('button', { name: 'Add to crew' }).click();
    const [rosa] = await eventually(
      async () => ok(await admin.from('project_crew').select('id, name, role, email, contact_id').eq('project_id', projectId)),
      (rows) => rows.length === 1,
      'the crew member stored',
    );
    assert.deepEqual(
      { name: rosa.name, role: rosa.role, email: rosa.email, contact_id: rosa.contact_id },
      { name: 'Rosa Lindqvist', role: 'Gaffer', email: 'rosa@example.test', contact_id: contactId },
    );
  } finally {
    await page.close();
  }
});

test('a link asking for a new crew member opens the add form once, and a reload does not open it again', { timeout: 300_000 }, async () => {
  const { projectId } = await projectWithDay('Quay Side');
  const page = await openPeople(projectId, 'crew&create=crew');
  try {
    await page.getByRole('dialog', { name: 'Add Crew Member' }).waitFor();
    await page.waitForURL((url) => !url.searchParams.has('create'));
    await page.keyboard.press('Escape');
    await page.getByRole('dialog', { name: 'Add Crew Member' }).waitFor({ state: 'detached' });
    await page.reload();
    await page.getByTestId('people-page').waitFor();
    await page.getByRole('button', { name: 'Add crew member' }).waitFor();
    assert.equal(await page.getByRole('dialog', { name: 'Add Crew Member' }).count(), 0);
  } finally {
    await page.close();
  }
});
