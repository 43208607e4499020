// The design-system fixture page in Debian's Chromium: a full-page screenshot of every theme at
// both densities, shots with the overlays open, and an accessibility scan of every theme.
// Screenshots are kept for review (REELMARK_DESIGN_SYSTEM_SCREENSHOTS), not compared.
import { mkdir, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';

import { AxeBuilder } from '@axe-core/playwright';

import { launchChromium } from '../web/support/browser.mjs';
import { serveStatic } from '../web/support/staticHost.mjs';
import { importFromWeb } from '../web/support/webPackages.mjs';

const THEMES = ['cold-dark', 'cold-light', 'warm-dark', 'warm-light'];
const DENSITIES = ['comfortable', 'compact'];
const MODAL_TRIGGER = 'design-system-modal-trigger';
const DROPDOWN_TRIGGER = 'design-system-dropdown-trigger';
const BLOCKING_IMPACTS = new Set(['serious', 'critical']);

const screenshotDir = process.env.REELMARK_DESIGN_SYSTEM_SCREENSHOTS ?? join(tmpdir(), 'reelmark-design-system-screenshots');

async function buildFixture(outDir) {
  const vite = await importFromWeb('vite/dist/node/index.js');
  await vite.build({
    configFile: join(import.meta.dirname, 'vite.config.mjs'),
    logLevel: 'error',
    build: { outDir, emptyOutDir: true },
  });
}

// One violation per paragraph: rule, impact, what it asks, then every offending element.
function describeViolations(violations) {
  return violations
    .map((violation) => {
      const nodes = violation.nodes.map((node) => `    at ${node.target.join(' ')}\n      ${node.failureSummary.replaceAll('\n', '\n      ')}`);
      return `  [${violation.impact}] ${violation.id}: ${violation.help}\n    ${violation.helpUrl}\n${nodes.join('\n')}`;
    })
    .join('\n\n');
}

describe('design-system fixture page', () => {
  let scratch;
  let site;
  let browser;
  let context;

  before(async () => {
    scratch = await mkdtemp(join(tmpdir(), 'reelmark-design-system-'));
    await buildFixture(join(scratch, 'dist'));
    site = await serveStatic(join(scratch, 'dist'));
    browser = await launchChromium();
    context = await browser.newContext({ viewport: { width: 1280, height: 800 }, reducedMotion: 'reduce' });
    await mkdir(screenshotDir, { recursive: true });
    console.log(`design-system screenshots: ${screenshotDir}`);
  });

  after(async () => {
    await browser?.close();
    await site?.close();
    if (scratch) await rm(scratch, { recursive: true, force: true });
  });

  async function openFixture(theme, density) {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(`${site.url}/?theme=${theme}&density=${density}`, { waitUntil: 'networkidle' });
    await page.locator('main h1').waitFor();
    await page.evaluate(() => document.fonts.ready);
    assert.deepEqual(errors, [], `the fixture page threw in ${theme} ${density}`);
    return page;
  }

  it('renders every section inside the chosen appearance', async () => {
    const page = await openFixture('warm-light', 'compact');
    const root = await page.evaluate(() => ({
      classes: [...document.documentElement.classList].sort(),
      density: document.documentElement.getAttribute('data-rk-density'),
    }));
    assert.deepEqual(root, { classes: ['light', 'warm'], density: 'compact' });
    const sections = await page.locator('[data-fixture-section]').evaluateAll((nodes) =>
      nodes.map((node) => ({ name: node.getAttribute('data-fixture-section'), heading: node.querySelector('section h2')?.textContent ?? '' })),
    );
    assert.ok(sections.length > 0, 'the fixture has no sections');
    assert.deepEqual(sections.map((section) => section.name), sections.map((section) => section.name).sort());
    for (const section of sections) assert.notEqual(section.heading, '', `section ${section.name} has no heading`);
    await page.close();
  });

  for (const theme of THEMES) {
    for (const density of DENSITIES) {
      it(`screenshot ${theme} ${density}`, async () => {
        const page = await openFixture(theme, density);
        await page.screenshot({ path: join(screenshotDir, `${theme}-${density}.png`), fullPage: true, animations: 'disabled' });
        await page.close();
      });
    }
  }

  it('screenshot with an open modal and an open dropdown menu', async (t) => {
    const page = await openFixture('cold-dark', 'comfortable');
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

  for (const theme of THEMES) {
    it(`has no serious or critical accessibility violations in ${theme}`, async () => {
      const page = await openFixture(theme, 'comfortable');
      const { violations } = await new AxeBuilder({ page }).analyze();
      const blocking = violations.filter((violation) => BLOCKING_IMPACTS.has(violation.impact));
      assert.equal(blocking.length, 0, `accessibility violations in ${theme}:\n${describeViolations(blocking)}`);
      await page.close();
    });
  }
});
