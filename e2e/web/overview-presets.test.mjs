// Overview layouts in Chromium against a real backend: a built-in preset applied from the dock's
// presets panel replaces the starter widgets; the overview saved as a template and made the
// default of the owner's new projects fills the next project the owner opens, once.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { personalWorkspaceId, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let user;
let admin;
let workspaceId;

before(async () => {
  stack = await startStack();
  user = await signedInUser(stack.backend, 'layouts');
  admin = stack.backend.serviceClient();
  workspaceId = await personalWorkspaceId(stack.backend, user);
});

after(async () => {
  await stack?.stop();
});

async function newProject(title) {
  const created = await admin.from('projects').insert({ user_id: user.userId, workspace_id: workspaceId, title }).select().single();
  assert.equal(created.error, null);
  return created.data;
}

async function storedTypes(projectId) {
  const { data, error } = await admin
    .from('layout_blocks')
    .select('type')
    .eq('project_id', projectId)
    .eq('page_key', 'project_overview')
    .order('order_index');
  assert.equal(error, null);
  return data.map((row) => row.type);
}

async function waitUntil(check, what) {
  for (let tries = 0; tries < 150; tries += 1) {
    if (await check()) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.fail(`timed out waiting for ${what}`);
}

const cells = (page) => page.getByTestId('overview-grid').locator('[data-cell-id]');
const PRODUCER_DESK = ['production-countdown', 'crew-confirmation', 'tasks'];

test("a saved overview layout becomes the owner's default and fills their next new project", { timeout: 180_000 }, async () => {
  const first = await newProject('Tide Line');
  const page = await signedInPage(stack, user);
  try {
    await page.goto(`${stack.site.url}/project/${first.id}`);
    await cells(page).nth(3).waitFor();

    await page.getByRole('button', { name: 'Customize workspace' }).click();
    await page.getByRole('button', { name: 'Presets', exact: true }).click();
    await page.getByRole('button', { name: /^Producer Desk\s*3 widgets$/ }).click();
    // Applying a layout leaves customise mode.
    await page.getByRole('button', { name: 'Customize workspace' }).waitFor();
    await waitUntil(async () => JSON.stringify(await storedTypes(first.id)) === JSON.stringify(PRODUCER_DESK), 'the preset stored');
    assert.equal(await cells(page).count(), 3);

    await page.getByRole('button', { name: 'Customize workspace' }).click();
    await page.getByRole('button', { name: 'Presets', exact: true }).click();
    await page.getByRole('button', { name: 'Save layout as template' }).click();
    await page.getByPlaceholder('Template name').fill('  Desk days  ');
    await page.getByPlaceholder('Template name').press('Enter');
    const template = page.getByRole('listitem').filter({ hasText: 'Desk days' });
    await template.waitFor();
    const stored = await admin.from('user_layout_templates').select('id, name, blocks').eq('user_id', user.userId);
    assert.equal(stored.error, null);
    assert.deepEqual(
      stored.data.map((row) => [row.name, row.blocks.map((block) => block.type)]),
      [['Desk days', PRODUCER_DESK]],
    );

    await template.getByTitle('Set as default for new projects you own').click();
    await page.getByText('Default: Desk days').waitFor();
    const profile = await admin
      .from('profiles')
      .select('default_overview_layout_kind, default_overview_layout_template_id')
      .eq('id', user.userId)
      .single();
    assert.deepEqual(profile.data, { default_overview_layout_kind: 'template', default_overview_layout_template_id: stored.data[0].id });
    await page.locator('[data-tour="widget-dock"]').getByRole('button', { name: 'Close', exact: true }).click();

    const second = await newProject('Low Water');
    await page.goto(`${stack.site.url}/project/${second.id}`);
    await cells(page).nth(2).waitFor();
    await waitUntil(async () => JSON.stringify(await storedTypes(second.id)) === JSON.stringify(PRODUCER_DESK), 'the default applied');
    const flagged = await admin.from('projects').select('owner_default_overview_layout_applied').eq('id', second.id).single();
    assert.equal(flagged.data.owner_default_overview_layout_applied, true);
    // The first project never had the default applied: it was filled before the default existed.
    const untouched = await admin.from('projects').select('owner_default_overview_layout_applied').eq('id', first.id).single();
    assert.equal(untouched.data.owner_default_overview_layout_applied, false);

    // Emptied again, the project does not get the default a second time.
    assert.equal((await admin.from('layout_blocks').delete().eq('project_id', second.id)).error, null);
    await page.reload();
    await waitUntil(async () => (await storedTypes(second.id)).length === 4, 'the starter layout on the emptied project');
    assert.deepEqual(await storedTypes(second.id), ['shot-completion', 'production-countdown', 'pending-crew', 'scene-readiness']);
  } finally {
    await page.close();
  }
});

test("templates and the default layout are their owner's alone", { timeout: 60_000 }, async () => {
  const other = await signedInUser(stack.backend, 'layoutsother');
  const client = stack.backend.client();
  assert.equal((await client.auth.signInWithPassword({ email: other.email, password: other.password })).error, null);
  const mine = await admin.from('user_layout_templates').insert({ user_id: user.userId, name: 'Private', blocks: [] }).select().single();
  assert.equal(mine.error, null);
  const read = await client.from('user_layout_templates').select('id').eq('id', mine.data.id);
  assert.deepEqual(read.data, []);
  const forged = await client.from('user_layout_templates').insert({ user_id: user.userId, name: 'Forged', blocks: [] });
  assert.notEqual(forged.error, null);
  await client.from('profiles').update({ default_overview_layout_kind: 'builtin' }).eq('id', user.userId);
  const profile = await admin.from('profiles').select('default_overview_layout_kind').eq('id', user.userId).single();
  assert.notEqual(profile.data.default_overview_layout_kind, 'builtin');
});

test("a collaborator who opens the owner's new project first fills it with the owner's default layout", { timeout: 120_000 }, async () => {
  const collaborator = await signedInUser(stack.backend, 'layouts-crew');
  const minimal = ['production-countdown', 'shot-completion', 'pending-crew'];
  const preferred = await admin
    .from('profiles')
    .update({
      default_overview_layout_kind: 'builtin',
      default_overview_layout_builtin_id: 'minimal',
      default_overview_layout_template_id: null,
    })
    .eq('id', user.userId);
  assert.equal(preferred.error, null);
  const project = await newProject('Slack Tide');
  const shared = await admin
    .from('project_collaborators')
    .insert({ project_id: project.id, user_id: collaborator.userId, role: 'editor', page_permissions: {} });
  assert.equal(shared.error, null);

  const page = await signedInPage(stack, collaborator);
  try {
    await page.goto(`${stack.site.url}/project/${project.id}`);
    await waitUntil(async () => (await storedTypes(project.id)).length > 0, "the collaborator's fill");
    assert.deepEqual(await storedTypes(project.id), minimal);
    await cells(page).nth(2).waitFor();
    assert.equal(await cells(page).count(), 3);
  } finally {
    await page.close();
  }
  // The fill was not the owner's own application: the project keeps its flag unset, and the
  // owner opening it later adds nothing.
  const flagged = await admin.from('projects').select('owner_default_overview_layout_applied').eq('id', project.id).single();
  assert.equal(flagged.data.owner_default_overview_layout_applied, false);
  const ownerPage = await signedInPage(stack, user);
  try {
    await ownerPage.goto(`${stack.site.url}/project/${project.id}`);
    await cells(ownerPage).nth(2).waitFor();
    assert.deepEqual(await storedTypes(project.id), minimal);
  } finally {
    await ownerPage.close();
  }
});
