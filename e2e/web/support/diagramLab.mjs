// The diagram page's stack: the remote flag "diagram-lab" on for an application administrator,
// who alone may open the page, and a way to read the page's shapes from its editor.
import assert from 'node:assert/strict';

import { startAnalyticsStub } from '../servicesPage.mjs';
import { signedInPage, signedInUser, startStack } from './stack.mjs';

export async function startDiagramLab(userName) {
  const stub = await startAnalyticsStub({ flags: { 'diagram-lab': true } });
  const stack = await startStack({
    deployment: { analyticsKey: 'phc_reelmarkLocalTestKey0000000000000000000000', analyticsHost: stub.origin },
  });
  const user = await signedInUser(stack.backend, userName);
  const granted = await stack.backend.serviceClient().from('app_administrators').insert({ user_id: user.userId });
  assert.equal(granted.error, null);
  await stack.browser.addCookies([{ name: 'reelmark_consent_v1', value: 'analytics', url: stack.site.url }]);
  return {
    stack,
    user,
    stop: async () => {
      await stack.stop();
      await stub.close();
    },
  };
}

// A signed-in page on the diagram, once its editor has a viewport.
export async function openDiagramLab({ stack, user }) {
  const page = await signedInPage(stack, user);
  await page.goto(`${stack.site.url}/lab/diagram`);
  await page.waitForFunction(() => window.__reelmarkCanvasEditor?.getViewportScreenBounds().w > 0);
  return page;
}

export const shapesOf = (page, type) =>
  page.evaluate((t) => window.__reelmarkCanvasEditor.getCurrentPageShapes().filter((s) => s.type === t), type);
