// Every tool of a PDF document and of a script markup, by a click and by a drag: the board stays up
// with the shape the tool makes.
import { test } from 'node:test';

import { documents, openDocument, setUpToolWalk, walkToolbar } from './support/toolWalk.mjs';

setUpToolWalk();

test('every tool of the PDF', { timeout: 300_000 }, async () => {
  await openDocument(documents.pdf, () => window.__reelmarkCanvasEditor.getCurrentPageShapes().some((shape) => shape.meta.isPdfPage));
  await walkToolbar('PDF');
});

test('every tool of the script markup', { timeout: 300_000 }, async () => {
  await openDocument(documents.markup, () => window.__reelmarkCanvasEditor.getCurrentPageShapes().some((shape) => shape.meta.isPdfPage));
  await walkToolbar('markup');
});
