import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { hardDeleteProject } from "../hardDeleteProject";

const rpc = vi.fn();
vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    rpc: (...args: unknown[]) => rpc(...args),
    auth: { getSession: async () => ({ data: { session: { access_token: "token-1" } } }) },
  },
}));
vi.mock("@/lib/deployment/buildSettings", () => ({ SYNC_WORKER_URL: "https://sync.test" }));

const fetchMock = vi.fn();

beforeEach(() => {
  rpc.mockReset();
  fetchMock.mockReset();
  vi.stubGlobal("fetch", fetchMock);
  vi.spyOn(console, "warn").mockImplementation(() => {});
});

afterEach(() => vi.unstubAllGlobals());

describe("hardDeleteProject", () => {
  it("asks the sync service to purge the deleted project's canvas files with the session's token", async () => {
    rpc.mockResolvedValue({ data: "log-1", error: null });
    fetchMock.mockResolvedValue(new Response(JSON.stringify({ attempted: 3, removed: 3, survivors: [], errors: [], truncated: false })));
    const result = await hardDeleteProject({ id: "p1" });
    expect(rpc).toHaveBeenCalledWith("hard_delete_project", { p_project_id: "p1" });
    expect(fetchMock).toHaveBeenCalledWith("https://sync.test/assets/purge-project?projectId=p1", {
      method: "POST",
      headers: { Authorization: "Bearer token-1" },
    });
    expect(result).toMatchObject({ error: null, canvasPurge: { attempted: 3, removed: 3, failures: [], survivors: [] } });
  });

  it.each([
    ["a refused purge", () => Promise.resolve(new Response("no", { status: 500 })), "purge-project returned 500"],
    ["an unreachable service", () => Promise.reject(new TypeError("Failed to fetch")), "Failed to fetch"],
  ])("keeps the deletion and reports %s as a leftover", async (_case, reply, message) => {
    rpc.mockResolvedValue({ data: "log-1", error: null });
    fetchMock.mockImplementation(reply);
    const result = await hardDeleteProject({ id: "p1" });
    expect(result.error).toBeNull();
    expect("canvasPurge" in result && result.canvasPurge.failures.map((failure) => failure.message)).toEqual([message]);
  });

  it("reports survivors the service could not remove", async () => {
    rpc.mockResolvedValue({ data: "log-1", error: null });
    fetchMock.mockResolvedValue(
      new Response(JSON.stringify({ attempted: 2, removed: 1, survivors: ["whiteboard/p1/d1/a.png"], errors: [], truncated: true })),
    );
    const result = await hardDeleteProject({ id: "p1" });
    expect("canvasPurge" in result && result.canvasPurge.survivors).toEqual([{ bucket: "r2", path: "whiteboard/p1/d1/a.png" }]);
    expect("canvasPurge" in result && result.canvasPurge.failures.map((failure) => failure.stage)).toEqual(["list"]);
  });

  it("purges nothing when the backend refuses the deletion", async () => {
    rpc.mockResolvedValue({ data: null, error: { message: "Only the owner can delete this project" } });
    const result = await hardDeleteProject({ id: "p1" });
    expect(result.error?.message).toBe("Only the owner can delete this project");
    expect(fetchMock).not.toHaveBeenCalled();
  });
});
