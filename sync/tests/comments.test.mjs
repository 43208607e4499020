// Comment records in a canvas room: the rooms' schema validates them, and they are written only
// by their authors (the room checks every put, patch and removal of a thread, comment or
// reaction against the connection's own identity).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { canvasSchema } from '../src/rooms/schema.mjs';
import { startBackend } from '../../backend/tests/support/backend.mjs';
import { joinProject, projectWithBoard, sharedWithGuest } from './support/canvasRecords.mjs';
import { pushDiff, roomClient } from './support/roomProtocol.mjs';
import { startSync } from './support/syncService.mjs';

let backend;
let sync;
let owner;
let editor;
let board;

before(async () => {
  backend = await startBackend();
  sync = await startSync(backend);
  owner = await backend.signedInUser('comment-owner');
  editor = await backend.signedInUser('comment-editor');
  board = await projectWithBoard(owner);
  await joinProject(backend, board.projectId, editor, 'editor');
});

after(async () => {
  await sync?.stop();
  await backend?.stop();
});

const roomUrl = (query) => `${sync.url.replace('http', 'ws')}/rooms/${board.documentId}?${new URLSearchParams(query)}`;

const body = (text) => ({ type: 'doc', content: [{ type: 'paragraph', content: [{ type: 'text', text }] }] });

const thread = (id, createdBy, over = {}) => ({
  id,
  typeName: 'comment-thread',
  pageId: 'page:page',
  anchor: { type: 'point', x: 40, y: 60 },
  createdBy,
  createdAt: 1,
  resolved: null,
  isDeleted: false,
  meta: {},
  ...over,
});

const comment = (id, threadId, authorId, text, over = {}) => ({
  id,
  typeName: 'comment',
  threadId,
  pageId: 'page:page',
  authorId,
  createdAt: 2,
  editedAt: null,
  body: body(text),
  isDeleted: false,
  meta: {},
  ...over,
});

const reaction = (id, commentId, threadId, userId) => ({
  id,
  typeName: 'comment-reaction',
  commentId,
  threadId,
  pageId: 'page:page',
  userId,
  emoji: '👍',
  createdAt: 3,
  meta: {},
});

test('the rooms validate comment records: well-formed ones pass, malformed ones are refused', () => {
  const cases = [
    [thread('comment-thread:v1', 'u1'), null],
    [comment('comment:v1', 'comment-thread:v1', 'u1', 'Fine'), null],
    [reaction('comment-reaction:v1', 'comment:v1', 'comment-thread:v1', 'u1'), null],
    [thread('comment-thread:v2', 'u1', { anchor: { type: 'pin' } }), /anchor/],
    [comment('comment:v2', 'comment-thread:v1', 42, 'No author'), /authorId/],
    [{ ...reaction('comment-reaction:v2', 'comment:v1', 'comment-thread:v1', 'u1'), emoji: '' }, /emoji/],
  ];
  for (const [record, refusal] of cases) {
    const validate = () => canvasSchema.types[record.typeName].validate(record);
    if (refusal) assert.throws(validate, refusal);
    else assert.deepEqual(validate(), record);
  }
});

// A connection that numbers its own pushes.
async function connection(query) {
  const { socket } = await roomClient(roomUrl(query));
  let clock = 0;
  return { socket, push: (diff) => pushDiff(socket, diff, clock++) };
}

// What the room holds now, as a newly connected client is given it.
async function roomRecords() {
  const { socket, hello } = await roomClient(roomUrl({ token: owner.token }));
  socket.close();
  return Object.fromEntries(Object.entries(hello.diff).map(([id, [, record]]) => [id, record]));
}

