// Builds the service fixture page with the given build settings, serves it on a free loopback
// port and opens it in Debian's Chromium. Everything it starts is stopped by close().
import { createServer } from 'node:http';
import { gunzipSync } from 'node:zlib';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchChromium } from './support/browser.mjs';
import { serveStatic } from './support/staticHost.mjs';
import { buildFixturePage } from './support/fixtureBuild.mjs';

// A server on 127.0.0.1 with a free port; resolves to {server, origin}.
export async function listenLoopback(handler) {
  const server = createServer(handler);
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}

// The flags endpoint's answer with the given flags on or off.
function flagsAnswer(flags) {
  const details = Object.fromEntries(
    Object.entries(flags).map(([key, enabled]) => [key, { key, enabled, variant: null, metadata: {}, reason: {} }]),
  );
  return JSON.stringify({ featureFlags: flags, flags: details });
}

// A stand-in analytics host: answers every request with empty JSON (the flags endpoint with
// `flags`, by key; CORS open to the page) and keeps the request bodies, decompressed, in `received`.
export async function startAnalyticsStub({ flags = {} } = {}) {
  const received = [];
  const stub = await listenLoopback((request, response) => {
    const chunks = [];
    request.on('data', (chunk) => chunks.push(chunk));
    request.on('end', () => {
      const body = Buffer.concat(chunks);
      received.push((body[0] === 0x1f && body[1] === 0x8b ? gunzipSync(body) : body).toString());
    });
    response.writeHead(200, {
      'content-type': 'application/json',
      'access-control-allow-origin': request.headers.origin ?? '*',
      'access-control-allow-credentials': 'true',
      'access-control-allow-headers': '*',
    });
    response.end(request.url.startsWith('/flags') ? flagsAnswer(flags) : '{}');
  });
  return { ...stub, received, close: () => new Promise((ok) => stub.server.close(ok)) };
}

export async function openServicesPage(settings) {
  const outDir = await mkdtemp(join(tmpdir(), 'reelmark-services-page-'));
  await buildFixturePage('services', settings, outDir);
  const site = await serveStatic(outDir);
  // The analytics library drops every event of a browser that looks automated (the headless
  // marker in the user agent and the client hints, navigator.webdriver); users run an ordinary
  // browser.
  const browser = await launchChromium({ extraArgs: ['--disable-blink-features=AutomationControlled'], fullBrowser: true });
  const userAgent = `Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/${browser.version()} Safari/537.36`;
  const context = await browser.newContext({ userAgent });
  return {
    origin: new URL(site.url).origin,
    context,
    async close() {
      await browser.close();
      await site.close();
      await rm(outDir, { recursive: true, force: true });
    },
  };
}
