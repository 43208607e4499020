// What the desktop shell costs while nobody uses it: the shell started under WebDriver on its
// own page (signed out, with no backend running, as a first start offline), left alone; then
// signed in on the dashboard (a backend with an account and a project behind the page's
// built-in address); then the same shell on a blank page as the baseline. For each, the CPU
// time of the shell and every process it started (web, network, GPU processes), taken from /proc
// over the idle span, as a share of one core, and their resident memory together at the end.
//
//   REELMARK_SHELL=build/shell/reelmark xvfb-run -a -s "-screen 0 1920x1080x24" node bench/idle/run.mjs
//   knobs: IDLE_SECONDS (60), SETTLE_SECONDS (10)
import { readdir, readFile, readlink } from 'node:fs/promises';
import { setTimeout as sleep } from 'node:timers/promises';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { startBackendGateway } from '../../e2e/desktop/backendGateway.mjs';
import { shellHome, startShell, stopShell, waitFor } from '../../e2e/desktop/harness.mjs';

const idleSeconds = Number(process.env.IDLE_SECONDS ?? 60);
const settleSeconds = Number(process.env.SETTLE_SECONDS ?? 10);
const ticksPerSecond = 100; // USER_HZ on Linux
const pageBytes = 4096;

// The processes whose environment names the home (the shell and everything it started).
async function homeProcesses(home) {
  const found = [];
  for (const pid of await readdir('/proc')) {
    if (!/^\d+$/.test(pid)) continue;
    const environ = await readFile(`/proc/${pid}/environ`, 'utf8').catch(() => '');
    const exe = await readlink(`/proc/${pid}/exe`).catch(() => '');
    if (environ.includes(home.root) && !exe.includes('WebKitWebDriver') && !exe.endsWith('/node')) found.push(pid);
  }
  return found;
}

// CPU ticks (user + system) and resident bytes of each process.
async function sample(pids) {
  const out = new Map();
  for (const pid of pids) {
    const stat = await readFile(`/proc/${pid}/stat`, 'utf8').catch(() => null);
    if (stat === null) continue;
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    out.set(pid, { ticks: Number(fields[11]) + Number(fields[12]), rss: Number(fields[21]) * pageBytes });
  }
  return out;
}

async function idleCost(home, label) {
  await sleep(settleSeconds * 1000);
  const pids = await homeProcesses(home);
  const before = await sample(pids);
  await sleep(idleSeconds * 1000);
  const after = await sample(pids);
  let ticks = 0;
  let rss = 0;
  for (const [pid, end] of after) {
    ticks += end.ticks - (before.get(pid)?.ticks ?? end.ticks);
    rss += end.rss;
  }
  return { label, processes: after.size, cpuPercentOfOneCore: (100 * ticks) / ticksPerSecond / idleSeconds, residentMiB: rss / 2 ** 20 };
}

const PROJECT = 'Idle Harbour';

// A backend behind the page's built-in address, holding an account with one project.
async function signedInBackend() {
  const backend = await startBackend();
  const gateway = await startBackendGateway(backend);
  const user = await backend.signedInUser('idle', { metadata: { full_name: 'Idle Tester' } });
  const admin = backend.serviceClient();
  const personal = await admin.from('workspaces').select('id').eq('owner_id', user.id).eq('type', 'personal').single();
  const made = await admin.from('projects').insert({ user_id: user.id, workspace_id: personal.data.id, title: PROJECT });
  if (made.error) throw made.error;
  return { user, async stop() { await gateway.close(); await backend.stop(); } };
}

const home = await shellHome();
const { driver, session } = await startShell(home);
let signedIn;
try {
  await waitFor('the sign-in page', async () => (await session.url()).includes('/signin'), { timeoutMs: 60_000 });
  const page = await idleCost(home, 'own page (signed out, no backend)');
  signedIn = await signedInBackend();
  await session.executeScript("localStorage.setItem(arguments[0], arguments[1]); location.assign('/');", [
    'sb-127-auth-token', // the session key of the page's built-in backend address
    JSON.stringify(signedIn.user.session),
  ]);
  await waitFor('the dashboard', () => session.executeScript('return document.body.innerText.includes(arguments[0])', [PROJECT]), { timeoutMs: 60_000 });
  const dashboard = await idleCost(home, 'dashboard (signed in)');
  await session.executeScript("location.href = 'about:blank';");
  await waitFor('the blank page', async () => (await session.url()) === 'about:blank');
  const blank = await idleCost(home, 'blank page (baseline)');
  console.log(`idle ${idleSeconds} s after ${settleSeconds} s to settle`);
  for (const row of [page, dashboard, blank]) {
    console.log(`${row.label.padEnd(36)} cpu ${row.cpuPercentOfOneCore.toFixed(1).padStart(6)} % of one core   ` +
      `resident ${row.residentMiB.toFixed(0).padStart(5)} MiB in ${row.processes} processes`);
  }
  for (const row of [page, dashboard]) {
    console.log(`ratio ${row.label} / blank: cpu ${(row.cpuPercentOfOneCore / Math.max(blank.cpuPercentOfOneCore, 0.01)).toFixed(1)}x, ` +
      `resident ${(row.residentMiB / blank.residentMiB).toFixed(2)}x`);
  }
} finally {
  await stopShell({ session, driver, home });
  await signedIn?.stop();
}
