// The signed-in frame in Chromium against a real backend: the sidebar reaches each of its pages,
// keeps the user's arrangement and active workspace across reloads, and the preset sandbox refuses
// a write with its notice and sends nothing to the backend.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { personalWorkspaceId, signedInPage, signedInUser, startStack } from './support/stack.mjs';

const SANDBOX = '00000000-0000-0000-0000-000000000000';

let stack;
let user;
let projectId;
before(async () => {
  stack = await startStack();
  user = await signedInUser(stack.backend, 'shell');
  const admin = stack.backend.serviceClient();
  const workspaceId = await personalWorkspaceId(stack.backend, user);
  const project = await admin
    .from('projects')
    .insert({ user_id: user.userId, workspace_id: workspaceId, title: 'Night Shoot' })
    .select('id')
    .single();
  if (project.error) throw project.error;
  projectId = project.data.id;
});
after(async () => {
  await stack?.stop();
});

const sidebar = (page) => page.getByRole('complementary', { name: 'Primary navigation' });
// Each page the sidebar leads to, by the test id of its frame.
const PAGE_TEST_IDS = {
  Index: 'projects-page',
  ProjectOverview: 'project-overview',
  Diagrams: 'documents-hub',
  Script: 'script-workspace',
  ShotList: 'shotlist-page',
  Schedule: 'schedule-page',
  CallsheetList: 'callsheets-page',
  People: 'people-page',
  GearList: 'gear-page',
  UtilitiesContacts: 'contacts-page',
  UtilitiesGearPackages: 'gear-packages-page',
};
function pageFrame(page, name) {
  const testId = PAGE_TEST_IDS[name];
  if (!testId) throw new Error(`no test id known for the page ${name}`);
  return page.getByTestId(testId);
}

describe('sidebar', () => {
  test('the dashboard rows lead to their pages', { timeout: 300_000 }, async () => {
    const page = await signedInPage(stack, user);
    try {
      await page.goto(`${stack.site.url}/`);
      await pageFrame(page, 'Index').waitFor();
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
        await pageFrame(page, name).waitFor();
        await row.and(page.locator('[aria-current="page"]')).waitFor();
      }
    } finally {
      await page.close();
    }
  });

  test('the project rows lead to the project pages, under the project title', { timeout: 300_000 }, async () => {
    const page = await signedInPage(stack, user);
    try {
      await page.goto(`${stack.site.url}/project/${projectId}`);
      await pageFrame(page, 'ProjectOverview').waitFor();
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
        await pageFrame(page, name).waitFor();
        assert.equal(new URL(page.url()).pathname, `/project/${projectId}${segment}`, label);
      }
    } finally {
      await page.close();
    }
  });
});

async function dragOnto(page, handle, target) {
  const from = await handle.boundingBox();
  const to = await target.boundingBox();
  await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
  await page.mouse.down();
  // Past the 8 px the drag needs to start, then onto the target's middle.
  await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2 - 12, { steps: 4 });
  await page.mouse.move(to.x + to.width / 2, to.y + to.height / 2, { steps: 12 });
  await page.mouse.up();
}

const sectionRows = (page, section) => sidebar(page).getByRole('region', { name: section }).getByRole('button').allTextContents();

