import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { fakeChannelSource, insert } from "@/test/fakeChannels";

const fake = vi.hoisted(() => ({ current: undefined as unknown }));
vi.mock("@/lib/backend/supabase", () => ({
  get supabase() {
    return fake.current;
  },
}));

const { useOverviewWidgetsLiveSync } = await import("../useOverviewWidgetsLiveSync");

function harness(projectId: string | undefined) {
  const channels = fakeChannelSource();
  fake.current = channels.source;
  const client = new QueryClient();
  const invalidated = vi.spyOn(client, "invalidateQueries");
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
  const view = renderHook(() => useOverviewWidgetsLiveSync(projectId), { wrapper });
  const keysInvalidated = () => invalidated.mock.calls.map(([filters]) => filters?.queryKey);
  const room = (table: string) => channels.open().find((c) => c.name === `room:${table}::project_id=eq.${projectId}`);
  return { ...channels, view, keysInvalidated, room };
}

describe("useOverviewWidgetsLiveSync", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("keeps one room per project table and leaves them with the page", () => {
    const { open, view } = harness("p1");
    expect(open()).toHaveLength(13);
    view.unmount();
    expect(open()).toHaveLength(0);
  });

  it("subscribes nothing without a project", () => {
    expect(harness(undefined).open()).toHaveLength(0);
  });

  it("turns two quick shot changes into one refresh of the keys shots feed", () => {
    const { room, keysInvalidated } = harness("p1");
    room("shots")?.emit(insert({ id: 1 }));
    act(() => vi.advanceTimersByTime(100));
    room("shots")?.emit(insert({ id: 2 }));
    act(() => vi.advanceTimersByTime(300));
    const keys = keysInvalidated();
    expect(keys).toHaveLength(14);
    expect(keys).toContainEqual(["widget", "shot-completion", "p1"]);
    expect(keys).toContainEqual(["coverage-tracker", "p1"]);
    expect(keys).toContainEqual(["widget", "shooting-order", "p1"]);
  });

  it("refreshes only the contacts widget for a contact change", () => {
    const { room, keysInvalidated } = harness("p1");
    room("project_contacts")?.emit(insert({ id: 1 }));
    act(() => vi.advanceTimersByTime(300));
    expect(keysInvalidated()).toEqual([["widget", "key-contacts", "p1"]]);
  });

  it("refreshes the gear summary the gear widgets show for an equipment change", () => {
    const { room, keysInvalidated } = harness("p1");
    room("project_equipment")?.emit(insert({ id: 1 }));
    act(() => vi.advanceTimersByTime(300));
    expect(keysInvalidated()).toContainEqual(["project-tech-summary", "p1"]);
    expect(keysInvalidated()).toContainEqual(["widget", "lighting-setup", "p1"]);
  });
});
