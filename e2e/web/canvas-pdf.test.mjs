// A PDF file document annotated in Chromium against the real backend and canvas sync service: its
// two pages become locked pictures stacked in the room, a stroke drawn on page two is still there
// on page two after a reload (which creates no second set of pages), and the annotated PDF
// exports with one page per PDF page in that page's proportions.
import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import { after, before, test } from 'node:test';

import { startCanvasStack } from './support/canvasStack.mjs';
import { exportedFromSharePanel } from './support/downloads.mjs';
import { ok } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser } from './support/stack.mjs';
import { importFromWeb } from './support/webPackages.mjs';
import { waitForCanvasEditor } from './support/canvasEditor.mjs';

const { PDFDocument, StandardFonts } = (await importFromWeb('pdf-lib/cjs/index.js')).default;

// A portrait page 400 x 600 points and a landscape page 600 x 300, each naming itself.
async function twoPagePdf() {
  const pdf = await PDFDocument.create();
  const font = await pdf.embedFont(StandardFonts.Helvetica);
  for (const [width, height, text] of [
    [400, 600, 'Scene one'],
    [600, 300, 'Scene two'],
  ]) {
    pdf.addPage([width, height]).drawText(text, { x: 40, y: height - 60, size: 28, font });
  }
  return pdf.save();
}

let stack;
let sync;
let ann;
let projectId;
let documentId;

before(
  async () => {
    stack = await startCanvasStack();
    ({ sync } = stack);
    const admin = stack.backend.serviceClient();
    ann = await signedInUser(stack.backend, 'ann-pdf');
    projectId = await projectWithMembers(stack.backend, ann, 'Night Ferry');
    documentId = randomUUID();
    const path = `project/${projectId}/documents/${documentId}/uploads/${Date.now()}-call-notes.pdf`;
    ok(await admin.storage.from('reelmark-assets').upload(path, await twoPagePdf(), { contentType: 'application/pdf' }));
    ok(
      await admin
        .from('documents')
        .insert({ id: documentId, project_id: projectId, type: 'file', title: 'Call notes', file_path: path, created_by: ann.userId })
        .select('id')
        .single(),
    );
  },
  { timeout: 180_000 },
);

after(() => stack?.stop());

// The PDF pages of the open canvas, top to bottom, once there are `count` of them.
async function pdfPages(page, count) {
  const pages = await page.waitForFunction((count) => {
    const editor = window.__reelmarkCanvasEditor;
    const pages = editor
      ?.getCurrentPageShapes()
      .filter((shape) => shape.type === 'image' && shape.meta.isPdfPage)
      .sort((a, b) => a.y - b.y)
      .map((shape) => ({ ...shape, src: editor.getAsset(shape.props.assetId)?.props.src }));
    return pages?.length === count ? pages : null;
  }, count);
  return pages.jsonValue();
}

test('a two-page PDF is annotated on page two and keeps the stroke there after a reload', { timeout: 240_000 }, async () => {
  const page = await signedInPage(stack, ann);
  await page.goto(`${stack.site.url}/project/${projectId}/documents/${documentId}`);

  const [first, second] = await pdfPages(page, 2);
  assert.deepEqual(
    [first, second].map((shape) => [shape.meta.pdfPageIndex, shape.x, shape.y, shape.props.w, shape.props.h, shape.isLocked]),
    [
      [0, 0, 0, 800, 1200, true],
      [1, 0, 1220, 800, 400, true],
    ],
  );
  assert.ok([first, second].every((shape) => shape.src.startsWith(`${sync.url}/assets/`)));
  await page.getByRole('status').filter({ hasText: 'Rasterizing PDF pages…' }).waitFor({ state: 'detached' });
  // The pictures load, and the camera is held to the pages.
  const pictureShown = (id) =>
    page.waitForFunction((id) => {
      const image = document.querySelector(`[data-shape-id="${id}"] img`);
      return image?.complete && image.naturalWidth > 0;
    }, id);
  await pictureShown(first.id);
  assert.equal(await page.evaluate(() => window.__reelmarkCanvasEditor.getCameraOptions().constraints?.behavior), 'contain');

  // A stroke with the pen across the middle of page two.
  await page.evaluate((id) => {
    const editor = window.__reelmarkCanvasEditor;
    editor.zoomToBounds(editor.getShapePageBounds(id), { immediate: true });
  }, second.id);
  await pictureShown(second.id);
  const { from, to } = await page.evaluate((id) => {
    const editor = window.__reelmarkCanvasEditor;
    const bounds = editor.getShapePageBounds(id);
    const box = editor.getContainer().getBoundingClientRect();
    const screen = (x, y) => {
      const point = editor.pageToViewport({ x, y });
      return { x: box.left + point.x, y: box.top + point.y };
    };
    return { from: screen(bounds.x + 200, bounds.y + 200), to: screen(bounds.x + 600, bounds.y + 220) };
  }, second.id);
  await page.getByRole('group', { name: 'Tools' }).getByRole('button', { name: 'Draw', exact: true }).click();
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, { steps: 20 });
  await page.mouse.up();
  const onPageTwo = (page) =>
    page.waitForFunction(
      ({ top, bottom }) => {
        const editor = window.__reelmarkCanvasEditor;
        const inks = editor?.getCurrentPageShapes().filter((shape) => shape.type === 'draw') ?? [];
        if (inks.length !== 1) return null;
        const bounds = editor.getShapePageBounds(inks[0].id);
        return bounds.minY > top && bounds.maxY < bottom ? inks[0].id : null;
      },
      { top: second.y, bottom: second.y + second.props.h },
    );
  const stroke = await (await onPageTwo(page)).jsonValue();

  // The room holds the stroke once a second window receives it; only then may the first reload.
  const witness = await signedInPage(stack, ann);
  await witness.goto(`${stack.site.url}/project/${projectId}/documents/${documentId}`);
  assert.equal(await (await onPageTwo(witness)).jsonValue(), stroke);
  await witness.close();

  // After a reload the same stroke is on page two, over the same two pages.
  await page.reload();
  await waitForCanvasEditor(page);
  assert.equal(await (await onPageTwo(page)).jsonValue(), stroke);
  const again = await pdfPages(page, 2);
  assert.deepEqual(
    again.map((shape) => [shape.id, shape.src]),
    [first, second].map((shape) => [shape.id, shape.src]),
  );

  // The annotated PDF: one page per PDF page, A4 wide, in each page's proportions.
  const { path, name } = await exportedFromSharePanel(page, async () => {});
  assert.equal(name, 'Call notes.pdf');
  const exported = await PDFDocument.load(await readFile(path));
  assert.deepEqual(
    exported.getPages().map((sheet) => [Math.round(sheet.getWidth()), Math.round(sheet.getHeight() * 10) / 10]),
    [
      [595, 892.5],
      [595, 297.5],
    ],
  );
  await page.close();
});
