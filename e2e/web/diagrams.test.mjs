// The lighting and set diagram page in Chromium, for an application administrator while the
// remote flag "diagram-lab" is on: a room of four walls drawn with the locked wall tool (and a
// wall drawn out of a corner by its end mark, then undone), a window and a door put into its
// walls, a dolly track (beneath the walls though drawn after them) with a dolly and a camera put
// on it, and a camera's lens read off while its field of view is narrowed. Then the dollies and
// cameras drawn from their artworks, the track turned through a corner piece, a couch joined from
// its pieces out of the add-items panel, and a warning label whose long text wraps, switched to
// danger. The finished plan is kept as a screenshot for review (diagrams-room.png in the run's
// output folder).
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { selectShape, shapesOf, startDiagramLab } from './support/diagramLab.mjs';
import { signedInPage } from './support/stack.mjs';
import { waitForCanvasEditor } from './support/canvasEditor.mjs';

let lab;
let stack;
let designer;

before(async () => {
  lab = await startDiagramLab('set-designer');
  ({ stack, designer } = lab);
});

after(async () => {
  await lab?.stop();
});

async function drag(page, from, to, whileHeld = async () => {}) {
  const [a, b] = await page.evaluate(
    ([p, q]) => [window.__reelmarkCanvasEditor.pageToViewport(p), window.__reelmarkCanvasEditor.pageToViewport(q)],
    [from, to],
  );
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, { steps: 4 });
  await page.mouse.move(b.x, b.y, { steps: 4 });
  await whileHeld();
  await page.mouse.up();
}

// Where the view is centred, the add commands place their items.
const centreOn = (page, point) => page.evaluate((p) => window.__reelmarkCanvasEditor.centerOnPoint(p), point);

