// Scenery shadows on the diagram page's GPU path in Chromium: a table put in front of the default
// scene's warm light gets that light's beam painted into a shadow canvas, lit in front of the table
// and dark in its umbra behind it. Skipped where the browser offers no WebGL2.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { shapesOf, startDiagramLab } from './support/diagramLab.mjs';
import { signedInPage } from './support/stack.mjs';

let lab;

before(async () => {
  lab = await startDiagramLab('shadow-painter');
});

after(async () => {
  await lab?.stop();
});

test("a table casts its shadow into the light's GPU-painted beam", async (t) => {
  const page = await signedInPage(lab.stack, lab.designer);
  await page.goto(`${lab.stack.site.url}/lab/diagram`);
  await page.waitForFunction(() => window.__reelmarkCanvasEditor?.getViewportScreenBounds().w > 0);
  const webgl2 = await page.evaluate(() => document.createElement('canvas').getContext('webgl2') !== null);
  if (!webgl2) {
    t.skip('this browser offers no WebGL2');
    return;
  }
  const warm = (await shapesOf(page, 'dg-light')).find((l) => l.props.beamCct === 3200);
  // In the light's own frame it faces -y: the table stands 70 to 150 cm ahead of it.
  const points = await page.evaluate((id) => {
    const editor = window.__reelmarkCanvasEditor;
    const toPage = (p) => editor.getShapePageTransform(id).applyToPoint(p);
    const centre = toPage({ x: 0, y: -110 });
    editor.createShape({ type: 'dg-scenery', x: centre.x - 40, y: centre.y - 40, props: { kind: 'table', w: 80, h: 80 } });
    return { front: toPage({ x: 0, y: -40 }), behind: toPage({ x: 0, y: -250 }) };
  }, warm.id);

  const canvas = page.locator(`[data-beam-id="${warm.id}"] [data-shadow-canvas]`);
  await canvas.waitFor({ state: 'attached' });
  await page.waitForFunction((id) => document.querySelector(`[data-beam-id="${id}"] [data-shadow-canvas]`)?.width > 1, warm.id);
  const alpha = await page.evaluate(
    ({ id, front, behind }) => {
      const element = document.querySelector(`[data-beam-id="${id}"] [data-shadow-canvas]`);
      const box = element.parentElement;
      const view = ['x', 'y', 'width', 'height'].map((name) => Number(box.getAttribute(name)));
      const pixels = element.getContext('2d').getImageData(0, 0, element.width, element.height).data;
      const at = (p) => {
        const i = Math.floor(((p.x - view[0]) / view[2]) * element.width);
        const j = Math.floor(((p.y - view[1]) / view[3]) * element.height);
        return pixels[(j * element.width + i) * 4 + 3];
      };
      return { front: at(front), behind: at(behind) };
    },
    { id: warm.id, ...points },
  );
  t.diagnostic(`alpha in front of and behind the table: ${JSON.stringify(alpha)}`);
  assert.ok(alpha.front >= 60, `the beam in front of the table is lit: ${JSON.stringify(alpha)}`);
  assert.ok(alpha.behind <= 3, `the table's umbra is dark: ${JSON.stringify(alpha)}`);
});
