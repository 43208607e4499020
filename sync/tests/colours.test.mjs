// Shape colours in the rooms' schema: an exact picked colour is stored as its hex value beside the
// kit's named colours, and anything else is still refused.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { canvasSchema } from '../src/rooms/schema.mjs';

const rectangle = (color) => ({
  typeName: 'shape',
  id: 'shape:swatch',
  type: 'geo',
  x: 0,
  y: 0,
  rotation: 0,
  index: 'a1',
  parentId: 'page:page',
  isLocked: false,
  opacity: 1,
  meta: {},
  props: {
    geo: 'rectangle',
    dash: 'solid',
    url: '',
    w: 100,
    h: 60,
    growY: 0,
    scale: 1,
    flipX: false,
    flipY: false,
    labelColor: 'black',
    color,
    fill: 'fill',
    size: 'm',
    font: 'sans',
    align: 'middle',
    verticalAlign: 'middle',
    richText: { type: 'doc', content: [{ type: 'paragraph' }] },
  },
});

test('a shape colour is one of the named colours or a hex value', () => {
  for (const color of ['blue', '#12ab3c', '#FFF', '#12ab3c80', '#abcd'])
    assert.equal(canvasSchema.types.shape.validate(rectangle(color)).props.color, color);
  for (const color of ['#12ab3', 'teal', '12ab3c', '#12ab3g', '', 7])
    assert.throws(() => canvasSchema.types.shape.validate(rectangle(color)), /color/, `${color} should be refused`);
});
