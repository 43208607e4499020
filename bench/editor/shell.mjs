// Keystroke-to-paint latency in the desktop shell's web view (WebKitGTK), the same measurement as
// run.mjs makes in Chromium: the benchmark's page is built into the build folder and embedded in
// a shell program of its own (the shell serves only its embedded origin), which is started
// through WebKitWebDriver as the desktop tests start the real one. Keys are sent one at a time
// through WebDriver actions, the next once the page has painted the previous one.
//
//   bash scripts/build.sh
//   xvfb-run -a -s "-screen 0 1920x1080x24" node bench/editor/shell.mjs    # knobs: ROUNDS KEYS PAGE_BREAKS
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import { buildPage, MODES, report, TYPED, WARM_UP_KEYS } from './shared.mjs';

const root = path.resolve(import.meta.dirname, '../..');
const build = path.join(root, 'build');
const binary = path.join(build, 'bench/editor/reelmark_bench_editor_shell');
process.env.REELMARK_SHELL ??= binary;
const { pageOrigin, shellHome, startShell, stopShell } = await import('../../e2e/desktop/harness.mjs');

const rounds = Number(process.env.ROUNDS ?? 4);
const keys = Number(process.env.KEYS ?? 120);
const pageBreaks = process.env.PAGE_BREAKS ?? 'on';

await buildPage(path.join(build, 'bench/editor/page-dist'));
// Configured again so that the embedded files' list is read afresh from the new page.
execFileSync('cmake', ['-S', root, '-B', build], { stdio: 'ignore' });
execFileSync('cmake', ['--build', build, '--target', 'reelmark_bench_editor_shell', '--parallel', '3'], { stdio: 'inherit' });

async function until(session, script, timeoutMs = 120_000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await session.executeScript(script);
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for: ${script}`);
    await sleep(10);
  }
}

// Puts the caret at the end of the middle block, in view, as a click and End would.
const PLACE_CARET = `
  const block = document.querySelectorAll('.ProseMirror > *')[window.benchMiddleBlock];
  block.scrollIntoView({ block: 'center' });
  document.querySelector('.ProseMirror').focus();
  const range = document.createRange();
  range.selectNodeContents(block);
  range.collapse(false);
  const selection = getSelection();
  selection.removeAllRanges();
  selection.addRange(range);
  return true;`;

const keyPress = (character) => ({
  actions: [
    {
      type: 'key',
      id: 'keyboard',
      actions: [
        { type: 'keyDown', value: character },
        { type: 'keyUp', value: character },
      ],
    },
  ],
});

async function measure(mode) {
  const home = await shellHome();
  const started = await startShell(home, { binary });
  const { session } = started;
  try {
    await session.command('POST', '/url', { url: `${pageOrigin}/?mode=${mode}&pageBreaks=${pageBreaks}` });
    await until(session, 'return window.benchReady === true');
    await session.executeScript(PLACE_CARET);
    await session.afterPaint();
    for (let i = 0; i < WARM_UP_KEYS + keys; i += 1) {
      await session.command('POST', '/actions', keyPress(TYPED[i % TYPED.length]));
      await until(session, `return window.benchLatencies.length >= ${i + 1}`, 30_000);
    }
    const latencies = (await session.executeScript('return window.benchLatencies')).slice(WARM_UP_KEYS);
    const blocks = await session.executeScript("return document.querySelectorAll('.ProseMirror > *').length");
    const imported = await session.executeScript('return window.benchImport || null');
    let jumps = [];
    if (mode === 'editor') {
      await session.executeScript('window.benchJumps().then((times) => (window.benchJumpTimes = times)); return true');
      jumps = await until(session, 'return window.benchJumpTimes || null');
    }
    return { latencies, blocks, imported, jumps };
  } finally {
    await stopShell({ ...started, home });
  }
}

const results = Object.fromEntries(MODES.map((mode) => [mode, { latencies: [], blocks: 0, imports: [], jumps: [] }]));
for (let round = 0; round < rounds; round++) {
  for (const mode of round % 2 ? [...MODES].reverse() : MODES) {
    const run = await measure(mode);
    results[mode].latencies.push(...run.latencies);
    results[mode].blocks = run.blocks;
    if (run.imported) results[mode].imports.push(run.imported);
    results[mode].jumps.push(...run.jumps);
  }
}
report(`WebKitGTK (desktop shell): 120-page screenplay, page breaks ${pageBreaks}, ${rounds} rounds of ${keys} keys each`, results);
