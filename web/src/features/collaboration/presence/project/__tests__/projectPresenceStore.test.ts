import { afterEach, describe, expect, it, vi } from "vitest";

import type { ActiveUser } from "../../../model/projectPresence";
import { fakePresenceClient, type FakePresenceChannel } from "@/test/fakePresenceClient";
import { acquireProjectPresence, RETRACK_INTERVAL_MS } from "../projectPresenceStore";

const payload = (page: string): ActiveUser => ({
  id: "me",
  displayName: "Me",
  color: "#4A90A4",
  currentPage: page,
  lastSeen: "2026-01-01T10:00:00.000Z",
});

afterEach(() => {
  vi.useRealTimers();
});

describe("project presence", () => {
  it("shares one channel per project, announces the stored payload and re-tracks it every minute", () => {
    vi.useFakeTimers();
    const fake = fakePresenceClient();
    const first = vi.fn();
    const second = vi.fn();
    const a = acquireProjectPresence("p1", "me", first, fake.client);
    a.setPayload(payload("/project/p1"));
    const [channel] = fake.named("presence:project:p1") as [FakePresenceChannel];
    expect(channel.config).toEqual({ private: true, presence: { key: "me" } });
    expect(first).toHaveBeenLastCalledWith({ activeUsers: [], connection: "connecting" });
    expect(channel.tracked).toEqual([]);

    channel.report("SUBSCRIBED");
    expect(channel.tracked).toEqual([payload("/project/p1")]);
    channel.sync({ me: [payload("/elsewhere")], ada: [{ ...payload("/project/p1/shots"), id: "ada" }] });
    const ada = { ...payload("/project/p1/shots"), id: "ada" };
    expect(first).toHaveBeenLastCalledWith({ activeUsers: [ada], connection: "connected" });

    const b = acquireProjectPresence("p1", "me", second, fake.client);
    expect(fake.named("presence:project:p1")).toHaveLength(1);
    expect(second).toHaveBeenCalledWith({ activeUsers: [ada], connection: "connected" });

    b.setPayload(payload("/project/p1/script"));
    vi.advanceTimersByTime(RETRACK_INTERVAL_MS);
    expect(channel.tracked).toEqual([payload("/project/p1"), payload("/project/p1/script"), payload("/project/p1/script")]);

    a.release();
    b.release();
    expect([channel.untracked, channel.removed]).toEqual([1, true]);
    vi.advanceTimersByTime(3 * RETRACK_INTERVAL_MS);
    expect(channel.tracked).toHaveLength(3);
  });

  it.each(["CHANNEL_ERROR", "TIMED_OUT", "CLOSED"] as const)("reports %s as an error and nobody online", (status) => {
    const fake = fakePresenceClient();
    const listener = vi.fn();
    const handle = acquireProjectPresence(`p-${status}`, "me", listener, fake.client);
    const [channel] = fake.open() as [FakePresenceChannel];
    channel.report("SUBSCRIBED");
    channel.sync({ ada: [{ ...payload("/"), id: "ada" }] });
    channel.report(status);
    expect(listener).toHaveBeenLastCalledWith({ activeUsers: [], connection: "error" });
    handle.release();
  });

  it("reports a channel that cannot be opened as an error", () => {
    const fake = fakePresenceClient();
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    vi.spyOn(fake.client, "channel").mockImplementation(() => {
      throw new Error("socket refused");
    });
    const listener = vi.fn();
    acquireProjectPresence("p-broken", "me", listener, fake.client).release();
    expect(listener).toHaveBeenLastCalledWith({ activeUsers: [], connection: "error" });
    expect(error).toHaveBeenCalledWith("[useProjectOnlineUsers] could not join the presence channel", expect.any(Error));
  });

  it("a refused track changes nothing the listeners see", async () => {
    const fake = fakePresenceClient({ failTrack: true });
    const listener = vi.fn();
    const handle = acquireProjectPresence("p-refused", "me", listener, fake.client);
    handle.setPayload(payload("/"));
    (fake.open()[0] as FakePresenceChannel).report("SUBSCRIBED");
    await Promise.resolve();
    expect(listener).toHaveBeenLastCalledWith({ activeUsers: [], connection: "connected" });
    handle.release();
  });
});
