// Debian's Chromium as every page test starts it.
import { chromium } from 'playwright-core';

const chromiumPath = process.env.REELMARK_CHROMIUM ?? '/usr/bin/chromium';

// The machine has no internet: everything that would call out on its own stays off.
const CHROMIUM_ARGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

const launchOptions = (extraArgs) => ({ executablePath: chromiumPath, headless: true, args: [...CHROMIUM_ARGS, ...extraArgs] });

// A browser without a profile on disk; contexts come from browser.newContext().
export function launchChromium({ extraArgs = [] } = {}) {
  return chromium.launch(launchOptions(extraArgs));
}

// A browser context whose profile (storage, IndexedDB) lives in profileDir.
export function launchChromiumProfile(profileDir, { extraArgs = [] } = {}) {
  return chromium.launchPersistentContext(profileDir, launchOptions(extraArgs));
}

// Closes every context the browser holds. A page left open keeps drawing (a canvas redraws every
// frame), syncing and polling beside the tests that follow, on the same processor.
export async function closeContexts(browser) {
  await Promise.all(browser.contexts().map((context) => context.close()));
}
