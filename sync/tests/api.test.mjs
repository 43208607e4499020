// The sync service's HTTP interface against a real backend: uploads, multipart uploads, how
// assets are served, keys that try to leave their folder, size limits, purges and who may run
// them, and which room connections are refused.
import assert from 'node:assert/strict';
import { access, readdir } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import WebSocket from 'ws';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { projectWithBoard, sharedWithGuest } from './support/canvasRecords.mjs';
import { startSync } from './support/syncService.mjs';

const LIMIT = 64 * 1024;

let backend;
let sync;
let owner;
let stranger;
let board;

before(async () => {
  backend = await startBackend();
  // Purges here remove two keys per call, so a purge of three files takes two calls.
  sync = await startSync(backend, {
    env: { REELMARK_SYNC_MAX_ASSET_BYTES: String(LIMIT), REELMARK_SYNC_PURGE_PAGE_SIZE: '2', REELMARK_SYNC_PURGE_PAGES: '1' },
  });
  owner = await backend.signedInUser('owner');
  stranger = await backend.signedInUser('stranger');
  board = await projectWithBoard(owner);
});

after(async () => {
  await sync?.stop();
  await backend?.stop();
});

const bearer = (user) => ({ authorization: `Bearer ${user.token}` });

function post(path, { query = {}, headers = {}, body } = {}) {
  const url = new URL(`${sync.url}${path}`);
  for (const [name, value] of Object.entries(query)) url.searchParams.set(name, value);
  return fetch(url, { method: 'POST', headers, body });
}

function uploadPng(user, bytes, { projectId, documentId } = board) {
  return post('/assets/upload', {
    query: { projectId, documentId, contentType: 'image/png' },
    headers: { ...bearer(user), 'content-type': 'image/png' },
    body: bytes,
  });
}

test('an upload is stored under its document and served with its type, inline, unsniffed', async () => {
  const bytes = new Uint8Array([0x89, 0x50, 0x4e, 0x47, 1, 2, 3]);
  const reply = await uploadPng(owner, bytes);
  assert.equal(reply.status, 200, await reply.clone().text());
  const { url } = await reply.json();
  assert.ok(url.startsWith(`${sync.url}/assets/whiteboard/${board.projectId}/${board.documentId}/`), url);

  const served = await fetch(url);
  assert.equal(served.status, 200);
  assert.equal(served.headers.get('content-type'), 'image/png');
  assert.equal(served.headers.get('x-content-type-options'), 'nosniff');
  assert.equal(served.headers.get('content-disposition'), null);
  assert.equal(served.headers.get('access-control-allow-origin'), '*');
  assert.deepEqual(new Uint8Array(await served.arrayBuffer()), bytes);

  const range = await fetch(url, { headers: { range: 'bytes=1-3' } });
  assert.equal(range.status, 206);
  assert.deepEqual(new Uint8Array(await range.arrayBuffer()), bytes.slice(1, 4));
});

test('anything but raster images, audio and video is served as a sandboxed download', async () => {
  const reply = await post('/assets/upload', {
    query: { projectId: board.projectId, documentId: board.documentId, contentType: 'image/svg+xml' },
    headers: { ...bearer(owner), 'content-type': 'image/svg+xml' },
    body: '<svg xmlns="http://www.w3.org/2000/svg"><script>alert(1)</script></svg>',
  });
  const { url } = await reply.json();
  const served = await fetch(url);
  assert.equal(served.headers.get('content-type'), 'image/svg+xml');
  assert.equal(served.headers.get('content-disposition'), 'attachment');
  assert.match(served.headers.get('content-security-policy'), /sandbox/);
});

