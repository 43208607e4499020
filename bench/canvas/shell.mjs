// Frame time while panning, in the desktop shell's web view (WebKitGTK): the same page and the
// same measurement as run.mjs makes in Chromium. The page is built into the build folder and
// embedded in a shell program of its own (the shell serves only its embedded origin), which is
// started through WebKitWebDriver as the desktop tests start the real one.
//
//   bash scripts/build.sh
//   xvfb-run -a -s "-screen 0 1920x1080x24" node bench/canvas/shell.mjs    # knobs: ROUNDS FRAMES
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import { buildPage, measureRounds, report, WARM_UP_FRAMES } from './shared.mjs';

const root = path.resolve(import.meta.dirname, '../..');
const build = path.join(root, 'build');
const binary = path.join(build, 'bench/canvas/reelmark_bench_canvas_shell');
process.env.REELMARK_SHELL ??= binary;
const { pageOrigin, shellHome, startShell, stopShell } = await import('../../e2e/desktop/harness.mjs');

const rounds = Number(process.env.ROUNDS ?? 3);
const frames = Number(process.env.FRAMES ?? 240);

await buildPage(path.join(build, 'bench/canvas/page-dist'));
// Configured again so that the embedded files' list is read afresh from the new page.
execFileSync('cmake', ['-S', root, '-B', build], { stdio: 'ignore' });
execFileSync('cmake', ['--build', build, '--target', 'reelmark_bench_canvas_shell', '--parallel', '3'], { stdio: 'inherit' });

async function until(session, script, timeoutMs = 180_000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await session.executeScript(script);
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for: ${script}`);
    await sleep(50);
  }
}

async function measure(road, size) {
  const home = await shellHome();
  const started = await startShell(home, { binary });
  const { session } = started;
  try {
    await session.command('POST', '/url', { url: `${pageOrigin}/?shapes=${size}&road=${road}` });
    await until(session, 'return window.benchReady === true');
    await session.executeScript(
      `window.benchPan(${WARM_UP_FRAMES + frames}).then((durations) => (window.benchDurations = durations)); return true;`,
    );
    const durations = await until(session, 'return window.benchDurations || null', 300_000);
    return durations.slice(WARM_UP_FRAMES);
  } finally {
    await stopShell({ ...started, home });
  }
}

const results = await measureRounds(rounds, measure);
report(`WebKitGTK (desktop shell): panning, ${rounds} rounds of ${frames} frames each`, results);
