// A project's day events, and adding, changing, removing and reordering them through the day
// functions, which keep strips and events in one sequence.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useMemo } from "react";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { supabase } from "@/lib/backend/supabase";
import { EVENT_COLUMNS, groupStripsByDay, indexTimeline, type EventRow, type StripRow, type TimelineItem } from "../model/dayAssignments";
import { refetchOnMountAlways, throwOn } from "./dayWrites";
import { shootDayEventsKey, shootDayScenesKey } from "./queryKeys";
import { useOptimisticWrite } from "./useShootDayAssignments";

export function useShootDayEvents(projectId: string | null) {
  const isSandbox = useIsPresetSandbox();
  const query = useQuery({
    queryKey: shootDayEventsKey(projectId ?? ""),
    enabled: !!projectId && !isSandbox,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("shoot_day_events")
        .select(EVENT_COLUMNS)
        .eq("project_id", projectId as string)
        .order("order_index");
      throwOn(error);
      return (data ?? []) as EventRow[];
    },
    staleTime: 3 * 60_000,
    ...refetchOnMountAlways,
  });
  const events = useMemo(() => query.data ?? [], [query.data]);
  const eventsByDay = useMemo(() => groupStripsByDay(events), [events]);
  return { events, eventsByDay, isLoading: query.isLoading };
}

export interface NewEvent {
  shootDayId: string;
  kind: string;
  label: string;
  durationMinutes: number | null;
  position?: number | null;
  notes?: string | null;
  color?: string | null;
  iconId?: string | null;
  locationId?: string | null;
}

export interface EventChanges {
  eventId: string;
  label?: string;
  durationMinutes?: number;
  notes?: string;
  color?: string;
  iconId?: string;
  locationId?: string;
}

async function call(name: string, args: Record<string, unknown>): Promise<unknown> {
  const { data, error } = await supabase.rpc(name, args);
  throwOn(error);
  return data ?? null;
}

export function useShootDayEventMutations(projectId: string | null) {
  const client = useQueryClient();
  const eventsAndStrips = (id: string) => [shootDayEventsKey(id), shootDayScenesKey(id)] as const;
  const eventsKey = shootDayEventsKey(projectId ?? "");

  const createEvent = useOptimisticWrite<NewEvent>({
    projectId,
    keys: eventsAndStrips,
    write: (id, input) =>
      call("add_event_to_day", {
        p_project_id: id,
        p_shoot_day_id: input.shootDayId,
        p_kind: input.kind,
        p_label: input.label,
        p_duration_minutes: input.durationMinutes,
        p_position: input.position ?? null,
        p_notes: input.notes ?? null,
        p_color: input.color ?? null,
        p_icon_id: input.iconId ?? null,
        p_location_id: input.locationId ?? null,
      }),
  });
  const updateEvent = useOptimisticWrite<EventChanges>({
    projectId,
    keys: (id) => [shootDayEventsKey(id)],
    apply: (input) =>
      client.setQueryData<EventRow[]>(eventsKey, (rows) =>
        rows?.map((row) =>
          row.id === input.eventId
            ? {
                ...row,
                label: input.label ?? row.label,
                duration_minutes: input.durationMinutes ?? row.duration_minutes,
                notes: input.notes ?? row.notes,
                color: input.color ?? row.color,
                icon_id: input.iconId ?? row.icon_id,
              }
            : row,
        ),
      ),
    write: (id, input) =>
      call("update_event", {
        p_project_id: id,
        p_event_id: input.eventId,
        p_label: input.label ?? null,
        p_duration_minutes: input.durationMinutes ?? null,
        p_notes: input.notes ?? null,
        p_color: input.color ?? null,
        p_icon_id: input.iconId ?? null,
        p_location_id: input.locationId ?? null,
      }),
  });
  const deleteEvent = useOptimisticWrite<{ eventId: string }>({
    projectId,
    keys: eventsAndStrips,
    write: (id, input) => call("remove_event_from_day", { p_project_id: id, p_event_id: input.eventId }),
  });
  const reorderTimeline = useOptimisticWrite<{ shootDayId: string; orderedItems: TimelineItem[] }>({
    projectId,
    keys: eventsAndStrips,
    apply: (input) => {
      client.setQueryData<EventRow[]>(eventsKey, (rows) => rows && indexTimeline(rows, input.orderedItems, "event", (row) => row.id));
      client.setQueryData<StripRow[]>(
        shootDayScenesKey(projectId ?? ""),
        (rows) =>
          rows && [
            ...rows.filter((row) => row.shoot_day_id !== input.shootDayId),
            ...indexTimeline(
              rows.filter((row) => row.shoot_day_id === input.shootDayId),
              input.orderedItems,
              "scene",
              (row) => row.scene_id,
            ),
          ],
      );
    },
    write: (id, input) =>
      input.orderedItems.length === 0
        ? Promise.resolve(null)
        : call("reorder_day_timeline", { p_project_id: id, p_shoot_day_id: input.shootDayId, p_ordered_items: input.orderedItems }),
  });
  return { createEvent, updateEvent, deleteEvent, reorderTimeline };
}
