// The overview's scene breakdown and script page widgets in Chromium against a real backend, on a
// project whose screenplay has parsed scenes: before a scene is chosen the page widget asks for
// one, and the breakdown lists the chosen scene's shots in shot-list order.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { insertedId, ok } from './support/rows.mjs';
import { clientOf, personalWorkspaceId, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let user;
let projectId;

before(async () => {
  stack = await startStack();
  user = await signedInUser(stack.backend, 'scriptwidgets');
  const sb = await clientOf(stack.backend, user);
  const workspaceId = await personalWorkspaceId(stack.backend, user);
  projectId = await insertedId(sb, 'projects', { user_id: user.userId, workspace_id: workspaceId, title: 'Salt Marsh' });
  const project = { project_id: projectId };
  const script = await insertedId(sb, 'scripts', {
    ...project,
    title: 'Salt Marsh',
    raw_content: 'INT. BOATHOUSE - DAY\n\nMara mends a net.',
  });
  const scene = await insertedId(sb, 'script_scenes', {
    script_id: script,
    order_index: 0,
    scene_number: '1',
    heading: 'INT. BOATHOUSE - DAY',
  });
  // Stored out of order: 1C, then 1B and 1A sharing a position.
  ok(
    await sb.from('shots').insert([
      { ...project, scene_id: scene, shot_number: '1C', position: 2, description: 'Close on the knot' },
      { ...project, scene_id: scene, shot_number: '1B', position: 1, description: 'Mara at the bench' },
      { ...project, scene_id: scene, shot_number: '1A', position: 1, description: 'Wide of the boathouse' },
    ]),
  );
  ok(
    await sb.from('layout_blocks').insert(
      ['scene-breakdown', 'script-page'].map((type, index) => ({
        ...project,
        page_key: 'project_overview',
        type,
        order_index: index,
        col_span: 8,
        row_span: 2,
      })),
    ),
  );
});

after(async () => {
  await stack?.stop();
});

const widget = (page, type) => page.locator(`[data-widget-type="${type}"]`);

test('the script widgets ask for a scene of the parsed script and list its shots in order', { timeout: 120_000 }, async () => {
  const page = await signedInPage(stack, user);
  try {
    await page.goto(`${stack.site.url}/project/${projectId}`);
    const scriptPage = widget(page, 'script-page');
    await scriptPage.getByText('Select a scene to view its page').waitFor();
    assert.equal(await scriptPage.getByText('Import a script to view pages').count(), 0);

    const breakdown = widget(page, 'scene-breakdown');
    await breakdown.getByText('Select a scene to view its full breakdown').waitFor();
    await breakdown.getByLabel('Scene').selectOption({ label: 'Sc 1 · INT. BOATHOUSE - DAY' });
    await breakdown.getByText('Close on the knot').waitFor();
    const numbers = await breakdown.locator('li').evaluateAll((rows) => rows.map((row) => row.textContent));
    assert.deepEqual(
      numbers.map((text) => text.slice(0, 2)),
      ['1A', '1B', '1C'],
    );

    await scriptPage.getByLabel('Scene').selectOption({ label: 'Sc 1 · INT. BOATHOUSE - DAY' });
    await scriptPage.getByText('No blocks in this scene').waitFor();
  } finally {
    await page.close();
  }
});
