// Whiteboards in Chromium against the real backend and canvas sync service: two members on one
// board see each other's named cursors, a dropped PNG shows its local preview before the
// uploaded file replaces it, the toolbar changes a rectangle's outline and colour for both, and
// the board's thumbnail reaches its card on the documents page. On a second board: arrows keep a
// minimum length, freehand strokes stay unfilled and feathered, a rectangle's corner handle
// rounds it, notes keep the colours of the theme they were made in, and toolbar buttons show
// their tooltips. On a third board: a feathered pencil's ink and the vector eraser cutting it. On
// a fourth: the "Back to content" button comes and goes with the shapes in view. On a fifth: the
// dot grid's dots stay where the camera puts them through pans and zooms.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { after, afterEach, before, test } from 'node:test';

import { closeContexts } from './support/browser.mjs';
import { startCanvasStack } from './support/canvasStack.mjs';
import { projectWithMembers, signedInPage, signedInUser } from './support/stack.mjs';
import { waitForCanvasEditor } from './support/canvasEditor.mjs';

const PNG = await readFile(new URL('../../web/public/icon-192.png', import.meta.url));

let stack;
let sync;
let browser;
let ann;
let bob;
let projectId;
let boardId;

before(
  async () => {
    stack = await startCanvasStack();
    const { backend } = stack;
    ({ sync, browser } = stack);
    [ann, bob] = [await signedInUser(backend, 'ann'), await signedInUser(backend, 'bob')];
    projectId = await projectWithMembers(backend, ann, 'Harbour Lights', [{ user: bob, role: 'editor' }]);
    boardId = await newBoard('Dock plan');
  },
  { timeout: 180_000 },
);

after(() => stack?.stop());

// Each test opens its own contexts; closed, their boards stop drawing beside the next test.
afterEach(() => closeContexts(browser));

async function newBoard(title) {
  const board = await stack.backend
    .serviceClient()
    .from('documents')
    .insert({ project_id: projectId, type: 'whiteboard', title, created_by: ann.userId })
    .select('id')
    .single();
  assert.equal(board.error, null);
  return board.data.id;
}

async function openBoard(user, id = boardId) {
  const context = await browser.newContext();
  const page = await signedInPage(stack, user, {}, context);
  await page.goto(`${stack.site.url}/project/${projectId}/documents/${id}`);
  await waitForCanvasEditor(page);
  await page.getByRole('group', { name: 'Pointer' }).waitFor();
  return page;
}

const onBoard = (page, work, arg) => page.evaluate(work, arg);

