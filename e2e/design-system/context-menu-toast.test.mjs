// The context menu and the classic toast in Debian's Chromium: a right click opens the menu at
// the pointer, a pick raises a toast that leaves on its own once its time is up, and a menu
// opened in the window's corner stays inside the window.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';

import { startFixture } from './fixturePage.mjs';

const TARGET = 'design-system-context-menu-target';
// The fixture's toasts show for 3 s.
const TOAST_DURATION_MS = 3_000;
const LEAVES_WITHIN_MS = 15_000;
// The menu keeps this far from the window's edges.
const COLLISION_PADDING = 8;
const POINTER_SLACK = 4;

describe('context menu and classic toast', () => {
  let fixture;
  let page;

  before(async () => {
    fixture = await startFixture();
    page = await fixture.open('cold-dark', 'comfortable');
  });

  after(async () => {
    await page?.close();
    await fixture?.close();
  });

  // The toast itself, not the copy of its text that is read out to screen readers.
  const toastLi = (text) => page.locator('[role=region] ol > li', { hasText: text });

  // Opens the menu and waits until it holds the keyboard focus; a menu left open by a failed
  // test is closed first.
  async function openMenuAt(position) {
    while ((await page.getByRole('menu').count()) > 0) {
      await page.keyboard.press('Escape');
      await page.waitForTimeout(100);
    }
    const target = page.getByTestId(TARGET);
    await target.scrollIntoViewIfNeeded();
    await target.click({ button: 'right', position });
    const menu = page.getByRole('menu');
    await menu.waitFor();
    await page.waitForFunction(() => document.activeElement?.getAttribute('role') === 'menu');
    return menu;
  }

  it('opens at the pointer, and a pick shows a toast that leaves after its time', async () => {
    const target = page.getByTestId(TARGET);
    await target.scrollIntoViewIfNeeded();
    const box = await target.boundingBox();
    const menu = await openMenuAt({ x: 40, y: 30 });
    const panel = await menu.boundingBox();
    // The primitive sets the panel a couple of pixels off the pointer, so the pointer rests on no item.
    assert.ok(
      Math.abs(panel.x - (box.x + 40)) <= POINTER_SLACK && Math.abs(panel.y - (box.y + 30)) <= POINTER_SLACK,
      `the menu opened at ${panel.x},${panel.y}, the click was at ${box.x + 40},${box.y + 30}`,
    );

    // The toast's time runs on a clock the test holds, so a busy machine cannot stretch or
    // shorten what is measured: the clock stands still from the pick until it is moved on.
    await page.clock.install();
    await page.clock.pauseAt(Date.now() + 60_000);
    await page.getByRole('menuitem', { name: /^Duplicate shot/ }).click();
    await menu.waitFor({ state: 'detached' });
    // Away from the toast, so the pointer does not hold its time.
    await page.mouse.move(0, 0);

    const toast = toastLi('Shot duplicated');
    await toast.waitFor();
    assert.match(await toast.textContent(), /Shot 4A copy was added below\./);
    const viewport = page.viewportSize();
    const shown = await toast.boundingBox();
    assert.ok(shown.x + shown.width <= viewport.width && shown.y + shown.height <= viewport.height, 'the toast shows inside the window');
    assert.ok(shown.x > viewport.width / 2 && shown.y > viewport.height / 2, 'the toast shows in the bottom-right corner');

    try {
      await page.clock.runFor(TOAST_DURATION_MS - 1);
      assert.equal(await toast.getAttribute('data-state'), 'open', 'the toast is still up just before its time');
      await page.clock.runFor(1);
      // Closing, or already gone once its exit animation ended: no longer an open toast either way.
      await toast.and(page.locator('[data-state=open]')).waitFor({ state: 'detached' });
    } finally {
      await page.clock.resume();
    }
    await toast.waitFor({ state: 'detached', timeout: LEAVES_WITHIN_MS });
  });

  it('runs a destructive pick and the toast action it offers', async () => {
    await openMenuAt({ x: 40, y: 30 });
    await page.getByRole('menuitem', { name: 'Delete shot' }).click();
    const deleted = toastLi('Shot deleted');
    await deleted.waitFor();
    await deleted.getByRole('button', { name: 'Undo' }).click();
    await toastLi('Shot restored').waitFor();
    // Keyboard focus inside the toasts holds their time as the pointer does; the user moves on.
    await page.locator('#ds-menus-toasts').click();
    await toastLi('Shot restored').waitFor({ state: 'detached', timeout: LEAVES_WITHIN_MS });
  });

  it('picks with the keyboard and closes on Escape', async () => {
    await openMenuAt({ x: 40, y: 30 });
    // Icons load on first use; keys pressed while the sub-menu arrow is still loading can be lost.
    await page.getByRole('menuitem', { name: 'Move to scene' }).locator('svg').waitFor();
    // One key at a time, each waited for: on a busy machine a key pressed while the last one's
    // focus move is still under way can be lost.
    const visited = [];
    const items = await page.locator('[role^=menuitem]').count();
    while (!visited.at(-1)?.startsWith('Move to scene') && visited.length < items) {
      await page.keyboard.press('ArrowDown');
      const focused = await page.waitForFunction(
        (last) => {
          const item = document.activeElement;
          const text = item?.getAttribute('role')?.startsWith('menuitem') ? item.textContent.trim() : '';
          return text !== '' && text !== last && text;
        },
        visited.at(-1) ?? '',
      );
      visited.push(await focused.jsonValue());
    }
    assert.ok(visited.at(-1)?.startsWith('Move to scene'), `the arrow keys went through ${JSON.stringify(visited)}`);
    await page.keyboard.press('ArrowRight');
    await page.getByRole('menuitem', { name: 'Scene 5' }).waitFor();
    await page.keyboard.press('Enter');
    await toastLi('Shot moved to scene 5').waitFor();

    const menu = await openMenuAt({ x: 40, y: 30 });
    await page.keyboard.press('Escape');
    await menu.waitFor({ state: 'detached' });
  });

  it('stays inside the window when opened in its bottom-right corner', async () => {
    const target = page.getByTestId(TARGET);
    await target.evaluate((node) => node.scrollIntoView({ block: 'end' }));
    const box = await target.boundingBox();
    const viewport = page.viewportSize();
    assert.ok(box.y + box.height <= viewport.height + 1, 'the target reaches the bottom of the window');
    const menu = await openMenuAt({ x: box.width - 4, y: box.height - 4 });
    const panel = await menu.boundingBox();
    assert.ok(panel.x + panel.width <= viewport.width - COLLISION_PADDING + 1, `the menu's right edge is at ${panel.x + panel.width}`);
    assert.ok(panel.y + panel.height <= viewport.height - COLLISION_PADDING + 1, `the menu's bottom edge is at ${panel.y + panel.height}`);
    await page.keyboard.press('Escape');
    await menu.waitFor({ state: 'detached' });
  });
});
