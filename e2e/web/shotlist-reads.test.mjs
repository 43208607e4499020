// The shot list's reads in Chromium against the real backend: the press on its sidebar link starts
// its first reads while the page's code still loads, and the page does not read them again when it
// mounts; a change to one shot, the page's own or another user's, shows without a read of the
// whole list.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { UNIFIED_TABLE } from './support/shotlist.mjs';
import { insertedId, ok } from './support/rows.mjs';
import { projectWithShot, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let admin;
let editor;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  editor = await signedInUser(stack.backend, 'reader');
});

after(async () => {
  await stack?.stop();
});

// A project with a working version and one scene holding the given shots, in that order.
async function shotListProject(title, descriptions) {
  const numbers = descriptions.map((_, index) => `1${String.fromCharCode(65 + index)}`);
  const { projectId, versionId, sceneId, shotIds } = await projectWithShot(stack.backend, editor, title, {
    scene: { name: 'KITCHEN' },
    shots: descriptions.map((description, index) => ({ shot_number: numbers[index], description })),
  });
  const ids = Object.fromEntries(numbers.map((number, index) => [number, shotIds[index]]));
  return { projectId, versionId, sceneId, ids };
}

// The page's reads of whole lists: every shot of the version, or every scene of the project.
const isListRead = (request) => {
  const { pathname } = new URL(request.url());
  if (pathname === '/rest/v1/shots' && request.method() === 'GET') return 'shots';
  if (pathname === '/rest/v1/rpc/shotlist_scenes') return 'scenes';
  return null;
};

function countListReads(page) {
  const reads = { shots: 0, scenes: 0 };
  page.on('request', (request) => {
    const list = isListRead(request);
    if (list) reads[list] += 1;
  });
  return reads;
}

// Resolves once the page's live room on the project's shots has been joined.
function shotsRoomJoined(page) {
  return new Promise((resolve) => {
    page.on('websocket', (socket) =>
      socket.on('framereceived', ({ payload }) => {
        const text = String(payload);
        if (text.includes('phx_reply') && text.includes('room:shots::') && text.includes('"ok"')) resolve();
      }),
    );
  });
}

async function storedShotWhere(shotId, check, what) {
  const deadline = Date.now() + 60_000;
  for (;;) {
    const { data } = await admin.from('shots').select('*').eq('id', shotId).maybeSingle();
    if (data && check(data)) return data;
    if (Date.now() > deadline) assert.fail(`the stored shot never ${what}: ${JSON.stringify(data)}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

test('the press on the sidebar link starts the first reads while the code loads, and the page reads them only once', async () => {
  const { projectId, ids } = await shotListProject('Early Reads', ['Kettle boils']);
  const page = await signedInPage(stack, editor, UNIFIED_TABLE);
  // The page's code is held until its reads have been seen.
  let release;
  const held = new Promise((resolve) => {
    release = resolve;
  });
  let codeAsked = false;
  await page.route(/\/assets\/ShotListPage-[^/]*\.js$/, async (route) => {
    codeAsked = true;
    await held;
    await route.continue();
  });
  await page.goto(`${stack.site.url}/project/${projectId}/people`);
  const link = page.locator('nav[aria-label="Sections"]').getByText('Shot List', { exact: true });
  await link.waitFor();

  const reads = countListReads(page);
  const shotsRead = page.waitForRequest((request) => isListRead(request) === 'shots');
  const scenesRead = page.waitForRequest((request) => isListRead(request) === 'scenes');
  await link.click();
  await Promise.all([shotsRead, scenesRead]);
  assert.ok(codeAsked, "the page's code is loading beside the reads");
  assert.equal(await page.locator('[data-shot-id]').count(), 0, 'the code is still held');

  release();
  await page.locator(`[data-shot-id="${ids['1A']}"]`).waitFor();
  await page.getByRole('region', { name: 'KITCHEN' }).waitFor();
  assert.deepEqual(reads, { shots: 1, scenes: 1 }, 'the lists the press read are not read again when the page mounts');
  await page.close();
});

test("a status change and another user's changes to shots show without the list being read again", async () => {
  const { projectId, versionId, sceneId, ids } = await shotListProject('Live Rows', ['Kettle boils', 'Toast pops']);
  // The classic table shows each shot's status, for a user who left no display choices behind.
  const page = await signedInPage(stack, editor, { 'ff:shotlist-table-redesign': 'false' });
  const joined = shotsRoomJoined(page);
  await page.goto(`${stack.site.url}/project/${projectId}/shotlist`);
  const first = page.locator(`[data-shot-id="${ids['1A']}"]`);
  const second = page.locator(`[data-shot-id="${ids['1B']}"]`);
  await second.waitFor();
  await joined;
  const reads = countListReads(page);

  await first.getByRole('button', { name: 'Not started' }).click();
  await first.getByRole('button', { name: 'In progress' }).waitFor();
  await storedShotWhere(ids['1A'], (row) => row.status === 'in-progress', 'took the new status');

  ok(await admin.from('shots').update({ description: 'Toast burns' }).eq('id', ids['1B']));
  await second.getByText('Toast burns').waitFor();
  const addedId = await insertedId(admin, 'shots', {
    project_id: projectId,
    version_id: versionId,
    shotlist_scene_id: sceneId,
    shot_number: '1C',
    description: 'Butter melts',
    position: 3000,
  });
  await page.locator(`[data-shot-id="${addedId}"]`).getByText('Butter melts').waitFor();
  ok(await admin.from('shots').delete().eq('id', ids['1A']));
  await first.waitFor({ state: 'detached' });

  assert.equal(reads.shots, 0, 'no change read the shots again');

  await page.reload();
  await page.locator(`[data-shot-id="${addedId}"]`).waitFor();
  assert.deepEqual(
    await page.locator('[data-shot-id]').evaluateAll((rows) => rows.map((row) => row.getAttribute('data-shot-id'))),
    [ids['1B'], addedId],
    'the reload shows what the live changes showed',
  );
  await page.close();
});
