// The signed-in frame in Chromium against a real backend: the sidebar reaches each of its pages,
// and the preset sandbox refuses a write with its notice and sends nothing to the backend.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { signedInUser, startStack } from './support/stack.mjs';

const SANDBOX = '00000000-0000-0000-0000-000000000000';

let stack;
let user;
let projectId;
before(async () => {
  stack = await startStack();
  user = await signedInUser(stack.backend, 'shell');
  const admin = stack.backend.serviceClient();
  const workspace = await admin.from('workspaces').select('id').eq('owner_id', user.userId).eq('type', 'personal').single();
  if (workspace.error) throw workspace.error;
  const project = await admin
    .from('projects')
    .insert({ user_id: user.userId, workspace_id: workspace.data.id, title: 'Night Shoot' })
    .select('id')
    .single();
  if (project.error) throw project.error;
  projectId = project.data.id;
});
after(async () => {
  await stack?.stop();
});

function sessionKey() {
  return `sb-${new URL(stack.backend.url).hostname.split('.')[0]}-auth-token`;
}

async function signedInPage(extraStorage = {}) {
  const page = await stack.browser.newPage();
  page.setDefaultTimeout(60_000);
  await page.setViewportSize({ width: 1440, height: 900 });
  await page.goto(`${stack.site.url}/robots.txt`);
  await page.evaluate((entries) => entries.forEach(([key, value]) => localStorage.setItem(key, value)), [
    [sessionKey(), JSON.stringify(user.session)],
    ...Object.entries(extraStorage),
  ]);
  return page;
}

const sidebar = (page) => page.getByRole('complementary', { name: 'Primary navigation' });
const pendingFrame = (page, name) => page.locator(`[data-testid="pending-page"][data-page="${name}"]`);

describe('sidebar', () => {
  test('the dashboard rows lead to their pages', { timeout: 300_000 }, async () => {
    const page = await signedInPage();
    try {
      await page.goto(`${stack.site.url}/`);
      await pendingFrame(page, 'Index').waitFor();
      for (const [label, path, name] of [
        ['Contacts', '/utilities/contacts', 'UtilitiesContacts'],
        ['Equipment', '/utilities/gear-packages', 'UtilitiesGearPackages'],
        ['Starred', '/?filter=starred', 'Index'],
        ['Archived', '/?filter=archived', 'Index'],
        ['Whiteboards', '/?doctype=whiteboard', 'Index'],
        ['Scripts', '/?doctype=script', 'Index'],
        ['Home', '/', 'Index'],
      ]) {
        const row = sidebar(page).getByRole('button', { name: label, exact: true });
        await row.click();
        // Several rows lead to the same page, so the frame alone does not show the move finished.
        await page.waitForURL((url) => `${url.pathname}${url.search}` === path);
        await pendingFrame(page, name).waitFor();
        await row.and(page.locator('[aria-current="page"]')).waitFor();
      }
    } finally {
      await page.close();
    }
  });

  test('the project rows lead to the project pages, under the project title', { timeout: 300_000 }, async () => {
    const page = await signedInPage();
    try {
      await page.goto(`${stack.site.url}/project/${projectId}`);
      await pendingFrame(page, 'ProjectOverview').waitFor();
      await page.getByRole('navigation', { name: 'Breadcrumb' }).filter({ hasText: 'Night Shoot' }).waitFor();
      for (const [label, segment, name] of [
        ['Script', '/script', 'Script'],
        ['Documents', '/documents', 'Diagrams'],
        ['Shot List', '/shotlist', 'ShotList'],
        ['Cast and Crew', '/people', 'People'],
        ['Gear', '/gear', 'GearList'],
        ['Schedule', '/schedule', 'Schedule'],
        ['Callsheets', '/callsheets', 'CallsheetList'],
        ['Project Overview', '', 'ProjectOverview'],
      ]) {
        await sidebar(page).getByRole('button', { name: label, exact: true }).click();
        await pendingFrame(page, name).waitFor();
        assert.equal(new URL(page.url()).pathname, `/project/${projectId}${segment}`, label);
      }
    } finally {
      await page.close();
    }
  });
});

describe('preset sandbox', () => {
  test('refuses a write with its notice and sends no write to the backend', { timeout: 300_000 }, async () => {
    const page = await signedInPage({ 'ff:layout-sandbox': 'true' });
    const backendOrigin = new URL(stack.backend.url).origin;
    const writes = [];
    page.on('request', (request) => {
      const url = new URL(request.url());
      if (url.origin === backendOrigin && url.pathname.startsWith('/rest/') && request.method() !== 'GET' && request.method() !== 'HEAD') {
        writes.push(`${request.method()} ${url.pathname}${url.search}`);
      }
    });
    try {
      await page.goto(`${stack.site.url}/project/${SANDBOX}`);
      await pendingFrame(page, 'ProjectOverview').waitFor();
      await sidebar(page).getByRole('button', { name: 'Project Settings', exact: true }).click();
      await page.getByText('Changing project settings is preview-only inside the Preset Sandbox', { exact: true }).waitFor();
      assert.equal(new URL(page.url()).pathname, `/project/${SANDBOX}`);
      assert.ok(!writes.some((line) => line.includes(SANDBOX)), `writes naming the sandbox: ${writes.join(', ')}`);
      const admin = stack.backend.serviceClient();
      const stored = await admin.from('projects').select('id').eq('id', SANDBOX);
      assert.equal(stored.error, null);
      assert.deepEqual(stored.data, []);
    } finally {
      await page.close();
    }
  });
});
