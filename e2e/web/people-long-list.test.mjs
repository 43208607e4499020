// A long crew list in Chromium against the real backend: only the rows near the view are drawn,
// yet select-all takes in every member and a search link finds a member far below the view.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { eventually, ok } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';

const MEMBERS = 120;

let stack;
let admin;
let owner;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  owner = await signedInUser(stack.backend, 'people-long-owner');
});

after(async () => {
  await stack?.stop();
});

async function longCrew(title) {
  const projectId = await projectWithMembers(stack.backend, owner, title);
  const rows = Array.from({ length: MEMBERS }, (_, n) => ({
    project_id: projectId,
    name: `Crew ${String(n + 1).padStart(3, '0')}`,
    role: 'Grip',
  }));
  const members = ok(await admin.from('project_crew').insert(rows).select('id, name'));
  return { projectId, members };
}

async function openCrew(projectId, query = '') {
  const page = await signedInPage(stack, owner);
  await page.goto(`${stack.site.url}/project/${projectId}/people?tab=crew${query}`);
  await page.locator('tr[data-person-kind="crew"]').first().waitFor();
  return page;
}

test('a long crew list draws a window of rows and select-all takes in every member', { timeout: 300_000 }, async () => {
  const { projectId } = await longCrew('Big Crew');
  const page = await openCrew(projectId);
  try {
    const drawn = await page.locator('tr[data-person-kind="crew"]').count();
    assert.ok(drawn > 0 && drawn < MEMBERS / 2, `only the rows near the view are drawn (${drawn} of ${MEMBERS})`);
    await page.getByRole('checkbox', { name: 'Select all people' }).click();
    await page.getByText(`${MEMBERS} selected`).waitFor();
  } finally {
    await page.close();
  }
});

test('a search link to a member far below the view brings the row on screen', { timeout: 300_000 }, async () => {
  const { projectId, members } = await longCrew('Far Crew');
  const target = members.find((member) => member.name === `Crew ${MEMBERS}`);
  const page = await openCrew(projectId, `&focusType=crew&focusId=${target.id}`);
  try {
    const row = page.locator(`tr[data-crew-id="${target.id}"]`);
    await row.waitFor();
    await eventually(
      async () =>
        row.evaluate((element) => {
          const box = element.getBoundingClientRect();
          return box.top >= 0 && box.bottom <= window.innerHeight;
        }),
      (inView) => inView,
      'the searched member scrolled into view',
    );
  } finally {
    await page.close();
  }
});
