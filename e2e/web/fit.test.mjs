// Every control of the signed-in pages is within reach in the default desktop window (1280 x 800)
// and the smaller ones (900 x 600, 800 x 600): no visible button, link or field lies outside the
// viewport, nor outside the visible area of a container that clips it without letting it scroll,
// nor in the place of an open page drawer. Toolbars too narrow for their controls fold them into a
// "More" menu, whose controls do what the bar's do.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { insertedId, ok } from './support/rows.mjs';
import { UNIFIED_TABLE } from './support/shotlist.mjs';
import { closeToolbarMenu, toolbarControl } from './support/toolbar.mjs';
import { projectWithShot, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let owner;
let projectId;
let sheetId;
let reportId;
let documentId;

// Pages behind their page flags are walked with the flags on.
const PAGE_FLAGS = { 'ff:set_view_page_enabled': 'true', 'ff:camera_reports_page_enabled': 'true' };

before(async () => {
  stack = await startStack();
  const admin = stack.backend.serviceClient();
  owner = await signedInUser(stack.backend, 'fit-owner');
  projectId = await projectWithShotList(owner);
  ok(await admin.from('project_cast').insert({ project_id: projectId, actor_name: 'Sarah Mitchell', character_name: 'Keeper' }));
  const dayId = await insertedId(admin, 'shoot_days', { project_id: projectId, date: '2031-09-02', label: 'Lamp Room' });
  sheetId = await insertedId(admin, 'callsheets', { project_id: projectId, title: 'Lamp Room Day' });
  reportId = await insertedId(admin, 'camera_reports', {
    project_id: projectId,
    shoot_day_id: dayId,
    report_number: 1,
    created_by: owner.userId,
  });
  documentId = await insertedId(admin, 'documents', {
    project_id: projectId,
    type: 'richdoc',
    title: 'Keeper notes',
    created_by: owner.userId,
  });
});

// A project of `user` whose shot list has one scene with one shot.
async function projectWithShotList(user) {
  const { projectId: id } = await projectWithShot(stack.backend, user, 'Harbour Lights At Low Tide', {
    scene: { name: 'LIGHTHOUSE STAIRS' },
    shot: { shot_number: '1A', description: 'The keeper climbs towards the lamp room' },
  });
  return id;
}

after(async () => {
  await stack?.stop();
});

// What a user can press or type into.
const CONTROLS = 'button, a[href], input:not([type="hidden"]):not([type="file"]), select, textarea, [role="button"], [role="tab"]';

// Descriptions of the visible controls whose box cannot be brought fully into view: each box is
// followed up its ancestors; a container that scrolls on an axis shows it by scrolling (the box
// then counts as lying within the container's visible area on that axis), one that clips without
// scrolling must hold it whole, and the window itself scrolls only vertically. A control of the
// page must stay clear of the open page drawers.
function controlsOutOfReach(selector) {
  const slack = 1;
  const scrolls = (value) => value === 'auto' || value === 'scroll';
  const described = (element) =>
    `${element.tagName.toLowerCase()} "${(element.getAttribute('aria-label') || element.textContent || element.getAttribute('placeholder') || '').trim().slice(0, 40)}"`;
  const found = [];
  const drawers = [...document.querySelectorAll('[data-flush-drawer]')]
    .map((drawer) => drawer.getBoundingClientRect())
    .filter((box) => box.width > slack);
  const controls = document.querySelectorAll(selector);
  for (const control of controls) {
    if (control.closest('[inert]') || !control.checkVisibility({ opacityProperty: true, visibilityProperty: true })) continue;
    const rect = control.getBoundingClientRect();
    if (rect.width <= slack || rect.height <= slack) continue;
    let [left, right, top, bottom] = [rect.left, rect.right, rect.top, rect.bottom];
    let clipped = null;
    let scrolled = false;
    for (let node = control.parentElement; node && node !== document.documentElement && !clipped; node = node.parentElement) {
      const style = getComputedStyle(node);
      if (style.overflowX === 'visible' && style.overflowY === 'visible') continue;
      const box = node.getBoundingClientRect();
      const inner = {
        left: box.left + node.clientLeft,
        top: box.top + node.clientTop,
        right: box.left + node.clientLeft + node.clientWidth,
        bottom: box.top + node.clientTop + node.clientHeight,
      };
      if (node === document.body) break;
      scrolled ||= scrolls(style.overflowX) || scrolls(style.overflowY);
      if (scrolls(style.overflowX)) {
        if (left < inner.left - node.scrollLeft - slack) clipped = node;
        [left, right] = [Math.max(left, inner.left), Math.min(right, inner.right)];
        if (right <= left) [left, right] = [inner.left, inner.left + 1];
      } else if (left < inner.left - slack || right > inner.right + slack) clipped = node;
      if (scrolls(style.overflowY)) {
        if (top < inner.top - node.scrollTop - slack) clipped = node;
        [top, bottom] = [Math.max(top, inner.top), Math.min(bottom, inner.bottom)];
        if (bottom <= top) [top, bottom] = [inner.top, inner.top + 1];
      } else if (top < inner.top - slack || bottom > inner.bottom + slack) clipped = node;
    }
    if (clipped) {
      found.push(`${described(control)} clipped by ${clipped.tagName.toLowerCase()}.${String(clipped.className).slice(0, 60)}`);
    } else if (left < -slack || right > innerWidth + slack) {
      found.push(`${described(control)} at x ${Math.round(rect.left)}..${Math.round(rect.right)} beyond the window`);
    } else if (control.closest('[data-role="appbar"]') && !scrolled) {
      // The top bar's cells sit side by side: one running over its neighbour hides the controls
      // there.
      const hit = document.elementFromPoint((left + right) / 2, (top + bottom) / 2);
      if (hit && !control.contains(hit) && !hit.contains(control)) found.push(`${described(control)} is covered by ${described(hit)}`);
    } else if (!control.closest('[data-flush-drawer]')) {
      // A page drawer stands beside the page: a control of the page running into it is drawn under
      // or over the drawer, out of reach either way.
      const drawer = drawers.find((box) => left < box.right - slack && right > box.left + slack && top < box.bottom && bottom > box.top);
      if (drawer) found.push(`${described(control)} at x ${Math.round(left)}..${Math.round(right)} runs into a page drawer`);
    }
  }
  return found;
}

const project = (path = '') => `/project/${projectId}${path}`;
const pages = [
  { name: 'dashboard', path: () => '/', ready: (page) => page.getByTestId('projects-page') },
  { name: 'settings', path: () => '/settings', ready: (page) => page.getByTestId('settings-page') },
  { name: 'overview', path: () => project(), ready: (page) => page.getByTestId('project-overview') },
  // The finance address leads to the overview.
  { name: 'finance', path: () => project('/finance'), ready: (page) => page.getByTestId('project-overview') },
  { name: 'script', path: () => project('/script'), ready: (page) => page.locator('.screenplay-editor .ProseMirror') },
  {
    name: 'shot list with the script panel',
    path: () => project('/shotlist'),
    ready: async (page) => {
      await page.getByText('The keeper climbs towards the lamp room').first().waitFor();
      await openScriptPanel(page);
      return page.getByTestId('script-dock');
    },
  },
  // The day's roster slides open beside the stripboard once the shoot day has loaded.
  { name: 'schedule', path: () => project('/schedule'), ready: (page) => page.getByRole('tablist', { name: 'Roster' }) },
  { name: 'set view', path: () => project('/set-view'), ready: (page) => page.getByTestId('set-view-page') },
  { name: 'camera reports', path: () => project('/camera-reports'), ready: (page) => page.getByTestId('camera-reports-page') },
  {
    name: 'camera report editor',
    path: () => project(`/camera-reports/${reportId}`),
    ready: (page) => page.getByTestId('camera-report-card'),
  },
  { name: 'call sheets', path: () => project('/callsheets'), ready: (page) => page.getByTestId('callsheets-page') },
  { name: 'call sheet editor', path: () => project(`/callsheets/${sheetId}`), ready: (page) => page.locator('.callsheet-document') },
  { name: 'people', path: () => project('/people'), ready: (page) => page.getByText('Sarah Mitchell').first() },
  { name: 'gear', path: () => project('/gear'), ready: (page) => page.getByTestId('gear-page') },
  { name: 'documents', path: () => project('/documents'), ready: (page) => page.getByTestId('documents-hub') },
  {
    name: 'document editor',
    path: () => project(`/documents/${documentId}`),
    ready: (page) => page.getByTestId('rich-document-editor').locator('.bn-editor'),
  },
];

// The script panel's state is remembered for the user: open it unless an earlier visit left it open.
async function openScriptPanel(page) {
  const toggle = await toolbarControl(page, 'Shot list controls', 'button', { name: /^(Open|Close) script panel$/ });
  if ((await toggle.getAttribute('aria-pressed')) !== 'true') await toggle.click();
  await closeToolbarMenu(page, 'Shot list controls');
}

// Layout settles after the page's data arrives, and a resize reaches it a few frames late (media
// queries, observers, then a render, then the sidebar's and drawers' transitions): read once no
// control, sidebar or drawer has moved for a run of frames and nothing is sliding. Whatever spins
// for ever (a spinner turns its box) is left out of the comparison.
async function settled(page) {
  await page.waitForFunction(
    ({ controls, quietFrames }) =>
      new Promise((resolve) => {
        const running = () => document.getAnimations().filter((animation) => animation.playState === 'running');
        const endless = (animation) => animation.effect?.getComputedTiming().iterations === Infinity;
        const layout = () => {
          const spinning = running()
            .filter(endless)
            .map((animation) => animation.effect?.target)
            .filter(Boolean);
          const boxes = [document.body.scrollWidth, document.body.scrollHeight];
          for (const element of document.querySelectorAll(`${controls}, aside, [data-flush-drawer]`)) {
            if (spinning.some((target) => target.contains(element))) continue;
            const box = element.getBoundingClientRect();
            boxes.push(box.left, box.top, box.width, box.height);
          }
          return boxes.join();
        };
        let last = layout();
        let still = 0;
        const frame = () => {
          const now = layout();
          still = now === last && !running().some((animation) => !endless(animation)) ? still + 1 : 0;
          last = now;
          if (still >= quietFrames) resolve(true);
          else requestAnimationFrame(frame);
        };
        requestAnimationFrame(frame);
      }),
    { controls: CONTROLS, quietFrames: 20 },
  );
}

const SIZES = [
  [1280, 800],
  [900, 600],
  [800, 600],
];

// Each page loads once and is read at every size by resizing the window, as a user does: a page
// lays itself out again on a resize (the sidebar folds, toolbars fold into More). The walk goes
// through the sizes in turn, back and forth, so half the pages are first shown at the widest size
// and half at the narrowest.
test('every control of the signed-in pages is within reach at each window size', { timeout: 600_000 }, async () => {
  const page = await signedInPage(stack, owner, PAGE_FLAGS);
  const faults = [];
  try {
    for (const [index, { name, path, ready }] of pages.entries()) {
      const sizes = index % 2 === 0 ? SIZES : [...SIZES].reverse();
      await page.setViewportSize({ width: sizes[0][0], height: sizes[0][1] });
      await page.goto(`${stack.site.url}${path()}`);
      await (await ready(page)).waitFor();
      for (const [width, height] of sizes) {
        await page.setViewportSize({ width, height });
        await settled(page);
        for (const fault of await page.evaluate(controlsOutOfReach, CONTROLS)) faults.push(`${name} at ${width} x ${height}: ${fault}`);
      }
    }
  } finally {
    await page.close();
  }
  assert.deepEqual(faults, []);
});

// The classic table scrolls inside its scene; the configurable one with the page's area. Each
// case has a user and project of its own, as the tables keep the user's layout.
for (const { table, storage, area, label } of [
  {
    table: 'classic',
    storage: {},
    area: (page) => page.getByRole('table', { name: 'LIGHTHOUSE STAIRS shots' }),
    label: 'LIGHTHOUSE STAIRS shots',
  },
  { table: 'configurable', storage: UNIFIED_TABLE, area: (page) => page.getByTestId('shotlist-scroll-area'), label: 'shot list' },
]) {
  test(
    `a ${table} shot table wider than its frame says so at its edges and scrolls to its last columns`,
    { timeout: 120_000 },
    async () => {
      const user = await signedInUser(stack.backend, `fit-${table}`);
      const tableProject = await projectWithShotList(user);
      const page = await signedInPage(stack, user, storage);
      await page.setViewportSize({ width: 1440, height: 800 });
      try {
        await page.goto(`${stack.site.url}/project/${tableProject}/shotlist`);
        const image = page.getByRole('columnheader', { name: 'Image', exact: true });
        await image.waitFor();
        const frame = area(page);
        const inView = async () => {
          const [box, bounds] = [await image.boundingBox(), await frame.boundingBox()];
          return box.x >= bounds.x && box.x + box.width <= bounds.x + bounds.width;
        };
        // Once the table is laid out its right edge offers a step.
        const right = page.getByRole('button', { name: `Scroll ${label} right` });
        await right.waitFor();
        assert.equal(await inView(), false, 'the default columns run past the frame at 1440 px');
        assert.equal(await page.getByRole('button', { name: `Scroll ${label} left` }).count(), 0);

        // Each step moves most of a frame width along, up to the end, where the right button goes.
        const atEnd = () => frame.evaluate((element) => element.scrollLeft >= element.scrollWidth - element.clientWidth - 1);
        for (let steps = 0; !(await atEnd()); steps += 1) {
          assert.ok(steps < 5, 'a few steps reach the last column');
          const target = await frame.evaluate((element) =>
            Math.min(element.scrollLeft + Math.round(element.clientWidth * 0.85), element.scrollWidth - element.clientWidth),
          );
          await right.click();
          await frame.evaluate(
            (element, to) =>
              new Promise((resolve) => {
                const settled = () => (element.scrollLeft >= to - 1 ? resolve() : requestAnimationFrame(settled));
                settled();
              }),
            target,
          );
        }
        await right.waitFor({ state: 'detached' });
        assert.equal(await inView(), true, 'the last columns came into view');
        await page.getByRole('button', { name: `Scroll ${label} left` }).waitFor();
      } finally {
        await page.close();
      }
    },
  );
}

test(
  'script page controls that do not fit fold into a More menu that works with the mouse and the keyboard',
  { timeout: 120_000 },
  async () => {
    const page = await signedInPage(stack, owner);
    await page.setViewportSize({ width: 900, height: 600 });
    try {
      await page.goto(`${stack.site.url}${project('/script')}`);
      await page.locator('.screenplay-editor .ProseMirror').waitFor();
      const bar = page.getByRole('toolbar', { name: 'Script page controls' });
      const more = bar.getByRole('button', { name: 'More', exact: true });
      const menu = page.getByRole('group', { name: 'More script page controls' });
      const contents = page.getByRole('button', { name: /^(Show|Hide) contents panel$/ });
      const leftDrawerOpen = () =>
        page.locator('[data-flush-drawer="left"]').evaluate((drawer) => drawer.getBoundingClientRect().width > 100);
      // The view state is remembered: start from a closed contents panel.
      if (await leftDrawerOpen()) await page.keyboard.press('ControlOrMeta+BracketLeft');
      await page.waitForFunction(() => document.querySelector('[data-flush-drawer="left"]')?.getBoundingClientRect().width < 100);

      // Last first: the contents toggle has left the bar.
      await more.waitFor();
      assert.equal(await bar.getByRole('button', { name: /contents panel$/ }).count(), 0);

      await more.click();
      await menu.getByText('⌘ [').waitFor();
      await menu.getByRole('button', { name: 'Show contents panel' }).click();
      await menu.waitFor({ state: 'detached' });
      await page.waitForFunction(() => document.querySelector('[data-flush-drawer="left"]')?.getBoundingClientRect().width > 100);

      // The keyboard reaches it too: Enter opens the menu, Tab walks its controls, Enter presses one.
      await more.focus();
      await page.keyboard.press('Enter');
      await menu.waitFor();
      for (let presses = 0; !(await contents.evaluate((button) => button === document.activeElement)); presses += 1) {
        assert.ok(presses < 6, 'the contents toggle is a few Tab presses into the menu');
        await page.keyboard.press('Tab');
      }
      assert.equal(await contents.getAttribute('aria-label'), 'Hide contents panel');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.querySelector('[data-flush-drawer="left"]')?.getBoundingClientRect().width < 100);

      // With room again every control comes back into the bar and the menu goes.
      await page.setViewportSize({ width: 1680, height: 600 });
      await more.waitFor({ state: 'detached' });
      await bar.getByRole('button', { name: 'Show contents panel' }).waitFor();
    } finally {
      await page.close();
    }
  },
);

