// A new project in Chromium against a real backend: the sidebar's plus button opens the wizard,
// the three steps are filled in, and Create Project stores the project, says "Project initialized"
// and opens the new project's page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { signedInUser, startStack } from './support/stack.mjs';

let stack;
let user;
before(async () => {
  stack = await startStack();
  user = await signedInUser(stack.backend, 'wizard');
});
after(async () => {
  await stack?.stop();
});

function sessionKey() {
  return `sb-${new URL(stack.backend.url).hostname.split('.')[0]}-auth-token`;
}

async function signedInPage() {
  const page = await stack.browser.newPage();
  page.setDefaultTimeout(60_000);
  await page.setViewportSize({ width: 1440, height: 900 });
  await page.goto(`${stack.site.url}/robots.txt`);
  await page.evaluate(([key, value]) => localStorage.setItem(key, value), [sessionKey(), JSON.stringify(user.session)]);
  return page;
}

test('the plus button opens the wizard and Create Project makes the project and opens it', { timeout: 300_000 }, async () => {
  const page = await signedInPage();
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

    await page.getByText('Project initialized').waitFor();
    await page.waitForURL(/\/project\/[0-9a-f-]{36}$/);
    await wizard.waitFor({ state: 'detached' });
    const projectId = new URL(page.url()).pathname.split('/').pop();

    const { data, error } = await stack.backend.serviceClient().from('projects').select('*').eq('id', projectId).single();
    assert.equal(error, null);
    const personal = await stack.backend
      .serviceClient()
      .from('workspaces')
      .select('id')
      .eq('owner_id', user.userId)
      .eq('type', 'personal')
      .single();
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
        workspace_id: personal.data.id,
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
