import "fake-indexeddb/auto";
import { describe, expect, it } from "vitest";

import { offlineStore } from "../offlineStore";
import { createQueryCacheStore, offlineCacheKey } from "../queryCacheStore";
import { isStorageLockError } from "../storageErrors";

function cacheFor(session: { userId: string | null }) {
  return createQueryCacheStore(
    async () => session.userId,
    () => 42,
  );
}

describe("offline query cache", () => {
  it("keys entries by the compact JSON of the query key", () => {
    expect(offlineCacheKey(["shotlist-shots", "p1", "v2"])).toBe('v1:["shotlist-shots","p1","v2"]');
  });

  it("hands back stored data with its time, and reads another version as absent", async () => {
    const session = { userId: `cache-${Date.now()}` };
    const cache = cacheFor(session);
    await cache.cacheQueryData(["scenes", "p1"], [{ id: "a" }]);
    expect(await cache.getCachedQueryData(["scenes", "p1"])).toEqual({ data: [{ id: "a" }], cachedAt: 42 });
    await offlineStore(session.userId, "offline_cache").set(offlineCacheKey(["scenes", "p2"]), { data: [], cachedAt: 1, version: 2 });
    expect(await cache.getCachedQueryData(["scenes", "p2"])).toBeNull();
  });

  it("never shows one user's cached data to another", async () => {
    const session: { userId: string | null } = { userId: `cache-a-${Date.now()}` };
    const cache = cacheFor(session);
    await cache.cacheQueryData(["projects"], ["secret"]);
    session.userId = `cache-b-${Date.now()}`;
    expect(await cache.getCachedQueryData(["projects"])).toBeNull();
    session.userId = null;
    expect(await cache.getCachedQueryData(["projects"])).toBeNull();
  });

  it.each([
    [[], ["cached"], []],
    [null, ["cached"], ["cached"]],
    [undefined, undefined, ["fallback"]],
  ])("picks live %j over cached %j over the fallback", async (live, cached, expected) => {
    const cache = cacheFor({ userId: `cache-or-${Math.random()}` });
    if (cached !== undefined) await cache.cacheQueryData(["cast-overview"], cached);
    expect(await cache.cachedDataOr<string[]>(live, ["cast-overview"], ["fallback"])).toEqual(expected);
  });

  it.each([
    [{ name: "AbortError", message: "" }, true],
    [new Error("Lock broken by another request with the 'steal' option."), true],
    [new Error("QuotaExceededError"), false],
    ["AbortError", false],
  ])("tells contention failures apart: %j", (error, expected) => {
    expect(isStorageLockError(error)).toBe(expected);
  });
});
