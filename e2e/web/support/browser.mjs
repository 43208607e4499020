// Debian's Chromium as every page test starts it. Under CTest the run keeps one browser for all
// test files (browserServer.mjs): a file connects to it and gets browser contexts of its own, as
// isolated as a browser of its own, without paying for a Chromium start each time.
import { readFile } from 'node:fs/promises';

import { chromium } from 'playwright-core';

export const chromiumPath = process.env.REELMARK_CHROMIUM ?? '/usr/bin/chromium';

// The machine has no internet: everything that would call out on its own stays off.
export const CHROMIUM_ARGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

const launchOptions = (extraArgs) => ({ executablePath: chromiumPath, headless: true, args: [...CHROMIUM_ARGS, ...extraArgs] });

// The run's browser, when CTest started one and the caller needs no switches of its own. A caller
// that takes whole-page screenshots asks for a browser of its own (`ownBrowser`): the run's
// browser draws every file's pages in one compositor, and a large capture waits behind them all.
const endpointFile = process.env.REELMARK_BROWSER_ENDPOINT_FILE;
const sharedBrowserFits = (extraArgs, ownBrowser) => Boolean(endpointFile) && extraArgs.length === 0 && !ownBrowser;

async function connectToRunBrowser() {
  const { wsEndpoint } = JSON.parse(await readFile(endpointFile, 'utf8'));
  return chromium.connect(wsEndpoint);
}

// A browser of the caller's own; contexts come from browser.newContext(), and close() ends them
// all (on the run's browser it disconnects, which closes this connection's contexts).
export function launchChromium({ extraArgs = [], ownBrowser = false } = {}) {
  if (sharedBrowserFits(extraArgs, ownBrowser)) return connectToRunBrowser();
  return chromium.launch(launchOptions(extraArgs));
}

// A browser context whose storage (local storage, IndexedDB) lasts as long as the context: in a
// browser of its own its profile lives in profileDir; on the run's browser it is kept in memory.
export async function launchChromiumProfile(profileDir, { extraArgs = [] } = {}) {
  if (!sharedBrowserFits(extraArgs)) return chromium.launchPersistentContext(profileDir, launchOptions(extraArgs));
  const browser = await connectToRunBrowser();
  const context = await browser.newContext();
  // The connection goes with the context, once the browser has answered the close (a disconnect
  // before that answer would fail the close).
  const closeContext = context.close.bind(context);
  context.close = async (options) => {
    await closeContext(options);
    await browser.close();
  };
  return context;
}