describe('sidebar preferences', () => {
  test(
    'a row dragged to the top of its section and a hidden row stay so after reloads, also from the backend row alone',
    { timeout: 300_000 },
    async () => {
      const page = await signedInPage(stack, user);
      try {
        await page.goto(`${stack.site.url}/`);
        await pageFrame(page, 'Index').waitFor();
        await sidebar(page).getByRole('button', { name: 'User menu' }).click();
        await page.getByRole('menuitem', { name: 'Customize sidebar' }).click();
        const panel = sidebar(page).getByRole('region', { name: 'Customize sidebar' });
        await dragOnto(page, panel.getByRole('button', { name: 'Drag Scripts' }), panel.getByRole('button', { name: 'Drag Whiteboards' }));
        await panel.getByRole('button', { name: 'Hide Starred' }).click();
        await panel.getByRole('button', { name: 'Show Starred' }).waitFor();
        await sidebar(page).getByRole('button', { name: 'Done' }).click();

        const expected = ['Scripts', 'Whiteboards', 'Diagrams', 'Beat Boards', 'Documents', 'Slides'];
        const arranged = async () => {
          await sidebar(page).getByRole('region', { name: 'Documents' }).waitFor();
          assert.deepEqual(await sectionRows(page, 'Documents'), expected);
          assert.deepEqual(await sectionRows(page, 'Projects'), ['Archived']);
        };
        await arranged();

        await page.reload();
        await arranged();

        const admin = stack.backend.serviceClient();
        const row = await admin.from('sidebar_preferences').select('items, shortcut_action').eq('user_id', user.userId).single();
        assert.equal(row.error, null);
        assert.equal(row.data.items.find((item) => item.id === 'starred').visible, false);

        // Another device has no local copy: the backend row alone brings the arrangement back.
        await page.evaluate(() => ['reelmark-sidebar-items', 'reelmark-sidebar-shortcut'].forEach((key) => localStorage.removeItem(key)));
        await page.reload();
        await page.waitForFunction(() => localStorage.getItem('reelmark-sidebar-items') !== null);
        await arranged();
      } finally {
        await page.close();
      }
    },
  );

  test('the chosen workspace stays active after a reload', { timeout: 300_000 }, async () => {
    const admin = stack.backend.serviceClient();
    const workspace = await admin
      .from('workspaces')
      .insert({ name: 'Northlight Films', owner_id: user.userId, type: 'organisation' })
      .select('id')
      .single();
    if (workspace.error) throw workspace.error;
    const member = await admin.from('workspace_members').insert({ workspace_id: workspace.data.id, user_id: user.userId, role: 'owner' });
    if (member.error) throw member.error;
    const page = await signedInPage(stack, user);
    try {
      await page.goto(`${stack.site.url}/`);
      const trigger = sidebar(page).getByRole('button', { name: 'Switch workspace' });
      await trigger.filter({ hasText: 'Personal' }).waitFor();
      await trigger.click();
      await page.getByRole('menuitem').filter({ hasText: 'Northlight Films' }).click();
      await trigger.filter({ hasText: 'Northlight Films' }).waitFor();
      await page.reload();
      await trigger.filter({ hasText: 'Northlight Films' }).waitFor();
      assert.equal(await page.evaluate((key) => localStorage.getItem(key), `reelmark.activeWorkspaceId.${user.userId}`), workspace.data.id);
    } finally {
      await page.close();
    }
  });
});

describe('preset sandbox', () => {
  test('refuses a write with its notice and sends no write to the backend', { timeout: 300_000 }, async () => {
    const page = await signedInPage(stack, user, { 'ff:layout-sandbox': 'true' });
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
      await pageFrame(page, 'ProjectOverview').waitFor();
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

describe('keyboard shortcuts', () => {
  test('the general shortcuts work on every signed-in page', { timeout: 300_000 }, async () => {
    const page = await signedInPage(stack, user);
    const shortcuts = page.getByRole('dialog', { name: 'Keyboard shortcuts' });
    const wizard = page.getByRole('dialog', { name: 'Initialize Project' });
    try {
      for (const [path, name] of [
        ['/', 'Index'],
        ['/utilities/contacts', 'UtilitiesContacts'],
        [`/project/${projectId}/schedule`, 'Schedule'],
        [`/project/${projectId}`, 'ProjectOverview'],
      ]) {
        await page.goto(`${stack.site.url}${path}`);
        await pageFrame(page, name).waitFor();
        await page.locator('body').click({ position: { x: 5, y: 5 } });

        await page.keyboard.press('Shift+?');
        await shortcuts.waitFor();
        assert.match(await shortcuts.innerText(), /Show keyboard shortcuts\s*\?\s*Ctrl\+\//, path);
        await page.keyboard.press('Escape');
        await shortcuts.waitFor({ state: 'hidden' });

        await page.keyboard.press('Control+/');
        await shortcuts.waitFor();
        await page.keyboard.press('Escape');
        await shortcuts.waitFor({ state: 'hidden' });

        await page.keyboard.press('Alt+n');
        await wizard.waitFor();
        await page.keyboard.press('Escape');
        await wizard.waitFor({ state: 'hidden' });
      }

      // The overview takes the edit-mode toggle the frame announces.
      await page.keyboard.press('Alt+e');
      await page.getByRole('button', { name: 'Exit customize mode' }).waitFor();
      await page.keyboard.press('Alt+e');
      await page.getByRole('button', { name: 'Customize workspace' }).waitFor();
    } finally {
      await page.close();
    }
  });
});
