// Light name tags on the diagram page in Chromium: switched on from the toolbar, the default
// scene's two lights show their colour temperatures (the narrow light its attachment too), each
// on the side its light does not face; zoomed out below three quarters they are gone; and a click
// on a tag selects its light.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { shapesOf, startDiagramLab } from './support/diagramLab.mjs';
import { signedInPage } from './support/stack.mjs';
import { waitForCanvasEditor } from './support/canvasEditor.mjs';

let lab;

before(async () => {
  lab = await startDiagramLab('lighting-designer');
});

after(async () => {
  await lab?.stop();
});

// Zoom about the scene's lights, which stand on y = 120.
const zoomTo = (page, z) =>
  page.evaluate((zoom) => {
    const editor = window.__reelmarkCanvasEditor;
    editor.setCamera({ ...editor.getCamera(), z: zoom }, { immediate: true });
    editor.centerOnPoint({ x: 0, y: 120 }, { immediate: true });
  }, z);

test('light tags show beside the lights, hide when zoomed out, and select their light', async () => {
  const page = await signedInPage(lab.stack, lab.designer);
  await page.goto(`${lab.stack.site.url}/lab/diagram`);
  await waitForCanvasEditor(page);
  const tags = page.locator('.dg-light-nametag');
  await zoomTo(page, 1);
  assert.equal(await tags.count(), 0);

  await page.getByRole('button', { name: 'Show light tags', exact: true }).click();
  await page.getByRole('button', { name: 'Hide light tags', exact: true }).waitFor();
  const warm = tags.filter({ hasText: '3200 K' });
  const daylight = tags.filter({ hasText: '5600 K' });
  await warm.waitFor();
  await daylight.waitFor();
  const fieldsOf = (tag) =>
    tag.locator('[data-dg-tag-field]').evaluateAll((els) => els.map((el) => [el.dataset.dgTagField, el.textContent]));
  assert.deepEqual(await fieldsOf(warm), [['temperature', '3200 K']]);
  assert.deepEqual(await fieldsOf(daylight), [
    ['temperature', '5600 K'],
    ['attachment', 'narrow'],
  ]);
  // The warm light is turned to face right, so its tag is on its left; the other faces left.
  assert.equal(await warm.getAttribute('data-side'), 'left');
  assert.equal(await daylight.getAttribute('data-side'), 'right');

  const lights = await shapesOf(page, 'dg-light');
  const warmLight = lights.find((l) => l.props.beamCct === 3200);
  const warmCentre = await page.evaluate((id) => {
    const editor = window.__reelmarkCanvasEditor;
    const { center } = editor.getShapeGeometry(id, { context: 'fixture' }).bounds;
    return editor.pageToViewport(editor.getShapePageTransform(id).applyToPoint(center));
  }, warmLight.id);
  const tagBox = await warm.boundingBox();
  assert.ok(tagBox.x + tagBox.width < warmCentre.x, 'the warm light has its tag on its left');
  assert.ok(Math.abs(tagBox.y + tagBox.height / 2 - warmCentre.y) < 2, 'the tag is centred on its light');

  const tagCentre = await page.evaluate(
    (b) => window.__reelmarkCanvasEditor.screenToPage({ x: b.x + b.width / 2, y: b.y + b.height / 2 }),
    tagBox,
  );
  const lightAt = (point) => page.evaluate((p) => window.__reelmarkCanvasEditor.getShapeAtPoint(p)?.id ?? null, point);

  await zoomTo(page, 0.7);
  await tags.first().waitFor({ state: 'detached' });
  assert.equal(await tags.count(), 0);
  assert.equal(await lightAt(tagCentre), null, 'a hidden tag is not part of what a click hits');

  await zoomTo(page, 1);
  await warm.waitFor();
  await page.evaluate(() => window.__reelmarkCanvasEditor.selectNone());
  const box = await warm.boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  await page.waitForFunction((id) => {
    const selected = window.__reelmarkCanvasEditor.getSelectedShapeIds();
    return selected.length === 1 && selected[0] === id;
  }, warmLight.id);
});
