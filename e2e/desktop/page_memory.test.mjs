// The page process's memory in the real window while the user works in one project: opening and
// closing the split view again and again must not leave memory behind. On a machine without a GPU
// (as here, under Xvfb) the web view's default frame renderer kept several megabytes of every
// change of its composited layers, so the process grew by hundreds of megabytes in minutes of
// light use. The figure is the private memory of the page process, read from /proc.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { after, before, test } from "node:test";

import { startBackend } from "../../backend/tests/support/backend.mjs";
import { startBackendGateway } from "./backendGateway.mjs";
import { pageProcesses, shellHome, startShell, stopShell, waitFor } from "./harness.mjs";

const SPLIT_ROUNDS = 30;
// What the rounds may add: the page's own caches and script heap (up to about 70 MiB here); the
// renderer's loss was 165 to 205 MiB.
const ALLOWED_GROWTH_MIB = 130;

let backend;
let gateway;
const shell = {};

before(async () => {
  backend = await startBackend();
  gateway = await startBackendGateway(backend);
  const user = await backend.signedInUser("memory", { metadata: { full_name: "Memory Tester" } });
  const admin = backend.serviceClient();
  const personal = await admin.from("workspaces").select("id").eq("owner_id", user.id).eq("type", "personal").single();
  if (personal.error) throw personal.error;
  const project = await admin
    .from("projects")
    .insert({ user_id: user.id, workspace_id: personal.data.id, title: "Low Tide" })
    .select("id")
    .single();
  if (project.error) throw project.error;
  shell.home = await shellHome();
  Object.assign(shell, await startShell(shell.home));
  const key = "sb-127-auth-token"; // the session key of the page's built-in backend address
  await shell.session.executeScript("localStorage.setItem(arguments[0], arguments[1]); location.assign(arguments[2]);", [
    key,
    JSON.stringify(user.session),
    `/project/${project.data.id}`,
  ]);
});

after(async () => {
  await stopShell(shell);
  await gateway?.close();
  await backend?.stop();
});

const present = (selector) => shell.session.executeScript("return document.querySelector(arguments[0]) !== null", [selector]);

async function privateMiB(pid) {
  const rollup = await readFile(`/proc/${pid}/smaps_rollup`, "utf8");
  const kib = (field) => Number(new RegExp(`^${field}:\\s+(\\d+)`, "m").exec(rollup)[1]);
  return (kib("Private_Dirty") + kib("Private_Clean")) / 1024;
}

// Every transition the change started has run to its end and been drawn.
async function settled() {
  await waitFor("the page's transitions to end", () => shell.session.executeScript("return document.getAnimations().length === 0"), {
    timeoutMs: 60_000,
  });
  await shell.session.afterPaint();
}

// Opens the split by its button, waits until both panes are drawn, then closes it the same way.
async function splitRound() {
  await shell.session.executeScript("document.querySelector('[data-testid=desktop-split-toggle]').click();");
  await waitFor("the split view", () => present("[data-testid=split-pane-right]"), { timeoutMs: 60_000 });
  await settled();
  await shell.session.executeScript("document.querySelector('[data-testid=desktop-split-toggle]').click();");
  await waitFor("the split view to close", async () => !(await present("[data-testid=split-pane-right]")), {
    timeoutMs: 60_000,
  });
  await settled();
}

test("opening and closing the split view leaves no memory behind in the page process", { timeout: 170_000 }, async () => {
  await waitFor("the project's tab strip", () => present("[data-testid=desktop-split-toggle]"), { timeoutMs: 60_000 });
  const [pid] = await pageProcesses(shell.home);
  // The first rounds load the split's pages and fill the page's caches.
  for (let round = 0; round < 3; round += 1) await splitRound();
  const start = await privateMiB(pid);
  for (let round = 0; round < SPLIT_ROUNDS; round += 1) await splitRound();
  const grown = (await privateMiB(pid)) - start;
  assert.ok(
    grown < ALLOWED_GROWTH_MIB,
    `the page process grew by ${grown.toFixed(0)} MiB over ${SPLIT_ROUNDS} rounds (from ${start.toFixed(0)} MiB)`,
  );
});
