// A PowerPoint deck in Chromium against the real backend and canvas sync service: dropped on the
// documents page it becomes a slides document whose editor lays the deck out as slides, with its
// picture uploaded to the sync service, and clears the pending deck; exported again as PowerPoint
// it is a file of the same slides. A stored deck opened by two clients at once is laid out once.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { after, afterEach, before, test } from 'node:test';

import JSZip from 'jszip';

import { closeContexts } from './support/browser.mjs';
import { startCanvasStack } from './support/canvasStack.mjs';
import { exportedFromSharePanel } from './support/downloads.mjs';
import { projectWithMembers, signedInPage, signedInUser } from './support/stack.mjs';

// Two slides written by a PowerPoint writer: a dark title slide, and a list beside a picture.
const PITCH = await readFile(new URL('./fixtures/pptx/pitch.pptx', import.meta.url));

let stack;
let admin;
let user;

before(
  async () => {
    stack = await startCanvasStack();
    admin = stack.backend.serviceClient();
    user = await signedInUser(stack.backend, 'pptx-deck');
  },
  { timeout: 180_000 },
);

after(() => stack?.stop());

// Each test opens its own contexts; closed, their canvases stop drawing beside the next test.
afterEach(() => closeContexts(stack.browser));

// Drops the deck on the documents page as a user's drag from the desktop would.
async function dropDeck(page, name, bytes) {
  const transfer = await page.evaluateHandle(
    ([name, bytes]) => {
      const data = new DataTransfer();
      data.items.add(new File([new Uint8Array(bytes)], name));
      return data;
    },
    [name, [...bytes]],
  );
  const hub = page.getByTestId('documents-hub');
  await hub.dispatchEvent('dragenter', { dataTransfer: transfer });
  await hub.dispatchEvent('dragover', { dataTransfer: transfer });
  await hub.dispatchEvent('drop', { dataTransfer: transfer });
}

const slidesOnCanvas = (page) =>
  page.evaluate(() => {
    const editor = window.__reelmarkCanvasEditor;
    const pageId = editor.getCurrentPageId();
    return editor
      .getCurrentPageShapes()
      .filter((shape) => shape.type === 'frame' && shape.parentId === pageId && shape.meta.isSlide === true)
      .map((slide) => ({
        name: slide.props.name,
        children: editor.getSortedChildIdsForParent(slide.id).map((id) => {
          const shape = editor.getShape(id);
          const asset = shape.props.assetId ? editor.getAsset(shape.props.assetId) : null;
          return { type: shape.type, src: asset?.props.src ?? null };
        }),
      }))
      .sort((a, b) => a.name.localeCompare(b.name));
  });

test('a dropped deck becomes slides on the canvas and exports again as PowerPoint', async () => {
  const projectId = await projectWithMembers(stack.backend, user, 'Harbour Lights');
  const page = await signedInPage(stack, user);
  await page.goto(`${stack.site.url}/project/${projectId}/documents`);
  await page.getByTestId('documents-hub').waitFor();
  await dropDeck(page, 'pitch.pptx', PITCH);

  // The one imported file opens; its editor lays the deck out once the picture is uploaded, and
  // the slide list comes back when the import's overlay has gone.
  await page.waitForURL(/\/documents\/[0-9a-f-]{36}$/);
  const documentId = page.url().split('/').pop();
  await page.getByRole('button', { name: 'Slide 2', exact: true }).waitFor();
  await page.waitForFunction(() => window.__reelmarkCanvasEditor?.getDocumentSettings().meta.pptxDeckApplied === true);

  const [title, plan] = await slidesOnCanvas(page);
  assert.deepEqual(
    [title.name, title.children.map((child) => child.type)],
    ['Slide 1', ['geo', 'text']],
    'the dark background lies beneath the title',
  );
  assert.equal(plan.name, 'Slide 2');
  const picture = plan.children.find((child) => child.type === 'image');
  assert.ok(picture?.src?.startsWith(`${stack.sync.url}/`), `the picture is served by the sync service: ${picture?.src}`);

  // The pending deck is cleared, so no later open lays it out again.
  let row = null;
  while (Object.keys(row?.content ?? { pending: true }).length > 0) {
    row = (await admin.from('documents').select('type, title, content').eq('id', documentId).single()).data;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  assert.deepEqual(row, { type: 'slides', title: 'pitch', content: {} });

  const exported = await exportedFromSharePanel(page, async (panel) => {
    await panel.getByRole('combobox', { name: 'Format' }).click();
    await panel.getByRole('option', { name: 'Export as PowerPoint (.pptx)' }).click();
  });
  assert.equal(exported.name, 'pitch.pptx');
  const zip = await JSZip.loadAsync(await readFile(exported.path));
  const slideParts = Object.keys(zip.files)
    .filter((path) => /^ppt\/slides\/slide\d+\.xml$/.test(path))
    .sort();
  assert.deepEqual(slideParts, ['ppt/slides/slide1.xml', 'ppt/slides/slide2.xml']);
  assert.match(await zip.file('ppt/slides/slide2.xml').async('string'), /<p:pic>.*descr="Slide 2"/s);
  assert.match(await zip.file('docProps/core.xml').async('string'), /<dc:title>pitch<\/dc:title>/);
  await page.close();
});

test('a stored deck opened on two clients at the same moment is laid out once', async () => {
  const projectId = await projectWithMembers(stack.backend, user, 'Harbour Lights twice');
  const box = (x) => ({ kind: 'geo', x, y: 100, w: 400, h: 300, geo: 'rectangle', color: 'blue', fill: 'fill' });
  const deck = {
    v: 2,
    totalShapes: 2,
    slides: [
      { index: 0, shapes: [box(100)] },
      { index: 1, shapes: [box(900)] },
    ],
  };
  const { data: document, error } = await admin
    .from('documents')
    .insert({ project_id: projectId, type: 'slides', title: 'twice', created_by: user.userId, content: { pendingPptxImport: deck } })
    .select('id')
    .single();
  assert.equal(error, null);

  const pages = await Promise.all([0, 1].map(async () => signedInPage(stack, user, {}, await stack.browser.newContext())));
  await Promise.all(pages.map((page) => page.goto(`${stack.site.url}/project/${projectId}/documents/${document.id}`)));
  // Both clients hold the whole deck once it has synced both ways: two slides, one box in each.
  const shapesOf = (page) =>
    page.evaluate(() =>
      window.__reelmarkCanvasEditor
        ?.getCurrentPageShapes()
        .map((shape) => `${shape.type}:${shape.type === 'frame' ? shape.props.name : shape.x}`)
        .sort(),
    );
  for (const page of pages) {
    await page.waitForFunction(() => window.__reelmarkCanvasEditor?.getCurrentPageShapes().length >= 4);
    await page.getByRole('button', { name: 'Slide 2', exact: true }).waitFor();
  }
  for (const page of pages) assert.deepEqual(await shapesOf(page), ['frame:Slide 1', 'frame:Slide 2', 'geo:100', 'geo:900']);
});
