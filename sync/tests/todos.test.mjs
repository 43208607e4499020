// To-do lists in the rooms' schema: a list with tasks, assignees and due dates is stored as it
// was written, and a task of the wrong shape is refused before it reaches the room.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { canvasSchema } from '../src/rooms/schema.mjs';

const list = (items, meta = {}) => ({
  typeName: 'shape',
  id: 'shape:list',
  type: 'reelmark-todo',
  x: 0,
  y: 0,
  rotation: 0,
  index: 'a1',
  parentId: 'page:page',
  isLocked: false,
  opacity: 1,
  meta,
  props: { title: 'Checklist', items, w: 282, h: 170 },
});

test('a to-do list keeps its tasks and their meta; a malformed task is refused', () => {
  const meta = {
    itemMeta: { k2x9: { assignee: { id: 'user:1', name: 'Anna' }, dueDate: '2026-03-01' } },
    assignee: 'Bob',
    dueDate: '',
    sortByAssignee: true,
  };
  const stored = canvasSchema.types.shape.validate(list([{ id: 'k2x9', text: 'Book the crane', done: false }], meta));
  assert.deepEqual(stored.props.items, [{ id: 'k2x9', text: 'Book the crane', done: false }]);
  assert.deepEqual(stored.meta, meta);
  for (const items of [[{ id: 'a', text: 'x' }], [{ id: 'a', text: 3, done: false }], [{ id: 7, text: 'x', done: true }], 'tasks'])
    assert.throws(() => canvasSchema.types.shape.validate(list(items)), /items/, `${JSON.stringify(items)} should be refused`);
});
