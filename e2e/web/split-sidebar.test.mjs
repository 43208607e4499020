// The sidebar inside a split view, in Chromium against a real backend with the page told it runs
// inside the desktop shell: every project page the sidebar lists opens in the focused pane, which
// shows that page, and the page's tab keeps its label.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { desktopPage } from './support/desktopPage.mjs';
import { projectWithMembers, signedInUser, startStack } from './support/stack.mjs';

let stack;
let user;
let projectId;
before(async () => {
  stack = await startStack();
  user = await signedInUser(stack.backend, 'split-sidebar');
  projectId = await projectWithMembers(stack.backend, user, 'Split Sidebar');
});
after(async () => {
  await stack?.stop();
});

// Sidebar entry, the pane key and address segment it opens, the tab's label, and for the page
// that once stayed blank a text it shows for an empty project.
const ENTRIES = [
  ['docs', 'documents', 'Documents', 'Create your first document'],
  ['script', 'script', 'Script'],
  ['people', 'people', 'Cast & Crew'],
  ['gear', 'gear', 'Gear'],
  ['schedule', 'schedule', 'Schedule'],
  ['callsheet', 'callsheets', 'Callsheets'],
  ['overview', 'overview', 'Overview'],
];

test('every sidebar page opens in the focused pane of a split and its tab keeps its label', { timeout: 150_000 }, async () => {
  const page = await desktopPage(stack, user);
  try {
    await page.goto(`${stack.site.url}/project/${projectId}/shotlist`);
    await page.getByTestId('desktop-tab-slot-shotlist').waitFor();
    await page.getByTestId('desktop-split-toggle').click();
    const left = page.getByTestId('split-pane-left');
    const right = page.getByTestId('split-pane-right');
    await right.waitFor();
    assert.equal(await left.getAttribute('data-pane-slot'), 'shotlist');
    await right.click({ position: { x: 200, y: 300 } });
    await page.waitForFunction(() => document.querySelector('[data-testid="split-pane-right"]')?.dataset.focused === '1');

    const sidebar = page.getByRole('complementary', { name: 'Primary navigation' });
    for (const [navId, key, label, shows] of ENTRIES) {
      const path = key === 'overview' ? `/project/${projectId}` : `/project/${projectId}/${key}`;
      await sidebar.locator(`[data-nav-id="${navId}"]`).click();
      await page.waitForFunction(
        ([want, at]) => {
          const pane = document.querySelector('[data-testid="split-pane-right"]');
          return (
            pane?.dataset.paneSlot === want &&
            pane.dataset.focused === '1' &&
            pane.querySelector('[data-spike-pane-loc]')?.dataset.loc === at
          );
        },
        [key, path],
        { timeout: 30_000 },
      );
      assert.equal(new URL(page.url()).pathname, path);
      assert.equal(await left.getAttribute('data-pane-slot'), 'shotlist', `the other pane stays after ${navId}`);
      // The pane shows the page, not an empty box.
      await page.waitForFunction(
        () => (document.querySelector('[data-testid="split-pane-right"]')?.innerText.trim().length ?? 0) > 0,
        null,
        { timeout: 30_000 },
      );
      if (shows) await right.getByText(shows).waitFor();
      assert.equal((await page.getByTestId(`desktop-tab-slot-${key}`).innerText()).trim(), label);
    }
  } finally {
    await page.close();
  }
});