test('each comment record is written, edited and removed only by its author', async () => {
  const mine = await connection({ token: owner.token });
  await mine.push({
    'comment-thread:t1': ['put', thread('comment-thread:t1', owner.id)],
    'comment:c1': ['put', comment('comment:c1', 'comment-thread:t1', owner.id, 'Move the key light left')],
    'comment-reaction:r1': ['put', reaction('comment-reaction:r1', 'comment:c1', 'comment-thread:t1', owner.id)],
  });
  const theirs = await connection({ token: editor.token });
  const original = await roomRecords();
  assert.equal(original['comment:c1']?.authorId, owner.id, 'the author writes their own comment');
  assert.ok(original['comment-thread:t1'] && original['comment-reaction:r1']);

  const refused = [
    [
      'a comment in another user’s name',
      { 'comment:c2': ['put', comment('comment:c2', 'comment-thread:t1', owner.id, 'Forged')] },
      'comment:c2',
    ],
    ['a thread in another user’s name', { 'comment-thread:t2': ['put', thread('comment-thread:t2', owner.id)] }, 'comment-thread:t2'],
    [
      'a reaction in another user’s name',
      { 'comment-reaction:r2': ['put', reaction('comment-reaction:r2', 'comment:c1', 'comment-thread:t1', owner.id)] },
      'comment-reaction:r2',
    ],
  ];
  for (const [what, diff, id] of refused) {
    await theirs.push(diff);
    assert.ok(!Object.hasOwn(await roomRecords(), id), `${what} is refused`);
  }

  const untouched = [
    [
      'a put of another’s comment with new text',
      { 'comment:c1': ['put', comment('comment:c1', 'comment-thread:t1', owner.id, 'Edited by someone else')] },
    ],
    ['a patch of another’s comment text', { 'comment:c1': ['patch', { body: ['put', body('Patched by someone else')] }] }],
    ['taking over another’s comment', { 'comment:c1': ['patch', { authorId: ['put', editor.id] }] }],
    ['removing another’s comment', { 'comment:c1': ['remove'] }],
    ['moving another’s thread', { 'comment-thread:t1': ['patch', { anchor: ['put', { type: 'point', x: 900, y: 900 }] }] }],
    ['deleting another’s thread', { 'comment-thread:t1': ['patch', { isDeleted: ['put', true] }] }],
    ['resolving in another user’s name', { 'comment-thread:t1': ['patch', { resolved: ['put', { at: 5, by: owner.id }] }] }],
    ['removing another’s reaction', { 'comment-reaction:r1': ['remove'] }],
  ];
  for (const [what, diff] of untouched) {
    await theirs.push(diff);
    assert.deepEqual(await roomRecords(), original, `${what} is refused`);
  }

  await theirs.push({
    'comment:c3': ['put', comment('comment:c3', 'comment-thread:t1', editor.id, 'Left it is')],
    'comment-reaction:r3': ['put', reaction('comment-reaction:r3', 'comment:c1', 'comment-thread:t1', editor.id)],
    'comment-thread:t1': ['patch', { resolved: ['put', { at: 6, by: editor.id }] }],
  });
  await mine.push({ 'comment:c1': ['patch', { body: ['put', body('Move the key light right')], editedAt: ['put', 7] }] });
  const after = await roomRecords();
  assert.equal(after['comment:c3']?.authorId, editor.id, 'anyone who may comment replies in their own name');
  assert.ok(after['comment-reaction:r3'], 'and reacts in their own name');
  assert.deepEqual(after['comment-thread:t1'].resolved, { at: 6, by: editor.id }, 'and resolves a thread they did not start');
  assert.deepEqual(after['comment:c1'].body, body('Move the key light right'), 'the author edits their comment');
  mine.socket.close();
  theirs.socket.close();
});

test('a share guest on an edit link comments as "guest:" and its guest id', async () => {
  const link = await sharedWithGuest(backend, owner, board.documentId, 'edit');
  const guest = await connection({ share: link.token, guest: link.guestSecret });
  await guest.push({
    'comment-thread:g1': ['put', thread('comment-thread:g1', `guest:${link.guestId}`)],
    'comment:g1': ['put', comment('comment:g1', 'comment-thread:g1', `guest:${link.guestId}`, 'Can we see the lens chart?')],
    'comment:g2': ['put', comment('comment:g2', 'comment-thread:g1', owner.id, 'Forged by a guest')],
  });
  const records = await roomRecords();
  assert.equal(records['comment:g1']?.authorId, `guest:${link.guestId}`);
  assert.equal(records['comment-thread:g1']?.createdBy, `guest:${link.guestId}`);
  assert.ok(!Object.hasOwn(records, 'comment:g2'), 'a guest cannot write in a member’s name');
  guest.socket.close();
});

test('comment records are saved with the room and come back after a restart of the service', async () => {
  const notes = await projectWithBoard(owner, 'Notes Session');
  const notesUrl = () => `${sync.url.replace('http', 'ws')}/rooms/${notes.documentId}?token=${owner.token}`;
  const { socket } = await roomClient(notesUrl());
  const diff = {
    'comment-thread:kept': ['put', thread('comment-thread:kept', owner.id)],
    'comment:kept': ['put', comment('comment:kept', 'comment-thread:kept', owner.id, 'Keep the haze low')],
  };
  assert.equal(await pushDiff(socket, diff, 0), 'commit');
  socket.close();

  await sync.stop();
  sync = await startSync(backend);
  const again = await roomClient(notesUrl());
  assert.deepEqual(again.hello.diff['comment:kept'], diff['comment:kept']);
  assert.deepEqual(again.hello.diff['comment-thread:kept'], diff['comment-thread:kept']);
  again.socket.close();
});
