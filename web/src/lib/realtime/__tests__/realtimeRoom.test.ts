import { describe, expect, it, vi } from "vitest";

import { createRoomRegistry } from "../realtimeRoom";
import { fakeChannelSource, insert } from "@/test/fakeChannels";

describe("realtime rooms", () => {
  it("shares the first subscriber's channel and filter, counts references and closes at zero", () => {
    const { source, open, only } = fakeChannelSource();
    const rooms = createRoomRegistry(source);
    const a = vi.fn();
    const b = vi.fn();
    const offA = rooms.subscribe("shots-p1", "shots", "project_id=eq.p1", a);
    const offB = rooms.subscribe("shots-p1", "shots", "project_id=eq.other", b);
    expect(open().map((c) => [c.name, c.bindings])).toEqual([
      ["room:shots-p1", [{ event: "*", schema: "public", table: "shots", filter: "project_id=eq.p1" }]],
    ]);
    expect(rooms.refcounts()).toEqual({ "shots-p1": 2 });

    const change = insert({ id: "1" });
    only().emit(change);
    expect(a).toHaveBeenCalledWith(change);
    expect(b).toHaveBeenCalledWith(change);

    offA();
    offA();
    expect(rooms.refcount("shots-p1")).toBe(1);
    offB();
    expect(rooms.refcount("shots-p1")).toBe(0);
    expect(open()).toHaveLength(0);
  });

  it("isolates a throwing listener", () => {
    const { source, only } = fakeChannelSource();
    const rooms = createRoomRegistry(source);
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const other = vi.fn();
    rooms.subscribe("k", "shots", "project_id=eq.p", () => {
      throw new Error("boom");
    });
    rooms.subscribe("k", "shots", "project_id=eq.p", other);
    only().emit(insert({}));
    expect(other).toHaveBeenCalledTimes(1);
    expect(error).toHaveBeenCalledWith("[realtimeRoom] listener threw", expect.any(Error));
    error.mockRestore();
  });
});
