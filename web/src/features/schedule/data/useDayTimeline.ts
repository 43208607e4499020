// One day's rows, loaded per day and resolved into its timeline.
import { useQuery } from "@tanstack/react-query";
import { useMemo } from "react";

import type { Scene, Shot } from "@/features/shotlist/data/shotlistRows";
import { supabase } from "@/lib/backend/supabase";
import { DAY_SHOT_COLUMNS, EVENT_COLUMNS, STRIP_COLUMNS, type DayShotRow, type EventRow, type StripRow } from "../model/dayAssignments";
import { resolveDayTimeline, type DayTimeline, type TimelineStrip } from "../model/dayTimeline";
import { resolveSceneNumber } from "../model/sceneNumbers";
import { throwOn } from "./dayWrites";
import { dayTimelineAssignmentsKey, dayTimelineEventsKey, dayTimelineStripsKey, shootDayDetailKey } from "./queryKeys";

const JOINED_SHOT_COLUMNS =
  "id, project_id, shotlist_scene_id, version_id, shot_number, status, type, angle, movement, camera, lens, duration, description, notes, cast_members, position, created_at";

type AssignmentWithShot = DayShotRow & { shot: Shot | null };

export type ResolvedDayTimeline = DayTimeline<Shot, EventRow, Scene>;

async function readRows<T>(table: string, columns: string, dayId: string, order: string): Promise<T[]> {
  const { data, error } = await supabase.from(table).select(columns).eq("shoot_day_id", dayId).order(order);
  throwOn(error);
  return (data ?? []) as T[];
}

export function useDayTimeline(projectId: string | null, dayId: string | null, enabled: boolean, scenes: readonly Scene[]) {
  const on = enabled && !!projectId && !!dayId;
  const day = dayId ?? "";
  const detail = useQuery({
    queryKey: shootDayDetailKey(day),
    enabled: on,
    queryFn: async () => {
      const { data, error } = await supabase.from("shoot_days").select("*").eq("id", day).single();
      throwOn(error);
      return data as { general_call_time: string | null } & Record<string, unknown>;
    },
  });
  const strips = useQuery({
    queryKey: dayTimelineStripsKey(day),
    enabled: on,
    queryFn: () => readRows<StripRow>("shoot_day_scenes", STRIP_COLUMNS, day, "order_index"),
  });
  const events = useQuery({
    queryKey: dayTimelineEventsKey(day),
    enabled: on,
    queryFn: () => readRows<EventRow>("shoot_day_events", EVENT_COLUMNS, day, "order_index"),
  });
  const assignments = useQuery({
    queryKey: dayTimelineAssignmentsKey(day),
    enabled: on,
    queryFn: () =>
      readRows<AssignmentWithShot>("shoot_day_shots", `${DAY_SHOT_COLUMNS}, shot:shots(${JOINED_SHOT_COLUMNS})`, day, "position"),
  });

  const resolved = useMemo(() => {
    const rows = assignments.data ?? [];
    const plain = rows.map(({ shot: _shot, ...row }) => row);
    if (!detail.data) return { timeline: null, assignments: plain };
    const place = new Map(scenes.map((scene, index) => [scene.id, { scene, index }]));
    const dayStrips: TimelineStrip<Scene>[] = (strips.data ?? []).map((strip) => {
      const found = place.get(strip.scene_id);
      return found ? { ...strip, scene: found.scene, sceneNumber: resolveSceneNumber(found.scene, String(found.index + 1)) } : { ...strip };
    });
    const timeline: ResolvedDayTimeline = resolveDayTimeline({
      dayCallTime: detail.data.general_call_time,
      strips: dayStrips,
      events: events.data ?? [],
      dayShots: rows.flatMap((row) => (row.shot ? [row.shot] : [])),
      assignments: plain,
    });
    return { timeline, assignments: plain };
  }, [assignments.data, detail.data, events.data, scenes, strips.data]);

  return {
    ...resolved,
    generalCallTime: detail.data?.general_call_time ?? null,
    isLoading: on && (detail.isLoading || strips.isLoading || events.isLoading || assignments.isLoading),
  };
}
