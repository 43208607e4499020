// The account-wide Collaborators and Connected apps settings against the real backend: the lists
// read through the policies, and each change is reported by what the backend did — including a
// change that someone else made first, which the backend answers with no row.
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { after, before, test } from 'node:test';

import { personalWorkspaceId, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let admin;
const users = {};
const projects = {};

const NO_PAGE = Object.fromEntries(
  ['overview', 'docs', 'script', 'shotlist', 'gear', 'people', 'callsheet', 'finance', 'schedule'].map((key) => [key, 'none']),
);

async function check(promise) {
  const { data, error } = await promise;
  assert.equal(error, null, error?.message);
  return data;
}

async function ownProject(user, title) {
  const workspaceId = await personalWorkspaceId(stack.backend, user);
  return check(admin.from('projects').insert({ title, user_id: user.userId, workspace_id: workspaceId }).select('id').single());
}

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  for (const name of ['ann', 'bob', 'cara', 'olga']) users[name] = await signedInUser(stack.backend, name);
  projects.ann = await ownProject(users.ann, 'Night Shoot');
  projects.olga = await ownProject(users.olga, 'Harbour Lights');
  await check(admin.from('profiles').update({ username: 'olga_prod' }).eq('id', users.olga.userId));
  await check(
    admin.from('project_collaborators').insert([
      { project_id: projects.ann.id, user_id: users.bob.userId, role: 'editor', page_permissions: NO_PAGE },
      { project_id: projects.ann.id, user_id: users.cara.userId, role: 'viewer', page_permissions: {} },
      { project_id: projects.olga.id, user_id: users.ann.userId, role: 'editor', page_permissions: {} },
    ]),
  );
  await check(
    admin.from('project_invites').insert([
      {
        project_id: projects.ann.id,
        email: 'dop@example.com',
        role: 'admin',
        invited_by: users.ann.userId,
        token_hash: randomBytes(32).toString('hex'),
        expires_at: new Date(Date.now() + 7 * 86_400_000).toISOString(),
      },
      {
        project_id: projects.ann.id,
        email: 'late@example.com',
        role: 'viewer',
        invited_by: users.ann.userId,
        token_hash: randomBytes(32).toString('hex'),
        expires_at: new Date(Date.now() - 60_000).toISOString(),
      },
    ]),
  );
  const call = (user, fields) => ({
    user_id: user.userId,
    tool_name: 'reelmark.shots.update_shot',
    status: 'committed',
    outcome: 'ok',
    ...fields,
  });
  await check(
    admin
      .from('mcp_tool_calls')
      .insert([
        call(users.ann, { target_label: 'Shot 1A' }),
        call(users.ann, { status: 'intent', outcome: null, target_label: 'Shot 2B' }),
        call(users.bob, { target_label: 'Bob only' }),
      ]),
  );
});

after(async () => {
  await stack?.stop();
});

async function settingsPage(tab) {
  const page = await signedInPage(stack, users.ann);
  page.setDefaultTimeout(30_000);
  await page.emulateMedia({ reducedMotion: 'reduce' });
  await page.goto(`${stack.site.url}/settings?tab=${tab}`);
  return page;
}

const collaboratorRole = async (userId) =>
  (await admin.from('project_collaborators').select('role').eq('project_id', projects.ann.id).eq('user_id', userId).maybeSingle()).data
    ?.role;

test('collaborators: lists read through the policies, changes reported by their real outcome', { timeout: 120_000 }, async () => {
  const page = await settingsPage('collaborators');
  try {
    const people = page.getByRole('region', { name: 'Project collaborators (2)' });
    await people.waitFor();
    const bob = people.getByRole('row').filter({ hasText: users.bob.displayName });
    const cara = people.getByRole('row').filter({ hasText: users.cara.displayName });
    await bob.getByText('No pages').waitFor();
    await cara.getByText('All pages').waitFor();
    const invites = page.getByRole('region', { name: 'Pending project invites (1)' });
    await invites.getByText('dop@example.com').waitFor();
    assert.equal(await invites.getByText('late@example.com').count(), 0, 'an expired invitation is not listed');
    const joined = page.getByRole('region', { name: "Projects I've joined (1)" });
    await joined.getByRole('row').filter({ hasText: 'Harbour Lights' }).getByText('@olga_prod').waitFor();

    await cara.getByRole('combobox').click();
    await page.getByRole('option', { name: 'Admin' }).click();
    await page.getByText('Role changed to Admin', { exact: true }).waitFor();
    assert.equal(await collaboratorRole(users.cara.userId), 'admin');

    // Someone else revoked the invitation after the list loaded: nothing is left to revoke.
    await check(admin.from('project_invites').update({ status: 'revoked' }).eq('email', 'dop@example.com'));
    await invites.getByRole('button', { name: 'Revoke', exact: true }).click();
    await page.getByText('Could not revoke the invite', { exact: true }).waitFor();
    await page.getByRole('region', { name: 'Pending project invites (0)' }).waitFor();

    await bob.hover();
    await bob.getByRole('button', { name: `Revoke ${users.bob.displayName}'s access` }).click();
    await page.getByText('Access revoked', { exact: true }).waitFor();
    await page.getByRole('region', { name: 'Project collaborators (1)' }).waitFor();
    assert.equal(await collaboratorRole(users.bob.userId), undefined);

    await joined.getByRole('row').filter({ hasText: 'Harbour Lights' }).hover();
    await joined.getByRole('button', { name: 'Leave' }).click();
    await page.getByText('Left project', { exact: true }).waitFor();
    await page.getByRole('region', { name: "Projects I've joined (0)" }).waitFor();
  } finally {
    await page.close();
  }
});

test(
  'connected apps: the user sees their own recorded changes only, with the unknown outcomes called out',
  { timeout: 60_000 },
  async () => {
    const page = await settingsPage('connected-apps');
    try {
      await page.getByText('· Shot 1A').waitFor();
      await page.getByText('· Shot 2B').waitFor();
      assert.equal(await page.getByText('Bob only').count(), 0);
      await page.getByText('1 change was attempted and its outcome is unknown').waitFor();
      await page.getByRole('cell', { name: 'Applied', exact: true }).waitFor();
      await page.getByRole('cell', { name: 'Attempted, outcome unknown', exact: true }).waitFor();
    } finally {
      await page.close();
    }
  },
);
