// A workspace removed for good after its recovery window takes its files with it: the stored
// objects of its projects, its logo and, through the sync service, its projects' canvas files.
// While the sync service cannot be reached the canvas purge is recorded as failed and tried
// again on the server's next run.
import assert from 'node:assert/strict';
import { readdir } from 'node:fs/promises';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { after, before, test } from 'node:test';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { freeStablePort } from '../../backend/tests/support/ports.mjs';
import { openDatabase } from '../src/database.mjs';
import { startSync } from './support/syncService.mjs';

let backend;
let sync;
let syncPort;
let owner;

// One key per purge call, so the server has to call again for the rest of a folder.
const startOwnSync = () =>
  startSync(backend, {
    env: { REELMARK_SYNC_PORT: String(syncPort), REELMARK_SYNC_PURGE_PAGE_SIZE: '1', REELMARK_SYNC_PURGE_PAGES: '1' },
  });

before(async () => {
  syncPort = await freeStablePort();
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
  const boardIn = async (row) => {
    const made = await owner.sb
      .from('documents')
      .insert({ ...row, type: 'whiteboard', title: 'Board', created_by: owner.id })
      .select('id')
      .single();
    assert.equal(made.error, null);
    return made.data.id;
  };
  const board = await boardIn({ project_id: projectId });
  // A board of the workspace itself, outside any project: its files lie under "unscoped".
  const workspaceBoard = await boardIn({ workspace_id: workspaceId });

  const still = await upload('reelmark-assets', `project/${projectId}/still.png`);
  const logo = await upload('workspace-logos', `${workspaceId}/logo.png`);
  const canvasFolders = [
    join(backend.dataDir, 'sync', 'assets', 'whiteboard', projectId, board),
    join(backend.dataDir, 'sync', 'assets', 'whiteboard', 'unscoped', workspaceBoard),
  ];
  for (const documentId of [board, board, workspaceBoard]) {
    const uploaded = await fetch(`${sync.url}/assets/${documentId}`, {
      method: 'POST',
      headers: { authorization: `Bearer ${owner.token}`, 'content-type': 'image/png' },
      body: new Uint8Array([1, 2, 3]),
    });
    assert.equal(uploaded.status, 200, await uploaded.clone().text());
  }
  assert.deepEqual(await Promise.all(canvasFolders.map(async (folder) => (await filesOf(folder)).length)), [2, 1]);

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
  assert.deepEqual(
    await Promise.all(canvasFolders.map(async (folder) => (await filesOf(folder)).length)),
    [2, 1],
    'the canvas files wait for the sync service',
  );

  sync = await startOwnSync();
  const done = await eventually(log, (rows) => rows[0].purged_at !== null, 'the canvas purge is retried and completes');
  assert.deepEqual(done[0].storage_purge.failures, []);
  assert.deepEqual(done[0].storage_purge.survivors, []);
  // The stored still and both canvas files of the project, the second from a second call.
  assert.deepEqual([done[0].storage_purge.attempted, done[0].storage_purge.removed], [3, 3]);
  for (const folder of canvasFolders) {
    await eventually(
      () => filesOf(folder),
      (names) => names.length === 0,
      `${folder} is emptied`,
    );
  }
  assert.match(backend.stderr(), new RegExp(`canvas files of project ${projectId} were not purged`));
});

test('servers removing at the same time record each project once and never take the same canvas purge', async () => {
  // A server without a sync service address, removing every second beside the two below.
  const fleet = await startBackend({ env: { REELMARK_WORKSPACE_PURGE_INTERVAL: '1' } });
  const pools = [0, 1].map(() => openDatabase({ databaseUrl: null, socketDir: join(fleet.dataDir, 'run') }));
  try {
    const user = await fleet.signedInUser('fleet-owner');
    const workspace = await user.sb.rpc('create_organisation_workspace', { p_name: 'Wound-up Unit' });
    assert.equal(workspace.error, null);
    const project = await user.sb
      .from('projects')
      .insert({ user_id: user.id, title: 'Parked Series', workspace_id: workspace.data })
      .select('id')
      .single();
    assert.equal(project.error, null);
    const projectId = project.data.id;
    assert.equal((await user.sb.rpc('delete_workspace', { p_workspace_id: workspace.data })).error, null);
    const [first, second] = pools;
    await first.query("update public.workspaces set deleted_at = now() - interval '31 days' where id = $1", [workspace.data]);

    const removed = await Promise.all(pools.map((pool) => pool.query('select public.purge_deleted_workspaces() as removed')));
    const gone = await first.query('select 1 from public.workspaces where id = $1', [workspace.data]);
    assert.equal(gone.rowCount, 0);
    assert.ok(removed.every(({ rows }) => rows[0].removed <= 1));
    const queued = await first.query('select log_id from reelmark_private.canvas_purges where project_id = $1', [projectId]);
    const logs = await first.query('select id, purged_at from public.project_deletion_log where project_id = $1', [projectId]);
    assert.equal(queued.rowCount, 1);
    assert.deepEqual(logs.rows, [{ id: queued.rows[0].log_id, purged_at: null }]);
    await eventually(
      () => fleet.stderr(),
      (text) => /canvas files of 1 removed projects and documents were not purged: no sync service address/.test(text),
      'the server logs the canvas files it cannot purge',
    );

    const claim = (pool) => pool.query('select id, project_id from public.claim_canvas_purges(10, 600)');
    const claims = await Promise.all(
      pools.map((pool) =>
        pool.transaction(async (tx) => {
          const { rows } = await claim(tx);
          // Both claims are open at once: the second skips what the first holds.
          await sleep(200);
          return rows;
        }),
      ),
    );
    const taken = claims.flat();
    assert.deepEqual(
      taken.map((row) => row.project_id),
      [projectId],
    );
    assert.deepEqual((await claim(second)).rows, [], 'a held claim is not taken again');

    const failure = { bucket: 'r2', prefix: `whiteboard/${projectId}/`, stage: 'remove', message: 'purge-project returned 503' };
    const outcome = (failures) => JSON.stringify({ attempted: 0, removed: 0, failures, survivors: [] });
    const finish = (pool, failures) =>
      pool.query('select public.finish_canvas_purge($1, $2::text::jsonb) as done', [taken[0].id, outcome(failures)]);
    assert.equal((await finish(first, [failure])).rows[0].done, false);
    assert.deepEqual((await claim(second)).rows, [{ id: taken[0].id, project_id: projectId }], 'a failed purge is free again');
    assert.equal((await finish(second, [])).rows[0].done, true);
    const stamped = await first.query('select purged_at, storage_purge from public.project_deletion_log where project_id = $1', [
      projectId,
    ]);
    assert.notEqual(stamped.rows[0].purged_at, null);
    assert.deepEqual(stamped.rows[0].storage_purge.failures, []);
    assert.equal((await first.query('select 1 from reelmark_private.canvas_purges where project_id = $1', [projectId])).rowCount, 0);
  } finally {
    await Promise.all(pools.map((pool) => pool.end()));
    await fleet.stop();
  }
});
