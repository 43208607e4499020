// The page process's memory over a scripted session in the real desktop window: the shell signed
// in to a backend behind the page's built-in address, on a small project (scenes and shots, shoot
// days, cast, crew, gear, a rich document), going round the project's pages as tabs, opening and
// closing the split view on the way, for SESSION_MINUTES. Every round it samples the resident and
// the private memory of the web view's page process from /proc. It prints the samples, then the
// figures at the end and the growth over the session's second half.
//
// Run two shells side by side (each in a network namespace of its own, as the desktop tests run)
// to compare a build with a baseline build; see README.md.
//
//   bash e2e/desktop/private-network.sh xvfb-run -a -s "-screen 0 1920x1080x24" node bench/memory/run.mjs
//   knobs: REELMARK_SHELL (build/shell/reelmark), SESSION_MINUTES (30), DWELL_MS (1500)
import { readFile } from "node:fs/promises";
import path from "node:path";
import { setTimeout as sleep } from "node:timers/promises";

import { startBackend } from "../../backend/tests/support/backend.mjs";

const root = path.resolve(import.meta.dirname, "../..");
process.env.REELMARK_SHELL ??= path.join(root, "build/shell/reelmark");
const { startBackendGateway } = await import("../../e2e/desktop/backendGateway.mjs");
const { pageProcesses, shellHome, startShell, stopShell, waitFor } = await import("../../e2e/desktop/harness.mjs");

const sessionMinutes = Number(process.env.SESSION_MINUTES ?? 30);
const dwellMs = Number(process.env.DWELL_MS ?? 1500);
const PAGES = ["", "shotlist", "script", "schedule", "gear", "people", "callsheets"];

const ok = ({ data, error }) => {
  if (error) throw error;
  return data;
};

// A small production: 12 scenes of 6 shots, 5 shoot days, 10 cast and 10 crew, 30 gear items and
// one rich document.
async function smallProject(admin, userId) {
  const personal = ok(await admin.from("workspaces").select("id").eq("owner_id", userId).eq("type", "personal").single());
  const projectId = ok(
    await admin.from("projects").insert({ user_id: userId, workspace_id: personal.id, title: "Low Tide" }).select("id").single(),
  ).id;
  const version = ok(await admin.from("shotlist_versions").insert({ project_id: projectId, is_active: true }).select("id").single());
  const scenes = ok(
    await admin
      .from("scenes")
      .insert(
        Array.from({ length: 12 }, (_, i) => ({
          project_id: projectId,
          name: `HARBOUR ${i + 1}`,
          setting: i % 2 ? "EXT" : "INT",
          time_of_day: i % 3 ? "Day" : "Night",
          position: (i + 1) * 1000,
        })),
      )
      .select("id"),
  );
  ok(
    await admin.from("shots").insert(
      scenes.flatMap((scene, i) =>
        Array.from({ length: 6 }, (_, j) => ({
          project_id: projectId,
          version_id: version.id,
          shotlist_scene_id: scene.id,
          shot_number: `${i + 1}${"ABCDEF"[j]}`,
          duration: "0:05:00",
          position: i * 10 + j,
        })),
      ),
    ),
  );
  ok(
    await admin.from("shoot_days").insert(
      Array.from({ length: 5 }, (_, i) => ({
        project_id: projectId,
        date: `2031-06-${String(10 + i).padStart(2, "0")}`,
        label: `Day ${i + 1}`,
        general_call_time: "06:30",
      })),
    ),
  );
  ok(
    await admin
      .from("project_cast")
      .insert(
        Array.from({ length: 10 }, (_, i) => ({ project_id: projectId, actor_name: `Actor ${i + 1}`, character_name: `Role ${i + 1}` })),
      ),
  );
  ok(
    await admin
      .from("project_crew")
      .insert(Array.from({ length: 10 }, (_, i) => ({ project_id: projectId, name: `Crew ${i + 1}`, role: "Grip" }))),
  );
  ok(
    await admin
      .from("project_equipment")
      .insert(Array.from({ length: 30 }, (_, i) => ({ project_id: projectId, name: `Lamp ${i + 1}`, quantity: 1 }))),
  );
  const documentId = ok(
    await admin
      .from("documents")
      .insert({ project_id: projectId, type: "richdoc", title: "Treatment", created_by: userId })
      .select("id")
      .single(),
  ).id;
  return { projectId, documentId };
}

