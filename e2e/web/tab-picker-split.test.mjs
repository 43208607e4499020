// The desktop tab strip's project picker from the keyboard, and a project's overview shown again
// after a split view beside it is closed, in Chromium against a real backend with the page told
// it runs inside the desktop shell.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { desktopPage } from './support/desktopPage.mjs';
import { personalWorkspaceId, signedInUser, startStack } from './support/stack.mjs';

let stack;
let user;
const projects = {};
before(async () => {
  stack = await startStack();
  user = await signedInUser(stack.backend, 'picker');
  const admin = stack.backend.serviceClient();
  const workspaceId = await personalWorkspaceId(stack.backend, user);
  for (const title of ['Harbour Lights', 'Harvest Moon', 'Quiet Hours']) {
    const project = await admin.from('projects').insert({ user_id: user.userId, workspace_id: workspaceId, title }).select('id').single();
    if (project.error) throw project.error;
    projects[title] = project.data.id;
  }
});
after(async () => {
  await stack?.stop();
});

const picker = (page) => page.getByTestId('desktop-tab-picker');
const selectedRow = (page) => picker(page).locator('[role="option"][aria-selected="true"]');

test(
  'the picker moves through its rows with the arrows, opens one with Enter and leaves no tooltip behind',
  { timeout: 90_000 },
  async () => {
    const page = await desktopPage(stack, user);
    try {
      await page.goto(`${stack.site.url}/project/${projects['Quiet Hours']}`);
      await page.getByTestId('desktop-tab-strip').waitFor();

      await page.keyboard.press('Control+t');
      const search = page.getByLabel('Search projects and dashboard documents');
      await search.waitFor();
      await search.pressSequentially('har');
      await page.getByTestId(`desktop-tab-picker-project-${projects['Harvest Moon']}`).waitFor();
      const order = await picker(page)
        .locator('[role="option"]')
        .evaluateAll((rows) => rows.map((row) => row.textContent));
      assert.deepEqual(order.sort(), ['Harbour Lights', 'Harvest Moon']);
      const first = await selectedRow(page).textContent();
      await page.keyboard.press('ArrowDown');
      const second = await selectedRow(page).textContent();
      assert.notEqual(second, first);
      await page.keyboard.press('ArrowDown');
      assert.equal(await selectedRow(page).textContent(), first, 'the highlight wraps round');
      await page.keyboard.press('ArrowUp');
      assert.equal(await selectedRow(page).textContent(), second);
      assert.equal(await search.getAttribute('aria-activedescendant'), await selectedRow(page).getAttribute('id'));

      await page.keyboard.press('Enter');
      const opened = second === 'Harvest Moon' ? projects['Harvest Moon'] : projects['Harbour Lights'];
      await page.waitForURL(`**/project/${opened}`);
      await picker(page).waitFor({ state: 'detached' });
      await page.getByTestId(`desktop-tab-group-wrapper-${opened}`).waitFor();

      // Focus is back on "+", whose tooltip stays shut until the pointer comes to it.
      await page.waitForFunction(() => document.activeElement?.dataset.testid === 'desktop-tab-plus');
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      assert.equal(await page.getByRole('tooltip').count(), 0);
      await page.getByTestId('desktop-tab-plus').hover();
      await page.getByRole('tooltip', { name: 'Open a project or document' }).waitFor();
    } finally {
      await page.close();
    }
  },
);

test('the overview paints again once the split beside it is closed', { timeout: 90_000 }, async () => {
  const page = await desktopPage(stack, user);
  const id = projects['Harbour Lights'];
  try {
    await page.goto(`${stack.site.url}/project/${id}/shotlist`);
    await page.getByTestId('desktop-tab-slot-shotlist').waitFor();
    await page.getByTestId('desktop-split-toggle').click();
    await page.getByTestId('split-pane-right').waitFor();
    assert.equal(await page.getByTestId('split-pane-right').getAttribute('data-pane-slot'), 'overview');
    await page.locator('[data-spike-pane="overview"] [data-cell-id]').first().waitFor();

    await page.keyboard.press('Control+w');
    await page.getByTestId('split-pane-left').waitFor({ state: 'detached' });
    await page.getByTestId('desktop-tab-slot-overview').click();
    await page.waitForURL(`**/project/${id}`);

    // The overview fills the content area again, its widgets laid out across it and on top.
    const pane = page.locator('[data-spike-pane="overview"]');
    await page.waitForFunction(() => document.querySelector('[data-spike-pane="overview"]')?.dataset.spikeVisible === '1');
    const area = await pane.boundingBox();
    assert.ok(area.width > 1000 && area.height > 500, `overview pane at ${JSON.stringify(area)}`);
    const widget = pane.locator('[data-cell-id]').first();
    const box = await widget.boundingBox();
    assert.ok(box.width > 100 && box.height > 100, `first widget at ${JSON.stringify(box)}`);
    const onTop = await widget.evaluate((element) => {
      const rect = element.getBoundingClientRect();
      const hit = document.elementFromPoint(rect.left + rect.width / 2, rect.top + rect.height / 2);
      const style = getComputedStyle(element.closest('[data-spike-pane]'));
      return { hit: element.contains(hit), visibility: style.visibility, opacity: style.opacity };
    });
    assert.deepEqual(onTop, { hit: true, visibility: 'visible', opacity: '1' });
  } finally {
    await page.close();
  }
});
