// A canvas test's whole stack: a backend on its own database, the canvas sync service on it, the
// run's page build served with both addresses, and Chromium.
import { startBackend } from '../../../backend/tests/support/backend.mjs';
import { startSync } from '../../../sync/tests/support/syncService.mjs';
import { launchChromium } from './browser.mjs';
import { serveDeployment } from './deployment.mjs';

export async function startCanvasStack() {
  const backend = await startBackend();
  const sync = await startSync(backend);
  const site = await serveDeployment({ backendUrl: backend.url, backendAnonKey: backend.anonKey, syncUrl: sync.url });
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
