// Room connections opened before their user's access changed: a member removed from the project
// or its workspace, turned viewer, kept off editing the documents page, or whose project is
// deleted can no longer push over the socket that was already open. Lost access closes the
// socket for good; a lost edit right closes it so the client comes back read-only.
import assert from 'node:assert/strict';
import { once } from 'node:events';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import WebSocket from 'ws';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { openDatabase } from '../src/database.mjs';
import { LISTENER_NAME } from '../src/rooms/accessWatch.mjs';
import { joinProject, projectWithBoard } from './support/canvasRecords.mjs';
import { colourCard, pushDiff, roomClient } from './support/roomProtocol.mjs';
import { startSync } from './support/syncService.mjs';

// Generous: the service acts on the database's announcement at once, but a busy machine is slow.
const CLOSE_WAIT_MS = 20_000;

let backend;
let sync;
let owner;
let cases = 0;

before(async () => {
  backend = await startBackend();
  sync = await startSync(backend);
  owner = await backend.signedInUser('owner');
});

after(async () => {
  await sync?.stop();
  await backend?.stop();
});

const admin = () => backend.serviceClient();
const roomUrl = (board, user) => `${sync.url.replace('http', 'ws')}/rooms/${board.documentId}?token=${user.token}`;
const pushShape = (socket, id, clientClock) => pushDiff(socket, { [id]: ['put', colourCard(id, 'a2')] }, clientClock);

// How the service closes a socket, as {code, reason}; fails when it stays open.
async function closing(socket) {
  const [code, reason] = await once(socket, 'close', { signal: AbortSignal.timeout(CLOSE_WAIT_MS) });
  return { code, reason: reason.toString() };
}

// Sends a push; resolves with the error that kept it from going out, or null when it went.
const sendPush = (socket, id) =>
  new Promise((sent) =>
    socket.send(JSON.stringify({ type: 'push', clientClock: 9, diff: { [id]: ['put', colourCard(id, 'a3')] } }), (error) =>
      sent(error ?? null),
    ),
  );

async function succeeds(answer) {
  const { error } = await answer;
  assert.equal(error, null);
}

const memberRow = (projectId, member) =>
  admin().from('project_collaborators').select('page_permissions').eq('project_id', projectId).eq('user_id', member.id).single();
const updateMember = (projectId, member, values) =>
  admin().from('project_collaborators').update(values).eq('project_id', projectId).eq('user_id', member.id);

async function joinWorkspace(board, member) {
  const project = await admin().from('projects').select('workspace_id').eq('id', board.projectId).single();
  assert.equal(project.error, null);
  board.workspaceId = project.data.workspace_id;
  await succeeds(admin().from('workspace_members').insert({ workspace_id: board.workspaceId, user_id: member.id, role: 'member' }));
}

const LOST = { code: 4099, reason: 'FORBIDDEN' };
const GONE = { code: 4099, reason: 'NOT_FOUND' };
const READ_ONLY = null; // closed without a fatal reason: the client reconnects and is checked anew

// Each case: how the member got in, the change, and how the member's open socket is closed.
for (const { name, join, change, closed } of [
  {
    name: 'a member removed from the project',
    join: (board, member) => joinProject(backend, board.projectId, member, 'editor'),
    change: ({ projectId }, member) => admin().from('project_collaborators').delete().eq('project_id', projectId).eq('user_id', member.id),
    closed: LOST,
  },
  {
    name: 'an editor turned viewer',
    join: (board, member) => joinProject(backend, board.projectId, member, 'editor'),
    change: ({ projectId }, member) => updateMember(projectId, member, { role: 'viewer' }),
    closed: READ_ONLY,
  },
  {
    name: 'an editor whose documents page turned view-only',
    join: (board, member) => joinProject(backend, board.projectId, member, 'editor'),
    change: async ({ projectId }, member) => {
      const row = await memberRow(projectId, member);
      assert.equal(row.error, null);
      return updateMember(projectId, member, { page_permissions: { ...row.data.page_permissions, docs: 'view' } });
    },
    closed: READ_ONLY,
  },
  {
    name: 'a member removed from the project\u2019s workspace',
    join: joinWorkspace,
    change: ({ workspaceId }, member) =>
      admin().from('workspace_members').delete().eq('workspace_id', workspaceId).eq('user_id', member.id),
    closed: LOST,
  },
  {
    name: 'a member whose project is deleted',
    join: (board, member) => joinProject(backend, board.projectId, member, 'editor'),
    change: ({ projectId }) => owner.sb.rpc('hard_delete_project', { p_project_id: projectId }),
    closed: GONE,
  },
]) {
  test(`${name} cannot push over the socket opened before`, async () => {
    cases += 1;
    const member = await backend.signedInUser(`member-${cases}`);
    const board = await projectWithBoard(owner, `Access Case ${cases}`);
    await join(board, member);

    const open = await roomClient(roomUrl(board, member));
    assert.equal(open.hello.isReadonly, false);
    assert.equal(await pushShape(open.socket, 'shape:before-change', 0), 'commit');
    const host = await roomClient(roomUrl(board, owner));
    const memberClosed = closing(open.socket);
    const hostClosed = closed === GONE ? closing(host.socket) : null;

    await succeeds(change(board, member));
    const { code, reason } = await memberClosed;
    if (closed === READ_ONLY) assert.equal(code, 1005, `closed for good: ${reason}`);
    else assert.deepEqual({ code, reason }, closed);
    assert.ok(await sendPush(open.socket, 'shape:after-change'), 'a push over the closed socket is refused');

    if (closed === READ_ONLY) {
      const back = await roomClient(roomUrl(board, member));
      assert.equal(back.hello.isReadonly, true);
      assert.equal(back.hello.objectAccess, 'read');
      assert.ok(Object.hasOwn(back.hello.diff, 'shape:before-change'));
      back.socket.close();
    } else {
      const [, refusal] = await once(new WebSocket(roomUrl(board, member)), 'close');
      assert.equal(refusal.toString(), closed.reason, 'opening the room again is refused too');
    }
    if (hostClosed) {
      assert.deepEqual(await hostClosed, GONE, 'the owner of a deleted project loses its rooms as well');
      return;
    }
    // Whoever's access did not change keeps the connection and keeps writing.
    assert.equal(await pushShape(host.socket, 'shape:host-card', 0), 'commit');
    host.socket.close();
  });
}

test('a member removed while the service\u2019s database listener was down loses the room once it listens again', async () => {
  const member = await backend.signedInUser('member-offline');
  const board = await projectWithBoard(owner, 'Access While Reconnecting');
  await joinProject(backend, board.projectId, member, 'editor');
  const open = await roomClient(roomUrl(board, member));
  const closed = closing(open.socket);

  const pool = openDatabase({ databaseUrl: null, socketDir: join(backend.dataDir, 'run') });
  try {
    const { rows } = await pool.query(
      'select pg_catalog.pg_terminate_backend(pid) as ended from pg_catalog.pg_stat_activity where application_name = $1',
      [LISTENER_NAME],
    );
    assert.deepEqual(rows, [{ ended: true }]);
  } finally {
    await pool.end();
  }
  await succeeds(admin().from('project_collaborators').delete().eq('project_id', board.projectId).eq('user_id', member.id));
  assert.deepEqual(await closed, LOST);
});
