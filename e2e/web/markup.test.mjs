// A script markup in Chromium against the real backend, canvas sync service and a small local
// server standing in for the shot extraction model: the first open lays the script's pages out
// locked and records them, a legend key picks the draw tool's pen, and the marked page goes to
// the model, whose proposals are reviewed and become shots of the project's shot list.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { after, before, test } from 'node:test';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { startSync } from '../../sync/tests/support/syncService.mjs';
import { launchChromium } from './support/browser.mjs';
import { serveDeployment } from './support/deployment.mjs';
import { insertedId, ok } from './support/rows.mjs';
import { projectWithScenes, signedInPage, signedInUser } from './support/stack.mjs';

const PDF = await readFile(new URL('./fixtures/script/harbour-watch.pdf', import.meta.url));

const asked = [];
let model;
let stack;

before(
  async () => {
    model = createServer((req, res) => {
      let text = '';
      req.on('data', (chunk) => (text += chunk));
      req.on('end', () => {
        asked.push(JSON.parse(text));
        res.writeHead(200, { 'content-type': 'application/json' });
        res.end(
          JSON.stringify({
            shots: [
              { scene_number: '1', shot_type: 'Wide', description: 'Harbour at dawn' },
              { scene_number: '40', description: 'Insert letter', lens: '85mm' },
            ],
          }),
        );
      });
    });
    await new Promise((resolve) => model.listen(0, '127.0.0.1', resolve));
    const backend = await startBackend({ env: { REELMARK_MARKUP_MODEL_URL: `http://127.0.0.1:${model.address().port}/shots` } });
    const sync = await startSync(backend);
    const site = await serveDeployment({ backendUrl: backend.url, backendAnonKey: backend.anonKey, syncUrl: sync.url });
    stack = { backend, sync, site, browser: await launchChromium() };
  },
  { timeout: 180_000 },
);

after(async () => {
  await stack?.browser.close();
  await stack?.site.close();
  await stack?.sync.stop();
  await stack?.backend.stop();
  model?.close();
});

test('a markup lays out its pages once, and its marks become reviewed shots', { timeout: 240_000 }, async () => {
  const { backend, site } = stack;
  const admin = backend.serviceClient();
  const ann = await signedInUser(backend, 'ann');
  const { projectId } = await projectWithScenes(backend, ann, 'Harbour Watch', [{ name: '1 EXT. HARBOUR - DAWN' }]);
  const source = `${projectId}/source/harbour.pdf`;
  ok(await admin.storage.from('markup-pages').upload(source, PDF, { contentType: 'application/pdf' }));
  const markupId = await insertedId(admin, 'documents', {
    project_id: projectId,
    type: 'markup',
    title: 'Harbour_Script_Markup',
    file_path: source,
    created_by: ann.userId,
  });

  const page = await signedInPage(stack, ann);
  await page.goto(`${site.url}/project/${projectId}/documents/${markupId}`);
  const pages = await page.waitForFunction(
    () => {
      const shapes = window.__reelmarkCanvasEditor?.getCurrentPageShapes().filter((shape) => shape.meta.isPdfPage) ?? [];
      return shapes.length > 0 && shapes.map((shape) => [shape.x, shape.y, shape.props.w, shape.isLocked]);
    },
    null,
    { timeout: 120_000 },
  );
  assert.deepEqual(await pages.jsonValue(), [[0, 0, 800, true]]);
  const stored = ok(await admin.storage.from('markup-pages').list(`${projectId}/${markupId}`));
  assert.deepEqual(
    stored.map((object) => object.name),
    ['page-1.webp'],
  );
  const { content } = ok(await admin.from('documents').select('content').eq('id', markupId).single());
  assert.equal(content.markupRasterize.pageCount, 1);

  await page.getByText('Legend').waitFor();
  await page.keyboard.press('2');
  assert.deepEqual(
    await page.evaluate(() => [
      window.__reelmarkCanvasEditor.getCurrentToolId(),
      window.__reelmarkCanvasEditor.getStyleForNextShape({ id: 'tldraw:color' }),
    ]),
    ['draw', 'yellow'],
  );

  await page.evaluate(() => window.__reelmarkCanvasEditor.createShape({ type: 'geo', x: 100, y: 100, props: { w: 200, h: 80 } }));
  await page.getByRole('button', { name: 'Convert markup into shot list' }).click();
  const review = page.getByRole('dialog', { name: 'Review extracted shots' });
  await review.getByText('2 shots found · 2 selected').waitFor({ timeout: 60_000 });
  assert.equal(asked.length, 1);
  const [kind, image] = asked[0].pages[0].split(',');
  assert.equal(kind, 'data:image/png;base64');
  // The marked page goes at 1.5 times its 800 units, whatever the screen's density.
  assert.equal(Buffer.from(image, 'base64').readUInt32BE(16), 1200);
  assert.deepEqual(
    asked[0].legend.map((entry) => entry.label),
    ['Camera', 'Lighting', 'Location', 'Notes'],
  );

  await review.getByRole('textbox', { name: 'Camera of shot 1' }).fill('ARRI ALEXA Mini');
  await review.getByRole('button', { name: 'Create 2 shots' }).click();
  await page.getByText('Created 2 shots from markup.').waitFor({ timeout: 30_000 });
  const shots = ok(
    await admin
      .from('shots')
      .select('shot_number, type, camera, lens, movement, scene:scenes(name, setting, time_of_day)')
      .eq('project_id', projectId)
      .order('shot_number'),
  );
  assert.deepEqual(shots, [
    {
      shot_number: '1A',
      type: 'Wide',
      camera: 'ARRI ALEXA Mini',
      lens: null,
      movement: 'Static',
      scene: { name: '1 EXT. HARBOUR - DAWN', setting: 'INT', time_of_day: 'Day' },
    },
    {
      shot_number: '2A',
      type: 'Close Up',
      camera: null,
      lens: '85mm',
      movement: 'Static',
      scene: { name: 'Scene 40', setting: 'INT', time_of_day: 'Day' },
    },
  ]);
});
