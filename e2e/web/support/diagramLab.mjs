// The diagram page's test set-up: a stack whose remote flag "diagram-lab" is on, an application
// administrator to open it, and reads and selections of the plan through the page's editor.
import assert from 'node:assert/strict';

import { startAnalyticsStub } from '../servicesPage.mjs';
import { signedInPage, signedInUser, startStack } from './stack.mjs';
import { waitForCanvasEditor } from './canvasEditor.mjs';

export async function startDiagramLab(userName) {
  const stub = await startAnalyticsStub({ flags: { 'diagram-lab': true } });
  let stack;
  const stop = async () => {
    await stack?.stop();
    await stub.close();
  };
  try {
    stack = await startStack({
      deployment: { analyticsKey: 'phc_reelmarkLocalTestKey0000000000000000000000', analyticsHost: stub.origin },
    });
    const designer = await signedInUser(stack.backend, userName);
    const granted = await stack.backend.serviceClient().from('app_administrators').insert({ user_id: designer.userId });
    assert.equal(granted.error, null);
    await stack.browser.addCookies([{ name: 'reelmark_consent_v1', value: 'analytics', url: stack.site.url }]);
    return { stack, designer, stop };
  } catch (error) {
    await stop();
    throw error;
  }
}

// A page of the lab's administrator on the diagram page, once its editor has a viewport.
export async function openDiagramLab(lab) {
  const page = await signedInPage(lab.stack, lab.designer);
  await page.goto(`${lab.stack.site.url}/lab/diagram`);
  await waitForCanvasEditor(page);
  return page;
}

export const shapesOf = (page, type) =>
  page.evaluate((t) => window.__reelmarkCanvasEditor.getCurrentPageShapes().filter((s) => s.type === t), type);

export const selectShape = (page, id) => page.evaluate((shapeId) => window.__reelmarkCanvasEditor.select(shapeId), id);

// The grey level (0 to 255) of a light's scenery shadow field at each of the page points, read
// off the field's image as the beam layer placed it.
export async function sceneryFieldGrey(page, lightId, points) {
  const field = page.locator(`[data-scenery-field="${lightId}"]`);
  await field.waitFor({ state: 'attached' });
  return field.evaluate(async (image, pagePoints) => {
    const [x, y, w, h] = ['x', 'y', 'width', 'height'].map((name) => Number(image.getAttribute(name)));
    const picture = new Image();
    picture.src = image.getAttribute('href');
    await picture.decode();
    const canvas = document.createElement('canvas');
    canvas.width = picture.naturalWidth;
    canvas.height = picture.naturalHeight;
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
    return pagePoints.map((p) => {
      const i = Math.floor(((p.x - x) / w) * canvas.width);
      const j = Math.floor(((p.y - y) / h) * canvas.height);
      return data[(j * canvas.width + i) * 4];
    });
  }, points);
}
