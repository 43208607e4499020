// Keeps the cached shots live from the project's room: every changed row goes into the list, the
// rows that come within one room delay of the first of them in one change of the list (the echoes
// of a status set on every shot draw the rows a few times, not once per shot), so another user's
// edit, and the echo of this page's own, never read every shot again. The coverage counts over all
// shots are read again per burst.
import { useQueryClient, type QueryKey } from "@tanstack/react-query";
import { useEffect, useRef } from "react";

import { invalidateKeys } from "@/lib/realtime/invalidate";
import { subscribeRealtimeRoom } from "@/lib/realtime/realtimeRoom";
import type { RowChange } from "@/lib/realtime/types";
import { ROOM_REFETCH_DELAY_MS } from "@/lib/realtime/useRealtimeRoom";
import { applyShotChanges, changedShotId } from "./shotLiveRows";
import type { Shot } from "./shotlistRows";

const TABLE = "shots";

/**
 * filter: the room's filter, null for no room. writing: whether this page still waits for a write
 * of the shot, whose answer then brings the row; an echo of an earlier write must not draw an
 * older value over the latest change. answered: the stored times of the rows this page's writes
 * were answered with, against which an echo that comes later is checked.
 */
export function useShotLiveRows(
  filter: string | null,
  listKey: QueryKey,
  versionId: string | null,
  alsoRefresh: readonly QueryKey[],
  writing: (shotId: string) => boolean,
  answered: ReadonlyMap<string, string>,
): void {
  const client = useQueryClient();
  const latest = useRef({ listKey, versionId, alsoRefresh, writing, answered });
  latest.current = { listKey, versionId, alsoRefresh, writing, answered };

  useEffect(() => {
    if (!filter) return undefined;
    let queued: RowChange[] = [];
    let flushTimer: ReturnType<typeof setTimeout> | undefined;
    let refreshTimer: ReturnType<typeof setTimeout> | undefined;
    const flush = () => {
      flushTimer = undefined;
      const { listKey: key, versionId: version, answered: stored } = latest.current;
      const changes = queued;
      queued = [];
      const rows = client.getQueryData<readonly Shot[]>(key);
      if (!rows) return;
      const next = applyShotChanges(rows, changes, version, stored);
      if (next === null) invalidateKeys(client, [key]);
      else if (next !== rows) client.setQueryData(key, next);
    };
    const unsubscribe = subscribeRealtimeRoom(`${TABLE}::${filter}`, TABLE, filter, (change) => {
      const id = changedShotId(change);
      if (change.eventType === "DELETE" || id === null || !latest.current.writing(id)) {
        queued.push(change);
        flushTimer ??= setTimeout(flush, ROOM_REFETCH_DELAY_MS);
      }
      clearTimeout(refreshTimer);
      refreshTimer = setTimeout(() => invalidateKeys(client, latest.current.alsoRefresh), ROOM_REFETCH_DELAY_MS);
    });
    return () => {
      clearTimeout(flushTimer);
      clearTimeout(refreshTimer);
      unsubscribe();
    };
  }, [client, filter]);
}
