// The command palette in Chromium against a real backend: Ctrl+K in a project searches its shot
// list, a scene and a shot are found by their text and open focused on the shot list page,
// Escape closes the palette, and Ctrl+Enter opens the first result beside the current page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { projectWithScenes, signedInUser, startStack, signedInPage } from './support/stack.mjs';

let stack;
let user;
let projectId;
let dinerId;
let craneId;

before(async () => {
  stack = await startStack();
  user = await signedInUser(stack.backend, 'palette');
  ({
    projectId,
    sceneIds: [, dinerId],
    shotIds: [craneId],
  } = await projectWithScenes(stack.backend, user, 'Harbour Lights', [
    { name: 'Lighthouse at dusk' },
    { name: 'Diner at night', shots: [{ shot_number: '2C', description: 'Crane down onto the neon sign', lens: '24mm' }] },
  ]));
});

after(async () => {
  await stack?.stop();
});

async function openPalette(page) {
  await page.getByTestId('command-island-pill').waitFor();
  await page.keyboard.press('Control+k');
  const input = page.getByRole('combobox', { name: 'Search Harbour Lights' });
  await input.waitFor();
  return input;
}

test(
  'Ctrl+K searches the project: a scene and a shot by their text, each opening focused on the shot list',
  { timeout: 300_000 },
  async () => {
    const page = await signedInPage(stack, user);
    try {
      await page.goto(`${stack.site.url}/project/${projectId}`);
      let input = await openPalette(page);
      assert.equal(await page.getByText('Quick actions').count(), 1);

      await input.fill('diner');
      const scene = page.getByRole('option', { name: /Diner at night/ });
      await scene.waitFor();
      assert.match(await scene.innerText(), /Shot list · Diner at night · Scene 2/);
      await scene.click();
      await page.waitForURL(`**/project/${projectId}/shotlist?focusType=scene&focusId=${dinerId}`);
      assert.equal(await page.getByTestId('command-island').getAttribute('data-rk-mode'), 'status');

      input = await openPalette(page);
      await input.fill('crane');
      const shot = page.getByRole('option', { name: /2C/ });
      await shot.waitFor();
      assert.match(await shot.innerText(), /Scene 2 · Diner at night · Lens 24mm/);
      await input.press('Enter');
      await page.waitForURL(`**/project/${projectId}/shotlist?focusType=shot&focusId=${craneId}`);

      // Escape closes the palette without reaching the page; with the palette closed it does.
      await page.evaluate(() => {
        window.__escapes = 0;
        window.addEventListener('keydown', (event) => {
          if (event.key === 'Escape') window.__escapes += 1;
        });
      });
      input = await openPalette(page);
      await input.fill('in:gear crane');
      await page.getByText('No results found.').waitFor();
      await page.keyboard.press('Escape');
      await page.getByTestId('command-island-pill').waitFor();
      assert.equal(await page.evaluate(() => window.__escapes), 0);
      await page.keyboard.press('Escape');
      assert.equal(await page.evaluate(() => window.__escapes), 1);

      // Recent searches remember the chosen query; a press outside the palette closes it.
      await openPalette(page);
      await page.getByRole('option', { name: 'crane' }).waitFor();
      await page.mouse.click(720, 700);
      await page.getByTestId('command-island-pill').waitFor();
    } finally {
      await page.close();
    }
  },
);

test('Ctrl+Enter opens the first result in a new window that cannot reach back into this one', { timeout: 180_000 }, async () => {
  const page = await signedInPage(stack, user);
  try {
    await page.goto(`${stack.site.url}/project/${projectId}`);
    const input = await openPalette(page);
    await input.fill('lighthouse');
    await page.getByRole('option', { name: /Lighthouse at dusk/ }).waitFor();
    const [popup] = await Promise.all([page.context().waitForEvent('page'), input.press('Control+Enter')]);
    await popup.waitForURL(/\/shotlist\?focusType=scene&focusId=/);
    assert.equal(await popup.evaluate(() => window.opener), null);
    assert.match(page.url(), new RegExp(`/project/${projectId}$`));
    await popup.close();
  } finally {
    await page.close();
  }
});

test('with desktop tabs switched on, Ctrl+Enter opens the result as a tab of this window', { timeout: 180_000 }, async () => {
  const page = await signedInPage(stack, user);
  try {
    await page.goto(`${stack.site.url}/project/${projectId}?keepalive=1`);
    const input = await openPalette(page);
    await input.fill('crane');
    await page.getByRole('option', { name: /2C/ }).waitFor();
    await input.press('Control+Enter');
    await page.waitForURL(`**/project/${projectId}/shotlist?focusType=shot&focusId=${craneId}`);
  } finally {
    await page.evaluate(() => localStorage.removeItem('ff:desktop-keepalive'));
    await page.close();
  }
});

