// Data hooks' two ends of the offline query cache: keep each successful result, and fall back to
// the kept one while offline or after a failed load.
import type { QueryKey } from "@tanstack/react-query";
import { useEffect, useState } from "react";

import { useOnlineStatus } from "./connectivity";
import { useOfflineCache } from "./OfflineCacheProvider";
import { cacheQueryData, getCachedQueryData } from "./queryCache";

const MARK_DELAY_MS = 1_500;

export function useCacheQueryData(queryKey: QueryKey, data: unknown, enabled: boolean): void {
  const keyText = JSON.stringify(queryKey);
  useEffect(() => {
    if (enabled && data !== undefined) void cacheQueryData(JSON.parse(keyText) as QueryKey, data);
  }, [keyText, data, enabled]);
}

export function useOfflineFallback<T>(queryKey: QueryKey, failed: boolean, label?: string): T | undefined {
  const online = useOnlineStatus();
  const { markOffline, clearOffline } = useOfflineCache();
  const [cached, setCached] = useState<T | undefined>(undefined);
  const keyText = JSON.stringify(queryKey);
  const fallingBack = !online || failed;

  useEffect(() => {
    let current = true;
    let timer: ReturnType<typeof setTimeout> | undefined;
    if (fallingBack) {
      void getCachedQueryData<T>(JSON.parse(keyText) as QueryKey).then((entry) => {
        if (!current || entry === null) return;
        setCached(entry.data);
        if (label !== undefined && !online) timer = setTimeout(() => markOffline(label, entry.cachedAt), MARK_DELAY_MS);
      });
    } else {
      setCached(undefined);
      if (label !== undefined) timer = setTimeout(() => clearOffline(label), MARK_DELAY_MS);
    }
    return () => {
      current = false;
      clearTimeout(timer);
    };
  }, [fallingBack, online, keyText, label, markOffline, clearOffline]);

  return fallingBack ? cached : undefined;
}
