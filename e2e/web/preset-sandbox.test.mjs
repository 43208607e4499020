// The project preset in the page against the real backend: the Settings tab leads into the
// sandbox, where rearranging the sample project sends nothing to the backend; only the sandbox's
// own save stores the arrangement as the user's preset, leaving without saving drops it, and the
// tab shows and clears what was saved.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { eventually } from './support/rows.mjs';
import { signedInPage, signedInUser, startStack } from './support/stack.mjs';

const SANDBOX = '00000000-0000-0000-0000-000000000000';

let stack;

before(async () => {
  stack = await startStack();
});

after(async () => {
  await stack?.stop();
});

const storedPreset = async (userId) =>
  (await stack.backend.serviceClient().from('profiles').select('project_preset').eq('id', userId).single()).data.project_preset;

// Every table write the page sends to the backend, and every function call that names the
// sandbox, as "METHOD /path?query". Account-wide calls (the presence heartbeat, read-only
// functions) are not the sandbox's.
function recordWrites(page) {
  const origin = new URL(stack.backend.url).origin;
  const writes = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.origin !== origin || !url.pathname.startsWith('/rest/') || ['GET', 'HEAD', 'OPTIONS'].includes(request.method())) return;
    if (url.pathname.startsWith('/rest/v1/rpc/') && !(request.postData() ?? '').includes(SANDBOX)) return;
    writes.push(`${request.method()} ${url.pathname}${url.search}`);
  });
  return writes;
}

async function removeOneWidget(page) {
  const widgets = page.getByRole('button', { name: 'Remove widget' });
  await page.getByRole('button', { name: 'Customize workspace' }).click();
  await widgets.first().waitFor();
  const before = await widgets.count();
  await widgets.first().click();
  await eventually(
    () => widgets.count(),
    (count) => count === before - 1,
    'the widget to go',
  );
  await page.getByRole('button', { name: 'Exit customize mode' }).click();
}

test('the sandbox stores the arrangement only through its own save, and the tab shows and clears it', { timeout: 120_000 }, async () => {
  const user = await signedInUser(stack.backend, 'arranger');
  const page = await signedInPage(stack, user, { 'ff:layout-sandbox': 'true' });
  page.setDefaultTimeout(30_000);
  await page.emulateMedia({ reducedMotion: 'reduce' });
  const writes = recordWrites(page);
  const status = page.getByRole('status').filter({ hasText: 'Preset sandbox · view-only' });
  try {
    await page.goto(`${stack.site.url}/settings?tab=preset`);
    await page.getByRole('region', { name: 'No preset saved yet' }).waitFor();
    assert.equal(await page.getByRole('button', { name: 'Clear preset' }).count(), 0);

    await page.getByRole('button', { name: 'Launch sandbox', exact: true }).click();
    await page.waitForURL(`${stack.site.url}/project/${SANDBOX}`);
    await status.waitFor();
    const save = status.getByRole('button', { name: 'Save' });
    assert.equal(await save.isDisabled(), true, 'nothing to save before the arrangement changes');

    await removeOneWidget(page);
    assert.equal(await save.isEnabled(), true);
    assert.deepEqual(writes, [], 'rearranging the sandbox sends no write');
    assert.equal(await storedPreset(user.userId), null);

    await save.click();
    await page.getByText('Project preset saved', { exact: true }).waitFor();
    assert.deepEqual(writes, [`PATCH /rest/v1/profiles?id=eq.${user.userId}&select=id`], 'the save is the one write');
    const saved = await storedPreset(user.userId);
    assert.equal(saved.overviewBlocks.length, 2, 'one of the three sample widgets was removed');
    await status.getByRole('button', { name: 'Save' }).and(page.locator(':disabled')).waitFor();

    // A second change, abandoned by leaving, stores nothing.
    await removeOneWidget(page);
    await status.getByRole('button', { name: 'Exit sandbox' }).click();
    await page.waitForURL(`${stack.site.url}/settings?tab=preset`);
    assert.deepEqual(await storedPreset(user.userId), saved);
    assert.equal(writes.length, 1);

    const card = page.getByRole('region', { name: 'Preset is active' });
    await card.getByText('Overview widget layout: saved').waitFor();
    await card.getByRole('button', { name: 'Clear preset' }).click();
    await page.getByRole('region', { name: 'No preset saved yet' }).waitFor();
    assert.equal(await storedPreset(user.userId), null);
  } finally {
    await page.close();
  }
});
