// A write refused by a real row-level security policy reaches the user as the fixed permission
// text, while the same write by an editor succeeds. Real backend, real client, real browser.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { openServicesPage } from './servicesPage.mjs';
import { personalWorkspaceId } from './support/stack.mjs';

const PASSWORD = 'correct-horse-battery-1';
const PERMISSION_TEXT = 'You do not have permission to make this change. Ask the project owner for edit access.';

let backend;
let page;
let projectId;
const owner = `owner-${Date.now()}@example.com`;
const viewer = `viewer-${Date.now()}@example.com`;

before(async () => {
  backend = await startBackend();
  const admin = backend.serviceClient();
  const ids = {};
  for (const email of [owner, viewer]) {
    const { data, error } = await admin.auth.admin.createUser({ email, password: PASSWORD, email_confirm: true });
    assert.ifError(error);
    ids[email] = data.user.id;
  }
  const ownerClient = backend.client();
  assert.ifError((await ownerClient.auth.signInWithPassword({ email: owner, password: PASSWORD })).error);
  const workspaceId = await personalWorkspaceId(backend, { userId: ids[owner] });
  const { data: project, error } = await ownerClient
    .from('projects')
    .insert({ workspace_id: workspaceId, title: 'Night Shoot' })
    .select('id')
    .single();
  assert.ifError(error);
  projectId = project.id;
  const added = await admin.from('project_collaborators').insert({ project_id: projectId, user_id: ids[viewer], role: 'viewer' });
  assert.ifError(added.error);

  page = await openServicesPage({ VITE_BACKEND_URL: backend.url, VITE_BACKEND_ANON_KEY: backend.anonKey });
});

after(async () => {
  await page?.close();
  await backend?.stop();
});

async function logActivityAs(email) {
  const tab = await page.context.newPage();
  try {
    await tab.goto(page.origin);
    await tab.evaluate(([address, password]) => window.services.signIn(address, password), [email, PASSWORD]);
    await tab.evaluate((id) => window.services.logActivity(id), projectId);
    return await tab.locator('#result').textContent();
  } finally {
    await tab.close();
  }
}

test('a viewer of the project reads the permission text', async () => {
  assert.equal(await logActivityAs(viewer), PERMISSION_TEXT);
});

test('the owner logs the same activity', async () => {
  assert.equal(await logActivityAs(owner), 'saved');
  const { data } = await backend.serviceClient().from('project_activity_log').select('action, project_id');
  assert.deepEqual(data, [{ action: 'shot_updated', project_id: projectId }]);
});
