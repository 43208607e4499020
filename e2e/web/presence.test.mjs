// Project presence and the realtime gate in Chromium against the real backend: members see each
// other on the project's private presence channel, a user's own second window is never listed,
// and the project's realtime runs only while two windows hold its gate.
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { launchChromium } from './support/browser.mjs';
import { buildFixturePage } from './support/fixtureBuild.mjs';
import { personalWorkspaceId, signedInUser } from './support/stack.mjs';
import { serveStatic } from './support/staticHost.mjs';

const WAIT = { timeout: 60_000 };
let backend, site, browser, outDir, projectId;
const users = {};

async function windowOf(user) {
  const page = await browser.newPage();
  await page.goto(`${site.url}/`);
  await page.waitForFunction(() => 'presence' in window, null, WAIT);
  await page.evaluate((session) => window.presence.signIn(session), user.session);
  return page;
}

before(
  async () => {
    backend = await startBackend();
    outDir = await mkdtemp(join(tmpdir(), 'reelmark-presence-'));
    await buildFixturePage('presence', { VITE_BACKEND_URL: backend.url, VITE_BACKEND_ANON_KEY: backend.anonKey }, outDir);
    site = await serveStatic(outDir);
    browser = await launchChromium();
    for (const name of ['ann', 'bob']) users[name] = await signedInUser(backend, name);
    const admin = backend.serviceClient();
    const workspaceId = await personalWorkspaceId(backend, users.ann);
    const project = await admin
      .from('projects')
      .insert({ title: 'Harbour', user_id: users.ann.userId, workspace_id: workspaceId })
      .select('id')
      .single();
    assert.equal(project.error, null);
    projectId = project.data.id;
    const added = await admin
      .from('project_collaborators')
      .insert({ project_id: projectId, user_id: users.bob.userId, role: 'editor', page_permissions: {} });
    assert.equal(added.error, null);
  },
  { timeout: 180_000 },
);

after(async () => {
  await browser?.close();
  await site?.close();
  await backend?.stop();
  if (outDir) await rm(outDir, { recursive: true, force: true });
});

test('members see each other, never their own second window, and the gate counts windows', { timeout: 120_000 }, async () => {
  const [annFirst, annSecond, bob] = [await windowOf(users.ann), await windowOf(users.ann), await windowOf(users.bob)];
  const join = (page, user, path) => page.evaluate((args) => window.presence.join(...args), [projectId, user.userId, path]);
  await join(annFirst, users.ann, '/project/script');
  await join(annSecond, users.ann, '/project/shots');
  await join(bob, users.bob, '/project/people');
  for (const page of [annFirst, annSecond, bob]) {
    await page.waitForFunction(() => window.presence.connection() === 'connected', null, WAIT);
  }
  await bob.waitForFunction(() => window.presence.others().length === 1, null, WAIT);
  assert.equal((await bob.evaluate(() => window.presence.others()))[0].id, users.ann.userId);
  await annFirst.waitForFunction((id) => window.presence.others().some((user) => user.id === id), users.bob.userId, WAIT);
  assert.deepEqual(await annFirst.evaluate(() => window.presence.others()), [{ id: users.bob.userId, currentPage: '/project/people' }]);

  const realtimeOn = (page) => page.evaluate((id) => window.presence.realtimeOn(id), projectId);
  await annFirst.evaluate((args) => window.presence.openGate(...args), [projectId, users.ann.userId]);
  await annSecond.evaluate((args) => window.presence.openGate(...args), [projectId, users.ann.userId]);
  for (const page of [annFirst, annSecond]) await page.waitForFunction((id) => window.presence.realtimeOn(id), projectId, WAIT);

  await annSecond.evaluate(() => window.presence.closeGate());
  assert.equal(await realtimeOn(annSecond), false);
  await annFirst.waitForFunction((id) => !window.presence.realtimeOn(id), projectId, WAIT);

  await bob.evaluate(() => window.presence.leave());
  await annFirst.waitForFunction(() => window.presence.others().length === 0, null, WAIT);
});
