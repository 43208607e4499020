// Reelmark as a fleet (scripts/fleet.sh): two backends and two sync services behind nginx on a
// PostgreSQL primary with a synchronous standby under pg_auto_failover. A load of 100 clients
// runs while one part is killed with SIGKILL: a backend, a sync service, the primary database.
// Whatever a client was told is stored stays stored, exactly once; every subscriber ends with
// every change; rooms open again elsewhere; the page shows its lost connection and recovers.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { readFile } from "node:fs/promises";
import { after, before, test } from "node:test";
import { promisify } from "node:util";

import { launchChromium } from "../web/support/browser.mjs";
import { serveDeployment } from "../web/support/deployment.mjs";
import { signedInPage } from "../web/support/stack.mjs";
import { signedInClient, startFleet, until } from "./support/fleet.mjs";
import { canvasWriter, roomUrl, shapesIn, startLoad } from "./support/load.mjs";
import { roomClient } from "../../sync/tests/support/roomProtocol.mjs";

const run = promisify(execFile);

let fleet;
let owner;
let members;
let ownerClient;
let admin;

before(async () => {
  fleet = await startFleet({ backends: 2 });
  admin = fleet.serviceClient();
  owner = await fleet.user("fleet-owner");
  members = await Promise.all(["fleet-gaffer", "fleet-grip", "fleet-script"].map((name) => fleet.user(name)));
  ownerClient = await signedInClient(fleet, owner);
});

after(async () => {
  await fleet?.stop();
});

const ok = ({ data, error }) => {
  if (error) throw new Error(error.message);
  return data;
};

/** A project of the owner with every member an editor, a rich document and a canvas board. */
async function production(title) {
  const workspace = ok(await ownerClient.from("workspaces").select("id").eq("type", "personal").single());
  const project = ok(
    await ownerClient.from("projects").insert({ user_id: owner.id, title, workspace_id: workspace.id }).select("id").single(),
  );
  ok(await admin.from("project_collaborators").insert(members.map((m) => ({ project_id: project.id, user_id: m.id, role: "editor" }))));
  const [doc, board] = await Promise.all(
    ["richdoc", "whiteboard"].map(async (type) =>
      ok(
        await ownerClient
          .from("documents")
          .insert({ project_id: project.id, type, title: `${title} ${type}`, created_by: owner.id })
          .select("id")
          .single(),
      ),
    ),
  );
  return { projectId: project.id, documentId: doc.id, boardId: board.id };
}

const everyone = () => [owner, ...members];

async function loadOn(scene) {
  const load = await startLoad(fleet, { users: everyone(), ...scene, clients: 100 });
  await until(
    () =>
      load.check() &&
      load.acked() >= 40 &&
      load.document.acked.length >= 3 &&
      load.canvas.acked.length >= 3 &&
      load.subscribers.every((s) => s.joins >= 1),
    () => `the load under way (${load.acked()} messages, ${load.subscribers.filter((s) => s.joins).length} subscribers joined)`,
    90_000,
  );
  return load;
}

/** What the clients met, for the record in bench/fleet. */
const seenBy = (load, extra) =>
  JSON.stringify({
    messages: load.acked(),
    retried: load.writes.filter((w) => w.attempts > 1).length,
    reads: load.reads,
    answers: { ...load.seen, ...load.document.seen, ...load.canvas.seen },
    ...extra,
  });

/** Stops the load, then checks what the clients were told against what the database holds. */
async function checkNothingLost(load, projectId) {
  await load.stop();
  const rows = ok(await admin.from("project_messages").select("body").eq("project_id", projectId));
  const stored = new Map();
  for (const { body } of rows) stored.set(body, (stored.get(body) ?? 0) + 1);
  const twice = [...stored].filter(([, count]) => count > 1).map(([body]) => body);
  assert.deepEqual(twice, [], "messages stored more than once");
  const acked = load.writes.map((w) => w.body);
  assert.deepEqual(
    acked.filter((body) => !stored.has(body)),
    [],
    "acknowledged messages missing",
  );
  assert.equal(stored.size, acked.length, "every stored message was acknowledged to its writer");

  await until(
    () => load.subscribers.every((s) => acked.every((body) => s.got.has(body))),
    () =>
      `every subscriber holding all ${acked.length} messages (${load.subscribers.filter((s) => acked.every((b) => s.got.has(b))).length} of ${load.subscribers.length} do)`,
  );
  await until(
    () => load.document.acked.every((key) => load.document.has(key)),
    () =>
      `the document's reader holding all ${load.document.acked.length} updates (missing ${load.document.acked.filter((key) => !load.document.has(key)).join(", ")}; joined ${load.document.joins} times)`,
  );
  const room = await roomClient(roomUrl(fleet, load.boardId, owner));
  const shapes = new Set(shapesIn(room.hello));
  room.socket.terminate();
  assert.deepEqual(
    load.canvas.acked.filter((id) => !shapes.has(id)),
    [],
    "acknowledged canvas cards missing",
  );
  await load.close();
}

const pidOf = async (name) => Number(await readFile(`${fleet.dir}/run/${name}.pid`, "utf8"));
const alive = (pid) => {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
};

