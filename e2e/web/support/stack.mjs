// One test's whole stack: a backend on its own embedded database, the run's page build served
// for it like the static host does, and Debian's Chromium.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { startBackend } from '../../../backend/tests/support/backend.mjs';
import { launchChromiumProfile } from './browser.mjs';
import { serveDeployment } from './deployment.mjs';
import { insertedId, ok } from './rows.mjs';

// `deployment`: further settings the host hands the page (analytics). `withBrowser`: false for a
// file that starts its own browser (a context for each user), so no profile browser starts unused.
export async function startStack({ deployment = {}, withBrowser = true } = {}) {
  const scratch = await mkdtemp(join(tmpdir(), 'reelmark-web-e2e-'));
  let backend = await startBackend();
  const port = Number(new URL(backend.url).port);
  const dataDir = backend.dataDir;
  const site = await serveDeployment({ backendUrl: backend.url, backendAnonKey: backend.anonKey, ...deployment });
  const browser = withBrowser ? await launchChromiumProfile(join(scratch, 'profile')) : null;
  return {
    get backend() {
      return backend;
    },
    site,
    browser,
    // Ends the backend process, keeping its database for `startBackendAgain`.
    async stopBackend() {
      await backend.stop({ keepData: true });
    },
    async startBackendAgain() {
      backend = await startBackend({ dataDir, port });
    },
    async stop() {
      await browser?.close();
      await site.close();
      await backend.stop({ keepData: true });
      await rm(scratch, { recursive: true, force: true });
      await rm(dataDir, { recursive: true, force: true, maxRetries: 5 });
    },
  };
}

// A confirmed, named account and a session for it, obtained with the real client in Node (signed-in
// pages hold a user without a display name at the name prompt). `displayName` and `email` replace
// the made-up ones, for a page that shows them as a person's own.
export async function signedInUser(
  backend,
  name,
  { displayName = `${name[0].toUpperCase()}${name.slice(1)} Tester`, email = `${name}-${Date.now()}@reelmark.test` } = {},
) {
  const user = await backend.signedInUser(name, { email, metadata: { full_name: displayName } });
  return { email: user.email, password: user.password, displayName, userId: user.id, session: user.session };
}

// The backend client in Node holding the user's session, for the rows a test sets up as that user.
export async function clientOf(backend, user) {
  const client = backend.client();
  const { error } = await client.auth.setSession(user.session);
  if (error) throw error;
  return client;
}

// The local-storage key under which the page's client keeps its session for this backend.
export function sessionKey(backend) {
  return `sb-${new URL(backend.url).hostname.split('.')[0]}-auth-token`;
}

// A desktop-sized page of the site holding the user's session (and any further entries) in local
// storage, as after a sign-in; it stands on a static file until the test navigates. A second user
// signed in at once needs a browser of their own: one browser profile keeps one session.
export async function signedInPage(stack, user, extraStorage = {}, browser = stack.browser) {
  const page = await browser.newPage();
  page.setDefaultTimeout(60_000);
  await page.setViewportSize({ width: 1440, height: 900 });
  await page.goto(`${stack.site.url}/robots.txt`);
  await page.evaluate(
    (entries) => entries.forEach(([key, value]) => localStorage.setItem(key, value)),
    [[sessionKey(stack.backend), JSON.stringify(user.session)], ...Object.entries(extraStorage)],
  );
  return page;
}

// The id of the personal workspace every account is made with.
export async function personalWorkspaceId(backend, user) {
  const admin = backend.serviceClient();
  return ok(await admin.from('workspaces').select('id').eq('owner_id', user.userId).eq('type', 'personal').single()).id;
}

// A project in the owner's personal workspace, made with the service role, with each member given
// as { user, role } added as a collaborator; its id.
export async function projectWithMembers(backend, owner, title, members = []) {
  const admin = backend.serviceClient();
  const project = await admin
    .from('projects')
    .insert({ user_id: owner.userId, workspace_id: await personalWorkspaceId(backend, owner), title })
    .select('id')
    .single();
  if (project.error) throw project.error;
  for (const { user, role } of members) {
    const added = await admin
      .from('project_collaborators')
      .insert({ project_id: project.data.id, user_id: user.userId, role, page_permissions: {} });
    if (added.error) throw added.error;
  }
  return project.data.id;
}

// A project of `owner` with a working version and the given scenes, each `{ shots, ...columns }`
// holding its shots' columns; scenes and shots are placed one after another, in the order given,
// unless they say their own position. `members` are added as for `projectWithMembers`. The ids
// of the scenes and of all the shots come back in the order given.
export async function projectWithScenes(backend, owner, title, scenes, { members = [] } = {}) {
  const admin = backend.serviceClient();
  const projectId = await projectWithMembers(backend, owner, title, members);
  const versionId = await insertedId(admin, 'shotlist_versions', { project_id: projectId, is_active: true });
  // One insert a row, so the ids keep the order given.
  const sceneIds = [];
  const shotIds = [];
  for (const [index, { shots = [], ...columns }] of scenes.entries()) {
    const sceneId = await insertedId(admin, 'scenes', { project_id: projectId, position: (index + 1) * 1000, ...columns });
    sceneIds.push(sceneId);
    for (const shot of shots) {
      const position = (shotIds.length + 1) * 1000;
      shotIds.push(
        await insertedId(admin, 'shots', { project_id: projectId, version_id: versionId, shotlist_scene_id: sceneId, position, ...shot }),
      );
    }
  }
  return { projectId, versionId, sceneIds, shotIds };
}

// A project of `owner` with a working version and one scene holding one shot; `scene` and `shot`
// add columns to theirs or change them, and `shots` gives several shots instead.
export async function projectWithShot(backend, owner, title, { members = [], scene = {}, shot = {}, shots = [shot] } = {}) {
  const { sceneIds, shotIds, ...ids } = await projectWithScenes(backend, owner, title, [{ ...scene, shots }], { members });
  return { ...ids, sceneId: sceneIds[0], shotId: shotIds[0], shotIds };
}
