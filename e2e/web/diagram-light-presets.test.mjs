// Light presets in Chromium against the backend: a name typed into a light's popover saves the
// light as a preset and applies it; on the other light a near miss is offered and taken; editing
// the preset's intensity leaves the light set from it as it was; then the preset is deleted.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { eventually, ok } from './support/rows.mjs';
import { selectShape, shapesOf, startDiagramLab } from './support/diagramLab.mjs';
import { signedInPage } from './support/stack.mjs';
import { waitForCanvasEditor } from './support/canvasEditor.mjs';

let lab;

before(async () => {
  lab = await startDiagramLab('preset-gaffer');
});

after(async () => {
  await lab?.stop();
});

const presetRows = () => lab.stack.backend.serviceClient().from('light_presets').select('*').eq('user_id', lab.designer.userId).then(ok);

// The expanded rows of the popover, with the pointer resting on its chevron so that it stays open.
async function expanded(popover) {
  const toggle = popover.getByRole('button', { name: /^(Expand|Collapse)$/ });
  await toggle.hover();
  if ((await popover.getAttribute('data-expanded')) !== 'true') await toggle.click();
}

const lightProps = (page, id) => page.evaluate((shapeId) => window.__reelmarkCanvasEditor.getShape(shapeId).props, id);

test('a preset is saved from one light, offered to and taken by another, edited and deleted', async () => {
  const page = await signedInPage(lab.stack, lab.designer);
  await page.goto(`${lab.stack.site.url}/lab/diagram`);
  await waitForCanvasEditor(page);
  const [first, second] = await shapesOf(page, 'dg-light');
  const popover = page.getByTestId('dg-light-popover');
  const name = popover.getByRole('combobox', { name: 'Name' });

  await selectShape(page, first.id);
  await expanded(popover);
  await name.fill('Key');
  await name.press('Enter');
  const [row] = await eventually(presetRows, (rows) => rows.length === 1, 'the preset row');
  assert.equal(row.name, 'Key');
  assert.equal(row.beam_intensity, first.props.beamIntensity);
  await page.waitForFunction((id) => window.__reelmarkCanvasEditor.getShape(id).props.presetName === 'Key', first.id);
  assert.equal((await lightProps(page, first.id)).presetId, row.id);

  await selectShape(page, second.id);
  await expanded(popover);
  assert.equal(await name.inputValue(), '');
  await name.fill('kye');
  await name.press('Enter');
  await popover.getByRole('listbox', { name: 'Did you mean' }).waitFor();
  await popover.getByTestId('dg-light-preset-offer-create').getByText('Create kye').waitFor();
  await popover.getByTestId('dg-light-preset-offer-use').getByText('Use Key').click();
  await page.waitForFunction((id) => window.__reelmarkCanvasEditor.getShape(id).props.presetName === 'Key', second.id);
  assert.equal(await name.inputValue(), 'Key');
  const firstBefore = await lightProps(page, first.id);

  await name.press('ArrowDown');
  await popover.getByTestId('dg-light-preset-row').filter({ hasText: 'Key' }).hover();
  await popover.getByRole('button', { name: 'Edit Key' }).click();
  const form = page.locator('#dg-light-preset-edit');
  const intensity = form.getByRole('spinbutton', { name: 'Intensity (%)' });
  await intensity.fill('40');
  await page.getByRole('dialog', { name: 'Edit Key' }).getByRole('button', { name: 'Save' }).click();
  await form.waitFor({ state: 'detached' });
  await eventually(presetRows, ([edited]) => edited?.beam_intensity === 0.4, 'the edited intensity');
  assert.deepEqual(await lightProps(page, first.id), firstBefore);

  await expanded(popover);
  await name.press('ArrowDown');
  await popover.getByRole('button', { name: 'Delete Key' }).click();
  await page.getByRole('alertdialog', { name: 'Delete the preset Key?' }).getByRole('button', { name: 'Delete' }).click();
  await eventually(presetRows, (rows) => rows.length === 0, 'the deleted preset');
  assert.equal((await lightProps(page, first.id)).presetName, 'Key');
  assert.equal((await lightProps(page, second.id)).presetName, 'Key');
});
