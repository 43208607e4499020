// Every tool of a shot's storyboard and of the diagram page, by a click and by a drag: the board
// stays up with the shape the tool makes.
import { test } from 'node:test';

import { DIAGRAM_PAGE_TOOLS, openDiagramPage, openStoryboard, setUpToolWalk, walkToolbar } from './support/toolWalk.mjs';

setUpToolWalk();

test('every tool of the storyboard', { timeout: 300_000 }, async () => {
  await openStoryboard();
  await walkToolbar('storyboard');
});

test('every tool of the diagram page', { timeout: 300_000 }, async () => {
  await openDiagramPage();
  await walkToolbar('diagram page', DIAGRAM_PAGE_TOOLS);
});
