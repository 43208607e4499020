import { createClient } from "@supabase/supabase-js";
import { afterEach, describe, expect, it, vi } from "vitest";
import {
  NO_OP_RESULT,
  isScopeSuspended,
  passThroughSuspension,
  scopedSuspension,
  suspendWrites,
  wrapClientWrites,
} from "../writeSuspension";

const SANDBOX = "00000000-0000-0000-0000-000000000000";
const REAL = "11111111-2222-3333-4444-555555555555";

// A real client whose requests land in a recorder instead of a network.
function recordingClient() {
  const requests: { method: string; url: string }[] = [];
  const fetchStub = vi.fn(async (input: RequestInfo | URL, init?: RequestInit) => {
    requests.push({ method: init?.method ?? "GET", url: String(input) });
    return new Response("[]", { status: 200, headers: { "content-type": "application/json" } });
  });
  const client = wrapClientWrites(
    createClient("http://backend.test", "anon", {
      auth: { persistSession: false, autoRefreshToken: false },
      global: { fetch: fetchStub as unknown as typeof fetch },
    }),
    scopedSuspension,
  );
  return { client, requests };
}

const blob = new Blob(["x"]);
type Client = ReturnType<typeof recordingClient>["client"];
type Write = (client: Client, projectId: string) => PromiseLike<unknown>;

// Each write names its project the way pages do: in the payload, a filter, the arguments or a path.
const writes: [string, Write][] = [
  ["insert + select + single", (c, p) => c.from("shots").insert({ project_id: p, title: "A" }).select("id").single()],
  ["update + eq", (c, p) => c.from("projects").update({ title: "B" }).eq("id", p)],
  ["upsert", (c, p) => c.from("shots").upsert([{ id: "s1", project_id: p }], { onConflict: "id" })],
  ["delete + in", (c, p) => c.from("shots").delete().in("project_id", [p])],
  ["delete + or filter text", (c, p) => c.from("shots").delete().or(`project_id.eq.${p},id.eq.s1`)],
  ["schema table write", (c, p) => c.schema("public").from("projects").update({ title: "C" }).eq("id", p)],
  ["rpc + single", (c, p) => c.rpc("duplicate_project", { p_project_id: p }).single()],
  ["storage upload", (c, p) => c.storage.from("project-files").upload(`${p}/a.png`, blob)],
  ["storage remove", (c, p) => c.storage.from("project-files").remove([`${p}/a.png`])],
  ["storage move", (c, p) => c.storage.from("project-files").move(`${p}/a.png`, `${p}/b.png`)],
];

const releases: (() => void)[] = [];
function suspend(scope: string) {
  const release = suspendWrites(scope);
  releases.push(release);
  return release;
}

afterEach(() => {
  releases.splice(0).forEach((release) => release());
  vi.restoreAllMocks();
});

describe("write suspension", () => {
  it.each(writes)("%s of the suspended project resolves empty and sends nothing", async (_name, write) => {
    const { client, requests } = recordingClient();
    suspend(SANDBOX);
    const result = (await write(client, SANDBOX)) as { data: unknown; error: unknown };
    expect(result.data).toBeNull();
    expect(result.error).toBeNull();
    expect(requests).toEqual([]);
  });

  it.each(writes)("%s of a real project beside the sandbox reaches the backend", async (_name, write) => {
    const { client, requests } = recordingClient();
    suspend(SANDBOX);
    await write(client, REAL);
    expect(requests.length).toBe(1);
  });

  it("a write that names no suspended scope is sent, so it can never be reported done unsent", async () => {
    const { client, requests } = recordingClient();
    suspend(SANDBOX);
    await client.from("user_settings").upsert({ user_id: "u1", theme: "dark" });
    await client.rpc("heartbeat");
    expect(requests.map((r) => r.method)).toEqual(["POST", "POST"]);
  });

  it("sends a payload marked to pass even when its content names the suspended project", async () => {
    const { client, requests } = recordingClient();
    suspend(SANDBOX);
    const preset = { overviewBlocks: [{ project_id: SANDBOX, type: "shot-completion" }] };
    await client.from("profiles").update({ project_preset: preset }).eq("id", "u1");
    expect(requests).toEqual([]);
    await client
      .from("profiles")
      .update(passThroughSuspension({ project_preset: preset }))
      .eq("id", "u1");
    expect(requests.map((r) => r.method)).toEqual(["PATCH"]);
  });

  it("keeps reads of the suspended project running", async () => {
    const { client, requests } = recordingClient();
    suspend(SANDBOX);
    await client.from("projects").select("id").eq("id", SANDBOX);
    await client.rpc("get_shared_script", { p_token: SANDBOX }, { get: true });
    await client.storage.from("avatars").list(SANDBOX);
    expect(requests.map((r) => r.method)).toEqual(["GET", "GET", "POST"]);
  });

  it("counts holds per scope: releasing one of two keeps the scope suspended", () => {
    const first = suspend(SANDBOX);
    const second = suspend(SANDBOX);
    first();
    first();
    expect(isScopeSuspended(SANDBOX)).toBe(true);
    expect(isScopeSuspended(REAL)).toBe(false);
    second();
    expect(isScopeSuspended(SANDBOX)).toBe(false);
  });

  it("decides when the write is sent, and the empty success has the full result shape", async () => {
    const { client, requests } = recordingClient();
    const release = suspend(SANDBOX);
    const chain = client.from("projects").update({ title: "A" }).eq("id", SANDBOX);
    expect(await chain.select().order("id").limit(1)).toEqual(NO_OP_RESULT);
    await expect(chain.then((r) => r.status)).resolves.toBe(200);
    release();
    await client.from("projects").update({ title: "A" }).eq("id", SANDBOX);
    expect(requests.map((r) => r.method)).toEqual(["PATCH"]);
  });

  it("does not take a real project id inside a longer word for the scope", () => {
    suspend(SANDBOX);
    expect(scopedSuspension.suspends([{ title: `x${SANDBOX}y` }])).toBe(false);
    expect(scopedSuspension.suspends([{ path: `covers/${SANDBOX}/a.png` }])).toBe(true);
  });

  it("wraps a client only once", async () => {
    const { client, requests } = recordingClient();
    wrapClientWrites(client, { suspends: () => false });
    suspend(SANDBOX);
    await client.from("projects").delete().eq("id", SANDBOX);
    expect(requests).toEqual([]);
  });
});
