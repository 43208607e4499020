// The last good data of selected queries, kept in the signed-in user's offline database and read
// back while the device is offline or a load fails. Without a signed-in user nothing is kept or read.
import type { QueryKey } from "@tanstack/react-query";

import { offlineStore } from "./offlineStore";
import { isStorageLockError } from "./storageErrors";

export interface OfflineCacheEntry {
  data: unknown;
  cachedAt: number;
  version: number;
}

export function offlineCacheKey(queryKey: QueryKey): string {
  return `v1:${JSON.stringify(queryKey)}`;
}

export function createQueryCacheStore(currentUserId: () => Promise<string | null>, now: () => number = Date.now) {
  async function cacheQueryData(queryKey: QueryKey, data: unknown): Promise<void> {
    try {
      const userId = await currentUserId();
      if (userId === null) return;
      const entry: OfflineCacheEntry = { data, cachedAt: now(), version: 1 };
      await offlineStore(userId, "offline_cache").set(offlineCacheKey(queryKey), entry);
    } catch (error) {
      if (!isStorageLockError(error)) console.error("[offlineCache] cacheQueryData failed:", error);
    }
  }

  async function getCachedQueryData<T>(queryKey: QueryKey): Promise<{ data: T; cachedAt: number } | null> {
    try {
      const userId = await currentUserId();
      if (userId === null) return null;
      const entry = await offlineStore(userId, "offline_cache").get<OfflineCacheEntry>(offlineCacheKey(queryKey));
      if (entry === undefined || entry.version !== 1) return null;
      return { data: entry.data as T, cachedAt: entry.cachedAt };
    } catch (error) {
      if (!isStorageLockError(error)) console.error("[offlineCache] getCachedQueryData failed:", error);
      return null;
    }
  }

  // The list a producer patches while offline: the live data, else the cached copy, else fallback.
  async function cachedDataOr<T>(liveData: T | null | undefined, queryKey: QueryKey, fallback: T): Promise<T> {
    if (liveData !== null && liveData !== undefined) return liveData;
    return (await getCachedQueryData<T>(queryKey))?.data ?? fallback;
  }

  return { cacheQueryData, getCachedQueryData, cachedDataOr };
}