async function memoryOf(pid) {
  const rollup = await readFile(`/proc/${pid}/smaps_rollup`, "utf8");
  const kib = (field) => Number(new RegExp(`^${field}:\\s+(\\d+)`, "m").exec(rollup)[1]);
  return { resident: kib("Rss") / 1024, private: (kib("Private_Dirty") + kib("Private_Clean")) / 1024 };
}

const backend = await startBackend();
const gateway = await startBackendGateway(backend);
const home = await shellHome();
let shell;
try {
  const user = await backend.signedInUser("memory", { metadata: { full_name: "Memory Tester" } });
  const { projectId, documentId } = await smallProject(backend.serviceClient(), user.id);
  shell = await startShell(home);
  const { session } = shell;
  await waitFor("the sign-in page", async () => (await session.url()).includes("/signin"), { timeoutMs: 60_000 });
  await session.executeScript("localStorage.setItem(arguments[0], arguments[1]); location.assign(arguments[2]);", [
    "sb-127-auth-token", // the session key of the page's built-in backend address
    JSON.stringify(user.session),
    `/project/${projectId}`,
  ]);
  const inPage = (script, args = []) => session.executeScript(script, args);
  await waitFor("the project", () => inPage("return document.querySelector('[data-testid=desktop-tab-strip]') !== null"), {
    timeoutMs: 60_000,
  });
  const visit = async (where) => {
    await inPage("history.pushState({}, '', arguments[0]); dispatchEvent(new PopStateEvent('popstate'));", [where]);
    await sleep(dwellMs);
  };
  const toggleSplit = async () => {
    await inPage("document.querySelector('[data-testid=desktop-split-toggle]')?.click();");
    await sleep(dwellMs);
  };

  const [pid] = await pageProcesses(home);
  const started = Date.now();
  const samples = [];
  for (let round = 0; Date.now() - started < sessionMinutes * 60_000; round += 1) {
    for (const page of PAGES) await visit(`/project/${projectId}${page ? `/${page}` : ""}`);
    await visit(`/project/${projectId}/documents/${documentId}`);
    await toggleSplit();
    await toggleSplit();
    const sample = { minute: (Date.now() - started) / 60_000, ...(await memoryOf(pid)) };
    samples.push(sample);
    console.log(
      `round ${round} at ${sample.minute.toFixed(1)} min: resident ${sample.resident.toFixed(0)} MiB, private ${sample.private.toFixed(0)} MiB`,
    );
  }
  // Garbage collection and the engine's trimming swing single samples by tens of MiB, so the
  // figures are medians of five rounds: the last five, and five from half time on.
  const last = samples.at(-1);
  const halfIndex = samples.findIndex((sample) => sample.minute >= last.minute / 2);
  const median = (rounds, key) => rounds.map((sample) => sample[key]).sort((a, b) => a - b)[Math.floor(rounds.length / 2)];
  const end = { resident: median(samples.slice(-5), "resident"), private: median(samples.slice(-5), "private") };
  const half = median(samples.slice(Math.max(halfIndex, 0), Math.max(halfIndex, 0) + 5), "resident");
  console.log(`${process.env.REELMARK_SHELL}: after ${last.minute.toFixed(1)} min, medians of five rounds`);
  console.log(`| resident at the end | private at the end | resident growth over the second half |`);
  console.log(
    `| ${end.resident.toFixed(0)} MiB | ${end.private.toFixed(0)} MiB | ${(((end.resident - half) / half) * 100).toFixed(1)} % |`,
  );
} finally {
  await stopShell({ session: shell?.session, driver: shell?.driver, home });
  await gateway.close();
  await backend.stop();
}
