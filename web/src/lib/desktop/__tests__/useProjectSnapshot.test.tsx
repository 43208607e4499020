import { QueryClient, QueryClientProvider, useQuery } from "@tanstack/react-query";
import { act, renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { installFakeBridge, removeFakeBridge, type FakeBridge } from "@/test/fakeBridge";
import { QUERY_DEFAULTS } from "../../backend/queryClient";
import { useProjectSnapshot } from "../useProjectSnapshot";
import { serveFakeFiles } from "@/test/fakeFiles";

const FILE = "snapshots/project-p1.json";

let client: QueryClient;
let bridge: FakeBridge;
let files: Map<string, string>;

function wrapper({ children }: { children: ReactNode }) {
  return <QueryClientProvider client={client}>{children}</QueryClientProvider>;
}

function storeSnapshot(savedAt: number, queries: { queryKey: unknown[]; data: unknown }[], projectId = "p1") {
  files.set(FILE, JSON.stringify({ savedAt, data: { projectId, queries } }));
}

function written(): { savedAt: number; data: { projectId: string; queries: { queryKey: unknown[]; data: unknown }[] } } | null {
  const text = files.get(FILE);
  return text === undefined ? null : JSON.parse(text);
}

// Lets the bridge's answers and the cache's notifications arrive.
const settle = () => act(() => vi.advanceTimersByTimeAsync(0));

beforeEach(() => {
  vi.useFakeTimers();
  client = new QueryClient({ defaultOptions: { queries: { ...QUERY_DEFAULTS } } });
  bridge = installFakeBridge();
  files = serveFakeFiles(bridge);
});

afterEach(() => {
  client.clear();
  removeFakeBridge();
  vi.useRealTimers();
});

describe("seeding a cold cache", () => {
  it("fills the project's queries from the file, stale until the backend answers", async () => {
    storeSnapshot(Date.now(), [
      { queryKey: ["scenes", "p1"], data: [{ id: "s1" }] },
      { queryKey: ["project", "p1", "title"], data: "Night Shoot" },
      { queryKey: ["profile", "me"], data: { name: "not this project" } },
    ]);
    renderHook(() => useProjectSnapshot("p1"), { wrapper });
    await settle();

    expect(client.getQueryData(["scenes", "p1"])).toEqual([{ id: "s1" }]);
    expect(client.getQueryData(["project", "p1", "title"])).toBe("Night Shoot");
    expect(client.getQueryData(["profile", "me"])).toBeUndefined();
    // A snapshot saved a moment ago is still not fresh: whoever reads it asks the backend.
    expect(client.getQueryState(["scenes", "p1"])?.isInvalidated).toBe(true);

    const fetchScenes = vi.fn(() => Promise.resolve([{ id: "s1" }, { id: "s2" }]));
    const { result } = renderHook(() => useQuery({ queryKey: ["scenes", "p1"], queryFn: fetchScenes }), { wrapper });
    expect(result.current.data).toEqual([{ id: "s1" }]);
    await settle();
    expect(fetchScenes).toHaveBeenCalledOnce();
    expect(result.current.data).toEqual([{ id: "s1" }, { id: "s2" }]);
    expect(result.current.isStale).toBe(false);
  });

  it("does not rewrite the file from seeded data alone", async () => {
    const savedAt = Date.now() - 86_400_000;
    storeSnapshot(savedAt, [{ queryKey: ["scenes", "p1"], data: [{ id: "s1" }] }]);
    renderHook(() => useProjectSnapshot("p1"), { wrapper });
    await settle();
    await act(() => vi.advanceTimersByTimeAsync(5_000));
    expect(bridge.callsOf("plugin:fs|write_text_file")).toEqual([]);
    expect(client.getQueryState(["scenes", "p1"])?.dataUpdatedAt).toBe(savedAt);
  });

  it("never reads the file when the cache already holds a query of the project", async () => {
    storeSnapshot(Date.now(), [{ queryKey: ["scenes", "p1"], data: [{ id: "old" }] }]);
    client.setQueryData(["cast", "p1"], []);
    renderHook(() => useProjectSnapshot("p1"), { wrapper });
    await settle();
    expect(bridge.callsOf("plugin:fs|exists")).toEqual([]);
    expect(bridge.callsOf("plugin:fs|read_text_file")).toEqual([]);
    expect(client.getQueryData(["scenes", "p1"])).toBeUndefined();
  });

  it("keeps data that arrived while the file was read, and ignores another project's file", async () => {
    storeSnapshot(Date.now(), [
      { queryKey: ["scenes", "p1"], data: [{ id: "old" }] },
      { queryKey: ["cast", "p1"], data: [{ id: "c1" }] },
    ]);
    renderHook(() => useProjectSnapshot("p1"), { wrapper });
    client.setQueryData(["scenes", "p1"], [{ id: "live" }]);
    await settle();
    expect(client.getQueryData(["scenes", "p1"])).toEqual([{ id: "live" }]);
    expect(client.getQueryData(["cast", "p1"])).toEqual([{ id: "c1" }]);

    client.clear();
    storeSnapshot(Date.now(), [{ queryKey: ["scenes", "p1"], data: [{ id: "elsewhere" }] }], "p2");
    renderHook(() => useProjectSnapshot("p1"), { wrapper });
    await settle();
    expect(client.getQueryData(["scenes", "p1"])).toBeUndefined();
  });
});

describe("recording", () => {
  it("writes every query of the project once, 800 ms after the last answer", async () => {
    renderHook(() => useProjectSnapshot("p1"), { wrapper });
    await settle();
    client.setQueryData(["scenes", "p1"], [{ id: "s1" }]);
    await act(() => vi.advanceTimersByTimeAsync(500));
    client.setQueryData(["cast", "p1"], [{ id: "c1" }]);
    client.setQueryData(["profile", "me"], { name: "someone" });
    await act(() => vi.advanceTimersByTimeAsync(799));
    expect(written()).toBeNull();

    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(bridge.callsOf("plugin:fs|write_text_file")).toHaveLength(1);
    const snapshot = written();
    expect(snapshot?.savedAt).toBe(Date.now());
    expect(snapshot?.data.projectId).toBe("p1");
    expect(snapshot?.data.queries).toEqual([
      { queryKey: ["scenes", "p1"], data: [{ id: "s1" }] },
      { queryKey: ["cast", "p1"], data: [{ id: "c1" }] },
    ]);
  });

  it("writes nothing after unmount", async () => {
    const { unmount } = renderHook(() => useProjectSnapshot("p1"), { wrapper });
    await settle();
    client.setQueryData(["scenes", "p1"], []);
    await settle();
    unmount();
    await act(() => vi.advanceTimersByTimeAsync(2_000));
    expect(written()).toBeNull();
  });

  it.each([
    ["the sandbox (no id)", undefined, true],
    ["a browser", "p1", false],
  ])("does nothing for %s", async (_case, projectId, desktop) => {
    if (!desktop) removeFakeBridge();
    storeSnapshot(Date.now(), [{ queryKey: ["scenes", "p1"], data: [] }]);
    renderHook(() => useProjectSnapshot(projectId), { wrapper });
    await settle();
    client.setQueryData(["scenes", "p1"], [{ id: "s1" }]);
    await act(() => vi.advanceTimersByTimeAsync(2_000));
    expect(bridge.invoke).not.toHaveBeenCalled();
  });
});
