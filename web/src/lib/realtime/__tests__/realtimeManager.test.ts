import { describe, expect, it, vi } from "vitest";

import { RealtimeManager } from "../realtimeManager";
import { fakeChannelSource, insert } from "@/test/fakeChannels";

function setup() {
  const fake = fakeChannelSource();
  return { ...fake, manager: new RealtimeManager(fake.source) };
}

describe("RealtimeManager", () => {
  it("opens nothing while inactive, and a subscription made then comes alive on activation", () => {
    const { manager, open, only } = setup();
    const listener = vi.fn();
    manager.subscribe("p1", "shots", listener);
    expect(open()).toHaveLength(0);

    manager.activate("p1");
    expect(open().map((c) => [c.name, c.bindings, c.subscribed])).toEqual([
      ["realtime:p1:shots:project_id=eq.p1", [{ event: "*", schema: "public", table: "shots", filter: "project_id=eq.p1" }], true],
    ]);
    only().emit(insert({ id: "s1" }));
    expect(listener).toHaveBeenCalledWith(expect.objectContaining({ eventType: "INSERT", new: { id: "s1" } }));
  });

  it("tells a listener each time its channel has joined, and no longer once it has left", () => {
    const { manager, only } = setup();
    manager.activate("p1");
    const [stays, leaves] = [vi.fn(), vi.fn()];
    manager.subscribe("p1", "shots", vi.fn(), { onJoined: stays });
    const leave = manager.subscribe("p1", "shots", vi.fn(), { onJoined: leaves });
    only().report("SUBSCRIBED");
    expect([stays.mock.calls.length, leaves.mock.calls.length]).toEqual([1, 1]);
    leave();
    only().report("CHANNEL_ERROR");
    only().report("SUBSCRIBED");
    expect([stays.mock.calls.length, leaves.mock.calls.length]).toEqual([2, 1]);
  });

  it("shares one channel per project, table and filter and closes it with the last listener", () => {
    const { manager, open } = setup();
    manager.activate("p1");
    const first = manager.subscribe("p1", "shots", vi.fn());
    const second = manager.subscribe("p1", "shots", vi.fn());
    manager.subscribe("p1", "shots", vi.fn(), { filter: "scene_id=eq.9" });
    expect(open().map((c) => c.name)).toEqual(["realtime:p1:shots:project_id=eq.p1", "realtime:p1:shots:scene_id=eq.9"]);
    first();
    expect(open()).toHaveLength(2);
    second();
    expect(open().map((c) => c.name)).toEqual(["realtime:p1:shots:scene_id=eq.9"]);
  });

  it("closes every channel on deactivation, keeps listeners and reconnects them on the next activation", () => {
    const { manager, open, only } = setup();
    manager.activate("p1");
    const listener = vi.fn();
    const unsubscribe = manager.subscribe("p1", "scenes", listener);
    manager.deactivate("p1");
    expect(open()).toHaveLength(0);
    expect(manager.isActive("p1")).toBe(false);

    manager.activate("p1");
    expect(open()).toHaveLength(1);
    only().emit(insert({ id: "x" }));
    expect(listener).toHaveBeenCalledTimes(1);

    unsubscribe();
    expect(open()).toHaveLength(0);
    expect(() => unsubscribe()).not.toThrow();
  });

  it("switches each project on and off on its own", () => {
    const { manager, open } = setup();
    manager.subscribe("p1", "shots", vi.fn());
    manager.subscribe("p2", "shots", vi.fn());
    manager.activate("p1");
    manager.activate("p2");
    expect(open().map((c) => c.name)).toEqual(["realtime:p1:shots:project_id=eq.p1", "realtime:p2:shots:project_id=eq.p2"]);

    manager.deactivate("p1");
    expect(open().map((c) => c.name)).toEqual(["realtime:p2:shots:project_id=eq.p2"]);
    expect([manager.isActive("p1"), manager.isActive("p2")]).toEqual([false, true]);
    manager.subscribe("p1", "scenes", vi.fn());
    expect(open()).toHaveLength(1);
  });

  it("an unsubscribe obtained while inactive stops the listener from ever coming alive", () => {
    const { manager, open } = setup();
    manager.subscribe("p1", "shots", vi.fn())();
    manager.activate("p1");
    expect(open()).toHaveLength(0);
  });

  it("keeps calling the other listeners when one throws, and logs it", () => {
    const { manager, only } = setup();
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    manager.activate("p1");
    const after = vi.fn();
    manager.subscribe("p1", "shots", () => {
      throw new Error("boom");
    });
    manager.subscribe("p1", "shots", after);
    only().emit(insert({ id: "s" }));
    expect(after).toHaveBeenCalledTimes(1);
    expect(error).toHaveBeenCalledWith("[RealtimeManager] listener threw", expect.any(Error));
    error.mockRestore();
  });
});
