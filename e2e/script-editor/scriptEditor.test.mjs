// The screenplay editor in Debian's Chromium against the real backend: a member writes a scene
// with Enter and Tab, a cue is completed from the names already used, and a second member in a
// browser context of their own sees the text and the caret of the first, and the other way round;
// a longer script is drawn on pages with its scene numbers; an empty script's page already has the
// script's four faces, so an imported script is drawn in them from its first frame.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { joinProject, projectWithBoard } from '../../sync/tests/support/canvasRecords.mjs';
import { launchChromium } from '../web/support/browser.mjs';
import { openFixturePage, serveFixtureBuild } from '../web/support/fixtureSite.mjs';

let backend;
let site;
let browser;
let owner;
let writer;
let documentId;

before(async () => {
  backend = await startBackend();
  const deployment = { backendUrl: backend.url, backendAnonKey: backend.anonKey };
  [site, browser] = await Promise.all([serveFixtureBuild(import.meta.dirname, deployment), launchChromium()]);
  owner = await backend.signedInUser('scribe', { metadata: { display_name: 'Sam Scribe' } });
  writer = await backend.signedInUser('cowriter', { metadata: { display_name: 'Cora Cowriter' } });
  const shared = await projectWithBoard(owner, 'Pilot', { type: 'richdoc', documentTitle: 'Pilot script' });
  documentId = shared.documentId;
  await joinProject(backend, shared.projectId, writer);
});

after(async () => {
  await browser?.close();
  await site?.close();
  await backend?.stop();
});

async function open(name, who) {
  const page = await openFixturePage(browser, site, name, { doc: documentId, email: who.email, password: who.password });
  await page.waitForFunction(() => window.fixture.status?.() === 'connected');
  await page.locator('.ProseMirror').waitFor();
  return page;
}

const blocksOf = (page) => page.evaluate(() => window.fixture.blocks());

function showsBlocks(page, expected) {
  return page.waitForFunction((want) => JSON.stringify(window.fixture.blocks().slice(0, want.length)) === JSON.stringify(want), expected);
}

const SCENE = [
  'sceneHeading:INT. KITCHEN - NIGHT',
  'action:Rain on the window.',
  'character:SARAH',
  'dialogue:Who is there?',
  'character:SARAH',
  'dialogue:Answer me.',
];

test('a scene typed with Enter and Tab, a cue completed, and two writers seeing each other', async () => {
  const scribe = await open('scribe', owner);
  const cowriter = await open('cowriter', writer);
  await scribe.locator('.ProseMirror .scene-heading').first().click();
  const keys = scribe.keyboard;
  await keys.type('INT. KITCHEN - NIGHT');
  await keys.press('Escape');
  await keys.press('Enter');
  await keys.type('Rain on the window.');
  await keys.press('Enter');
  await keys.press('Tab');
  await keys.type('SARAH');
  await keys.press('Enter');
  await keys.type('Who is there?');
  await keys.press('Enter');
  await keys.press('Enter');
  await keys.type('SA');
  const suggestion = scribe.locator('[data-screenplay-autocomplete] [role="option"][aria-selected="true"]');
  await assert.doesNotReject(suggestion.filter({ hasText: 'SARAH' }).waitFor());
  await keys.press('Enter');
  await keys.press('Enter');
  await keys.type('Answer me.');
  await showsBlocks(scribe, SCENE);
  await showsBlocks(cowriter, SCENE);

  await cowriter.locator('.ProseMirror .action').first().click();
  await cowriter.keyboard.press('End');
  await cowriter.keyboard.type(' Thunder.');
  await showsBlocks(scribe, [SCENE[0], 'action:Rain on the window. Thunder.']);
  await scribe.waitForFunction(() => window.fixture.carets().includes('Cora Cowriter'));
  await cowriter.waitForFunction(() => window.fixture.carets().includes('Sam Scribe'));
  assert.deepEqual((await blocksOf(scribe)).slice(0, 6), (await blocksOf(cowriter)).slice(0, 6));

  // About 67 lines of action: the first page breaks inside it.
  const rain = Array.from({ length: 800 }, () => 'rain').join(' ');
  await scribe.evaluate((text) => window.fixture.importFountain(text), `INT. KITCHEN - NIGHT\n\n${rain}\n\nEXT. GARDEN - DAY\n\nBirds.`);
  const fold = scribe.locator('.screenplay-page-fold[data-page-number="2"]');
  await fold.waitFor({ state: 'attached' });
  const { block, lineTop } = await fold.evaluate((element) => ({
    block: element.parentElement.className,
    lineTop: parseFloat(element.style.getPropertyValue('--fold-top')),
  }));
  // The page's last line of the action: lines of 16 px, below the heading and most of a page down.
  assert.match(block, /\baction\b/);
  assert.equal(lineTop % 16, 0);
  assert.ok(lineTop > 600 && lineTop < 864, `the fold at ${lineTop} px`);
  assert.deepEqual(await scribe.locator('.scene-number-gutter').allTextContents(), ['1.', '2.']);
  assert.ok(!(await blocksOf(scribe)).some((line) => line.includes('Page')));
});

test('an empty script loads the four faces of the page before any text asks for them', async () => {
  const { documentId: empty } = await projectWithBoard(owner, 'Short', { type: 'richdoc', documentTitle: 'Empty script' });
  const page = await openFixturePage(browser, site, 'faces', { doc: empty, email: owner.email, password: owner.password });
  await page.waitForFunction(() => window.fixture.status?.() === 'connected');
  await page.locator('.ProseMirror').waitFor();
  const faces = ['12pt', 'italic 12pt', 'bold 12pt', 'italic bold 12pt'].map((face) => `${face} "Courier Prime"`);
  const loaded = await page
    .waitForFunction((faces) => faces.every((face) => document.fonts.check(face)), faces, { timeout: 15_000 })
    .then(
      () => true,
      () => false,
    );
  const missing = await page.evaluate((faces) => faces.filter((face) => !document.fonts.check(face)), faces);
  assert.ok(loaded, `faces not loaded: ${missing.join(', ')}`);
  // Nothing in the page is set in italic yet.
  assert.deepEqual(await blocksOf(page), ['sceneHeading:']);
  await page.close();
});
