import { createClient } from "@supabase/supabase-js";
import { afterEach, describe, expect, it, vi } from "vitest";
import { NO_OP_RESULT, wrapClientWrites } from "./writeSuspension";

// A real client whose requests land in a recorder instead of a network.
function recordingClient() {
  const requests: { method: string; url: string }[] = [];
  const fetchStub = vi.fn(async (input: RequestInfo | URL, init?: RequestInit) => {
    requests.push({ method: init?.method ?? "GET", url: String(input) });
    return new Response("[]", { status: 200, headers: { "content-type": "application/json" } });
  });
  let suspended = false;
  const client = wrapClientWrites(
    createClient("http://backend.test", "anon", {
      auth: { persistSession: false, autoRefreshToken: false },
      global: { fetch: fetchStub as unknown as typeof fetch },
    }),
    { suspended: () => suspended },
  );
  return { client, requests, suspend: (on: boolean) => (suspended = on) };
}

const blob = new Blob(["x"]);
type Client = ReturnType<typeof recordingClient>["client"];

const writes: [string, (client: Client) => PromiseLike<unknown>][] = [
  ["insert + select + single", (c) => c.from("projects").insert({ title: "A" }).select("id").single()],
  ["update + eq", (c) => c.from("projects").update({ title: "B" }).eq("id", "1")],
  ["upsert", (c) => c.from("projects").upsert({ id: "1" }, { onConflict: "id" })],
  ["delete + in", (c) => c.from("projects").delete().in("id", ["1"])],
  ["schema table write", (c) => c.schema("public").from("projects").insert({ title: "C" })],
  ["rpc + single", (c) => c.rpc("heartbeat").single()],
  ["storage upload", (c) => c.storage.from("avatars").upload("a.png", blob)],
  ["storage remove", (c) => c.storage.from("avatars").remove(["a.png"])],
  ["storage move", (c) => c.storage.from("avatars").move("a.png", "b.png")],
  ["bucket delete", (c) => c.storage.deleteBucket("avatars")],
];

afterEach(() => vi.restoreAllMocks());

describe("write suspension", () => {
  it.each(writes)("%s resolves empty and sends nothing while suspended", async (_name, write) => {
    const { client, requests, suspend } = recordingClient();
    suspend(true);
    const result = (await write(client)) as { data: unknown; error: unknown };
    expect(result.data).toBeNull();
    expect(result.error).toBeNull();
    expect(requests).toEqual([]);
  });

  it.each(writes)("%s reaches the backend when not suspended", async (_name, write) => {
    const { client, requests } = recordingClient();
    await write(client);
    expect(requests.length).toBe(1);
  });

  it("keeps reads running while suspended", async () => {
    const { client, requests, suspend } = recordingClient();
    suspend(true);
    await client.from("projects").select("id").eq("id", "1");
    await client.rpc("get_shared_script", { p_token: "t" }, { get: true });
    await client.storage.from("avatars").list("");
    expect(requests.map((r) => r.method)).toEqual(["GET", "GET", "POST"]);
  });

  it("decides at call time, and the no-op chain has the full result shape", async () => {
    const { client, requests, suspend } = recordingClient();
    const builder = client.from("projects");
    suspend(true);
    const chain = builder.insert({ title: "A" });
    expect(await chain.select().order("id").limit(1)).toEqual(NO_OP_RESULT);
    await expect(chain.then((r) => r.status)).resolves.toBe(200);
    suspend(false);
    await builder.insert({ title: "A" });
    expect(requests.map((r) => r.method)).toEqual(["POST"]);
  });

  it("wraps a client only once", async () => {
    const { client, requests, suspend } = recordingClient();
    wrapClientWrites(client, { suspended: () => false });
    suspend(true);
    await client.from("projects").delete().eq("id", "1");
    expect(requests).toEqual([]);
  });
});
