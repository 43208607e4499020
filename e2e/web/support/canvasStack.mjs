// A canvas test's whole stack: a backend on its own database, the canvas sync service on it, the
// run's page build served with both addresses, and Chromium.
import { startBackend } from '../../../backend/tests/support/backend.mjs';
import { startSync } from '../../../sync/tests/support/syncService.mjs';
import { launchChromium } from './browser.mjs';
import { serveDeployment } from './deployment.mjs';
import { insertedId } from './rows.mjs';
import { projectWithShot } from './stack.mjs';

// `deployment`: more of the page's deployment settings (the analytics keys of a flag stub).
export async function startCanvasStack({ deployment = {} } = {}) {
  const backend = await startBackend();
  const sync = await startSync(backend);
  const site = await serveDeployment({ ...deployment, backendUrl: backend.url, backendAnonKey: backend.anonKey, syncUrl: sync.url });
  const browser = await launchChromium();
  return {
    backend,
    sync,
    site,
    browser,
    async stop() {
      await browser.close();
      await site.close();
      await sync.stop();
      await backend.stop();
    },
  };
}

// A project of `owner` with a working version, one scene holding one shot, and a board.
export async function boardWithShot(backend, owner, title, { sceneName, shot }) {
  const admin = backend.serviceClient();
  const { projectId, sceneId, shotId } = await projectWithShot(backend, owner, title, { scene: { name: sceneName }, shot });
  const boardId = await insertedId(admin, 'documents', { project_id: projectId, type: 'whiteboard', title, created_by: owner.userId });
  return { projectId, sceneId, shotId, boardId };
}