test(
  'beside the script panel the shot list folds Add Scene into its More menu, where it still adds a scene',
  { timeout: 120_000 },
  async () => {
    const page = await signedInPage(stack, owner);
    await page.setViewportSize({ width: 1280, height: 800 });
    try {
      await page.goto(`${stack.site.url}${project('/shotlist')}`);
      await page.getByText('The keeper climbs towards the lamp room').first().waitFor();
      await openScriptPanel(page);
      await page.getByTestId('script-dock').waitFor();
      const bar = page.getByRole('toolbar', { name: 'Shot list controls' });
      await bar.getByRole('button', { name: 'More', exact: true }).click();
      await page.getByRole('group', { name: 'More shot list controls' }).getByRole('button', { name: 'Add Scene' }).click();
      const dialog = page.getByRole('dialog', { name: 'Add a scene' });
      await dialog.waitFor();
      await dialog.getByRole('button', { name: 'Cancel' }).click();
      await dialog.waitFor({ state: 'detached' });
    } finally {
      await page.close();
    }
  },
);

// The top bar gives the page's controls their room before the breadcrumb's: the breadcrumb is cut
// short first, and a toolbar folds controls only once the breadcrumb has given all its width.
test('page controls stay in the top bar beside a shortened breadcrumb while they fit', { timeout: 180_000 }, async () => {
  const page = await signedInPage(stack, owner, PAGE_FLAGS);
  const bars = [
    { path: project('/documents'), toolbar: 'Documents controls' },
    { path: project('/people'), toolbar: 'People page controls' },
    { path: project('/script'), toolbar: 'Script page controls' },
  ];
  const folded = async (size) => {
    await page.setViewportSize(size);
    const found = [];
    for (const { path, toolbar } of bars) {
      await page.goto(`${stack.site.url}${path}`);
      const bar = page.getByRole('toolbar', { name: toolbar });
      await bar.waitFor();
      await settled(page);
      if ((await bar.getByRole('button', { name: 'More', exact: true }).count()) === 0) continue;
      found.push(toolbar);
      const crumbWidth = await page.getByRole('navigation', { name: 'Breadcrumb' }).evaluate((nav) => nav.parentElement.clientWidth);
      assert.equal(crumbWidth, 0, `${toolbar} folds controls while the breadcrumb keeps ${crumbWidth} px`);
    }
    return found;
  };
  try {
    // The people page's controls need more room than the bar has beside an open sidebar.
    assert.deepEqual(await folded({ width: 1440, height: 900 }), ['People page controls']);
    assert.deepEqual(
      await folded({ width: 900, height: 600 }),
      bars.map(({ toolbar }) => toolbar),
    );
  } finally {
    await page.close();
  }
});

// A folded control that opens a menu of its own opens it from More, and a pick in it works.
test('a menu control folded into More opens its menu there and its picks apply', { timeout: 120_000 }, async () => {
  const page = await signedInPage(stack, owner, PAGE_FLAGS);
  await page.setViewportSize({ width: 900, height: 600 });
  try {
    await page.goto(`${stack.site.url}${project('/people')}`);
    const bar = page.getByRole('toolbar', { name: 'People page controls' });
    await bar.getByRole('button', { name: 'More', exact: true }).click();
    const more = page.getByRole('group', { name: 'More people page controls' });
    await more.getByRole('button', { name: 'Display options' }).click();
    const archived = page.getByRole('menuitemcheckbox', { name: 'Archived' });
    assert.equal(await archived.getAttribute('aria-checked'), 'false');
    await archived.click();
    await bar.getByRole('button', { name: 'More', exact: true }).click();
    await more.getByRole('button', { name: 'Display options' }).click();
    assert.equal(await archived.getAttribute('aria-checked'), 'true');
  } finally {
    await page.close();
  }
});
