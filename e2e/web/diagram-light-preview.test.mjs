// The light preview on the diagram page in Chromium, without a GPU: the default plan's two
// lights, one of them turned into a bare bulb with a hedge in front of it. The beams draw before
// the preview is on; "Preview lights" adds the dark plate and offers bounce, which switches on and
// off, and leaving the preview switches it off. The bulb's beam carries the hedge's shadow field,
// which, decoded in the page, holds about half the light behind the hedge.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { openDiagramLab, sceneryFieldGrey, shapesOf, startDiagramLab } from './support/diagramLab.mjs';

let lab;

before(async () => {
  lab = await startDiagramLab('preview-gaffer');
});

after(async () => {
  await lab?.stop();
});

// The bulb sits 200 cm below the hedge's middle; the hedge is 200 cm wide and 60 cm deep.
const BULB = { x: -150, y: 120 };
const HEDGE = { x: -250, y: -110, w: 200, h: 60 };

test('lights preview with a dark plate, bounce inside it, and a hedge shading a bulb by half', async () => {
  const page = await openDiagramLab(lab);
  const lights = await shapesOf(page, 'dg-light');
  assert.equal(lights.length, 2);
  const bulb = lights.find((l) => Math.round(l.x) === BULB.x);
  await page.evaluate(
    ([id, at, hedge]) => {
      const editor = window.__reelmarkCanvasEditor;
      editor.updateShape({ id, type: 'dg-light', ...at, rotation: 0, props: { fixture: 'practical', throwCm: 400 } });
      editor.createShape({ type: 'dg-scenery', x: hedge.x, y: hedge.y, props: { kind: 'hedge', w: hedge.w, h: hedge.h } });
    },
    [bulb.id, BULB, HEDGE],
  );

  // Beams draw whatever the mode; the plate only comes with the preview.
  const beam = page.locator(`[data-beam-id="${bulb.id}"]`);
  await beam.waitFor();
  assert.deepEqual(
    [Number(await beam.getAttribute('data-beam-apex-x')), Number(await beam.getAttribute('data-beam-apex-y'))],
    [BULB.x, BULB.y],
  );
  assert.equal(await page.locator('[data-dg-preview-plate]').count(), 0);
  assert.equal(await page.getByRole('button', { name: 'Enable bounce' }).count(), 0);

  await page.getByRole('button', { name: 'Preview lights' }).click();
  await page.locator('[data-dg-preview-plate]').waitFor();
  await page.getByRole('button', { name: 'Enable bounce' }).click();
  await page.getByRole('button', { name: 'Disable bounce' }).click();
  await page.getByRole('button', { name: 'Enable bounce' }).click();
  await page.getByRole('button', { name: 'Disable bounce' }).waitFor();

  // The field's grey level behind the hedge, read off its image. The field maps the leaf texture
  // about the hedge's transmission (half), so its whole shadow averages exactly half; this window
  // (the hedge's width across, 30 to 100 cm behind it, clear of the shadow's blurred sides) departs from that only by
  // how much its own leaf cover differs from the whole shadow's, which stays within a tenth for
  // leaf cells of 120 cm. An opaque object would read 0 and no object 1.
  const samples = [];
  for (let py = HEDGE.y - 100; py < HEDGE.y - 30; py += 2) {
    for (let px = HEDGE.x; px < HEDGE.x + HEDGE.w; px += 2) samples.push({ x: px, y: py });
  }
  const greys = await sceneryFieldGrey(page, bulb.id, samples);
  const behind = greys.reduce((sum, grey) => sum + grey / 255, 0) / greys.length;
  assert.ok(Math.abs(behind - 0.5) <= 0.1, `the field behind the hedge averages ${behind}`);

  await page.getByRole('button', { name: 'Exit light preview' }).click();
  await page.locator('[data-dg-preview-plate]').waitFor({ state: 'detached' });
  assert.equal(await page.getByRole('button', { name: /bounce/ }).count(), 0);
  await beam.waitFor();
  // Bounce went off with the preview.
  await page.getByRole('button', { name: 'Preview lights' }).click();
  await page.getByRole('button', { name: 'Enable bounce' }).waitFor();
  await page.close();
});
