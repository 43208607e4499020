// The program's own shapes in the rooms' schema: what the page stores for a shot list widget, a
// media card being uploaded into and a draft shot card is accepted; malformed props are refused.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { canvasSchema } from '../src/rooms/schema.mjs';

const shape = (type, props, meta = {}) => ({
  typeName: 'shape',
  id: `shape:${type}`,
  type,
  x: 0,
  y: 0,
  rotation: 0,
  index: 'a1',
  parentId: 'page:page',
  isLocked: false,
  opacity: 1,
  meta,
  props,
});

const validate = (record) => canvasSchema.types.shape.validate(record);

test('the page records of a widget, an uploading media card and a draft card are accepted', () => {
  for (const record of [
    shape('reelmark-shotlist', { projectId: 'p1', sceneId: null, w: 480, h: 360 }),
    shape('reelmark-shotlist', { projectId: 'p1', sceneId: 's1', w: 480, h: 360 }),
    shape('reelmark-media', { url: '', kind: 'video', title: 'dock take', description: '', loop: false, w: 300, h: 169 }),
    shape(
      'reelmark-shot-card',
      { shotId: null, projectId: '', w: 320, h: 460 },
      {
        draftShot: {
          shot_number: '1A',
          type: 'Wide',
          description: '',
          lens: '',
          camera: '',
          movement: '',
          angle: '',
          notes: '',
          status: 'planned',
        },
      },
    ),
  ])
    assert.deepEqual(validate(record), record);
});

test('malformed props of the program shapes are refused', () => {
  for (const [record, field] of [
    [shape('reelmark-shotlist', { projectId: 'p1', sceneId: 7, w: 480, h: 360 }), /sceneId/],
    [shape('reelmark-shotlist', { projectId: 'p1', sceneId: null, w: 0, h: 360 }), /w/],
    [shape('reelmark-media', { url: '', kind: 'flash', title: '', description: '', loop: false, w: 300, h: 169 }), /kind/],
  ])
    assert.throws(() => validate(record), field);
});
