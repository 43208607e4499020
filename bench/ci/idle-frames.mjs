// What a resting page costs: for each page, once it has loaded and settled, the processor time
// Chromium's processes use over a few seconds in which nothing happens, the page's own animation
// frame callbacks per second and the animations still running.
//
//   cd e2e && REELMARK_BACKEND_BIN=../build/backend/reelmark-backend \
//     REELMARK_CLUSTER_TEMPLATE=../build/cluster-template node ../bench/ci/idle-frames.mjs
//
// PAGES: the paths to visit, comma-separated ("P" stands for the project, a trailing "D" for its
// document); REST_MS: how long each page rests while it is measured.
import { readFile, readdir } from "node:fs/promises";

import { ok } from "../../e2e/web/support/rows.mjs";
import { projectWithMembers, signedInPage, signedInUser, startStack } from "../../e2e/web/support/stack.mjs";

const REST_MS = Number(process.env.REST_MS ?? 4000);
// Linux counts process time in ticks of a hundredth of a second.
const TICKS = 100;

// Processor seconds used so far by every process below this one.
async function treeSeconds() {
  const stats = new Map();
  for (const name of await readdir("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const text = await readFile(`/proc/${name}/stat`, "utf8");
      const fields = text.slice(text.lastIndexOf(")") + 2).split(" ");
      stats.set(Number(name), {
        ppid: Number(fields[1]),
        ticks: Number(fields[11]) + Number(fields[12]),
        comm: text.slice(text.indexOf("(") + 1, text.lastIndexOf(")")),
      });
    } catch {
      // The process ended meanwhile.
    }
  }
  const inTree = (pid) => {
    for (let at = pid; at > 1; at = stats.get(at)?.ppid ?? 0) if (at === process.pid) return true;
    return false;
  };
  let ticks = 0;
  for (const [pid, { ticks: used, comm }] of stats)
    if (pid !== process.pid && inTree(pid) && !comm.startsWith("postgres") && !comm.startsWith("reelmark")) ticks += used;
  return ticks / TICKS;
}

// Counts the page's own animation frame callbacks.
const COUNT_FRAMES = () => {
  const request = window.requestAnimationFrame.bind(window);
  window.__pageFrames = 0;
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      window.__pageFrames += 1;
      callback(time);
    });
};

async function rest(page, name) {
  await page.waitForTimeout(1500);
  const frames = await page.evaluate(() => window.__pageFrames);
  const before = await treeSeconds();
  await page.waitForTimeout(REST_MS);
  const after = await treeSeconds();
  const framesAfter = await page.evaluate(() => window.__pageFrames);
  const running = await page.evaluate(() =>
    document
      .getAnimations()
      .filter((animation) => animation.playState === "running")
      .map((animation) => {
        const target = animation.effect?.target;
        const where = target ? `${target.tagName?.toLowerCase()}.${String(target.className).slice(0, 40)}` : "?";
        return `${animation.animationName ?? animation.constructor.name} on ${where}`;
      }),
  );
  const seconds = REST_MS / 1000;
  console.log(
    `${name.padEnd(24)} browser ${((after - before) / seconds).toFixed(2)} cpu-s/s, page rAF ${((framesAfter - frames) / seconds).toFixed(1)}/s, running: ${running.join("; ") || "none"}`,
  );
}

const stack = await startStack();
try {
  const owner = await signedInUser(stack.backend, "idle");
  const projectId = await projectWithMembers(stack.backend, owner, "Idle Harbour");
  const admin = stack.backend.serviceClient();
  const documentId = ok(
    await admin
      .from("documents")
      .insert({ project_id: projectId, type: "richdoc", title: "Notes", created_by: owner.userId })
      .select("id")
      .single(),
  ).id;
  const signedOut = await stack.browser.newPage();
  await signedOut.addInitScript(COUNT_FRAMES);
  await signedOut.setViewportSize({ width: 1440, height: 900 });
  await signedOut.goto(`${stack.site.url}/signin`);
  await signedOut.mouse.move(300, 300);
  await rest(signedOut, "sign-in");
  await signedOut.close();

  const page = await signedInPage(stack, owner, { "ff:set_view_page_enabled": "true", "ff:camera_reports_page_enabled": "true" });
  await page.addInitScript(COUNT_FRAMES);
  const paths = (
    process.env.PAGES ?? "/,/settings,P,P/script,P/shotlist,P/schedule,P/people,P/gear,P/documents,P/documents/D,P/callsheets,P/canvas"
  ).split(",");
  for (const path of paths) {
    await page.goto(`${stack.site.url}${path.replace(/^P/, `/project/${projectId}`).replace(/D$/, documentId)}`);
    await page.waitForLoadState("networkidle").catch(() => {});
    await rest(page, path);
  }
  await page.close();
} finally {
  await stack.stop();
}
