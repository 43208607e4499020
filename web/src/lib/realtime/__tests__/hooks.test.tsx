import { act, renderHook } from "@testing-library/react";
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import type { ReactNode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { fakeChannelSource, insert } from "@/test/fakeChannels";

const fake = vi.hoisted(() => ({ current: undefined as unknown }));
vi.mock("../../backend/supabase", () => ({
  get supabase() {
    return fake.current;
  },
}));

const { useRealtimeRoom } = await import("../useRealtimeRoom");
const { useListLiveSync } = await import("../useListLiveSync");

function harness() {
  const channels = fakeChannelSource();
  fake.current = channels.source;
  const client = new QueryClient();
  const invalidated = vi.spyOn(client, "invalidateQueries");
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
  const keysInvalidated = () => invalidated.mock.calls.map(([filters]) => filters?.queryKey);
  return { ...channels, client, wrapper, keysInvalidated };
}

describe("useRealtimeRoom", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("turns a burst of changes into one invalidation of each key, with the latest keys", () => {
    const { wrapper, open, only, keysInvalidated } = harness();
    const { rerender, unmount } = renderHook(({ keys }) => useRealtimeRoom("shots", keys, "project_id=eq.p1"), {
      wrapper,
      initialProps: { keys: [["shots", "p1"]] as unknown[][] },
    });
    expect(open().map((c) => c.name)).toEqual(["room:shots::project_id=eq.p1"]);
    rerender({
      keys: [
        ["shots", "p1"],
        ["scenes", "p1"],
      ],
    });
    expect(open()).toHaveLength(1);

    for (let i = 0; i < 5; i += 1) {
      only().emit(insert({ id: i }));
      act(() => vi.advanceTimersByTime(50));
    }
    expect(keysInvalidated()).toEqual([]);
    act(() => vi.advanceTimersByTime(300));
    expect(keysInvalidated()).toEqual([
      ["shots", "p1"],
      ["scenes", "p1"],
    ]);

    unmount();
    expect(open()).toHaveLength(0);
  });

  it("subscribes nothing without a filter", () => {
    const { wrapper, open } = harness();
    renderHook(() => useRealtimeRoom("shots", [["shots"]], null), { wrapper });
    expect(open()).toHaveLength(0);
  });
});

describe("useListLiveSync", () => {
  it("binds inserts and updates only with a filter, deletes always, and invalidates at once", () => {
    const { wrapper, open, only, keysInvalidated } = harness();
    const onChange = vi.fn();
    const tables = () => [
      { table: "folders", filter: "owner_id=eq.u1", queryKeys: [["folders"]] },
      { table: "projects", queryKeys: [["projects"]] },
    ];
    const { rerender, unmount } = renderHook(() => useListLiveSync({ channel: "dashboard", tables: tables(), onChange }), { wrapper });
    rerender();
    expect(open()).toHaveLength(1);
    const channel = only();
    expect(channel.name).toMatch(/^dashboard::sync-\d+$/);
    expect(channel.bindings.map((b) => [b.table, b.event, b.filter])).toEqual([
      ["folders", "INSERT", "owner_id=eq.u1"],
      ["folders", "UPDATE", "owner_id=eq.u1"],
      ["folders", "DELETE", undefined],
      ["projects", "DELETE", undefined],
    ]);

    channel.emit({ eventType: "DELETE", old: { id: "p" } } as never);
    expect(keysInvalidated()).toEqual([["folders"], ["projects"]]);
    expect(onChange).toHaveBeenCalledTimes(2);
    unmount();
    expect(open()).toHaveLength(0);
  });

  it("refetches every list when the channel joins again, not when it first joins", () => {
    const { wrapper, only, keysInvalidated } = harness();
    const tables = [
      { table: "folders", filter: "owner_id=eq.u1", queryKeys: [["folders"]] },
      { table: "projects", queryKeys: [["projects"], ["projects", "u1"]] },
    ];
    renderHook(() => useListLiveSync({ channel: "dashboard", tables }), { wrapper });
    const channel = only();
    channel.report("SUBSCRIBED");
    expect(keysInvalidated()).toEqual([]);
    channel.report("CHANNEL_ERROR");
    expect(keysInvalidated()).toEqual([]);
    channel.report("SUBSCRIBED");
    expect(keysInvalidated()).toEqual([["folders"], ["projects"], ["projects", "u1"]]);
  });

  it("gives each mounted list its own channel and opens none while disabled", () => {
    const { wrapper, open } = harness();
    const tables = [{ table: "folders", filter: "owner_id=eq.u1" }];
    renderHook(() => useListLiveSync({ channel: "list", tables }), { wrapper });
    renderHook(() => useListLiveSync({ channel: "list", tables }), { wrapper });
    renderHook(() => useListLiveSync({ channel: "list", tables, enabled: false }), { wrapper });
    const names = open().map((c) => c.name);
    expect(names).toHaveLength(2);
    expect(new Set(names).size).toBe(2);
  });
});
