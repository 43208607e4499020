// Keeps the room of a table and filter subscribed and refetches the given queries once per burst
// of changes (300 ms of quiet).
import { useEffect, useRef } from "react";
import { useQueryClient, type QueryKey } from "@tanstack/react-query";

import { invalidateKeys } from "./invalidate";
import { subscribeRealtimeRoom } from "./realtimeRoom";

export const ROOM_REFETCH_DELAY_MS = 300;

export function useRealtimeRoom(table: string, queryKeys: readonly QueryKey[], filter: string | null | undefined): void {
  const client = useQueryClient();
  const latestKeys = useRef(queryKeys);
  latestKeys.current = queryKeys;

  useEffect(() => {
    if (!filter) return;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const unsubscribe = subscribeRealtimeRoom(`${table}::${filter}`, table, filter, () => {
      clearTimeout(timer);
      timer = setTimeout(() => invalidateKeys(client, latestKeys.current), ROOM_REFETCH_DELAY_MS);
    });
    return () => {
      clearTimeout(timer);
      unsubscribe();
    };
  }, [table, filter, client]);
}
