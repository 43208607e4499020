// The light popover in Chromium: a light of the default scene selected shows it; its colour is
// switched to HSIC and the hue slider dragged, a gel fitted through the catalogue search, and the
// fixture changed to the tungsten, whose notice says what the change took away.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { selectShape, shapesOf, startDiagramLab } from './support/diagramLab.mjs';
import { signedInPage } from './support/stack.mjs';
import { waitForCanvasEditor } from './support/canvasEditor.mjs';

let lab;

before(async () => {
  lab = await startDiagramLab('gaffer');
});

after(async () => {
  await lab?.stop();
});

const lightNamed = async (page, id) => (await shapesOf(page, 'dg-light')).find((l) => l.id === id);

test('a light is recoloured, gelled and changed to a tungsten from its popover', async () => {
  const page = await signedInPage(lab.stack, lab.designer);
  await page.goto(`${lab.stack.site.url}/lab/diagram`);
  await waitForCanvasEditor(page);
  const warm = (await shapesOf(page, 'dg-light')).find((l) => l.props.beamCct === 3200);
  await selectShape(page, warm.id);

  const popover = page.getByTestId('dg-light-popover');
  await popover.locator('[data-dg-beam-slider="beam-cct"][aria-valuetext="3200 K"]').waitFor();
  await popover.getByRole('button', { name: 'Expand' }).click();
  await popover.getByRole('tab', { name: 'HSIC' }).click();
  const hue = popover.getByRole('slider', { name: 'Hue' });
  // Hovering waits for the unfolding row to come to rest before the track is measured.
  await hue.hover({ position: { x: 6, y: 5 } });
  const track = await hue.boundingBox();
  await page.mouse.down();
  await page.mouse.move(track.x + track.width / 2, track.y + track.height / 2, { steps: 5 });
  await popover.locator('[data-dg-beam-tooltip="beam-hue"]').waitFor();
  await page.mouse.up();
  await page.waitForFunction((id) => window.__reelmarkCanvasEditor.getShape(id).props.beamHue > 90, warm.id);
  const tinted = await lightNamed(page, warm.id);
  assert.equal(tinted.props.beamMode, 'hsic');
  assert.equal(tinted.props.beamSourceHex, tinted.props.beamHex);

  const search = popover.getByRole('combobox', { name: 'Search gels' });
  await search.click();
  await search.fill('full ctb');
  await popover.getByRole('listbox', { name: 'Gel catalogue' }).getByRole('option').first().waitFor();
  await search.press('Enter');
  const fitted = popover.locator('[data-gel-stack-id]');
  await fitted.getByText('Full CTB').waitFor();
  const gelled = await lightNamed(page, warm.id);
  assert.deepEqual(gelled.props.gels, [await fitted.getAttribute('data-gel-stack-id')]);
  assert.notEqual(gelled.props.beamHex, gelled.props.beamSourceHex);

  await popover.getByRole('combobox', { name: 'Fixture kind' }).click();
  await page.getByRole('option', { name: 'Tungsten' }).click();
  await page.getByText('Changed to Tungsten', { exact: true }).waitFor();
  await page.getByText('Dropped: colour, fixed at 3200 K.', { exact: true }).waitFor();
  const tungsten = await lightNamed(page, warm.id);
  assert.deepEqual([tungsten.props.fixture, tungsten.props.beamMode, tungsten.props.gels], ['tungsten', 'cct', gelled.props.gels]);
  await popover.getByRole('tab', { name: 'HSIC' }).waitFor({ state: 'detached' });
  await popover.getByRole('slider', { name: 'Tungsten focus' }).waitFor();
});
