// A share guest on a whiteboard in Chromium against the real backend and canvas sync service:
// when the room refuses the guest before the page's revoked notice arrives (its link deactivated
// in the database and the reconnection refused, or the guest thrown out by the service), the
// guest sees the revoked screen, not the crash card, and nothing is reported as a crash.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { projectWithBoard, sharedWithGuest } from '../../sync/tests/support/canvasRecords.mjs';
import { startCanvasStack } from './support/canvasStack.mjs';
import { waitForCanvasEditor } from './support/canvasEditor.mjs';

let stack;
let owner;

before(
  async () => {
    stack = await startCanvasStack();
    owner = await stack.backend.signedInUser('owner');
  },
  { timeout: 180_000 },
);

after(() => stack?.stop());

// The guest's own browser context, holding what joining the link stored, on the shared board
// once its editor is synced; every console line is kept.
async function guestOnBoard(link) {
  const context = await stack.browser.newContext({ viewport: { width: 1200, height: 800 } });
  const page = await context.newPage();
  page.setDefaultTimeout(60_000);
  const console = [];
  page.on('console', (message) => console.push(message.text()));
  await page.goto(`${stack.site.url}/robots.txt`);
  await page.evaluate(({ token, guestSecret, guestId }) => {
    localStorage.setItem(`reelmark_guest_secret:${token}`, guestSecret);
    localStorage.setItem(`reelmark_guest_row:${token}`, guestId);
    localStorage.setItem('reelmark_guest_name', 'Visiting Gaffer');
  }, link);
  await page.goto(`${stack.site.url}/share/doc/${link.token}/canvas`);
  await waitForCanvasEditor(page);
  return { page, console };
}

// The service's kick of the board's guests, as a member who edits the board asks for it.
async function kick(documentId, reason) {
  const answer = await fetch(`${stack.sync.url}/rooms/${documentId}/kick?reason=${reason}`, {
    method: 'POST',
    headers: { authorization: `Bearer ${owner.token}` },
  });
  assert.equal(answer.status, 204, await answer.text());
}

test('a guest the room refuses before any revoked notice sees the revoked screen and reports no crash', { timeout: 300_000 }, async () => {
  const cases = [
    [
      'the link deactivated, the reconnection refused',
      async ({ documentId }, link) => {
        const off = await stack.backend.serviceClient().from('document_share_links').update({ is_active: false }).eq('id', link.linkId);
        assert.equal(off.error, null);
        // Dropped for another reason, the guest reconnects and is checked again.
        await kick(documentId, 'permission_changed');
      },
    ],
    ['the guest thrown out by the service', ({ documentId }) => kick(documentId, 'access_revoked')],
  ];
  for (const [name, refuse] of cases) {
    const board = await projectWithBoard(owner, `Harbour ${name}`, { documentTitle: 'Dock plan' });
    const link = await sharedWithGuest(stack.backend, owner, board.documentId, 'edit');
    const guest = await guestOnBoard(link);
    try {
      await refuse(board, link);
      const revoked = guest.page.getByTestId('share-revoked');
      await revoked.waitFor({ timeout: 30_000 });
      assert.match(await revoked.innerText(), /Access to "Dock plan" has been revoked by the owner\./, name);
      assert.equal(await guest.page.getByText('This canvas could not be displayed').count(), 0, name);
      assert.equal(await guest.page.getByRole('button', { name: 'Reset data' }).count(), 0, name);
      assert.deepEqual(
        guest.console.filter((line) => line.startsWith('[CanvasErrorFallback]')),
        [],
        `${name}: the refusal went to the crash reporter`,
      );
    } finally {
      await guest.page.context().close();
    }
  }
});
