// An erased account leaves no canvas files behind: the erasure records the canvas purges it owes
// (the projects and documents that went with the account, and its own upload folder) and the
// server's purge run carries them out through the sync service, retrying while the service is
// down. Until then the administrator's answers say the canvas part is outstanding.
import assert from 'node:assert/strict';
import { readdir } from 'node:fs/promises';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { after, before, test } from 'node:test';

import { crewedProject, startBackend } from '../../backend/tests/support/backend.mjs';
import { freeStablePort } from '../../backend/tests/support/ports.mjs';
import { startSync } from './support/syncService.mjs';

let backend;
let sync;
let syncPort;
let boss;

const startOwnSync = () => startSync(backend, { env: { REELMARK_SYNC_PORT: String(syncPort) } });

before(async () => {
  syncPort = await freeStablePort();
  backend = await startBackend({
    env: { REELMARK_SYNC_URL: `http://127.0.0.1:${syncPort}`, REELMARK_WORKSPACE_PURGE_INTERVAL: '1' },
  });
  sync = await startOwnSync();
  boss = await backend.signedInUser('erasure-boss');
  assert.equal((await backend.serviceClient().from('app_administrators').insert({ user_id: boss.id })).error, null);
});

after(async () => {
  await sync?.stop();
  await backend?.stop();
});

async function eventually(read, done, what, boundMs = 30_000) {
  const until = Date.now() + boundMs;
  let value;
  while (Date.now() < until) {
    value = await read();
    if (done(value)) return value;
    await sleep(100);
  }
  assert.fail(`${what}; last seen: ${JSON.stringify(value)}`);
}

const filesOf = (folder) => readdir(folder).catch((error) => (error.code === 'ENOENT' ? [] : Promise.reject(error)));
const canvasFolder = (...parts) => join(backend.dataDir, 'sync', 'assets', 'whiteboard', ...parts);

async function act(body) {
  const { data, error } = await boss.sb.functions.invoke('admin-actions', { body });
  if (error) assert.fail(`${body.action} failed: ${await error.context.text()}`);
  return data;
}

async function board(row) {
  const made = await backend
    .serviceClient()
    .from('documents')
    .insert({ type: 'whiteboard', title: 'Board', ...row })
    .select('id')
    .single();
  assert.equal(made.error, null);
  return made.data.id;
}

async function uploadTo(user, documentId) {
  const reply = await fetch(`${sync.url}/assets/${documentId}`, {
    method: 'POST',
    headers: { authorization: `Bearer ${user.token}`, 'content-type': 'image/png' },
    body: new Uint8Array([1, 2, 3]),
  });
  assert.equal(reply.status, 200, await reply.clone().text());
}

test('an erasure purges the canvas files of what went with the account and its own folder, once the sync service answers', async () => {
  const victim = await backend.signedInUser('erased-canvas');
  const colleague = await backend.signedInUser('erased-canvas-colleague');
  // Owned: a project of its personal workspace and a board of an organisation workspace.
  const ownProject = await crewedProject(backend, victim, 'Erased Feature');
  const ownBoard = await board({ project_id: ownProject, created_by: victim.id });
  const studio = await victim.sb.rpc('create_organisation_workspace', { p_name: 'Erased Studio' });
  assert.equal(studio.error, null);
  const studioBoard = await board({ workspace_id: studio.data, created_by: victim.id });
  // A colleague's project that stays: the account's board there goes, the colleague's stays.
  const theirProject = await crewedProject(backend, colleague, 'Surviving Feature', [{ user: victim, role: 'editor' }]);
  const boardInTheirs = await board({ project_id: theirProject, created_by: victim.id });
  const colleagueBoard = await board({ project_id: theirProject, created_by: colleague.id });

  for (const documentId of [ownBoard, studioBoard, boardInTheirs, 'anon']) await uploadTo(victim, documentId);
  await uploadTo(colleague, colleagueBoard);
  const erased = [
    canvasFolder(ownProject, ownBoard),
    canvasFolder('unscoped', studioBoard),
    canvasFolder(theirProject, boardInTheirs),
    canvasFolder('users', victim.id),
  ];
  const counts = () => Promise.all(erased.map(async (folder) => (await filesOf(folder)).length));
  assert.deepEqual(await counts(), [1, 1, 1, 1]);

  // The sync service is down when the account is erased.
  await sync.stop();
  sync = null;
  const outcome = await act({ action: 'delete_user_account', target_user_id: victim.id, confirm_email: victim.email });
  assert.equal(outcome.erasure_complete, true);
  assert.equal(outcome.external_erasure.settled, false);
  assert.equal(outcome.external_erasure.canvas.status, 'pending');
  assert.match(outcome.external_erasure.message, /canvas files/);

  const obligation = () =>
    act({ action: 'list_erasure_obligations' }).then(({ obligations }) => obligations.find((o) => o.user_id === victim.id));
  await eventually(obligation, (o) => o?.canvas_status === 'failed', 'the failed canvas purge is reported');
  assert.deepEqual(await counts(), [1, 1, 1, 1], 'the canvas files wait for the sync service');
  assert.match((await act({ action: 'retry_erasure_obligation', target_user_id: victim.id })).message, /canvas files/);

  sync = await startOwnSync();
  await eventually(obligation, (o) => o?.canvas_status === 'verified_gone', 'the canvas purge is retried and completes');
  assert.deepEqual(await counts(), [0, 0, 0, 0]);
  assert.equal((await filesOf(canvasFolder(theirProject, colleagueBoard))).length, 1, "the colleague's board keeps its file");
  const log = await backend.serviceClient().from('project_deletion_log').select('purged_at, storage_purge').eq('project_id', ownProject);
  assert.equal(log.error, null);
  assert.equal(log.data.length, 1);
  assert.notEqual(log.data[0].purged_at, null);
  assert.deepEqual(log.data[0].storage_purge.failures, []);
});
