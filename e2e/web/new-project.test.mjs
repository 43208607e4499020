// A new project in Chromium against a real backend: the sidebar's plus button opens the wizard,
// the three steps are filled in, and Create Project stores the project, says "Project initialized"
// and opens the new project's page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { personalWorkspaceId, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let user;
before(async () => {
  stack = await startStack();
  user = await signedInUser(stack.backend, 'wizard');
});
after(async () => {
  await stack?.stop();
});

test('the plus button opens the wizard and Create Project makes the project and opens it', { timeout: 300_000 }, async () => {
  const page = await signedInPage(stack, user);
  try {
    await page.goto(`${stack.site.url}/`);
    const sidebar = page.getByRole('complementary', { name: 'Primary navigation' });
    await sidebar.getByRole('button', { name: 'New Project', exact: true }).click();

    const wizard = page.getByRole('dialog', { name: 'Initialize Project' });
    await wizard.getByPlaceholder('Enter project name').fill('  Harbour Lights  ');
    await wizard.getByLabel('Project Type').selectOption('Documentary');
    await wizard.getByLabel('Project Stage').selectOption('Custom...');
    await wizard.getByPlaceholder('Enter custom stage').fill('Post sound');
    await wizard.getByRole('button', { name: 'Next' }).click();

    await wizard.getByLabel('Director', { exact: true }).fill('Mara Quinn');
    await wizard.getByLabel('Aspect Ratio').selectOption('1.85:1 - Flat Widescreen');
    await wizard.getByRole('button', { name: 'Next' }).click();

    await wizard.getByRole('heading', { name: 'Digital Spec Sheet' }).waitFor();
    await wizard.getByRole('button', { name: 'Create Project' }).click();

    await page.getByText('Project initialized', { exact: true }).waitFor();
    await page.waitForURL(/\/project\/[0-9a-f-]{36}$/);
    await wizard.waitFor({ state: 'detached' });
    const projectId = new URL(page.url()).pathname.split('/').pop();

    const { data, error } = await stack.backend.serviceClient().from('projects').select('*').eq('id', projectId).single();
    assert.equal(error, null);
    const workspaceId = await personalWorkspaceId(stack.backend, user);
    assert.deepEqual(
      {
        user_id: data.user_id,
        workspace_id: data.workspace_id,
        folder_id: data.folder_id,
        title: data.title,
        type: data.type,
        stage: data.stage,
        status: data.status,
        currency: data.currency,
        director: data.director,
        dp: data.dp,
        aspect_ratio: data.aspect_ratio,
        start_date: data.start_date,
      },
      {
        user_id: user.userId,
        workspace_id: workspaceId,
        folder_id: null,
        title: 'Harbour Lights',
        type: 'Documentary',
        stage: 'Post sound',
        status: 'Post-Prod',
        currency: 'AUD',
        director: 'Mara Quinn',
        dp: null,
        aspect_ratio: '1.85:1 - Flat Widescreen',
        start_date: null,
      },
    );
    // The project's page shows it under its title.
    await page.getByRole('navigation', { name: 'Breadcrumb' }).filter({ hasText: 'Harbour Lights' }).waitFor();
  } finally {
    await page.close();
  }
});

test('the dashboard renames, stars, archives and restores a project', { timeout: 300_000 }, async () => {
  const admin = stack.backend.serviceClient();
  const workspaceId = await personalWorkspaceId(stack.backend, user);
  const created = await admin
    .from('projects')
    .insert({ user_id: user.userId, workspace_id: workspaceId, title: 'Old Pier' })
    .select('id')
    .single();
  assert.equal(created.error, null);
  const id = created.data.id;
  const stored = async () => (await admin.from('projects').select('title, is_starred, is_archived').eq('id', id).single()).data;
  const until = async (what, check) => {
    for (let i = 0; i < 100; i += 1) {
      const row = await stored();
      if (check(row)) return row;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    assert.fail(`the project never came to be ${what}: ${JSON.stringify(await stored())}`);
  };

  const page = await signedInPage(stack, user);
  try {
    await page.goto(`${stack.site.url}/`);
    const list = page.getByTestId('projects-page');
    const card = (title) => list.locator('article', { has: page.getByRole('button', { name: `Open project ${title}` }) });
    const menuOf = async (title) => {
      await card(title).hover();
      await card(title).getByRole('button', { name: 'More' }).click();
    };

    await menuOf('Old Pier');
    await page.getByRole('menuitem', { name: 'Rename' }).click();
    const rename = page.getByRole('dialog', { name: 'Rename project' });
    await rename.getByLabel('Name').fill('New Pier');
    await rename.getByLabel('Name').press('Enter');
    await until('renamed', (row) => row.title === 'New Pier');

    await card('New Pier').hover();
    await card('New Pier').getByRole('button', { name: 'Star project' }).click();
    await until('starred', (row) => row.is_starred);

    await menuOf('New Pier');
    await page.getByRole('menuitem', { name: 'Archive' }).click();
    await page.getByRole('alertdialog').getByRole('button', { name: 'Archive' }).click();
    await until('archived', (row) => row.is_archived && !row.is_starred);
    // The grid follows the stored row a moment later.
    await card('New Pier').waitFor({ state: 'detached' });

    await page.goto(`${stack.site.url}/?filter=archived`);
    await menuOf('New Pier');
    await page.getByRole('menuitem', { name: 'Unarchive' }).click();
    await until('restored', (row) => !row.is_archived);
    await list.getByText('There are no archived items').waitFor();
  } finally {
    await page.close();
  }
});
