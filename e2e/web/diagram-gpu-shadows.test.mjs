// Scenery shadows on the diagram page in Chromium: a table put in front of the default scene's warm
// light shades that light's beam behind it. Where WebGL2 runs on a real GPU the page paints the
// beam on the GPU into a shadow canvas; where it runs on a software rasteriser (as on a machine
// without a GPU) or is missing, the page uses the canvas shadow field instead, many times faster
// there. Each test checks its path and is skipped where the browser takes the other.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { sceneryFieldGrey, shapesOf, startDiagramLab } from './support/diagramLab.mjs';
import { signedInPage } from './support/stack.mjs';
import { waitForCanvasEditor } from './support/canvasEditor.mjs';

let lab;

before(async () => {
  lab = await startDiagramLab('shadow-painter');
});

after(async () => {
  await lab?.stop();
});

// The browser's WebGL2 renderer, and whether it runs on the processor.
const gpuOf = (page) =>
  page.evaluate(() => {
    const gl = document.createElement('canvas').getContext('webgl2');
    if (!gl) return { software: true, renderer: 'no WebGL2' };
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    const renderer = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
    gl.getExtension('WEBGL_lose_context')?.loseContext();
    return { software: /swiftshader|llvmpipe|softpipe|software|basic render driver/i.test(renderer), renderer };
  });

// Opens the page and puts a table 70 to 150 cm ahead of the warm light (which faces -y in its own
// frame); the page points just in front of the table and in its umbra behind it.
async function tableBeforeWarmLight() {
  const page = await signedInPage(lab.stack, lab.designer);
  await page.goto(`${lab.stack.site.url}/lab/diagram`);
  await waitForCanvasEditor(page);
  const warm = (await shapesOf(page, 'dg-light')).find((l) => l.props.beamCct === 3200);
  const points = await page.evaluate((id) => {
    const editor = window.__reelmarkCanvasEditor;
    const toPage = (p) => editor.getShapePageTransform(id).applyToPoint(p);
    const centre = toPage({ x: 0, y: -110 });
    editor.createShape({ type: 'dg-scenery', x: centre.x - 40, y: centre.y - 40, props: { kind: 'table', w: 80, h: 80 } });
    return { front: toPage({ x: 0, y: -40 }), behind: toPage({ x: 0, y: -250 }) };
  }, warm.id);
  return { page, warm, points };
}

test("where a GPU exists, a table casts its shadow into the light's GPU-painted beam", async (t) => {
  const { page, warm, points } = await tableBeforeWarmLight();
  const gpu = await gpuOf(page);
  if (gpu.software) {
    t.skip(`WebGL2 here is not a GPU (${gpu.renderer}): the page uses the canvas shadow field`);
    return;
  }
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

test("on a software rasteriser, the table's shadow comes from the canvas shadow field", async (t) => {
  const { page, warm, points } = await tableBeforeWarmLight();
  const gpu = await gpuOf(page);
  if (!gpu.software) {
    t.skip(`WebGL2 here runs on a GPU (${gpu.renderer}): the page paints the shadows there`);
    return;
  }
  const [front, behind] = await sceneryFieldGrey(page, warm.id, [points.front, points.behind]);
  const grey = { front, behind, shadowCanvases: await page.locator('[data-shadow-canvas]').count() };
  t.diagnostic(`field grey in front of and behind the table: ${JSON.stringify(grey)}`);
  assert.equal(grey.shadowCanvases, 0, 'no beam is painted on the software rasteriser');
  assert.ok(grey.front >= 200, `the field is light in front of the table: ${JSON.stringify(grey)}`);
  assert.ok(grey.behind <= 40, `the field is dark in the table's umbra: ${JSON.stringify(grey)}`);
});
