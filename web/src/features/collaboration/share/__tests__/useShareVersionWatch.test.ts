import { act, renderHook } from "@testing-library/react";
import type { SupabaseClient } from "@supabase/supabase-js";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { useShareVersionWatch } from "../data/useShareVersionWatch";

const LOADED = "2026-03-01T10:00:00Z";

function clientAnswering(version: unknown) {
  const rpc = vi.fn(async () => ({ data: { version }, error: null }));
  return { client: { rpc } as unknown as SupabaseClient, rpc };
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

async function afterOneInterval() {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(1_000);
  });
}

describe("useShareVersionWatch", () => {
  it.each([
    ["a later server version", "2026-03-01T10:05:00Z", true],
    ["the same version", LOADED, false],
    ["an unparsable version", "yesterday", false],
    ["a reply without a text version", 42, false],
  ])("%s", async (_case, version, newer) => {
    const { client, rpc } = clientAnswering(version);
    const { result } = renderHook(() => useShareVersionWatch({ token: "tok-1", client, loadedVersion: LOADED, intervalMs: 1_000 }));
    expect(result.current.isNewer).toBe(false);
    await afterOneInterval();
    expect(rpc).toHaveBeenCalledWith("get_share_version", { p_token: "tok-1" });
    expect(result.current.isNewer).toBe(newer);
  });

  it("forgets a fetched version when the token changes, and asks nothing while disabled", async () => {
    const { client, rpc } = clientAnswering("2026-03-02T00:00:00Z");
    const { result, rerender } = renderHook(
      (props: { token: string; enabled: boolean }) => useShareVersionWatch({ ...props, client, loadedVersion: LOADED, intervalMs: 1_000 }),
      { initialProps: { token: "tok-1", enabled: true } },
    );
    await afterOneInterval();
    expect(result.current.isNewer).toBe(true);
    rerender({ token: "tok-2", enabled: false });
    expect(result.current.isNewer).toBe(false);
    rpc.mockClear();
    await afterOneInterval();
    expect(rpc).not.toHaveBeenCalled();
  });
});