test('uploads are refused without edit access, over the size limit, and for a view-only guest', async () => {
  const view = await sharedWithGuest(backend, owner, board.documentId, 'view');
  // Someone without access is told so (403) while signed in, and is not even known (401) once
  // signed out: the token of an ended session counts for nothing.
  const leaver = await backend.signedInUser('leaver');
  assert.equal((await leaver.sb.auth.signOut()).error, null);
  const cases = [
    { name: 'no credentials', headers: {}, status: 401 },
    { name: 'a stranger', headers: bearer(stranger), status: 403 },
    { name: 'a signed-out session', headers: bearer(leaver), status: 401 },
    { name: 'a forged token', headers: { authorization: `Bearer ${owner.token.slice(0, -4)}AAAA` }, status: 401 },
    { name: 'too large', headers: bearer(owner), body: new Uint8Array(LIMIT + 1), status: 413 },
    { name: 'a view-link guest', headers: {}, query: { share: view.token, guest: view.guestSecret }, status: 403 },
    { name: 'another project\u2019s id', headers: bearer(owner), query: { projectId: crypto.randomUUID() }, status: 400 },
  ];
  const folder = join(backend.dataDir, 'sync', 'assets', 'whiteboard', board.projectId, board.documentId);
  const before = await readdir(folder);
  for (const { name, headers, body = new Uint8Array(4), query = {}, status } of cases) {
    const reply = await post('/assets/upload', {
      query: { projectId: board.projectId, documentId: board.documentId, contentType: 'image/png', ...query },
      headers: { ...headers, 'content-type': 'image/png' },
      body,
    });
    assert.equal(reply.status, status, `${name}: ${await reply.text()}`);
  }
  assert.deepEqual(await readdir(folder), before, 'a refused upload leaves nothing behind');
});

test('a multipart upload in three parts is joined in order; its upload id is its creator\u2019s alone', async () => {
  const query = { projectId: board.projectId, documentId: board.documentId };
  const proposed = `whiteboard/${board.projectId}/${board.documentId}/take-3.mp4`;
  const parts = [new Uint8Array(1000).fill(1), new Uint8Array(1000).fill(2), new Uint8Array(17).fill(3)];
  const created = await post('/assets/upload-multipart/create', {
    query,
    headers: { ...bearer(owner), 'content-type': 'application/json' },
    body: JSON.stringify({ key: proposed, contentType: 'video/mp4', byteSize: 2017 }),
  });
  assert.equal(created.status, 200, await created.clone().text());
  const { uploadId, key } = await created.json();
  assert.equal(key, proposed);

  const strangers = await post('/assets/upload-multipart/part', {
    query: { key, uploadId, partNumber: '1' },
    headers: { ...bearer(stranger), 'content-type': 'application/octet-stream' },
    body: parts[0],
  });
  assert.equal(strangers.status, 404, 'another caller does not find the upload');

  const etags = [];
  for (const [index, bytes] of parts.entries()) {
    const reply = await post('/assets/upload-multipart/part', {
      query: { key, uploadId, partNumber: String(index + 1), documentId: board.documentId },
      headers: { ...bearer(owner), 'content-type': 'application/octet-stream' },
      body: bytes,
    });
    assert.equal(reply.status, 200, await reply.clone().text());
    etags.push({ partNumber: index + 1, etag: (await reply.json()).etag });
  }
  const beyond = await post('/assets/upload-multipart/part', {
    query: { key, uploadId, partNumber: '4', documentId: board.documentId },
    headers: { ...bearer(owner), 'content-type': 'application/octet-stream' },
    body: new Uint8Array(1),
  });
  assert.equal(beyond.status, 413, 'parts may not outgrow the announced size');
  const complete = await post('/assets/upload-multipart/complete', {
    query,
    headers: { ...bearer(owner), 'content-type': 'application/json' },
    body: JSON.stringify({ key, uploadId, parts: etags }),
  });
  assert.equal(complete.status, 200, await complete.clone().text());
  const { url } = await complete.json();
  assert.equal(url, `${sync.url}/assets/${key}`);
  const served = await fetch(url);
  assert.equal(served.headers.get('content-type'), 'video/mp4');
  assert.deepEqual(new Uint8Array(await served.arrayBuffer()), new Uint8Array([...parts[0], ...parts[1], ...parts[2]]));
});

test('keys that leave their folder are refused, and asset paths cannot climb out of the asset folder', async () => {
  const other = await projectWithBoard(owner, 'Another Project');
  const keys = [
    { key: `whiteboard/${board.projectId}/${board.documentId}/../../x.png`, status: 400 },
    { key: '../jwt_secret', status: 400 },
    { key: `whiteboard/${other.projectId}/${other.documentId}/x.png`, status: 403 },
    { key: `whiteboard/${board.projectId}/${board.documentId}/nested/x.png`, status: 403 },
  ];
  for (const { key, status } of keys) {
    const reply = await post('/assets/upload-multipart/create', {
      query: { projectId: board.projectId, documentId: board.documentId },
      headers: { ...bearer(owner), 'content-type': 'application/json' },
      body: JSON.stringify({ key, contentType: 'image/png', byteSize: 10 }),
    });
    assert.equal(reply.status, status, `${key}: ${await reply.text()}`);
  }
  for (const path of ['/assets/..%2F..%2Fjwt_secret', '/assets/%2E%2E/%2E%2E/jwt_secret', '/assets/whiteboard/..%2f..%2fkeys.json']) {
    const reply = await fetch(`${sync.url}${path}`);
    assert.ok(reply.status >= 400 && reply.status < 500, `${path}: ${reply.status}`);
    assert.doesNotMatch(await reply.text(), /[0-9a-f]{64}|anon_key/);
  }
});

