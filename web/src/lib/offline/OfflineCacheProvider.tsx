// One project's offline marks: which panels show cached data and since when. On a return online
// it replays the write queue, clears the marks and, 300 ms later, refreshes the project's lists.
import { useQueryClient } from "@tanstack/react-query";
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { useParams } from "react-router-dom";

import { replayOfflineQueue } from "./offlineQueue";

export const RECONNECT_REFRESH_KEYS = [
  "cast-overview",
  "crew-overview",
  "project-equipment",
  "scenes",
  "callsheets",
  "shotlist-shots",
  "shotlist-version",
  "project-crew",
  "project-graph-summary",
  "gear-summary",
  "project-documents",
  "project-doc-folders",
  "camera-reports",
] as const;

const REFRESH_DELAY_MS = 300;

export interface OfflineCacheValue {
  isOnline: boolean;
  offlineKeys: ReadonlySet<string>;
  cachedAtMap: Readonly<Record<string, number>>;
  markOffline(label: string, cachedAt: number): void;
  clearOffline(label: string): void;
}

const OUTSIDE: OfflineCacheValue = {
  isOnline: true,
  offlineKeys: new Set(),
  cachedAtMap: {},
  markOffline: () => {},
  clearOffline: () => {},
};

const OfflineCacheContext = createContext<OfflineCacheValue>(OUTSIDE);

export function OfflineCacheProvider({ children }: { children: ReactNode }) {
  const { id: projectId } = useParams();
  const queryClient = useQueryClient();
  const [isOnline, setOnline] = useState(() => navigator.onLine);
  const [offlineKeys, setOfflineKeys] = useState<ReadonlySet<string>>(() => new Set());
  const [cachedAtMap, setCachedAtMap] = useState<Readonly<Record<string, number>>>({});
  const wasOffline = useRef(!navigator.onLine);

  useEffect(() => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    let mounted = true;
    const onOffline = () => {
      wasOffline.current = true;
      setOnline(false);
    };
    const onOnline = async () => {
      if (!wasOffline.current) return;
      wasOffline.current = false;
      setOnline(true);
      await replayOfflineQueue().catch(() => {});
      if (!mounted) return;
      if (projectId !== undefined) {
        clearTimeout(timer);
        timer = setTimeout(() => {
          for (const name of RECONNECT_REFRESH_KEYS) void queryClient.invalidateQueries({ queryKey: [name, projectId] });
        }, REFRESH_DELAY_MS);
      }
      setOfflineKeys(new Set());
      setCachedAtMap({});
    };
    window.addEventListener("offline", onOffline);
    window.addEventListener("online", onOnline);
    return () => {
      mounted = false;
      window.removeEventListener("offline", onOffline);
      window.removeEventListener("online", onOnline);
      clearTimeout(timer);
    };
  }, [projectId, queryClient]);

  const markOffline = useCallback((label: string, cachedAt: number) => {
    setOfflineKeys((keys) => new Set(keys).add(label));
    setCachedAtMap((map) => ({ ...map, [label]: cachedAt }));
  }, []);
  const clearOffline = useCallback((label: string) => {
    setOfflineKeys((keys) => {
      if (!keys.has(label)) return keys;
      const next = new Set(keys);
      next.delete(label);
      return next;
    });
  }, []);

  const value = useMemo(
    () => ({ isOnline, offlineKeys, cachedAtMap, markOffline, clearOffline }),
    [isOnline, offlineKeys, cachedAtMap, markOffline, clearOffline],
  );
  return <OfflineCacheContext.Provider value={value}>{children}</OfflineCacheContext.Provider>;
}

export function useOfflineCache(): OfflineCacheValue {
  return useContext(OfflineCacheContext);
}
