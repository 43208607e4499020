// Everything the schedule shows at once: the days, the active shot list's scenes and shots, and
// which shots are scheduled on which day.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useEffect, useMemo } from "react";

import { useScenes } from "@/features/shotlist/data/useScenes";
import { useShotlistShots } from "@/features/shotlist/data/useShotlistShots";
import { useShotlistVersion } from "@/features/shotlist/data/useShotlistVersion";
import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { supabase } from "@/lib/backend/supabase";
import { realtimeManager } from "@/lib/realtime";
import { DAY_SHOT_COLUMNS, type DayShotRow } from "../model/dayAssignments";
import { daysWithShots } from "../model/dayContents";
import { refetchOnMountAlways, throwOn } from "./dayWrites";
import { shootDayShotsKey } from "./queryKeys";
import { useShootDays } from "./useShootDays";

export function useDayShotAssignments(projectId: string | null) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const enabled = !!projectId && !isSandbox;
  const query = useQuery({
    queryKey: shootDayShotsKey(projectId ?? ""),
    enabled,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("shoot_day_shots")
        .select(DAY_SHOT_COLUMNS)
        .eq("project_id", projectId as string)
        .order("position");
      throwOn(error);
      return (data ?? []) as DayShotRow[];
    },
    staleTime: 5 * 60_000,
    gcTime: 30 * 60_000,
    ...refetchOnMountAlways,
  });
  useEffect(() => {
    if (!enabled) return undefined;
    const project = projectId as string;
    const refetch = () => void client.invalidateQueries({ queryKey: shootDayShotsKey(project) });
    return realtimeManager.subscribe(project, "shoot_day_shots", refetch, { onJoined: refetch });
  }, [client, enabled, projectId]);
  return { assignments: useMemo(() => query.data ?? [], [query.data]), isLoading: query.isLoading };
}

export function useScheduleData(projectId: string | null) {
  const { shootDays, isLoading: daysLoading } = useShootDays(projectId);
  const { activeVersion, isLoading: versionLoading } = useShotlistVersion(projectId);
  const { shots, isLoading: shotsLoading } = useShotlistShots(projectId, activeVersion?.id ?? null);
  const { scenes, isLoading: scenesLoading, isSettled: scenesSettled } = useScenes(projectId);
  const { assignments, isLoading: assignmentsLoading } = useDayShotAssignments(projectId);

  const joined = useMemo(() => {
    const days = daysWithShots(shootDays, assignments, shots);
    const scheduled = new Set(assignments.map((row) => row.shot_id));
    return {
      days,
      unscheduledShots: shots.filter((shot) => !scheduled.has(shot.id)),
      scenesById: new Map(scenes.map((scene) => [scene.id, scene])),
    };
  }, [assignments, scenes, shootDays, shots]);

  // The shots' read waits for the active version's, so the version counts as loading shots.
  const daysReady = !(daysLoading || versionLoading || shotsLoading || assignmentsLoading);
  return {
    isLoading: !daysReady || scenesLoading,
    /** The days and the shots on them are known; the scenes may still be coming. */
    daysReady,
    shootDays,
    shots,
    scenes,
    scenesSettled,
    assignments,
    ...joined,
  };
}
