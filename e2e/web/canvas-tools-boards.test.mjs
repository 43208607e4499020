// Every tool of the whiteboard, the diagram document and the slides deck, by a click and by a drag:
// the board stays up with the shape the tool makes.
import { test } from 'node:test';

import { documents, openDocument, setUpToolWalk, walkToolbar } from './support/toolWalk.mjs';

setUpToolWalk();

test('every tool of the whiteboard', { timeout: 300_000 }, async () => {
  await openDocument(documents.whiteboard);
  await walkToolbar('whiteboard');
});

test('every tool of the diagram', { timeout: 300_000 }, async () => {
  await openDocument(documents.diagram);
  await walkToolbar('diagram');
});

test('every tool of the slides', { timeout: 300_000 }, async () => {
  await openDocument(documents.slides, () => window.__reelmarkCanvasEditor.getCurrentPageShapes().some((shape) => shape.meta.isSlide));
  await walkToolbar('slides');
});
