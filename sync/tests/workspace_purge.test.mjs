// A workspace removed for good after its recovery window takes its files with it: the stored
// objects of its projects, its logo and, through the sync service, its projects' canvas files.
// While the sync service cannot be reached the canvas purge is recorded as failed and tried
// again on the server's next run.
import assert from 'node:assert/strict';
import { readdir } from 'node:fs/promises';
import { createServer } from 'node:net';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { after, before, test } from 'node:test';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { startSync } from './support/syncService.mjs';

let backend;
let sync;
let syncPort;
let owner;

// A port nothing listens on yet, for a sync service the backend is told about before it starts.
async function freePort() {
  const server = createServer().listen(0, '127.0.0.1');
  await new Promise((resolve) => server.once('listening', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

const startOwnSync = () => startSync(backend, { env: { REELMARK_SYNC_PORT: String(syncPort) } });

before(async () => {
  syncPort = await freePort();
  backend = await startBackend({
    env: { REELMARK_SYNC_URL: `http://127.0.0.1:${syncPort}`, REELMARK_WORKSPACE_PURGE_INTERVAL: '1' },
  });
  sync = await startOwnSync();
  owner = await backend.signedInUser('owner');
});

after(async () => {
  await sync?.stop();
  await backend?.stop();
});

// Polls `read` until `done` holds for its value; fails with the last value after the bound.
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

async function upload(bucket, path) {
  const before = await filesOf(join(backend.dataDir, 'storage', bucket));
  const stored = await owner.sb.storage.from(bucket).upload(path, new Uint8Array([0x89, 0x50, 0x4e, 0x47]), { contentType: 'image/png' });
  assert.equal(stored.error, null);
  const added = (await filesOf(join(backend.dataDir, 'storage', bucket))).filter((name) => !before.includes(name));
  assert.equal(added.length, 1);
  return join(backend.dataDir, 'storage', bucket, added[0]);
}

test('an expired workspace loses its stored files at once and its canvas files once the sync service answers', async () => {
  const workspace = await owner.sb.rpc('create_organisation_workspace', { p_name: 'Closed Studio' });
  assert.equal(workspace.error, null);
  const workspaceId = workspace.data;
  const project = await owner.sb
    .from('projects')
    .insert({ user_id: owner.id, title: 'Shelved Feature', workspace_id: workspaceId })
    .select('id')
    .single();
  assert.equal(project.error, null);
  const projectId = project.data.id;
  const board = await owner.sb
    .from('documents')
    .insert({ project_id: projectId, type: 'whiteboard', title: 'Board', created_by: owner.id })
    .select('id')
    .single();
  assert.equal(board.error, null);

  const still = await upload('reelmark-assets', `project/${projectId}/still.png`);
  const logo = await upload('workspace-logos', `${workspaceId}/logo.png`);
  const canvas = new URL(`${sync.url}/assets/upload`);
  for (const [name, value] of Object.entries({ projectId, documentId: board.data.id, contentType: 'image/png' }))
    canvas.searchParams.set(name, value);
  const uploaded = await fetch(canvas, {
    method: 'POST',
    headers: { authorization: `Bearer ${owner.token}`, 'content-type': 'image/png' },
    body: new Uint8Array([1, 2, 3]),
  });
  assert.equal(uploaded.status, 200, await uploaded.clone().text());
  const canvasFolder = join(backend.dataDir, 'sync', 'assets', 'whiteboard', projectId, board.data.id);
  assert.equal((await filesOf(canvasFolder)).length, 1);

  // The sync service is down when the workspace expires.
  await sync.stop();
  sync = null;
  assert.equal((await owner.sb.rpc('delete_workspace', { p_workspace_id: workspaceId })).error, null);
  const longAgo = new Date(Date.now() - 31 * 86_400_000).toISOString();
  const aged = await backend.serviceClient().from('workspaces').update({ deleted_at: longAgo }).eq('id', workspaceId).select('id');
  assert.deepEqual(aged.data, [{ id: workspaceId }]);

  const log = () =>
    backend
      .serviceClient()
      .from('project_deletion_log')
      .select('purged_at, storage_purge')
      .eq('project_id', projectId)
      .then(({ data, error }) => (error ? Promise.reject(error) : data));
  const failed = await eventually(
    log,
    (rows) => rows.length === 1 && rows[0].storage_purge.failures?.some((failure) => failure.bucket === 'r2'),
    'the canvas purge is recorded as failed',
  );
  assert.equal(failed[0].purged_at, null, 'a purge that left canvas files is not stamped complete');
  assert.equal(failed[0].storage_purge.r2.prefix, `whiteboard/${projectId}/`);
  for (const file of [still, logo]) {
    await eventually(
      () => filesOf(join(file, '..')),
      (names) => !names.includes(file.split('/').pop()),
      `${file} is removed`,
    );
  }
  assert.equal((await filesOf(canvasFolder)).length, 1, 'the canvas file waits for the sync service');

  sync = await startOwnSync();
  const done = await eventually(log, (rows) => rows[0].purged_at !== null, 'the canvas purge is retried and completes');
  assert.deepEqual(done[0].storage_purge.failures, []);
  assert.deepEqual(done[0].storage_purge.survivors, []);
  assert.deepEqual(await filesOf(canvasFolder), []);
  assert.match(backend.stderr(), new RegExp(`canvas files of project ${projectId} were not purged`));
});