test('a room with a window and a door, and a camera on a dolly on its track', async () => {
  const page = await signedInPage(stack, designer);
  await page.goto(`${stack.site.url}/lab/diagram`);
  await waitForCanvasEditor(page);
  const [sceneCamera] = await shapesOf(page, 'dg-camera');
  assert.equal(sceneCamera.props.support, 'tripod');

  await page.getByRole('button', { name: 'Wall', exact: true }).dblclick();
  const lock = page.getByRole('button', { name: 'Tool lock' });
  await lock.waitFor();
  const corners = [
    { x: -250, y: -250 },
    { x: 250, y: -250 },
    { x: 250, y: 150 },
    { x: -250, y: 150 },
  ];
  const label = page.locator('[data-dg-section-label]');
  await drag(page, corners[0], corners[1], () => label.getByText('500 cm · 0°').waitFor());
  await label.waitFor({ state: 'detached' });
  for (let i = 1; i < 4; i++) await drag(page, corners[i], corners[(i + 1) % 4]);
  await lock.click();
  await lock.waitFor({ state: 'detached' });
  const walls = await shapesOf(page, 'dg-wall');
  assert.deepEqual(walls.map((w) => Math.round(w.props.lengthCm)).sort(), [400, 400, 500, 500]);
  // The last wall ends exactly on the first wall's start: the room is closed.
  const closing = walls.find((w) => Math.round(w.x) === -250 && Math.round(w.y) === 150);
  const end = {
    x: closing.x + Math.cos(closing.rotation) * closing.props.lengthCm,
    y: closing.y + Math.sin(closing.rotation) * closing.props.lengthCm,
  };
  assert.deepEqual([Math.round(end.x * 1000) / 1000, Math.round(end.y * 1000) / 1000], [-250, -250]);

  // The plus mark just inside a wall's end draws a new wall out of that corner; undo takes it away.
  const zoom = await page.evaluate(() => window.__reelmarkCanvasEditor.getZoomLevel());
  const [near, plus] = await page.evaluate(
    ([points]) => points.map((p) => window.__reelmarkCanvasEditor.pageToViewport(p)),
    [
      [
        { x: -262, y: 100 },
        { x: -250, y: 150 - 9.5 / zoom },
      ],
    ],
  );
  await page.mouse.move(near.x, near.y);
  await page.mouse.move(plus.x, plus.y, { steps: 3 });
  await drag(page, { x: -250, y: 150 - 9.5 / zoom }, { x: -400, y: 150 });
  const drawnOn = (await shapesOf(page, 'dg-wall')).find((w) => !walls.some((old) => old.id === w.id));
  assert.deepEqual([Math.round(drawnOn.x), Math.round(drawnOn.y), Math.round(drawnOn.props.lengthCm)], [-250, 150, 150]);
  await page.keyboard.press('Control+z');
  assert.equal((await shapesOf(page, 'dg-wall')).length, 4);

  const top = walls.find((w) => Math.round(w.y) === -250);
  await selectShape(page, top.id);
  await page.getByRole('toolbar', { name: 'Wall Options' }).getByRole('button', { name: 'Add window' }).click();
  const right = walls.find((w) => Math.round(w.x) === 250);
  await selectShape(page, right.id);
  await page.getByRole('toolbar', { name: 'Wall Options' }).getByRole('button', { name: 'Add door' }).click();
  const doorBar = page.getByRole('toolbar', { name: 'Door Options' });
  await doorBar.getByRole('button', { name: 'Flip hinge' }).click();
  await doorBar.getByText('Hinge: start').waitFor();
  const openings = await shapesOf(page, 'dg-window');
  assert.deepEqual(openings.map((o) => [o.props.door === null ? 'window' : o.props.door.hinge, Math.round(o.props.lengthCm)]).sort(), [
    ['start', 90],
    ['window', 120],
  ]);
  await page.locator('[data-dg-window]').waitFor();
  // Dragged towards the corner, the window runs round it onto the right wall.
  const glass = openings.find((o) => o.props.door === null);
  await page.evaluate(() => window.__reelmarkCanvasEditor.selectNone());
  await drag(page, { x: 0, y: -250 }, { x: 230, y: -250 });
  const wrapped = await page.evaluate(
    (id) =>
      window.__reelmarkCanvasEditor
        .getBindingsFromShape(id, 'dg-window-on-wall')
        .map((b) => [b.toId, Math.round(b.props.startCm), b.props.order])
        .sort((a, b) => a[2] - b[2]),
    glass.id,
  );
  assert.deepEqual(wrapped, [
    [top.id, 420, 0],
    [right.id, 0, 1],
  ]);

  // Pulling the right wall away from the corner splits the window that ran round it.
  await page.evaluate(() => window.__reelmarkCanvasEditor.selectNone());
  await drag(page, { x: 250, y: -180 }, { x: 350, y: -180 });
  const windows = await page.evaluate(() => {
    const editor = window.__reelmarkCanvasEditor;
    return editor
      .getCurrentPageShapes()
      .filter((s) => s.type === 'dg-window' && s.props.door === null)
      .map((s) => editor.getBindingsFromShape(s.id, 'dg-window-on-wall').map((b) => b.toId));
  });
  assert.deepEqual(windows.sort(), [[right.id], [top.id]].sort());
  // Pushed back, the wall snaps onto the corner and the two windows meeting there merge again.
  await drag(page, { x: 350, y: -180 }, { x: 255, y: -180 });
  const rejoined = await page.evaluate(
    (id) => window.__reelmarkCanvasEditor.getBindingsFromShape(id, 'dg-window-on-wall').length,
    glass.id,
  );
  assert.equal(rejoined, 2);
  assert.equal((await shapesOf(page, 'dg-window')).length, 2);
  await page.locator('[data-dg-door="open"]').waitFor();
  // Stretched by its start handle, the merged window grows along the top wall, still round the corner.
  const merged = (await shapesOf(page, 'dg-window')).find((o) => o.id === glass.id);
  await selectShape(page, glass.id);
  await drag(page, { x: merged.x, y: merged.y }, { x: merged.x - 60, y: merged.y });
  const grown = (await shapesOf(page, 'dg-window')).find((o) => o.id === glass.id);
  assert.ok(Math.abs(grown.props.lengthCm - 180) < 3, `the window grew to ${grown.props.lengthCm} cm`);
  assert.equal(grown.props.piecesCm.length, 2);

  await page.getByRole('button', { name: 'Dolly track', exact: true }).click();
  await drag(page, { x: -200, y: 300 }, { x: 200, y: 300 });
  const [track] = await shapesOf(page, 'dg-track');
  assert.equal(Math.round(track.props.lengthCm), 400);
  // Drawn last, the track still lies on the floor beneath the walls.
  assert.ok(
    walls.every((w) => track.index < w.index),
    `track ${track.index} under walls ${walls.map((w) => w.index)}`,
  );
  await selectShape(page, track.id);
  await page.getByRole('toolbar', { name: 'Track Options' }).getByRole('button', { name: 'Add dolly' }).click();
  await page.getByRole('toolbar', { name: 'Dolly Options' }).getByRole('button', { name: 'Add camera' }).click();
  const [dolly] = await shapesOf(page, 'dg-dolly');
  assert.deepEqual([Math.round(dolly.x), Math.round(dolly.y), dolly.props.kind], [0, 300, 'track']);
  const cameras = await shapesOf(page, 'dg-camera');
  assert.equal(cameras.length, 2);
  const mounted = await page.evaluate(
    (dollyId) => window.__reelmarkCanvasEditor.getBindingsToShape(dollyId, 'dg-camera-on-dolly').map((b) => b.fromId),
    dolly.id,
  );
  assert.equal(mounted.length, 1);
  const onDolly = cameras.find((c) => c.id === mounted[0]);
  assert.equal(onDolly.props.support, 'tripod');

  // Dragging the dolly sideways leaves it on its track.
  await page.evaluate(() => window.__reelmarkCanvasEditor.selectNone());
  await drag(page, { x: -45, y: 300 }, { x: 35, y: 360 });
  const [moved] = await shapesOf(page, 'dg-dolly');
  assert.equal(Math.round(moved.y), 300);
  assert.ok(moved.x > 40, `the dolly slid along its track to x ${moved.x}`);

  // Stretching the top wall by its end carries the right wall's start along with it.
  await selectShape(page, top.id);
  await drag(page, { x: 250, y: -250 }, { x: 300, y: -250 });
  const stretched = await shapesOf(page, 'dg-wall');
  const rightAfter = stretched.find((w) => w.id === right.id);
  assert.deepEqual(
    [Math.round(rightAfter.x), Math.round(rightAfter.y), Math.round(rightAfter.props.lengthCm)],
    [300, -250, Math.round(Math.hypot(50, 400))],
  );
  const topAfter = stretched.find((w) => w.id === top.id);
  assert.deepEqual([Math.round(topAfter.x), Math.round(topAfter.y), Math.round(topAfter.props.lengthCm)], [-250, -250, 550]);

  // The camera on the dolly takes its support from the dolly; the free one changes kind.
  await selectShape(page, onDolly.id);
  const popover = page.getByTestId('dg-camera-popover');
  await popover.getByRole('button', { name: 'Expand' }).click();
  await popover.getByText('Dolly support').waitFor();
  await selectShape(page, sceneCamera.id);
  await popover.locator('[data-testid="camera-fov"][aria-valuetext="40.0 deg, approx. 49mm"]').waitFor();
  // Pulling the field-of-view handle in to 150 cm beside a 560 cm view: the tag names the lens.
  const coneCorner = { x: 560 * Math.tan(Math.PI / 9), y: 430 - 560 };
  await drag(page, coneCorner, { x: 150, y: coneCorner.y }, () => page.locator('[data-dg-lens-tag]').getByText('≈ 67mm').waitFor());
  await page.locator('[data-dg-lens-tag]').waitFor({ state: 'detached' });
  const narrowed = (await shapesOf(page, 'dg-camera')).find((c) => c.id === sceneCamera.id);
  assert.deepEqual([Math.round(narrowed.props.throwCm), Math.round(narrowed.props.fovDeg)], [560, 30]);
  // The handle drag took the pointer away from the popover, which folded its lower rows away.
  await page.locator('[data-testid="dg-camera-popover"][data-expanded="false"]').waitFor();
  await popover.getByRole('button', { name: 'Expand' }).click();
  await popover.getByRole('combobox', { name: 'Camera kind' }).click();
  await page.getByRole('option', { name: 'DSLR' }).click();
  const dslr = (await shapesOf(page, 'dg-camera')).find((c) => c.id === sceneCamera.id);
  assert.deepEqual([dslr.props.kind, dslr.props.support], ['dslr', 'tripod']);

  // Dollies and cameras are drawn from their artworks; a camera on a dolly stands on the dolly's
  // own tripod, not on a stand of its own.
  await page.getByRole('button', { name: 'Add Chapman dolly' }).click();
  const chapman = (await shapesOf(page, 'dg-dolly')).find((d) => d.props.kind === 'chapman');
  const sprites = [
    [dolly.id, ['Dolly mount', 'Tripod']],
    [chapman.id, ['Chapman dolly']],
    [onDolly.id, ['Camera']],
    [sceneCamera.id, ['Stand', 'Camera']],
  ];
  await page.waitForFunction(
    (ids) =>
      ids.every((id) => {
        const images = [...document.querySelectorAll(`[data-shape-id="${id}"] img`)];
        return images.length > 0 && images.every((image) => image.complete && image.naturalWidth > 0);
      }),
    sprites.map(([id]) => id),
  );
  for (const [id, alts] of sprites) {
    assert.deepEqual(await page.locator(`[data-shape-id="${id}"] img`).evaluateAll((images) => images.map((image) => image.alt)), alts);
  }
  // A second section turning off the track's end: two straight pieces meet in a corner piece.
  await page.getByRole('button', { name: 'Dolly track', exact: true }).click();
  await drag(page, { x: 200, y: 300 }, { x: 200, y: 550 });
  const corner = page.locator('image[data-dg-track-piece="track-corner"]');
  await corner.waitFor();
  assert.equal(await corner.count(), 1);
  assert.equal(await page.locator('rect[data-dg-track-piece="track-straight"]').count(), 2);

  // The couch pieces land on the middle of the view, under the top wall, one upon another. Each
  // piece on top, dropped a little off the side of the one before it, joins that side exactly.
  await centreOn(page, { x: -120, y: -190 });
  await page.getByRole('button', { name: 'Add items' }).click();
  const panel = page.getByTestId('dg-add-items');
  for (const kind of ['couch-corner-left', 'couch-corner-right', 'couch-middle-piece']) await panel.getByTestId(`dg-add-${kind}`).click();
  const couchOf = async (kind) => (await shapesOf(page, 'dg-scenery')).find((s) => s.props.kind === kind);
  for (const [kind, nextTo] of [
    ['couch-middle-piece', 'couch-corner-left'],
    ['couch-corner-right', 'couch-middle-piece'],
  ]) {
    const [piece, before] = [await couchOf(kind), await couchOf(nextTo)];
    const grip = { x: piece.x + piece.props.w / 2, y: piece.y + piece.props.h / 2 };
    await drag(page, grip, { x: grip.x + before.x + before.props.w + 12 - piece.x, y: grip.y + 8 });
    const joined = await couchOf(kind);
    assert.ok(
      Math.abs(joined.x - (before.x + before.props.w)) < 1e-6 && Math.abs(joined.y - before.y) < 1e-6,
      `${kind} at ${joined.x}, ${joined.y} beside ${nextTo} at ${before.x}, ${before.y}`,
    );
  }

  // A warning label's long text wraps onto several lines; the tone bar turns it into a danger label.
  await centreOn(page, { x: -300, y: 420 });
  await panel.getByRole('searchbox', { name: 'Search items' }).fill('lab');
  await panel.getByRole('button', { name: 'Add warning label' }).click();
  assert.deepEqual(await panel.getByRole('group').evaluateAll((groups) => groups.map((g) => g.ariaLabel)), ['Labels']);
  const [note] = await shapesOf(page, 'dg-label');
  const drawn = page.getByTestId(`dg-label-${note.id}`);
  assert.equal(await drawn.getAttribute('data-dg-label-tone'), 'warning');
  await drawn.dblclick();
  const text = 'Keep the cable run clear of the dolly track during the push in';
  await page.getByTestId('dg-label-input').fill(text);
  await page.getByTestId('dg-label-input').press('Enter');
  await page.getByTestId('dg-label-input').waitFor({ state: 'detached' });
  const lines = (await drawn.innerText()).split('\n');
  assert.ok(lines.length >= 3, `the label shows ${JSON.stringify(lines)}`);
  assert.equal(lines.join(' '), text);
  await page.getByRole('toolbar', { name: 'Label tone' }).getByRole('button', { name: 'Danger' }).click();
  await page.locator(`[data-testid="dg-label-${note.id}"][data-dg-label-tone="danger"]`).waitFor();

  const folder = process.env.REELMARK_E2E_OUTPUT ?? 'test-output';
  await mkdir(folder, { recursive: true });
  await page.keyboard.press('Escape');
  await panel.waitFor({ state: 'detached' });
  await page.evaluate(() => {
    window.__reelmarkCanvasEditor.selectNone();
    window.__reelmarkCanvasEditor.zoomToFit();
  });
  // Away from the walls, the pointer leaves no end marks in the picture.
  await page.mouse.move(0, 0);
  await page.screenshot({ path: join(folder, 'diagrams-room.png') });
  await page.close();
});
