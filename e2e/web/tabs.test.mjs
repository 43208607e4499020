// Desktop tabs in Chromium against a real backend, with the page told it runs inside the desktop
// shell: open project tabs from the strip's picker, split the active project by its button and by
// dragging a tab below the strip, close the split and then the group with Ctrl+W, and find the
// same tabs again after a reload.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { desktopPage } from './support/desktopPage.mjs';
import { personalWorkspaceId, signedInUser, startStack } from './support/stack.mjs';

let stack;
let user;
const projects = {};
before(async () => {
  stack = await startStack();
  user = await signedInUser(stack.backend, 'tabs');
  const admin = stack.backend.serviceClient();
  const workspaceId = await personalWorkspaceId(stack.backend, user);
  for (const title of ['Night Shoot', 'Second Unit']) {
    const project = await admin.from('projects').insert({ user_id: user.userId, workspace_id: workspaceId, title }).select('id').single();
    if (project.error) throw project.error;
    projects[title] = project.data.id;
  }
});
after(async () => {
  await stack?.stop();
});

const strip = (page) => page.getByTestId('desktop-tab-strip');
const group = (page, id) => page.getByTestId(`desktop-tab-group-${id}`);
const pathOf = (page) => new URL(page.url()).pathname;

// The tabs are written a moment after their last change; waits until storage holds these project
// groups, in order, with these pages each, no split and, when given, this project as the last used.
async function storedGroups(page, groups, lastProject = null) {
  await page.waitForFunction(
    ([key, expected, last]) => {
      const state = JSON.parse(localStorage.getItem(key) ?? 'null');
      if (state === null || Object.keys(state.split).length > 0) return false;
      if (last !== null && state.lastActive?.projectId !== last) return false;
      if (state.groupOrder.join() !== expected.map(([id]) => id).join()) return false;
      return expected.every(
        ([id, pages]) =>
          Object.keys(state.groups[id] ?? {})
            .sort()
            .join() === [...pages].sort().join(),
      );
    },
    [`reelmark-desktop-tabs-v1:${user.userId}`, groups, lastProject],
  );
}

// Waits until the strip shows these project groups, in this order.
async function expectGroups(page, ids) {
  await page.waitForFunction((expected) => {
    const shown = [...document.querySelectorAll('[data-testid^="desktop-tab-group-wrapper-"]')].map((node) =>
      node.dataset.testid.replace('desktop-tab-group-wrapper-', ''),
    );
    return shown.join() === expected.join();
  }, ids);
}

