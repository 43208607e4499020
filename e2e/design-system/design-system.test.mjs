// The design-system fixture page in Debian's Chromium: every section renders, a full-page
// screenshot of every theme at both densities, and shots with the overlays open. Screenshots are
// kept for review (REELMARK_DESIGN_SYSTEM_SCREENSHOTS), not compared.
import { mkdir } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';

import { DENSITIES, startFixture, THEMES } from './fixturePage.mjs';

const MODAL_TRIGGER = 'design-system-modal-trigger';
const DROPDOWN_TRIGGER = 'design-system-dropdown-trigger';

const screenshotDir = process.env.REELMARK_DESIGN_SYSTEM_SCREENSHOTS ?? join(tmpdir(), 'reelmark-design-system-screenshots');

describe('design-system fixture page', () => {
  let fixture;

  before(async () => {
    fixture = await startFixture();
    await mkdir(screenshotDir, { recursive: true });
    console.log(`design-system screenshots: ${screenshotDir}`);
  });

  after(() => fixture?.close());

  it('renders every section inside the chosen appearance', async () => {
    const page = await fixture.open('warm-light', 'compact');
    const root = await page.evaluate(() => ({
      classes: [...document.documentElement.classList].sort(),
      density: document.documentElement.getAttribute('data-rk-density'),
    }));
    assert.deepEqual(root, { classes: ['light', 'warm'], density: 'compact' });
    const sections = await page.locator('[data-fixture-section]').evaluateAll((nodes) =>
      nodes.map((node) => ({
        name: node.getAttribute('data-fixture-section'),
        heading: node.querySelector('section h2')?.textContent ?? '',
      })),
    );
    assert.ok(sections.length > 0, 'the fixture has no sections');
    assert.deepEqual(
      sections.map((section) => section.name),
      sections.map((section) => section.name).sort(),
    );
    for (const section of sections) assert.notEqual(section.heading, '', `section ${section.name} has no heading`);
    await page.close();
  });

  for (const theme of THEMES) {
    for (const density of DENSITIES) {
      it(`screenshot ${theme} ${density}`, async () => {
        const page = await fixture.open(theme, density);
        await page.screenshot({ path: join(screenshotDir, `${theme}-${density}.png`), fullPage: true, animations: 'disabled' });
        await page.close();
      });
    }
  }

  // A modal makes the rest of the page inert, so the open menu and the open modal are two shots.
  it('screenshots with an open dropdown menu and an open modal', async (t) => {
    const page = await fixture.open('cold-dark', 'comfortable');
    const modalTrigger = page.getByTestId(MODAL_TRIGGER);
    const dropdownTrigger = page.getByTestId(DROPDOWN_TRIGGER);
    if ((await modalTrigger.count()) === 0 || (await dropdownTrigger.count()) === 0) {
      t.skip(`the fixture has no [data-testid=${MODAL_TRIGGER}] and [data-testid=${DROPDOWN_TRIGGER}] triggers`);
      await page.close();
      return;
    }
    await dropdownTrigger.first().click();
    await page.getByRole('menu').first().waitFor();
    await page.screenshot({ path: join(screenshotDir, 'overlay-dropdown-menu.png'), animations: 'disabled' });
    await page.keyboard.press('Escape');
    await modalTrigger.first().click();
    await page.getByRole('dialog').first().waitFor();
    await page.screenshot({ path: join(screenshotDir, 'overlay-modal.png'), animations: 'disabled' });
    await page.close();
  });
});