test('a purge is refused while the document exists and for anyone but its deleter, then removes its files page by page', async () => {
  const doomed = await projectWithBoard(owner, 'Wrapped Project');
  const own = [];
  for (let n = 0; n < 3; n += 1) {
    const reply = await uploadPng(owner, new Uint8Array([n]), doomed);
    assert.equal(reply.status, 200);
    own.push((await reply.json()).url);
  }

  const purge = (user) =>
    post('/assets/purge-document', { query: { documentId: doomed.documentId, projectId: doomed.projectId }, headers: bearer(user) });
  const live = await purge(owner);
  assert.equal(live.status, 409);
  assert.equal((await fetch(own[0])).status, 200);

  const deleted = await owner.sb.from('documents').delete().eq('id', doomed.documentId);
  assert.equal(deleted.error, null);
  assert.equal((await purge(stranger)).status, 403);
  assert.equal((await post('/assets/purge-document', { query: { documentId: doomed.documentId } })).status, 401);

  const first = await purge(owner);
  assert.equal(first.status, 200);
  assert.deepEqual(await first.json(), { attempted: 2, removed: 2, survivors: [], errors: [], truncated: true });
  assert.deepEqual(await (await purge(owner)).json(), { attempted: 1, removed: 1, survivors: [], errors: [], truncated: false });
  for (const url of own) assert.equal((await fetch(url)).status, 404);
  const folder = join(backend.dataDir, 'sync', 'assets', 'whiteboard', doomed.projectId, doomed.documentId);
  assert.deepEqual(await readdir(folder), []);
  await assert.rejects(access(join(folder, new URL(own[0]).pathname.split('/').pop())));
});

test('a project purge waits for the project\u2019s deletion and its deleter, then removes every file of the project', async () => {
  const doomed = await projectWithBoard(owner, 'Cancelled Shoot');
  const { url } = await (await uploadPng(owner, new Uint8Array([7]), doomed)).json();
  const purge = (user) => post('/assets/purge-project', { query: { projectId: doomed.projectId }, headers: bearer(user) });
  assert.equal((await purge(owner)).status, 409);

  assert.equal((await owner.sb.rpc('hard_delete_project', { p_project_id: doomed.projectId })).error, null);
  assert.equal((await purge(stranger)).status, 403);
  const done = await purge(owner);
  assert.equal(done.status, 200);
  assert.deepEqual(await done.json(), { attempted: 1, removed: 1, survivors: [], errors: [], truncated: false });
  assert.equal((await fetch(url)).status, 404);
});

test('a project its owner deleted through the table API is purged for the owner alone', async () => {
  const doomed = await projectWithBoard(owner, 'Dropped Pilot');
  const { url } = await (await uploadPng(owner, new Uint8Array([9]), doomed)).json();
  const deleted = await owner.sb.from('projects').delete().eq('id', doomed.projectId).select('id');
  assert.deepEqual(deleted.data, [{ id: doomed.projectId }]);

  const purge = (user) => post('/assets/purge-project', { query: { projectId: doomed.projectId }, headers: bearer(user) });
  assert.equal((await purge(stranger)).status, 403);
  const done = await purge(owner);
  assert.equal(done.status, 200, await done.clone().text());
  assert.deepEqual(await done.json(), { attempted: 1, removed: 1, survivors: [], errors: [], truncated: false });
  assert.equal((await fetch(url)).status, 404);
});