describe('desktop tabs', () => {
  test('open, split, close with Ctrl+W and find the same tabs after a reload', { timeout: 240_000 }, async () => {
    const night = projects['Night Shoot'];
    const second = projects['Second Unit'];
    const page = await desktopPage(stack, user);
    try {
      await page.goto(`${stack.site.url}/project/${night}/shotlist`);
      await strip(page).waitFor();
      await page.getByTestId('desktop-tab-slot-shotlist').waitFor();
      assert.equal(await group(page, night).getAttribute('data-collapsed'), '0');
      // The kept-alive page fills the project's content area below the strip.
      const shown = await page.locator('[data-spike-pane="shotlist"]').boundingBox();
      assert.ok(shown.y >= 44 && shown.height > 300, `pane at ${JSON.stringify(shown)}`);

      // Ctrl+T opens the picker; the other project opens as a group of its own.
      await page.keyboard.press('Control+t');
      await page.getByTestId('desktop-tab-picker').waitFor();
      await page.getByLabel('Search projects and dashboard documents').fill('  second ');
      await page.getByTestId(`desktop-tab-picker-project-${second}`).click();
      await page.waitForURL(`**/project/${second}`);
      await expectGroups(page, [night, second]);
      assert.equal(await group(page, night).getAttribute('data-collapsed'), '1');
      assert.equal(await page.getByTestId(`desktop-tab-count-${night}`).textContent(), '1');

      // Dragging the collapsed group past the other one puts it second.
      const pill = await group(page, night).boundingBox();
      const target = await group(page, second).boundingBox();
      await page.mouse.move(pill.x + 10, pill.y + pill.height / 2);
      await page.mouse.down();
      await page.mouse.move(pill.x + 30, pill.y + pill.height / 2, { steps: 4 });
      await page.mouse.move(target.x + target.width - 4, target.y + target.height / 2, { steps: 10 });
      await page.mouse.up();
      await expectGroups(page, [second, night]);
      assert.equal(pathOf(page), `/project/${second}`);
      // The drag library swallows clicks for 50 ms after a drag ends, on a timer of the page; a
      // busy page runs an input event before that timer, so the next click waits for a later timer.
      await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 60)));

      // Back to the first project, at the page it was left on, and split it.
      await page.getByTestId(`desktop-tab-title-${night}`).click();
      await page.waitForURL(`**/project/${night}/shotlist`);
      // The address changes before a busy page draws the project, and the split button belongs to
      // the project on screen.
      await page.locator(`[data-testid="desktop-tab-group-${night}"][data-collapsed="0"]`).waitFor();
      await page.getByTestId('desktop-split-toggle').click();
      await page.getByTestId('split-pane-left').waitFor();
      assert.equal(await page.getByTestId('split-pane-left').getAttribute('data-pane-slot'), 'shotlist');
      assert.equal(await page.getByTestId('split-pane-right').getAttribute('data-pane-slot'), 'overview');
      assert.equal(await page.getByTestId('desktop-split-toggle').getAttribute('data-active'), '1');
      const titles = await page.evaluate(() =>
        window.__desktopCalls.filter((call) => call.command === 'plugin:window|set_title').map((call) => call.args.title),
      );
      assert.equal(titles.at(-1), 'Reelmark: Night Shoot');

      // The first Ctrl+W only closes the split; the page stays where it was.
      await page.keyboard.press('Control+w');
      await page.getByTestId('split-pane-left').waitFor({ state: 'detached' });
      assert.equal(pathOf(page), `/project/${night}/shotlist`);
      await expectGroups(page, [second, night]);

      // A reload finds the same groups and tabs, stored for this user.
      await storedGroups(page, [
        [second, ['overview']],
        [night, ['overview', 'shotlist']],
      ]);
      await page.reload();
      await page.getByTestId(`desktop-tab-group-wrapper-${second}`).waitFor();
      await expectGroups(page, [second, night]);
      await page.getByTestId('desktop-tab-slot-overview').waitFor();
      await page.getByTestId('desktop-tab-slot-shotlist').waitFor();

      // Dragging a tab onto the left half of the page splits with it there, focused.
      const tab = await page.getByTestId('desktop-tab-slot-overview').boundingBox();
      await page.mouse.move(tab.x + tab.width / 2, tab.y + tab.height / 2);
      await page.mouse.down();
      await page.mouse.move(tab.x + tab.width / 2 + 20, tab.y + 40, { steps: 5 });
      await page.mouse.move(300, 500, { steps: 10 });
      assert.equal(await page.getByTestId('split-drop-overlay').getAttribute('data-side'), 'left');
      assert.equal(await page.getByTestId('split-drop-zone-left').getAttribute('data-hovered'), '1');
      await page.mouse.up();
      await page.getByTestId('split-drop-overlay').waitFor({ state: 'detached' });
      await page.waitForURL(`**/project/${night}`);
      assert.equal(await page.getByTestId('split-pane-left').getAttribute('data-pane-slot'), 'overview');
      assert.equal(await page.getByTestId('split-pane-left').getAttribute('data-focused'), '1');
      assert.equal(await page.getByTestId('split-pane-right').getAttribute('data-pane-slot'), 'shotlist');
      await page.keyboard.press('Control+w');
      await page.getByTestId('split-pane-left').waitFor({ state: 'detached' });

      // The second Ctrl+W closes the group and moves to the one beside it.
      await page.keyboard.press('Control+w');
      await page.waitForURL(`**/project/${second}`);
      await expectGroups(page, [second]);

      // Starting again on the dashboard goes back to the tab used last. Closing the group forgets
      // the last used tab until the page drawn next names it, and each state is written on its own.
      await storedGroups(page, [[second, ['overview']]], second);
      await page.goto(`${stack.site.url}/`);
      await page.waitForURL(`**/project/${second}`);
      await expectGroups(page, [second]);
    } finally {
      await page.close();
    }
  });
});
