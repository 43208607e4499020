import "fake-indexeddb/auto";
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { MemoryRouter, Route, Routes } from "react-router-dom";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

const online = vi.hoisted(() => ({ value: true }));
const replay = vi.hoisted(() => vi.fn(async () => {}));
const userId = vi.hoisted(() => `fallback-${Date.now()}`);

vi.mock("../connectivity", () => ({ useOnlineStatus: () => online.value }));
vi.mock("../offlineQueue", () => ({ replayOfflineQueue: replay }));
vi.mock("../currentUser", () => ({ currentOfflineUserId: async () => userId }));

import { OfflineCacheProvider, RECONNECT_REFRESH_KEYS, useOfflineCache } from "../OfflineCacheProvider";
import { cacheQueryData } from "../queryCache";
import { useOfflineFallback } from "../useOfflineFallback";

function wrapper(client: QueryClient) {
  return ({ children }: { children: ReactNode }) => (
    <QueryClientProvider client={client}>
      <MemoryRouter initialEntries={["/project/p1"]}>
        <Routes>
          <Route path="/project/:id" element={<OfflineCacheProvider>{children}</OfflineCacheProvider>} />
        </Routes>
      </MemoryRouter>
    </QueryClientProvider>
  );
}

beforeEach(() => {
  online.value = true;
  replay.mockClear();
});
afterEach(() => vi.useRealTimers());

describe("offline cache provider", () => {
  it("replays, clears the marks and refreshes the project's lists after a return online", async () => {
    const client = new QueryClient();
    const invalidate = vi.spyOn(client, "invalidateQueries");
    const { result } = renderHook(() => useOfflineCache(), { wrapper: wrapper(client) });
    act(() => result.current.markOffline("Scenes", 5));
    expect(result.current.cachedAtMap).toEqual({ Scenes: 5 });

    act(() => void window.dispatchEvent(new Event("online")));
    expect(replay).not.toHaveBeenCalled();

    act(() => void window.dispatchEvent(new Event("offline")));
    await act(async () => void window.dispatchEvent(new Event("online")));
    expect(replay).toHaveBeenCalledTimes(1);
    expect(result.current.offlineKeys.size).toBe(0);
    await waitFor(() => expect(invalidate).toHaveBeenCalledTimes(RECONNECT_REFRESH_KEYS.length));
    expect(invalidate).toHaveBeenCalledWith({ queryKey: ["scenes", "p1"] });
  });

  it("shows cached data after a failed load online without marking it, and marks it once offline", async () => {
    await cacheQueryData(["scenes", "p1"], ["cached scene"]);
    const client = new QueryClient();
    const { result, rerender } = renderHook(
      ({ failed }) => ({ data: useOfflineFallback<string[]>(["scenes", "p1"], failed, "Scenes"), cache: useOfflineCache() }),
      { wrapper: wrapper(client), initialProps: { failed: true } },
    );
    await waitFor(() => expect(result.current.data).toEqual(["cached scene"]));
    await new Promise((resolve) => setTimeout(resolve, 1_700));
    expect(result.current.cache.offlineKeys.has("Scenes")).toBe(false);

    online.value = false;
    rerender({ failed: true });
    await waitFor(() => expect(result.current.cache.offlineKeys.has("Scenes")).toBe(true), { timeout: 3_000 });
  });
});
