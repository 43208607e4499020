// Boards of the canvas kit in Debian's Chromium on one room of the sync service: two people see
// each other's shapes and cursors; a view-link guest gets a read-only connection whose writes
// the service drops; a guest is moved to read-only by a kick after a permission change, thrown
// out by the kick of a revoked link and refused when it reconnects.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { joinProject, projectWithBoard, sharedWithGuest } from '../../sync/tests/support/canvasRecords.mjs';
import { startSync } from '../../sync/tests/support/syncService.mjs';
import { launchChromium } from '../web/support/browser.mjs';
import { serveFixtureBuild } from '../web/support/fixtureSite.mjs';

let backend;
let sync;
let site;
let browser;
let owner;
let colleague;
let outsider;
let board;

before(async () => {
  backend = await startBackend();
  [sync, site, browser] = await Promise.all([startSync(backend), serveFixtureBuild(import.meta.dirname), launchChromium()]);
  owner = await backend.signedInUser('owner');
  colleague = await backend.signedInUser('colleague');
  outsider = await backend.signedInUser('outsider');
  board = await projectWithBoard(owner);
  await joinProject(backend, board.projectId, colleague);
});

after(async () => {
  await browser?.close();
  await site?.close();
  await sync?.stop();
  await backend?.stop();
});

// A board in a browser context of its own, with the credentials given, once it is synced.
async function openBoard(name, credentials, { onSocketFrame } = {}) {
  const context = await browser.newContext({ viewport: { width: 1000, height: 700 } });
  const page = await context.newPage();
  page.setDefaultTimeout(30_000);
  if (onSocketFrame) page.on('websocket', (socket) => socket.on('framesent', (frame) => onSocketFrame(String(frame.payload))));
  const address = new URL(`${site.url}/`);
  for (const [key, value] of Object.entries({ sync: sync.url, doc: board.documentId, name, ...credentials }))
    address.searchParams.set(key, value);
  await page.goto(address.toString());
  await boardReady(page);
  return page;
}

// The editor exists and its canvas has its size, so pointer input reaches the tools.
async function boardReady(page) {
  await page.waitForFunction(() => window.canvasEditor?.getViewportScreenBounds().w > 0);
  await page.locator('.tl-canvas').waitFor();
}

const isReadonly = (page) => page.evaluate(() => window.canvasEditor.getIsReadonly());

// Waits until `page` sees the named collaborator's cursor at `point` (page coordinates).
function cursorSeen(page, userName, point) {
  return page.waitForFunction(
    ({ userName, point }) =>
      window.canvasEditor
        .getCollaborators()
        .some((peer) => peer.userName === userName && peer.cursor && Math.hypot(peer.cursor.x - point.x, peer.cursor.y - point.y) < 1),
    { userName, point },
  );
}

// Moves the mouse to (x, y) and gives the page point under it. The editor handles pointer moves
// on its next frame, so its current input point may still be one of the steps on the way; the
// point is worked out from the screen position instead, where the cursor ends up.
async function pointerAt(page, x, y) {
  await page.mouse.move(x, y, { steps: 3 });
  return page.evaluate(
    (screen) => {
      const { x, y } = window.canvasEditor.screenToPage(screen);
      return { x, y };
    },
    { x, y },
  );
}

test('two people on one board see each other\u2019s shapes and cursors', async () => {
  const [first, second] = await Promise.all([
    openBoard('Owner', { token: owner.token }),
    openBoard('Colleague', { token: colleague.token }),
  ]);
  assert.equal(await isReadonly(first), false);

  await first.evaluate(() => window.canvasEditor.setCurrentTool('geo'));
  await first.mouse.move(300, 250);
  await first.mouse.down();
  await first.mouse.move(460, 380, { steps: 5 });
  await first.mouse.up();
  const drawn = await first.evaluate(() => window.canvasEditor.getCurrentPageShapes().map((shape) => shape.id));
  assert.equal(drawn.length, 1);
  await second.waitForFunction((id) => window.canvasEditor.getShape(id)?.type === 'geo', drawn[0]);

  await cursorSeen(second, 'Owner', await pointerAt(first, 620, 420));
  await cursorSeen(first, 'Colleague', await pointerAt(second, 200, 150));
  await second.locator('.tl-collaborator__cursor').first().waitFor();

  await first.context().close();
  await second.context().close();
});

