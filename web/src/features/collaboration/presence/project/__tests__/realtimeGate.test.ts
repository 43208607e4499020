import { afterEach, describe, expect, it, vi } from "vitest";

import { RealtimeManager } from "@/lib/realtime/realtimeManager";
import { fakeChannelSource } from "@/test/fakeChannels";
import { fakePresenceClient, type FakePresenceChannel } from "@/test/fakePresenceClient";
import { openRealtimeGate } from "../realtimeGate";

function setup() {
  const presence = fakePresenceClient();
  const tables = fakeChannelSource();
  const manager = new RealtimeManager(tables.source);
  return { ...presence, tables, manager, deps: { client: presence.client, manager } };
}

const windows = (...keys: string[]) => Object.fromEntries(keys.map((key) => [key, [{ userId: key.split(":")[0] }]]));

afterEach(() => {
  vi.useRealTimers();
});

describe("realtime gate", () => {
  it("switches the project on while more than one window holds it, and off when it is released", () => {
    vi.useFakeTimers({ now: 1_700_000_000_000 });
    const { deps, manager, named } = setup();
    const releaseFirst = openRealtimeGate("p1", "u1", deps);
    const releaseSecond = openRealtimeGate("p1", "u1", deps);
    const [gate] = named("presence:project:p1:rt-gate") as [FakePresenceChannel];
    expect(named("presence:project:p1:rt-gate")).toHaveLength(1);
    expect(gate.config).toEqual({ private: true, presence: { key: expect.stringMatching(/^u1:[0-9a-f-]{36}$/) } });

    gate.report("SUBSCRIBED");
    expect(gate.tracked).toEqual([{ userId: "u1", joinedAt: 1_700_000_000_000 }]);
    // Two windows of the same user are two keys.
    gate.sync(windows("u1:a", "u1:b"));
    expect(manager.isActive("p1")).toBe(true);
    gate.sync(windows("u1:a"));
    expect(manager.isActive("p1")).toBe(false);
    gate.sync(windows("u1:a", "u2:c"));
    expect(manager.isActive("p1")).toBe(true);

    releaseFirst();
    releaseFirst();
    expect(gate.removed).toBe(false);
    releaseSecond();
    expect(gate.untracked).toBe(1);
    expect(gate.removed).toBe(true);
    expect(manager.isActive("p1")).toBe(false);
  });

  it("releasing one project's gate leaves another open project's subscriptions running", () => {
    const { deps, manager, named, tables } = setup();
    manager.subscribe("p1", "shots", vi.fn());
    manager.subscribe("p2", "shots", vi.fn());
    const releaseP1 = openRealtimeGate("p1", "u1", deps);
    openRealtimeGate("p2", "u1", deps);
    for (const project of ["p1", "p2"]) {
      const [gate] = named(`presence:project:${project}:rt-gate`) as [FakePresenceChannel];
      gate.report("SUBSCRIBED");
      gate.sync(windows("u1:a", "u2:b"));
    }
    expect(tables.open()).toHaveLength(2);

    releaseP1();
    expect(tables.open().map((channel) => channel.name)).toEqual(["realtime:p2:shots:project_id=eq.p2"]);
    expect(manager.isActive("p2")).toBe(true);
  });

  it("logs a failed set-up, keeps no gate and leaves the manager as it was", () => {
    const { deps, manager, client, open } = setup();
    manager.activate("p3");
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const channel = vi.spyOn(client, "channel").mockImplementationOnce(() => {
      throw new Error("socket refused");
    });
    const release = openRealtimeGate("p3", "u1", deps);
    expect(error).toHaveBeenCalledWith("[useProjectPresence] setup failed", expect.any(Error));
    release();
    expect(manager.isActive("p3")).toBe(true);

    channel.mockRestore();
    openRealtimeGate("p3", "u1", deps);
    expect(open().map((c) => c.name)).toEqual(["presence:project:p3:rt-gate"]);
  });

  it("a project opened again while its gate is still leaving joins a fresh channel once the leave is done", async () => {
    const { deps, named, holdRemovals, finishRemovals } = setup();
    holdRemovals();
    openRealtimeGate("p4", "u1", deps)();
    openRealtimeGate("p4", "u1", deps);
    expect(named("presence:project:p4:rt-gate")).toHaveLength(1);
    finishRemovals();
    await vi.waitFor(() => expect(named("presence:project:p4:rt-gate")).toHaveLength(2));
    expect(named("presence:project:p4:rt-gate").map((c) => c.removed)).toEqual([true, false]);
  });
});
