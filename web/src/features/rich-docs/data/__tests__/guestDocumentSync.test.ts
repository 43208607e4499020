import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { createGuestDocumentSync, type GuestSyncState } from "../guestDocumentSync";

// A server that keeps one version and answers loads and patches as guest-document-sync does.
function fakeServer() {
  let version = 1;
  let content: unknown = { title: "v1" };
  const calls: Record<string, unknown>[] = [];
  const call = async (body: Record<string, unknown>) => {
    calls.push(body);
    if (body.action === "patch") {
      version += 1;
      if ("content" in body) content = body.content;
      return { version: String(version) };
    }
    if (body.since === String(version)) return { unchanged: true };
    return { content, yjsState: null, version: String(version) };
  };
  return {
    calls,
    call,
    bump(next: unknown) {
      version += 1;
      content = next;
    },
  };
}

const config = { shareToken: "tok", guestCookieId: "secret" };

describe("guest document sync", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("loads in full, then polls with the held version and keeps the snapshot when nothing changed", async () => {
    const server = fakeServer();
    const states: GuestSyncState[] = [];
    const snapshots: unknown[] = [];
    const sync = createGuestDocumentSync(config, server.call, {
      onChange: (state) => states.push(state),
      onSnapshot: (s) => snapshots.push(s.content),
    });
    await vi.advanceTimersByTimeAsync(0);
    expect(states.at(-1)).toMatchObject({ isLoading: false, error: null, snapshot: { version: "1" } });
    await vi.advanceTimersByTimeAsync(2000);
    expect(server.calls.map((c) => c.since)).toEqual([null, "1"]);
    expect(snapshots).toEqual([{ title: "v1" }]);
    server.bump({ title: "v2" });
    await vi.advanceTimersByTimeAsync(2000);
    expect(snapshots).toEqual([{ title: "v1" }, { title: "v2" }]);
    sync.dispose();
  });

  it("gathers patches, sends the merge once, and never gets its own change back as news", async () => {
    const server = fakeServer();
    const snapshots: unknown[] = [];
    const sync = createGuestDocumentSync(config, server.call, { onChange: () => undefined, onSnapshot: (s) => snapshots.push(s.content) });
    await vi.advanceTimersByTimeAsync(0);
    sync.patch({ content: { title: "mine" } });
    await vi.advanceTimersByTimeAsync(500);
    sync.patch({ yjsState: "AAAA" });
    await vi.advanceTimersByTimeAsync(799);
    expect(server.calls.filter((c) => c.action === "patch")).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(server.calls.filter((c) => c.action === "patch")).toEqual([
      { action: "patch", token: "tok", guestCookieId: "secret", content: { title: "mine" }, yjsState: "AAAA" },
    ]);
    await vi.advanceTimersByTimeAsync(2000);
    expect(snapshots).toEqual([{ title: "v1" }]);
    sync.dispose();
  });

  it("sends a pending patch at once when the page is left", async () => {
    const server = fakeServer();
    const sync = createGuestDocumentSync(config, server.call, { onChange: () => undefined });
    await vi.advanceTimersByTimeAsync(0);
    sync.patch({ content: { title: "late" } });
    sync.dispose();
    await vi.advanceTimersByTimeAsync(0);
    expect(server.calls.at(-1)).toMatchObject({ action: "patch", content: { title: "late" } });
  });

  it("reports a refused patch and keeps polling", async () => {
    const server = fakeServer();
    const states: GuestSyncState[] = [];
    const refusing = async (body: Record<string, unknown>) => {
      if (body.action === "patch") throw new Error("read_only");
      return server.call(body);
    };
    const sync = createGuestDocumentSync(config, refusing, { onChange: (state) => states.push(state) });
    await vi.advanceTimersByTimeAsync(0);
    sync.patch({ content: {} });
    await vi.advanceTimersByTimeAsync(800);
    expect(states.at(-1)?.error).toBe("read_only");
    await vi.advanceTimersByTimeAsync(2000);
    expect(server.calls.filter((c) => c.action === "load")).toHaveLength(2);
    sync.dispose();
  });
});
