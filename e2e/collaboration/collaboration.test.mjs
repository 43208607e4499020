// Live collaboration in Debian's Chromium against the real backend and sync service: two project
// members and a share-link guest in browser contexts of their own on one shared document. They
// see each other come and go; the members' edits made while disconnected converge once both are
// back, in the pages and in the stored state; a view guest's forged update is refused and never
// stored; revoking the link tells the guest and takes it off the members' lists.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { joinProject, projectWithBoard } from '../../sync/tests/support/canvasRecords.mjs';
import { startSync } from '../../sync/tests/support/syncService.mjs';
import { launchChromium } from '../web/support/browser.mjs';
import { openFixturePage, serveFixtureBuild } from '../web/support/fixtureSite.mjs';

let backend;
let sync;
let site;
let browser;
let owner;
let writer;
let documentId;
const pages = {};

before(async () => {
  backend = await startBackend();
  sync = await startSync(backend);
  const deployment = { backendUrl: backend.url, backendAnonKey: backend.anonKey, syncUrl: sync.url };
  [site, browser] = await Promise.all([serveFixtureBuild(import.meta.dirname, deployment), launchChromium()]);
  owner = await backend.signedInUser('owner', { metadata: { display_name: 'Olive Owner' } });
  writer = await backend.signedInUser('writer', { metadata: { display_name: 'Wes Writer' } });
  const shared = await projectWithBoard(owner, 'Night Shoot', { type: 'richdoc', documentTitle: 'Treatment' });
  documentId = shared.documentId;
  await joinProject(backend, shared.projectId, writer);
});

after(async () => {
  await browser?.close();
  await site?.close();
  await sync?.stop();
  await backend?.stop();
});

// The document in a browser context of its own; `who` is a member account or {share, name}.
async function open(name, who) {
  const credentials = who.share ? { share: who.share, name: who.name } : { email: who.email, password: who.password };
  const page = await openFixturePage(browser, site, name, { doc: documentId, ...credentials });
  pages[name] = page;
  return page;
}

const connected = (page) => page.waitForFunction(() => window.fixture.status?.() === 'connected');

function seesExactly(page, names) {
  return page.waitForFunction(
    (expected) => JSON.stringify([...(window.fixture.participants?.() ?? [])].sort()) === JSON.stringify([...expected].sort()),
    names,
  );
}

test('members and a guest see each other come and go', async () => {
  const ownerPage = await open('owner', owner);
  await connected(ownerPage);
  const link = await ownerPage.evaluate(() => window.fixture.shareLink('view'));
  pages.link = link;
  const writerPage = await open('writer', writer);
  await connected(writerPage);
  const guestPage = await open('guest', { share: link.token, name: 'Visiting Gaffer' });
  await seesExactly(ownerPage, ['Wes Writer', 'Visiting Gaffer']);
  await seesExactly(writerPage, ['Olive Owner', 'Visiting Gaffer']);
  await seesExactly(guestPage, ['Olive Owner', 'Wes Writer']);

  await writerPage.evaluate(() => window.fixture.leave());
  await seesExactly(ownerPage, ['Visiting Gaffer']);
  await seesExactly(guestPage, ['Olive Owner']);
  await writerPage.reload();
  await connected(writerPage);
  await seesExactly(ownerPage, ['Wes Writer', 'Visiting Gaffer']);
});

test('edits made by two members while disconnected converge once both are back, and are stored', async () => {
  const { owner: ownerPage, writer: writerPage } = pages;
  await ownerPage.evaluate(() => window.fixture.type('INT. DINER - NIGHT. '));
  await writerPage.waitForFunction(() => window.fixture.text().includes('INT. DINER - NIGHT.'));
  for (const page of [ownerPage, writerPage]) {
    await page.evaluate(() => window.fixture.disconnect());
    await page.waitForFunction(() => window.fixture.status() === 'disconnected');
  }
  await ownerPage.evaluate(() => window.fixture.type('Rain on the window. '));
  await writerPage.evaluate(() => window.fixture.type('A waitress pours coffee. '));
  assert.ok(!(await writerPage.evaluate(() => window.fixture.text())).includes('Rain on the window.'));
  for (const page of [ownerPage, writerPage]) await page.evaluate(() => window.fixture.connect());
  const parts = ['INT. DINER - NIGHT.', 'Rain on the window.', 'A waitress pours coffee.'];
  for (const page of [ownerPage, writerPage]) {
    await page.waitForFunction((expected) => expected.every((part) => window.fixture.text().includes(part)), parts);
  }
  assert.equal(await ownerPage.evaluate(() => window.fixture.text()), await writerPage.evaluate(() => window.fixture.text()));
  await ownerPage.waitForFunction(
    async (expected) => {
      const stored = await window.fixture.storedText();
      return expected.every((part) => stored.includes(part));
    },
    parts,
    { polling: 500 },
  );
});

test("a view guest's forged update is refused and never stored", async () => {
  const { owner: ownerPage, writer: writerPage, guest: guestPage } = pages;
  const forged = await guestPage.evaluate(() => window.fixture.forge('FORGED BY A VIEWER'));
  assert.equal(forged.broadcast, 'error');
  assert.notEqual(forged.store, null);
  // An edit made afterwards arrives and is stored; the forged text is in neither copy.
  await ownerPage.evaluate(() => window.fixture.type('FADE OUT.'));
  await writerPage.waitForFunction(() => window.fixture.text().includes('FADE OUT.'));
  await ownerPage.waitForFunction(async () => (await window.fixture.storedText()).includes('FADE OUT.'), null, { polling: 500 });
  for (const page of [ownerPage, writerPage]) assert.ok(!(await page.evaluate(() => window.fixture.text())).includes('FORGED'));
  assert.ok(!(await ownerPage.evaluate(() => window.fixture.storedText())).includes('FORGED'));
});

test("revoking the link tells the guest and takes it off the members' lists", async () => {
  const { owner: ownerPage, writer: writerPage, guest: guestPage, link } = pages;
  await ownerPage.evaluate(({ id, token }) => window.fixture.revokeLink(id, token), link);
  await guestPage.waitForFunction(() => window.fixture.revoked());
  await seesExactly(ownerPage, ['Wes Writer']);
  await seesExactly(writerPage, ['Olive Owner']);
});