test('outside a project the palette finds projects by title, and the Shortcuts row lists the keys', { timeout: 180_000 }, async () => {
  const page = await signedInPage(stack, user);
  try {
    await page.goto(`${stack.site.url}/`);
    await page.getByTestId('command-island-pill').waitFor();
    await page.keyboard.press('Control+k');
    const input = page.getByRole('combobox', { name: 'Search projects, documents, contacts…' });
    await page.getByText('Go to').waitFor();
    await input.fill('harb');
    await page.getByRole('option', { name: /Harbour Lights/ }).waitFor();
    await input.press('Enter');
    await page.waitForURL(`**/project/${projectId}`);

    await page.getByRole('complementary', { name: 'Primary navigation' }).getByRole('button', { name: 'Shortcuts' }).click();
    const dialog = page.getByRole('dialog', { name: 'Keyboard shortcuts' });
    await dialog.waitFor();
    assert.match(await dialog.innerText(), /Open command palette\s*Ctrl\+K/);
  } finally {
    await page.close();
  }
});

test("the native host's searches are answered from the project search, once per request", { timeout: 180_000 }, async () => {
  const page = await signedInPage(stack, user);
  try {
    // The host's message handler, recording what the page posts to it.
    await page.addInitScript(() => {
      window.hostMessages = [];
      window.webkit = {
        messageHandlers: { reelmarkShell: { postMessage: (message) => window.hostMessages.push(JSON.parse(JSON.stringify(message))) } },
      };
    });
    await page.setViewportSize({ width: 390, height: 844 });
    const answers = () => page.evaluate(() => window.hostMessages.filter((message) => message.type === 'search-results'));
    const ask = (requestId, query) =>
      page.evaluate(
        ([id, text]) => window.dispatchEvent(new CustomEvent('reelmark:search', { detail: { requestId: id, query: text } })),
        [requestId, query],
      );
    const answerTo = async (requestId) =>
      (
        await page.waitForFunction(
          (id) => window.hostMessages.find((message) => message.type === 'search-results' && message.requestId === id),
          requestId,
        )
      ).jsonValue();

    await page.goto(`${stack.site.url}/project/${projectId}`);
    await page.waitForFunction(
      (id) => window.hostMessages.some((message) => message.type === 'context' && message.projectId === id),
      projectId,
    );

    await ask(1, 'crane');
    const found = await answerTo(1);
    assert.equal(found.query, 'crane');
    assert.equal(found.projectId, projectId);
    assert.deepEqual(found.recents, []);
    const { id, type, typeLabel, title, subtitle, route } = found.results[0];
    assert.deepEqual(
      { id, type, typeLabel, route },
      {
        id: craneId,
        type: 'shot',
        typeLabel: 'Shot',
        route: `/project/${projectId}/shotlist?focusType=shot&focusId=${craneId}`,
      },
    );
    assert.match(`${title} ${subtitle}`, /2C|Crane/);
    assert.equal(
      found.results.some((result) => result.type === 'page'),
      false,
      'no page is named like crane',
    );

    await ask(2, 's');
    const short = await answerTo(2);
    assert.equal(
      short.results.every((result) => result.type === 'page'),
      true,
      'a one-letter request finds no records',
    );
    assert.deepEqual(
      short.results.find((result) => result.id === 'page-shotlist'),
      {
        id: 'page-shotlist',
        type: 'page',
        typeLabel: 'Pages',
        title: 'Open Shot List',
        subtitle: 'Go to page',
        route: `/project/${projectId}/shotlist`,
        pageId: 'shotlist',
      },
    );
    assert.deepEqual(short.results.at(-1)?.pageId, 'callsheet');

    await ask(3, 'in:shotlist shot list');
    const scoped = await answerTo(3);
    assert.deepEqual(
      scoped.results.filter((result) => result.type === 'page').map((result) => result.title),
      ['Open Shot List'],
    );
    await ask(4, 'in:shotlist shot list');
    assert.deepEqual((await answerTo(4)).results, scoped.results, 'the same request again is answered with the same results');
    assert.deepEqual(
      (await answers()).map((answer) => answer.requestId),
      [1, 2, 3, 4],
      'one answer per request',
    );
  } finally {
    await page.close();
  }
});
