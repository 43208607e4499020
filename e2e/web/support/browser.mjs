// Debian's Chromium as every page test starts it.
import { createRequire } from 'node:module';

// Required rather than imported: an import has Node scan the package's 7 MB of CommonJS bundles
// for their export names first, about half a second of processor time in every test file.
const { chromium } = createRequire(import.meta.url)('playwright-core');

// Chromium's headless shell: the same engine without the browser's own interface, which a test
// never shows and which cost every start and every frame processor time (a quarter of a browser
// file's). The full browser stays for a page that must pass for a user's browser: the shell names
// itself headless in the client hints, which no user agent override changes.
const HEADLESS_SHELL = process.env.REELMARK_CHROMIUM ?? '/usr/bin/chromium-headless-shell';
const FULL_BROWSER = '/usr/bin/chromium';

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

const launchOptions = (extraArgs, fullBrowser = false) => ({
  executablePath: fullBrowser ? FULL_BROWSER : HEADLESS_SHELL,
  headless: true,
  args: [...CHROMIUM_ARGS, ...extraArgs],
});

// A browser without a profile on disk; contexts come from browser.newContext(). `fullBrowser`: the
// full Chromium rather than the headless shell.
export function launchChromium({ extraArgs = [], fullBrowser = false } = {}) {
  return chromium.launch(launchOptions(extraArgs, fullBrowser));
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