test('a view-link guest connects read-only and the service drops what it writes', async () => {
  const link = await sharedWithGuest(backend, owner, board.documentId, 'view');
  let sawForced;
  const forcedSent = new Promise((resolve) => (sawForced = resolve));
  const onSocketFrame = (frame) => frame.includes('shape:forced-by-guest') && sawForced();
  const host = await openBoard('Owner', { token: owner.token });
  const guest = await openBoard('Guest', { share: link.token, guest: link.guestSecret }, { onSocketFrame });
  assert.equal(await isReadonly(guest), true);

  // Past the editor's own read-only guard: straight into the store, which the client sends on.
  await guest.evaluate(() => {
    const editor = window.canvasEditor;
    editor.store.put([
      {
        id: 'shape:forced-by-guest',
        typeName: 'shape',
        type: 'geo',
        x: 40,
        y: 40,
        rotation: 0,
        index: 'a9',
        parentId: editor.getCurrentPageId(),
        isLocked: false,
        opacity: 1,
        meta: {},
        props: editor.getShapeUtil('geo').getDefaultProps(),
      },
    ]);
  });
  await Promise.race([
    forcedSent,
    guest.waitForTimeout(30_000).then(() => assert.fail('the guest\u2019s client never sent the forced shape')),
  ]);
  // The guest's cursor moves after its write on the same socket: once the host sees the cursor
  // there, the service has handled the write.
  await cursorSeen(host, 'Guest', await pointerAt(guest, 500, 300));
  assert.equal(await host.evaluate(() => window.canvasEditor.getShape('shape:forced-by-guest') ?? null), null);

  await guest.reload();
  await boardReady(guest);
  assert.equal(await guest.evaluate(() => window.canvasEditor.getShape('shape:forced-by-guest') ?? null), null);

  await guest.context().close();
  await host.context().close();
});

async function kick(reason, user = owner) {
  const reply = await fetch(`${sync.url}/rooms/${board.documentId}/kick?reason=${reason}`, {
    method: 'POST',
    headers: { authorization: `Bearer ${user.token}` },
  });
  return reply.status;
}

test('a kick moves a guest to read-only after a permission change, and a revoked link is thrown out and refused', async () => {
  const link = await sharedWithGuest(backend, owner, board.documentId, 'edit');
  const guest = await openBoard('Guest', { share: link.token, guest: link.guestSecret });
  assert.equal(await isReadonly(guest), false);

  const links = owner.sb.from('document_share_links');
  assert.equal((await links.update({ permission: 'view' }).eq('id', link.linkId)).error, null);
  assert.equal(await kick('permission_changed', outsider), 403);
  assert.equal(await isReadonly(guest), false, 'a refused kick leaves the guest connected as it was');
  assert.equal(await kick('permission_changed'), 204);
  await guest.waitForFunction(() => window.canvasEditor?.getIsReadonly() === true);

  assert.equal((await links.update({ is_active: false }).eq('id', link.linkId)).error, null);
  assert.equal(await kick('access_revoked'), 204);
  const status = guest.getByTestId('sync-status');
  await status.and(guest.locator('[data-status="error"]')).waitFor();
  assert.equal(await status.getAttribute('data-reason'), 'FORBIDDEN');

  await guest.reload();
  await status.and(guest.locator('[data-status="error"]')).waitFor();
  assert.equal(await status.getAttribute('data-reason'), 'FORBIDDEN');
  await guest.context().close();
});