test(
  'two members see named cursors, a dropped PNG goes from preview to upload, and outline and colour reach both',
  { timeout: 240_000 },
  async () => {
    const [annPage, bobPage] = [await openBoard(ann), await openBoard(bob)];

    // Cursors: each sees the other's by name on the program's overlay, not the kit's DOM cursor.
    const seesCursorOf = (page, name) =>
      page.waitForFunction(
        (name) =>
          window.__reelmarkCanvasEditor.overlays
            .getOverlayUtil('collaborator_cursor')
            .getOverlays()
            .some((overlay) => overlay.props.name === name),
        name,
      );
    await bobPage.mouse.move(700, 400, { steps: 4 });
    await seesCursorOf(annPage, bob.displayName);
    await annPage.mouse.move(600, 300, { steps: 4 });
    await seesCursorOf(bobPage, ann.displayName);
    assert.equal(await annPage.locator('.tl-collaborator__cursor').count(), 0);

    // A dropped PNG: the kit shows the local file until the upload's address replaces it.
    await onBoard(annPage, () => {
      const editor = window.__reelmarkCanvasEditor;
      window.__previews = [];
      editor.store.listen(() => {
        for (const shape of editor.getCurrentPageShapes())
          if (shape.type === 'image' && shape.props.assetId) {
            const preview = editor.getTemporaryAssetPreview(shape.props.assetId);
            if (preview) window.__previews.push(preview);
          }
      });
    });
    const drop = await annPage.evaluateHandle(
      (bytes) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([new Uint8Array(bytes)], 'still.png', { type: 'image/png' }));
        return transfer;
      },
      [...PNG],
    );
    await annPage.dispatchEvent('.tl-canvas', 'dragover', { dataTransfer: drop, clientX: 500, clientY: 350 });
    await annPage.dispatchEvent('.tl-canvas', 'drop', { dataTransfer: drop, clientX: 500, clientY: 350 });
    const uploaded = await annPage.waitForFunction((base) => {
      const editor = window.__reelmarkCanvasEditor;
      const image = editor.getCurrentPageShapes().find((shape) => shape.type === 'image');
      const src = image && editor.getAsset(image.props.assetId)?.props.src;
      return src?.startsWith(`${base}/assets/`) ? src : null;
    }, sync.url);
    const src = await uploaded.jsonValue();
    assert.match(await onBoard(annPage, () => window.__previews[0] ?? ''), /^(blob|data):/);
    await bobPage.waitForFunction((src) => {
      const editor = window.__reelmarkCanvasEditor;
      return editor
        .getCurrentPageShapes()
        .some((shape) => shape.type === 'image' && editor.getAsset(shape.props.assetId)?.props.src === src);
    }, src);
    await bobPage.waitForFunction(() =>
      [...document.querySelectorAll('.tl-image')].some((image) => image.complete && image.naturalWidth > 0),
    );

    // A rectangle drawn with the Shape tool, then its outline and colour set from the toolbar.
    await onBoard(annPage, () => window.__reelmarkCanvasEditor.selectNone());
    await annPage.getByRole('group', { name: 'Tools' }).getByRole('button', { name: 'Shape', exact: true }).click();
    await annPage.mouse.move(300, 200);
    await annPage.mouse.down();
    await annPage.mouse.move(420, 300, { steps: 5 });
    await annPage.mouse.up();
    await annPage.waitForFunction(() => window.__reelmarkCanvasEditor.getSelectedShapes()[0]?.type === 'geo');
    const shapeIsland = annPage.getByRole('group', { name: 'Tool settings' });
    await shapeIsland.getByRole('button', { name: 'Stroke', exact: true }).click();
    await shapeIsland.getByRole('button', { name: 'Increase Width' }).click();
    await shapeIsland.getByRole('button', { name: 'Increase Radius' }).click();
    await shapeIsland.getByRole('button', { name: 'Stroke colour' }).click();
    await annPage
      .getByRole('dialog', { name: 'Colour picker' })
      .getByRole('button', { name: /#6C8EBF/ })
      .click();
    await annPage.keyboard.press('Escape');
    await annPage.getByRole('button', { name: 'Colour', exact: true }).click();
    await annPage
      .getByRole('dialog', { name: 'Colour picker' })
      .getByRole('button', { name: /#BD1550/ })
      .click();

    const rectangle = await bobPage.waitForFunction(() => {
      const shape = window.__reelmarkCanvasEditor.getCurrentPageShapes().find((candidate) => candidate.type === 'geo');
      return shape?.meta.strokeColor === '#6c8ebf' && shape.props.color === '#bd1550' ? shape : null;
    });
    const shape = await rectangle.jsonValue();
    assert.deepEqual([shape.meta.strokeOn, shape.meta.strokeWidth, shape.meta.cornerRadius], [true, 4, 1]);
    // Its outline is rounded for the other member too (a square's has five points).
    assert.ok(await onBoard(bobPage, (id) => window.__reelmarkCanvasEditor.getShapeGeometry(id).vertices.length > 8, shape.id));
    await bobPage.waitForFunction(
      (id) =>
        document.querySelector('style[data-rk-geo-strokes]')?.textContent.includes(`[data-shape-id="${id}"] svg path { stroke: #6c8ebf`),
      shape.id,
    );

    // The board's thumbnail, taken a few seconds after the last edit, appears on its card.
    await annPage.waitForFunction(
      async ({ url, key, id, token }) => {
        const answer = await fetch(`${url}/rest/v1/documents?id=eq.${id}&select=thumb_path`, {
          headers: { apikey: key, authorization: `Bearer ${token}` },
        });
        const [row] = await answer.json();
        return Boolean(row?.thumb_path);
      },
      { url: stack.backend.url, key: stack.backend.anonKey, id: boardId, token: ann.session.access_token },
      { polling: 1000, timeout: 60_000 },
    );
    await bobPage.goto(`${stack.site.url}/project/${projectId}/documents`);
    await bobPage.locator(`[data-document-id="${boardId}"] img`).waitFor();
    assert.ok(await bobPage.locator(`[data-document-id="${boardId}"] img`).evaluate((image) => image.complete && image.naturalWidth > 0));
  },
);

test('arrows, freehand strokes, rounded rectangles, note colours and tooltips on the page', { timeout: 180_000 }, async () => {
  const page = await openBoard(ann, await newBoard('Shapes'));
  await onBoard(page, () => window.__reelmarkCanvasEditor.setCamera({ x: 0, y: 0, z: 1 }));
  const screenOf = (id, handle) =>
    onBoard(
      page,
      ({ id, handle }) => {
        const editor = window.__reelmarkCanvasEditor;
        const local = editor.getShapeHandles(id).find((candidate) => candidate.id === handle);
        const point = editor.pageToViewport(editor.getShapePageTransform(id).applyToPoint(local));
        const box = editor.getContainer().getBoundingClientRect();
        return { x: box.left + point.x, y: box.top + point.y };
      },
      { id, handle },
    );
  const drag = async (from, to) => {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y, { steps: 8 });
    await page.mouse.up();
  };

  // Dragging an arrow's end onto its start leaves it half a unit long, pointing the way it did.
  const arrow = await onBoard(page, () => {
    const editor = window.__reelmarkCanvasEditor;
    editor.createShape({ type: 'arrow', x: 300, y: 250, props: { start: { x: 0, y: 0 }, end: { x: 0, y: 160 } } });
    const [shape] = editor.getCurrentPageShapes().filter((candidate) => candidate.type === 'arrow');
    editor.select(shape.id);
    return shape.id;
  });
  await drag(await screenOf(arrow, 'end'), await screenOf(arrow, 'start'));
  const { start, end } = await onBoard(page, (id) => window.__reelmarkCanvasEditor.getShape(id).props, arrow);
  assert.ok(Math.abs(end.x - start.x) < 1e-6 && Math.abs(end.y - start.y - 0.5) < 1e-6, JSON.stringify({ start, end }));

  // A closed freehand stroke stored as filled is drawn, hit-tested and exported unfilled; a
  // feathered one is blurred on the canvas and in the export.
  await onBoard(page, () => window.__reelmarkCanvasEditor.selectNone().setCurrentTool('draw'));
  await page.mouse.move(700, 250);
  await page.mouse.down();
  for (const [x, y] of [
    [820, 250],
    [820, 370],
    [700, 370],
    [700, 252],
  ])
    await page.mouse.move(x, y, { steps: 6 });
  await page.mouse.up();
  const stroke = await onBoard(page, () => {
    const editor = window.__reelmarkCanvasEditor;
    const shape = editor.getCurrentPageShapes().find((candidate) => candidate.type === 'draw');
    editor.updateShape({ id: shape.id, type: 'draw', meta: { feather: 4 }, props: { fill: 'solid', isClosed: true } });
    editor.setCurrentTool('select');
    return shape.id;
  });
  const drawn = await page.waitForFunction(async (id) => {
    const editor = window.__reelmarkCanvasEditor;
    const container = document.querySelector(`[data-shape-id="${id}"] svg`);
    if (!container) return null;
    const exported = await editor.getSvgString([id]);
    return {
      filled: editor.getShapeGeometry(id).isFilled,
      fills: [...container.querySelectorAll('path')].map((path) => path.getAttribute('fill')),
      filter: container.style.filter,
      svg: exported.svg,
    };
  }, stroke);
  const { filled, fills, filter, svg } = await drawn.jsonValue();
  assert.equal(filled, false);
  assert.ok(
    fills.every((fill) => fill === 'none' || fill === null),
    fills.join(),
  );
  assert.equal(filter, 'blur(4px)');
  assert.match(svg, /<filter id="rk-feather-blur-4"[^>]*>\s*<feGaussianBlur stdDeviation="4"/);
  assert.match(svg, /filter="url\(#rk-feather-blur-4\)"/);

  // The corner handle of a rectangle sets its radius from the drag.
  const rectangle = await onBoard(page, () => {
    const editor = window.__reelmarkCanvasEditor;
    editor.createShape({ type: 'geo', x: 300, y: 500, props: { geo: 'rectangle', w: 240, h: 140 } });
    const shape = editor.getCurrentPageShapes().find((candidate) => candidate.type === 'geo');
    editor.select(shape.id);
    return shape.id;
  });
  const corner = await screenOf(rectangle, 'reelmark-corner-radius');
  await drag(corner, { x: corner.x + 24, y: corner.y + 24 });
  const radius = await onBoard(page, (id) => window.__reelmarkCanvasEditor.getShape(id).meta.cornerRadius, rectangle);
  assert.ok(Math.abs(radius - 40) < 1, `radius ${radius}`);

  // A note made in the light theme keeps its light background in the dark theme; one made before
  // notes remembered their theme follows it.
  const background = (id) =>
    onBoard(page, (id) => getComputedStyle(document.querySelector(`[data-shape-id="${id}"] .tl-note__container`)).backgroundColor, id);
  const [kept, follows] = await onBoard(page, () => {
    const editor = window.__reelmarkCanvasEditor;
    editor.selectNone();
    editor.createShape({ type: 'note', x: 900, y: 500, props: { color: 'yellow' } });
    editor.createShape({ type: 'note', x: 1150, y: 500, props: { color: 'yellow' } });
    const [made, older] = editor.getCurrentPageShapes().filter((candidate) => candidate.type === 'note');
    // Stored as it was before: a note without the theme it was made in.
    editor.store.put([{ ...older, meta: {} }]);
    return [made.id, older.id];
  });
  assert.equal(await onBoard(page, (id) => window.__reelmarkCanvasEditor.getShape(id).meta.authoredColorMode, kept), 'light');
  const lightBackground = await background(kept);
  await onBoard(page, () => window.__reelmarkCanvasEditor.user.updateUserPreferences({ colorScheme: 'dark' }));
  await page.waitForFunction(
    ({ id, light }) => getComputedStyle(document.querySelector(`[data-shape-id="${id}"] .tl-note__container`)).backgroundColor !== light,
    { id: follows, light: lightBackground },
  );
  assert.equal(await background(kept), lightBackground);
  await onBoard(page, () => window.__reelmarkCanvasEditor.user.updateUserPreferences({ colorScheme: 'light' }));

  // Toolbar buttons name themselves, with their key, in the design system's tooltip.
  await onBoard(page, () => window.__reelmarkCanvasEditor.selectNone());
  await page.getByRole('group', { name: 'Tools' }).getByRole('button', { name: 'Draw', exact: true }).hover();
  await page.getByRole('tooltip', { name: 'Draw (B)' }).waitFor();
});

test('a feathered pencil stroke is cut in two by the vector eraser', { timeout: 180_000 }, async () => {
  const page = await openBoard(ann, await newBoard('Brush test'));
  await onBoard(page, () => window.__reelmarkCanvasEditor.setCamera({ x: 0, y: 0, z: 1 }));
  await page.getByRole('button', { name: 'Draw', exact: true }).click();
  await page.getByRole('button', { name: 'Pencil', exact: true }).click();
  await page.getByRole('button', { name: 'Increase Feather' }).click();
  await page.getByRole('button', { name: 'Increase Feather' }).click();

  const box = await onBoard(page, () => {
    const { left, top } = window.__reelmarkCanvasEditor.getContainer().getBoundingClientRect();
    return { left, top };
  });
  await page.mouse.move(box.left + 300, box.top + 300);
  await page.mouse.down();
  await page.mouse.move(box.left + 700, box.top + 300, { steps: 24 });
  await page.mouse.up();
  await page.waitForSelector('[data-testid="rk-brush-feather-ring"]');
  const drawn = await page.waitForFunction(() => {
    const inks = window.__reelmarkCanvasEditor.getCurrentPageShapes().filter((shape) => shape.type === 'draw');
    return inks.length === 1 ? { scale: inks[0].props.scale, meta: inks[0].meta } : null;
  });
  const { scale, meta } = await drawn.jsonValue();
  assert.ok(Math.abs(scale - 0.825) < 1e-9, String(scale));
  assert.equal(meta.feather, 2);

  // E picks the eraser: the island shows its fixed opacity and feather, and a drag across the
  // middle of the stroke leaves two strokes that keep its feather.
  await page.keyboard.press('e');
  await page.waitForFunction(() => window.__reelmarkCanvasEditor.getCurrentToolId() === 'vector-eraser');
  assert.equal(await page.getByRole('button', { name: 'Increase Opacity' }).isDisabled(), true);
  assert.equal(await page.getByRole('button', { name: 'Increase Feather' }).isDisabled(), true);
  await page.mouse.move(box.left + 500, box.top + 200);
  await page.mouse.down();
  await page.mouse.move(box.left + 500, box.top + 400, { steps: 12 });
  await page.mouse.up();
  const pieces = await page.waitForFunction(() => {
    const inks = window.__reelmarkCanvasEditor.getCurrentPageShapes().filter((shape) => shape.type === 'draw');
    return inks.length === 2 ? inks.map((shape) => ({ x: shape.x, feather: shape.meta.feather })) : null;
  });
  const [left, right] = (await pieces.jsonValue()).sort((a, b) => a.x - b.x);
  assert.deepEqual([left.feather, right.feather], [2, 2]);
  assert.ok(left.x < 350 && right.x > 500, JSON.stringify({ left, right }));
});

test('"Back to content" shows once every shape is out of view and goes when one is back in it', { timeout: 180_000 }, async () => {
  const page = await openBoard(ann, await newBoard('Far away'));
  const backToContent = page.getByRole('button', { name: /Back to content/ });
  await onBoard(page, () => {
    const editor = window.__reelmarkCanvasEditor;
    editor.createShape({ type: 'geo', x: 0, y: 0, props: { w: 120, h: 80 } });
    editor.setCamera({ x: -20_000, y: -20_000, z: 1 });
  });
  await backToContent.waitFor();

  // A shape moved into the view, the camera still, brings the view's content back.
  await onBoard(page, () => {
    const editor = window.__reelmarkCanvasEditor;
    const [shape] = editor.getCurrentPageShapes();
    editor.updateShape({ id: shape.id, type: shape.type, x: 20_100, y: 20_100 });
  });
  await backToContent.waitFor({ state: 'hidden' });

  await onBoard(page, () => window.__reelmarkCanvasEditor.setCamera({ x: 0, y: 0, z: 1 }));
  await backToContent.waitFor();
  await backToContent.click();
  await backToContent.waitFor({ state: 'hidden' });
  const inView = await onBoard(page, () => {
    const editor = window.__reelmarkCanvasEditor;
    return editor.getShapeIdsInsideBounds(editor.getViewportPageBounds()).size;
  });
  assert.equal(inView, 1);
});

// In the page: the grid canvas's own pixels at the camera's coarsest dot nearest the top left (the
// camera must put one in view) and
// halfway to the next possible dot, where no level ever draws one. With `untilShown`, false until
// the dot shows (for waiting on the grid's next render).
function gridProbe(untilShown) {
  const editor = window.__reelmarkCanvasEditor;
  const canvas = document.querySelector('canvas.tl-grid');
  const { x, y, z } = editor.getCamera();
  const pitch = 64 * editor.getDocumentSettings().gridSize * z;
  const gap = (editor.getDocumentSettings().gridSize * z) / 2;
  const at = (value) => (((0.5 + value * z) % pitch) + pitch) % pitch;
  const container = editor.getContainer().getBoundingClientRect();
  const box = canvas.getBoundingClientRect();
  const ratio = canvas.width / box.width;
  const alpha = (screenX, screenY) => {
    const px = Math.floor((container.left + screenX - box.left) * ratio);
    const py = Math.floor((container.top + screenY - box.top) * ratio);
    return canvas.getContext('2d').getImageData(px, py, 1, 1).data[3];
  };
  const bounds = editor.getViewportScreenBounds();
  if (at(x) + gap > bounds.w || at(y) + gap > bounds.h) throw new Error('no coarse grid dot in view');
  const probe = { dot: alpha(at(x), at(y)), gap: alpha(at(x) + gap, at(y) + gap) };
  return untilShown ? probe.dot > 0 && probe : probe;
}

test('the dot grid keeps its dots where the camera puts them through pans and zooms', { timeout: 180_000 }, async () => {
  const page = await openBoard(ann, await newBoard('Grid'));
  for (const camera of [
    { x: 0, y: 0, z: 1 },
    { x: -1_234.25, y: 567.5, z: 1 },
    { x: 98_765.4, y: -4_321.1, z: 0.5 },
    { x: 33.3, y: 7.7, z: 8 },
  ]) {
    await onBoard(page, (camera) => window.__reelmarkCanvasEditor.setCamera(camera), camera);
    // The grid follows the camera on its next render.
    const shown = await page.waitForFunction(gridProbe, true, { timeout: 10_000 }).catch(() => null);
    const probe = shown ? await shown.jsonValue() : await onBoard(page, gridProbe, false);
    assert.ok(probe.dot > 0 && probe.gap === 0, `camera ${JSON.stringify(camera)}: ${JSON.stringify(probe)}`);
  }
});
