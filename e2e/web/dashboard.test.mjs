// The dashboard in Chromium against a real backend: a starred project shows under the starred
// view, an archived one leaves the grid for the archived view and the archive page, and a
// permanent deletion from its card leaves none of the project's rows or stored files behind, as
// the service role sees them, nor their bytes on the disk. The documents shelf lists the
// workspace's archived documents in the archived views and its live ones elsewhere.
import assert from 'node:assert/strict';
import { readdir } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { personalWorkspaceId, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let user;
let partner;
let librarian;
before(async () => {
  stack = await startStack();
  user = await signedInUser(stack.backend, 'dashboard');
  partner = await signedInUser(stack.backend, 'partner');
  librarian = await signedInUser(stack.backend, 'librarian');
});
after(async () => {
  await stack?.stop();
});

const png = (text) => new Blob([text], { type: 'image/png' });

// The object files on the backend's disk, as "<bucket>/<version>".
async function filesOnDisk() {
  const root = join(stack.backend.dataDir, 'storage');
  const found = new Set();
  for (const bucket of await readdir(root).catch(() => []))
    for (const file of await readdir(join(root, bucket))) found.add(join(bucket, file));
  return found;
}

test('star, archive and delete forever from the dashboard', { timeout: 120_000 }, async () => {
  const admin = stack.backend.serviceClient();
  const workspaceId = await personalWorkspaceId(stack.backend, user);
  const created = await admin
    .from('projects')
    .insert([
      { user_id: user.userId, workspace_id: workspaceId, title: 'North Light', start_date: '2026-03-01', end_date: '2026-03-14' },
      { user_id: user.userId, workspace_id: workspaceId, title: 'South Wind' },
    ])
    .select('id, title');
  assert.equal(created.error, null);
  const idOf = (title) => created.data.find((row) => row.title === title).id;
  const north = idOf('North Light');
  const south = idOf('South Wind');

  // South Wind is shared and holds a scene and files of both people.
  assert.equal(
    (await admin.from('project_collaborators').insert({ project_id: south, user_id: partner.userId, role: 'editor', page_permissions: {} }))
      .error,
    null,
  );
  assert.equal((await admin.from('scenes').insert({ project_id: south, name: 'Harbour' })).error, null);
  const files = [
    ['project-covers', `${user.userId}/${south}/cover.png`],
    ['project-covers', `${partner.userId}/${south}/cover.png`],
    ['reelmark-assets', `project/${south}/documents/board.png`],
    ['shot-storyboards', `${south}/shot-1.png`],
  ];
  const diskBefore = await filesOnDisk();
  for (const [bucket, path] of files) assert.equal((await admin.storage.from(bucket).upload(path, png(path))).error, null);
  const southBytes = [...(await filesOnDisk())].filter((file) => !diskBefore.has(file));
  assert.equal(southBytes.length, files.length);

  const stored = async (id) => (await admin.from('projects').select('is_starred, is_archived').eq('id', id).maybeSingle()).data;
  const until = async (what, check) => {
    for (let i = 0; i < 100; i += 1) {
      if (await check()) return;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    assert.fail(`never ${what}`);
  };

  const page = await signedInPage(stack, user);
  try {
    const dashboard = page.getByTestId('projects-page');
    const card = (title) => dashboard.locator('article', { has: page.getByRole('button', { name: `Open project ${title}` }) });
    const openMenu = async (title) => {
      await card(title).hover();
      await card(title).getByRole('button', { name: 'More' }).click();
    };

    await page.goto(`${stack.site.url}/`);
    await card('North Light').getByText('01 Mar 26 - 14 Mar 26').waitFor();
    await card('South Wind').getByText('1 Sc · 0 Sh').waitFor();
    await card('South Wind').getByText('No dates set').waitFor();

    await card('North Light').hover();
    await card('North Light').getByRole('button', { name: 'Star project' }).click();
    await until('starred', async () => (await stored(north)).is_starred);
    await card('North Light').getByRole('button', { name: 'Unstar project' }).waitFor();

    await openMenu('South Wind');
    await page.getByRole('menuitem', { name: 'Archive' }).click();
    await page.getByRole('alertdialog', { name: 'Archive project?' }).getByRole('button', { name: 'Archive' }).click();
    await until('archived', async () => (await stored(south)).is_archived);
    await card('South Wind').waitFor({ state: 'detached' });

    await page.goto(`${stack.site.url}/?filter=starred`);
    await card('North Light').waitFor();
    assert.equal(await card('South Wind').count(), 0);

    await page.goto(`${stack.site.url}/archive`);
    const archived = page.getByTestId('archive-page').getByRole('listitem', { name: 'South Wind' });
    await archived.getByRole('button', { name: 'Restore' }).waitFor();
    await archived.getByRole('button', { name: 'Delete' }).waitFor();
    assert.equal(await page.getByTestId('archive-page').getByRole('listitem').count(), 1);

    await page.goto(`${stack.site.url}/?filter=archived`);
    await card('South Wind').getByText('Archived', { exact: true }).waitFor();
    assert.equal(await card('North Light').count(), 0);

    await openMenu('South Wind');
    await page.getByRole('menuitem', { name: 'Delete permanently' }).click();
    const dialog = page.getByRole('dialog', { name: 'Delete project permanently?' });
    await dialog.getByLabel('Please type "South Wind" below to proceed').fill('South Wind');
    await dialog.getByRole('button', { name: 'Delete forever' }).click();
    await page.getByText('Project deleted permanently.', { exact: true }).waitFor();
    await dialog.waitFor({ state: 'detached' });
    await page.getByText('There are no archived items').waitFor();
  } finally {
    await page.close();
  }

  const left = async (table, column = 'project_id') => (await admin.from(table).select('*').eq(column, south)).data.length;
  assert.deepEqual(
    {
      projects: await left('projects', 'id'),
      collaborators: await left('project_collaborators'),
      scenes: await left('scenes'),
      logs: await left('project_deletion_log'),
    },
    { projects: 0, collaborators: 0, scenes: 0, logs: 1 },
  );
  for (const [bucket, path] of files) {
    const folder = path.slice(0, path.lastIndexOf('/'));
    const listed = await admin.storage.from(bucket).list(folder);
    assert.deepEqual(listed.data, [], `${bucket}/${folder} is empty`);
    assert.notEqual((await admin.storage.from(bucket).download(path)).error, null, `${bucket}/${path} is gone`);
  }
  await until('the deleted files are off the disk', async () => {
    const now = await filesOnDisk();
    return southBytes.every((file) => !now.has(file));
  });
  assert.notEqual(await stored(north), null, 'the other project stays');
});

test('the archived views list the archived workspace documents, the others the live ones', { timeout: 120_000 }, async () => {
  const admin = stack.backend.serviceClient();
  const workspaceId = await personalWorkspaceId(stack.backend, librarian);
  const created = await admin
    .from('documents')
    .insert([
      { workspace_id: workspaceId, type: 'richdoc', title: 'Live Notes', is_archived: false, created_by: librarian.userId },
      { workspace_id: workspaceId, type: 'richdoc', title: 'Old Notes', is_archived: true, created_by: librarian.userId },
    ])
    .select('id, title');
  assert.equal(created.error, null);
  const oldNotes = created.data.find((row) => row.title === 'Old Notes').id;

  const page = await signedInPage(stack, librarian);
  try {
    const shelf = page.getByTestId('projects-page').getByRole('region', { name: 'Documents', exact: true });
    // Both titles come from one list, so once the expected one shows the other's absence holds.
    const showsOnly = async (path, shown, hidden) => {
      await page.goto(`${stack.site.url}${path}`);
      await shelf.getByRole('link', { name: shown }).waitFor();
      assert.equal(await shelf.getByRole('link', { name: hidden }).count(), 0, `${path} hides ${hidden}`);
    };
    await showsOnly('/?filter=archived', 'Old Notes', 'Live Notes');
    await showsOnly('/?doctype=archived', 'Old Notes', 'Live Notes');
    await showsOnly('/', 'Live Notes', 'Old Notes');

    assert.equal((await admin.from('documents').update({ is_archived: false }).eq('id', oldNotes)).error, null);
    await page.goto(`${stack.site.url}/?filter=archived`);
    await page.getByText('There are no archived items').waitFor();
    assert.equal(await shelf.count(), 0);
  } finally {
    await page.close();
  }
});
