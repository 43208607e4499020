// Lit faces and bounce in Chromium: a light shining up at a wall past a chair traces the wall's
// lit face, rims the chair from its sampled artwork, and with bounce on the chair's lit edge
// sends light back.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { startDiagramLab } from './support/diagramLab.mjs';
import { signedInPage } from './support/stack.mjs';
import { waitForCanvasEditor } from './support/canvasEditor.mjs';

let lab;

before(async () => {
  lab = await startDiagramLab('bounce');
});

after(async () => {
  await lab?.stop();
});

test('a beam traces the wall it reaches, rims the chair in its way and bounces off it', async () => {
  const page = await signedInPage(lab.stack, lab.designer);
  await page.goto(`${lab.stack.site.url}/lab/diagram`);
  await waitForCanvasEditor(page);
  const ids = await page.evaluate(() => {
    const editor = window.__reelmarkCanvasEditor;
    const [wall, chair, light] = ['shape:faces-wall', 'shape:faces-chair', 'shape:faces-light'];
    editor.createShapes([
      { id: wall, type: 'dg-wall', x: -300, y: -300, props: { lengthCm: 600, thicknessCm: 20 } },
      { id: chair, type: 'dg-scenery', x: -30, y: -100, props: { kind: 'chair', w: 60, h: 64 } },
      { id: light, type: 'dg-light', x: 0, y: 150, props: { throwCm: 600 } },
    ]);
    editor.zoomToBounds({ x: -400, y: -400, w: 800, h: 700 }, { immediate: true });
    return { wall, chair, light };
  });

  const litWall = page.locator(`[data-beam-placement-layer] line[data-lit-face^="${ids.wall}:"]`);
  // A horizontal line has no height, so it is never "visible": wait for it to be drawn.
  await litWall.first().waitFor({ state: 'attached' });
  const rim = page.locator(`[data-scenery-rims] [data-scenery-highlight="${ids.chair}"] path[data-lit-face="${ids.chair}"]`);
  await rim.first().waitFor({ state: 'attached' });
  assert.match(await rim.first().getAttribute('stroke-dasharray'), /^[\d.e-]+ [\d.e-]+$/);
  // Bounce is off: nothing sends light back yet.
  assert.equal(await page.locator('[data-bounce-source]').count(), 0);

  await page.getByRole('button', { name: 'Preview lights' }).click();
  await page.getByRole('button', { name: 'Enable bounce' }).click();
  const bounce = page.locator(`[data-bounce-source^="${ids.chair}:"]`);
  await bounce.first().waitFor({ state: 'attached' });
  assert.ok((await bounce.first().locator('polygon').count()) > 0);
  await page.locator(`[data-bounce-source^="${ids.wall}:"]`).first().waitFor({ state: 'attached' });

  await page.getByRole('button', { name: 'Exit light preview' }).click();
  await page.locator('[data-bounce-source]').first().waitFor({ state: 'detached' });
  await litWall.first().waitFor({ state: 'attached' });
});
