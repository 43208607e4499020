// Requests per second of a fleet (scripts/fleet.sh) with 1, 2 and 4 backends on the same
// replicated database, through nginx, reads and writes by wrk; then the failover of the primary
// under a writing client: how long until writes are taken again and what the client was answered.
// Prints a table with each fleet's ratio to the one-backend fleet, run in the same session.
//
//   node bench/fleet/run.mjs        # knobs: DURATION (seconds, 10), CONNECTIONS (64), BACKENDS ("1,2,4")
import { execFile } from "node:child_process";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

import { signedInClient, startFleet, until } from "../../e2e/fleet/support/fleet.mjs";

const run = promisify(execFile);
const here = dirname(fileURLToPath(import.meta.url));
const seconds = Number(process.env.DURATION ?? 10);
const connections = Number(process.env.CONNECTIONS ?? 64);
const counts = (process.env.BACKENDS ?? "1,2,4").split(",").map(Number);

const ok = ({ data, error }) => {
  if (error) throw new Error(error.message);
  return data;
};

async function benchProject(fleet) {
  const user = await fleet.user("bench");
  const client = await signedInClient(fleet, user);
  const workspace = ok(await client.from("workspaces").select("id").eq("type", "personal").single());
  const project = ok(
    await client.from("projects").insert({ user_id: user.id, title: "Bench", workspace_id: workspace.id }).select("id").single(),
  );
  for (let n = 0; n < 50; n++) ok(await client.from("project_messages").insert({ project_id: project.id, body: `seed ${n}` }));
  return { user, client, projectId: project.id };
}

async function wrk(fleet, token, url, env = {}, script = null) {
  const args = ["-t4", `-c${connections}`, `-d${seconds}s`, "-H", `apikey: ${fleet.anonKey}`, "-H", `Authorization: Bearer ${token}`];
  if (script) args.push("-s", script);
  const { stdout } = await run("wrk", [...args, url], { env: { ...process.env, ...env } });
  const rate = Number(/Requests\/sec:\s+([\d.]+)/.exec(stdout)[1]);
  const failed = Number(/Non-2xx or 3xx responses:\s+(\d+)/.exec(stdout)?.[1] ?? 0);
  if (failed) throw new Error(`${failed} requests failed:\n${stdout}`);
  return rate;
}

async function throughput(backends) {
  const fleet = await startFleet({ backends });
  try {
    const { user, projectId } = await benchProject(fleet);
    const read = await wrk(
      fleet,
      user.token,
      `${fleet.apiUrl}/rest/v1/project_messages?select=id,body,created_at&project_id=eq.${projectId}&order=created_at.desc&limit=20`,
    );
    const write = await wrk(
      fleet,
      user.token,
      `${fleet.apiUrl}/rest/v1/project_messages`,
      { FLEET_PROJECT: projectId },
      join(here, "write.lua"),
    );
    return { backends, read, write };
  } finally {
    await fleet.stop();
  }
}

// One client writing in a loop while the primary is killed: the time from the kill to the first
// write taken again, and the answers it got meanwhile.
async function failover() {
  const fleet = await startFleet({ backends: 2 });
  try {
    const { client, projectId } = await benchProject(fleet);
    const answers = {};
    let writing = true;
    let lastFailure = 0;
    let firstAfter = 0;
    let killedAt = 0;
    const loop = (async () => {
      for (let n = 0; writing; n++) {
        const { error, status } = await client.from("project_messages").insert({ project_id: projectId, body: `failover ${n}` });
        if (error) {
          answers[status] = (answers[status] ?? 0) + 1;
          lastFailure = Date.now();
        } else if (killedAt && !firstAfter && lastFailure > killedAt) {
          firstAfter = Date.now();
        }
        if (error) await new Promise((wake) => setTimeout(wake, 100));
      }
    })();
    const primary = await fleet.primary();
    killedAt = Date.now();
    await fleet.kill(primary);
    const promoted = await until(
      async () => ((await fleet.primary().catch(() => "")) || primary) !== primary && Date.now(),
      "the promotion",
      120_000,
    );
    await until(() => firstAfter, "a write after the failover", 120_000);
    writing = false;
    await loop;
    return { promotedMs: promoted - killedAt, writesBackMs: firstAfter - killedAt, answers };
  } finally {
    await fleet.stop();
  }
}

const rows = [];
for (const backends of counts) rows.push(await throughput(backends));
const base = rows[0];
console.log(`| backends | reads/s | ratio | writes/s | ratio |`);
console.log(`|---|---|---|---|---|`);
for (const row of rows) {
  console.log(
    `| ${row.backends} | ${row.read.toFixed(0)} | ${(row.read / base.read).toFixed(2)} | ${row.write.toFixed(0)} | ${(row.write / base.write).toFixed(2)} |`,
  );
}
console.log(JSON.stringify(await failover()));
