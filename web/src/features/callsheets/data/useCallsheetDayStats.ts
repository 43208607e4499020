// Scene, shot and minute counts of every shoot day of a project, for the call-sheet list.
import { useQuery } from "@tanstack/react-query";

import { throwOn } from "@/features/schedule/data/dayWrites";
import { sumDayTimelineMinutes } from "@/features/schedule/model/dayTimeline";
import { supabase } from "@/lib/backend/supabase";

export interface DayStats {
  sceneCount: number;
  shotCount: number;
  minutes: number;
}

type ShotRow = {
  shoot_day_id: string;
  shot_id: string;
  duration_override: number | null;
  shot: { id: string; shotlist_scene_id: string | null; duration: string | null } | null;
};
type StripRow = { shoot_day_id: string; scene_id: string; duration_override: number | null };
type EventRow = { shoot_day_id: string; duration_minutes: number | null };

export function dayStatsOf(shots: readonly ShotRow[], strips: readonly StripRow[], events: readonly EventRow[]): Map<string, DayStats> {
  const dayIds = new Set([...shots, ...strips, ...events].map((row) => row.shoot_day_id));
  const stats = new Map<string, DayStats>();
  for (const dayId of dayIds) {
    const assigned = shots.filter((row) => row.shoot_day_id === dayId && row.shot);
    const dayStrips = strips.filter((row) => row.shoot_day_id === dayId);
    const minutes = sumDayTimelineMinutes({
      strips: dayStrips.map((strip) => ({ ...strip, order_index: 0 })),
      events: events
        .filter((row) => row.shoot_day_id === dayId)
        .map((row, index) => ({
          id: String(index),
          kind: "custom",
          label: "",
          duration_minutes: row.duration_minutes ?? 0,
          order_index: 0,
        })),
      dayShots: assigned.flatMap((row) => (row.shot ? [row.shot] : [])),
      assignments: assigned.map((row) => ({ shot_id: row.shot_id, duration_override: row.duration_override })),
    });
    stats.set(dayId, { sceneCount: dayStrips.length, shotCount: assigned.length, minutes });
  }
  return stats;
}

export function useCallsheetDayStats(projectId: string | null) {
  const query = useQuery({
    queryKey: ["callsheet-day-stats", projectId ?? ""],
    enabled: !!projectId,
    queryFn: async () => {
      const project = projectId as string;
      const [shots, strips, events] = await Promise.all([
        supabase
          .from("shoot_day_shots")
          .select("shoot_day_id, shot_id, duration_override, shot:shots(id, shotlist_scene_id, duration)")
          .eq("project_id", project),
        supabase.from("shoot_day_scenes").select("shoot_day_id, scene_id, duration_override").eq("project_id", project),
        supabase.from("shoot_day_events").select("shoot_day_id, duration_minutes").eq("project_id", project),
      ]);
      for (const result of [shots, strips, events]) throwOn(result.error);
      return dayStatsOf((shots.data ?? []) as unknown as ShotRow[], (strips.data ?? []) as StripRow[], (events.data ?? []) as EventRow[]);
    },
  });
  return query.data ?? new Map<string, DayStats>();
}
