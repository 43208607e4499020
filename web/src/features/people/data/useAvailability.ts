// Cast or crew availability per shoot day. Every click shows at once; offline, or when the network
// fails, it waits in the browser's availability queue until the periodic flush stores it.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useRef } from "react";
import { toast } from "sonner";

import { useShootDays } from "@/features/schedule/data/useShootDays";
import { supabase } from "@/lib/backend/supabase";
import { writeErrorCopy } from "@/lib/backend/writeErrorCopy";
import { enqueueAvailability, queuedAvailabilityFor } from "@/lib/offline/availability/availabilityQueue";
import { availabilityQueueKey, type QueuedAvailabilityWrite } from "@/lib/offline/availability/availabilityStore";
import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import {
  isNetworkFailureMessage,
  lastStatusPerDay,
  nextAvailabilityStatus,
  OFFLINE_SAVED_TEXT,
  withAvailability,
  type AvailabilityEntry,
  type TargetStatus,
} from "../model/availability";

export type AvailabilityKind = "cast" | "crew";

const tableOf = (kind: AvailabilityKind) => (kind === "cast" ? "cast_availability" : "crew_availability");
const memberColumn = (kind: AvailabilityKind) => (kind === "cast" ? "cast_id" : "crew_id");
export const availabilityKey = (kind: AvailabilityKind, projectId: string) => [`${kind}-availability`, projectId] as const;

type StoredRow = { id: string; shoot_day_id: string; status: AvailabilityEntry["status"]; notes: string | null } & Record<string, unknown>;

/** The stored rows with this device's queued writes laid over them. */
export function overlayQueued(entries: AvailabilityEntry[], queued: Iterable<QueuedAvailabilityWrite>): AvailabilityEntry[] {
  let result = entries;
  for (const record of queued) result = withAvailability(result, record.person_id, record.shoot_day_id, record.target_status);
  return result;
}

export function useAvailability(projectId: string | null, kind: AvailabilityKind) {
  const client = useQueryClient();
  const project = projectId ?? "";
  const key = availabilityKey(kind, project);
  const table = tableOf(kind);
  const column = memberColumn(kind);
  const { shootDays } = useShootDays(projectId);
  const overlay = useRef(new Map<string, QueuedAvailabilityWrite>());

  const query = useQuery({
    queryKey: key,
    enabled: !!projectId,
    refetchOnMount: "always",
    queryFn: async () => {
      const { data, error } = await supabase.from(table).select(`id, ${column}, shoot_day_id, status, notes`).eq("project_id", project);
      if (error) throw error;
      const entries = ((data ?? []) as StoredRow[]).map((row) => ({
        id: row.id,
        entity_id: String(row[column]),
        shoot_day_id: row.shoot_day_id,
        status: row.status,
        notes: row.notes,
      }));
      return overlayQueued(entries, overlay.current.values());
    },
  });
  useRealtimeRoom(table, [key], projectId ? `project_id=eq.${projectId}` : null);

  useEffect(() => {
    overlay.current = new Map();
    if (!projectId) return;
    let live = true;
    queuedAvailabilityFor(table, projectId)
      .then((records) => {
        if (!live) return;
        for (const record of records) overlay.current.set(record.key, record);
        void client.invalidateQueries({ queryKey: availabilityKey(kind, projectId) });
      })
      .catch((error: unknown) => console.error("[useAvailability] offline overlay unavailable:", error));
    return () => {
      live = false;
    };
  }, [client, kind, projectId, table]);

  const getStatus = useCallback(
    (entityId: string, shootDayId: string) =>
      (query.data ?? []).find((entry) => entry.entity_id === entityId && entry.shoot_day_id === shootDayId)?.status ?? null,
    [query.data],
  );

  const queue = async (entityId: string, days: Map<string, TargetStatus>) => {
    for (const [shootDayId, target] of days) {
      const record = { type: table, project_id: project, person_id: entityId, shoot_day_id: shootDayId, target_status: target } as const;
      overlay.current.set(availabilityQueueKey(table, project, entityId, shootDayId), {
        ...record,
        key: availabilityQueueKey(table, project, entityId, shootDayId),
        ts: Date.now(),
        retryCount: 0,
      });
      await enqueueAvailability(record);
    }
    toast.info(OFFLINE_SAVED_TEXT);
  };

  const write = async (entityId: string, days: Map<string, TargetStatus>) => {
    client.setQueryData<AvailabilityEntry[]>(key, (entries = []) => {
      let next = entries;
      for (const [day, target] of days) next = withAvailability(next, entityId, day, target);
      return next;
    });
    if (!navigator.onLine) return queue(entityId, days);
    const upserts = [...days].filter(([, target]) => target !== "unset");
    const unset = [...days].filter(([, target]) => target === "unset").map(([day]) => day);
    try {
      if (upserts.length > 0) {
        const rows = upserts.map(([shoot_day_id, status]) => ({ project_id: project, [column]: entityId, shoot_day_id, status }));
        const { error } = await supabase.from(table).upsert(rows, { onConflict: `project_id,${column},shoot_day_id` });
        if (error) throw error;
      }
      if (unset.length > 0) {
        const { error } = await supabase.from(table).delete().eq("project_id", project).eq(column, entityId).in("shoot_day_id", unset);
        if (error) throw error;
      }
    } catch (error) {
      const message =
        error instanceof Error || (error && typeof error === "object" && "message" in error)
          ? String((error as { message: unknown }).message)
          : "";
      if (isNetworkFailureMessage(message) || !navigator.onLine) return queue(entityId, days);
      toast.error(writeErrorCopy(error));
      return undefined;
    }
    for (const day of days.keys()) overlay.current.delete(availabilityQueueKey(table, project, entityId, day));
    void client.invalidateQueries({ queryKey: key });
    return undefined;
  };

  // Writes run whether or not the query layer believes the browser is online: offline they queue.
  const cycleStatus = useMutation({
    networkMode: "always",
    mutationFn: ({ entityId, shootDayId }: { entityId: string; shootDayId: string }) =>
      write(entityId, new Map([[shootDayId, nextAvailabilityStatus(getStatus(entityId, shootDayId))]])),
  });
  const setBulkStatus = useMutation({
    networkMode: "always",
    mutationFn: async ({ entityId, updates }: { entityId: string; updates: { shootDayId: string; status: TargetStatus }[] }) => {
      if (!projectId || updates.length === 0) return;
      await write(entityId, lastStatusPerDay(updates));
    },
  });

  return { shootDays, availability: query.data ?? [], cycleStatus, setBulkStatus, getStatus };
}