test('the backend\u2019s service token purges a project no user deleted; the public key and a forged token do not', async () => {
  const doomed = await projectWithBoard(owner, 'Lapsed Workspace Film');
  const { url } = await (await uploadPng(owner, new Uint8Array([5]), doomed)).json();
  const purge = (token) =>
    post('/assets/purge-project', { query: { projectId: doomed.projectId }, headers: { authorization: `Bearer ${token}` } });
  assert.equal((await purge(backend.serviceKey)).status, 409);

  // Removed by the server itself, as with a workspace past its recovery window: no user's log.
  const deleted = await backend.serviceClient().from('projects').delete().eq('id', doomed.projectId).select('id');
  assert.deepEqual(deleted.data, [{ id: doomed.projectId }]);
  assert.equal((await purge(owner.token)).status, 403);
  assert.equal((await purge(backend.anonKey)).status, 401);
  assert.equal((await purge(`${backend.serviceKey.slice(0, -4)}AAAA`)).status, 401);
  const done = await purge(backend.serviceKey);
  assert.equal(done.status, 200, await done.clone().text());
  assert.deepEqual(await done.json(), { attempted: 1, removed: 1, survivors: [], errors: [], truncated: false });
  assert.equal((await fetch(url)).status, 404);
});

test('the backend\u2019s service token purges a document no user deleted, and is told of an unknown one', async () => {
  const doomed = await projectWithBoard(owner, 'Closed Workspace Board');
  const { url } = await (await uploadPng(owner, new Uint8Array([6]), doomed)).json();
  const purge = (documentId) =>
    post('/assets/purge-document', { query: { documentId }, headers: { authorization: `Bearer ${backend.serviceKey}` } });
  assert.equal((await purge(doomed.documentId)).status, 409);
  const deleted = await backend.serviceClient().from('documents').delete().eq('id', doomed.documentId).select('id');
  assert.deepEqual(deleted.data, [{ id: doomed.documentId }]);
  assert.equal((await purge(crypto.randomUUID())).status, 404);
  const done = await purge(doomed.documentId);
  assert.equal(done.status, 200, await done.clone().text());
  assert.deepEqual(await done.json(), { attempted: 1, removed: 1, survivors: [], errors: [], truncated: false });
  assert.equal((await fetch(url)).status, 404);
});

test('only the backend\u2019s service token purges an account\u2019s own folder, and only once the account is gone', async () => {
  const leaving = await backend.signedInUser('leaving');
  const uploaded = await post('/assets/anon', { headers: { ...bearer(leaving), 'content-type': 'image/png' }, body: new Uint8Array([7]) });
  assert.equal(uploaded.status, 200, await uploaded.clone().text());
  const { key } = await uploaded.json();
  assert.ok(key.startsWith(`whiteboard/users/${leaving.id}/`), key);
  const purge = (token, userId = leaving.id) =>
    post('/assets/purge-user', { query: { userId }, headers: { authorization: `Bearer ${token}` } });
  assert.equal((await purge(backend.serviceKey)).status, 409);
  assert.equal((await purge(leaving.token)).status, 403);
  assert.equal((await purge(backend.serviceKey, 'not-an-id')).status, 400);

  assert.equal((await backend.serviceClient().auth.admin.deleteUser(leaving.id)).error, null);
  assert.equal((await purge(backend.anonKey)).status, 401);
  const done = await purge(backend.serviceKey);
  assert.equal(done.status, 200, await done.clone().text());
  assert.deepEqual(await done.json(), { attempted: 1, removed: 1, survivors: [], errors: [], truncated: false });
  assert.equal((await fetch(`${sync.url}/assets/${key}`)).status, 404);
});

// Opens a room socket and resolves with how the service closed it.
function closeOf(url) {
  return new Promise((resolve, reject) => {
    const socket = new WebSocket(url);
    socket.on('close', (code, reason) => resolve({ code, reason: reason.toString() }));
    socket.on('error', reject);
  });
}

test('a room refuses a bare address, a forged token and a stranger, and never logs the token', async () => {
  const room = `${sync.url.replace('http', 'ws')}/rooms/${board.documentId}`;
  assert.deepEqual(await closeOf(room), { code: 4099, reason: 'NOT_AUTHENTICATED' });
  assert.deepEqual(await closeOf(`${room}?token=${owner.token.slice(0, -4)}AAAA`), { code: 4099, reason: 'NOT_AUTHENTICATED' });
  assert.deepEqual(await closeOf(`${room}?token=${stranger.token}`), { code: 4099, reason: 'FORBIDDEN' });
  assert.doesNotMatch(sync.output(), new RegExp(stranger.token.split('.')[2]));
});