test("a backend killed under load: its requests succeed on the other, its subscribers catch up there", async (t) => {
  const scene = await production("Night Ferry");
  // Files uploaded through the front land in the storage every backend reads.
  const files = await Promise.all(
    [1, 2, 3, 4].map(async (n) => {
      const path = `project/${scene.projectId}/fleet/still-${n}.png`;
      const client = await signedInClient(fleet, owner);
      ok(await client.storage.from("reelmark-assets").upload(path, Buffer.from(`still ${n}`), { contentType: "image/png" }));
      return path;
    }),
  );
  const load = Object.assign(await loadOn(scene), { boardId: scene.boardId });
  const before = load.acked();
  await fleet.kill("backend1");
  await until(
    () =>
      load.check() &&
      load.acked() >= before + 80 &&
      load.subscribers.filter((s) => s.joins >= 2).length > 0 &&
      load.document.acked.length >= 6,
    () => `the load going on without backend1 (${load.acked() - before} messages since)`,
    90_000,
  );
  const rejoined = load.subscribers.filter((s) => s.joins >= 2).length;
  const reads = { reads: load.reads, failed: load.readErrors };
  await checkNothingLost(load, scene.projectId);
  t.diagnostic(seenBy(load, { rejoined }));
  assert.equal(reads.failed, 0, `reads failed: ${JSON.stringify(load.seen)}`);
  assert.ok(rejoined > 0, "some subscribers were on the killed backend and joined again");

  const backend2 = await signedInClient(fleet, owner, fleet.backends[1]);
  for (const path of files) {
    const { data, error } = await backend2.storage.from("reelmark-assets").download(path);
    assert.equal(error, null, `${path} read from backend2`);
    assert.equal(Buffer.from(await data.arrayBuffer()).toString(), `still ${path.at(-5)}`);
  }
  await fleet.revive();
});

/** The sync process holding the room's sockets: the one with established connections. */
async function syncHoldingSockets() {
  for (const sync of fleet.syncs) {
    const { stdout } = await run("ss", ["-Htn", "state", "established", `( sport = :${new URL(sync.url).port} )`]);
    if (stdout.trim()) return sync.name;
  }
  return null;
}

test("a sync service killed: its rooms open on the other within 10 s with every acknowledged change", async (t) => {
  const scene = await production("Salt Marsh");
  const writer = canvasWriter(fleet, scene.boardId, owner, "marsh");
  await writer.start();
  for (let n = 0; n < 12; n++) await writer.step();
  const holder = await until(syncHoldingSockets, "the sync process holding the room");
  await fleet.kill(holder);
  const killedAt = Date.now();
  const reopened = await until(
    async () => {
      const client = await roomClient(roomUrl(fleet, scene.boardId, members[0])).catch(() => null);
      if (!client) return null;
      const shapes = shapesIn(client.hello);
      client.socket.terminate();
      return writer.acked.every((id) => shapes.includes(id)) ? Date.now() : null;
    },
    "the room open elsewhere with every card",
    10_000,
  );
  assert.ok(reopened - killedAt <= 10_000);
  t.diagnostic(JSON.stringify({ reopenedMs: reopened - killedAt, killed: holder }));
  // The writer's own socket went with the process; it carries on through the other one.
  for (let n = 0; n < 3; n++) await writer.step();
  assert.ok(writer.reconnects >= 1);
  writer.close();
  await fleet.revive();
});

test("the primary database killed under load: the standby takes over within 30 s, nothing acknowledged is lost, the page recovers", async (t) => {
  const scene = await production("Low Tide");
  const site = await serveDeployment({ backendUrl: fleet.apiUrl, backendAnonKey: fleet.anonKey, syncUrl: fleet.syncUrl });
  const browser = await launchChromium();
  try {
    const page = await signedInPage({ site, backend: { url: fleet.apiUrl } }, owner, {}, browser);
    await page.goto(`${site.url}/project/${scene.projectId}/documents/${scene.documentId}`);
    await page.getByTestId("rich-document-editor").locator(".bn-editor").waitFor();
    // The banner may show only briefly: the page records whether it ever did.
    await page.evaluate(() => {
      window.fleetBannerSeen = false;
      new MutationObserver(() => {
        if (document.body.innerText.includes("Connection lost. Reconnecting…")) window.fleetBannerSeen = true;
      }).observe(document.body, { subtree: true, childList: true, characterData: true });
    });
    const backendPids = await Promise.all(fleet.backends.map((b) => pidOf(b.name)));

    const load = Object.assign(await loadOn(scene), { boardId: scene.boardId });
    const primary = await fleet.primary();
    assert.match(primary, /^node[12]$/);
    const before = load.acked();
    await fleet.kill(primary);
    const killedAt = Date.now();
    const promoted = await until(
      async () => {
        const now = await fleet.primary().catch(() => "");
        return now && now !== primary ? Date.now() : null;
      },
      "the standby promoted",
      30_000,
    );
    assert.ok(promoted - killedAt <= 30_000);
    await until(
      () => load.check() && load.acked() >= before + 60,
      () => `writes after the failover (${load.acked() - before} since the kill)`,
      60_000,
    );

    // The same backend processes, each answering on the new primary.
    assert.deepEqual(
      backendPids.map(alive),
      backendPids.map(() => true),
    );
    for (const backend of fleet.backends) {
      const direct = await signedInClient(fleet, owner, backend);
      ok(await direct.from("project_messages").select("id").eq("project_id", scene.projectId).limit(1));
    }
    const writesResumedMs = Date.now() - killedAt;
    await checkNothingLost(load, scene.projectId);
    t.diagnostic(seenBy(load, { failoverMs: promoted - killedAt, writesResumedMs }));

    await until(() => page.evaluate(() => window.fleetBannerSeen), "the page showing its lost connection");
    await page.getByText("Connection lost. Reconnecting…").waitFor({ state: "detached", timeout: 60_000 });
    await page.getByText("Connecting…").waitFor({ state: "detached", timeout: 60_000 });
  } finally {
    await browser.close();
    await site.close();
  }
});
