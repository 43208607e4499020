// A project's settings and its right-click menu in Chromium against a real backend: the sidebar's
// Project Settings opens the dialog filled from the stored row, Save Changes writes the new name
// and stage, and a right click in the project page goes to another page through "Go to".
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { personalWorkspaceId, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let user;
before(async () => {
  stack = await startStack();
  user = await signedInUser(stack.backend, 'settings');
});
after(async () => {
  await stack?.stop();
});

test('Project Settings saves the name and stage; the context menu goes to the shot list', { timeout: 300_000 }, async () => {
  const admin = stack.backend.serviceClient();
  const workspaceId = await personalWorkspaceId(stack.backend, user);
  const created = await admin
    .from('projects')
    .insert({
      user_id: user.userId,
      workspace_id: workspaceId,
      title: 'Salt Flats',
      type: 'Music Video',
      stage: 'Development',
      status: 'Pre-Prod',
    })
    .select('id')
    .single();
  assert.equal(created.error, null);
  const id = created.data.id;

  const page = await signedInPage(stack, user);
  try {
    await page.goto(`${stack.site.url}/project/${id}`);
    const sidebar = page.getByRole('complementary', { name: 'Primary navigation' });
    await sidebar.getByRole('button', { name: 'Project Settings' }).click();

    const dialog = page.getByRole('dialog', { name: 'Project Settings' });
    const name = dialog.getByRole('textbox', { name: 'Project Name' });
    assert.equal(await name.inputValue(), 'Salt Flats');
    assert.equal(await dialog.getByLabel('Project Type').inputValue(), 'Music Video');
    await name.fill('  Salt Flats Redux ');
    await dialog.getByLabel('Project Stage').selectOption('Post-Production');
    await dialog.getByRole('button', { name: 'Save Changes' }).click();

    await page.getByText('Settings saved', { exact: true }).waitFor();
    await dialog.waitFor({ state: 'detached' });
    const { data, error } = await admin.from('projects').select('title, type, stage, status, time_format').eq('id', id).single();
    assert.equal(error, null);
    assert.deepEqual(data, {
      title: 'Salt Flats Redux',
      type: 'Music Video',
      stage: 'Post-Production',
      status: 'Post-Prod',
      time_format: null,
    });

    const content = page.getByTestId('project-shell').locator('[data-testid=project-context-area] > *').first();
    await content.click({ button: 'right' });
    const menu = page.getByRole('menu');
    await menu.getByRole('menuitem', { name: 'Search project' }).waitFor();
    await menu.getByRole('menuitem', { name: 'Go to' }).click();
    await page.getByRole('menuitem', { name: 'Shot list' }).click();
    await page.waitForURL(`${stack.site.url}/project/${id}/shotlist`);
  } finally {
    await page.close();
  }
});
