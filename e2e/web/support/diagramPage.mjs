// The lighting and set diagram page for browser tests: a stack with the remote flag
// "diagram-lab" on, an application administrator to open it, and the plan editor the test
// build exposes on the page.
import assert from 'node:assert/strict';

import { startAnalyticsStub } from '../servicesPage.mjs';
import { signedInPage, signedInUser, startStack } from './stack.mjs';

// The caller stops both `stack` and `stub` when done.
export async function startDiagramLab(userName) {
  const stub = await startAnalyticsStub({ flags: { 'diagram-lab': true } });
  const stack = await startStack({
    deployment: { analyticsKey: 'phc_reelmarkLocalTestKey0000000000000000000000', analyticsHost: stub.origin },
  });
  const user = await signedInUser(stack.backend, userName);
  const granted = await stack.backend.serviceClient().from('app_administrators').insert({ user_id: user.userId });
  assert.equal(granted.error, null);
  await stack.browser.addCookies([{ name: 'reelmark_consent_v1', value: 'analytics', url: stack.site.url }]);
  return { stub, stack, user };
}

export async function openDiagramLab(stack, user) {
  const page = await signedInPage(stack, user);
  await page.goto(`${stack.site.url}/lab/diagram`);
  await page.waitForFunction(() => window.__reelmarkCanvasEditor?.getViewportScreenBounds().w > 0);
  return page;
}

export const shapesOf = (page, type) =>
  page.evaluate((t) => window.__reelmarkCanvasEditor.getCurrentPageShapes().filter((s) => s.type === t), type);

export async function drag(page, from, to, whileHeld = async () => {}) {
  const [a, b] = await page.evaluate(
    ([p, q]) => [window.__reelmarkCanvasEditor.pageToViewport(p), window.__reelmarkCanvasEditor.pageToViewport(q)],
    [from, to],
  );
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, { steps: 4 });
  await page.mouse.move(b.x, b.y, { steps: 4 });
  await whileHeld();
  await page.mouse.up();
}

// Where the view is centred, the add commands place their items.
export const centreOn = (page, point) => page.evaluate((p) => window.__reelmarkCanvasEditor.centerOnPoint(p), point);

export const selectShape = (page, id) => page.evaluate((shapeId) => window.__reelmarkCanvasEditor.select(shapeId), id);
