// Scene strips per day and every move of scenes and shots between days. Each move is one day
// function on the backend; the cache shows its effect at once and is put back if it fails.
import { useMutation, useQuery, useQueryClient, type QueryKey } from "@tanstack/react-query";
import { useMemo } from "react";

import type { Scene, Shot } from "@/features/shotlist/data/shotlistRows";
import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { supabase } from "@/lib/backend/supabase";
import {
  addSceneStep,
  copyShotStep,
  moveSceneStep,
  moveShotStep,
  removeSceneStep,
  STRIP_COLUMNS,
  timelineWithSceneOrder,
  type DayShotRow,
  type EventRow,
  type StripRow,
} from "../model/dayAssignments";
import { stripsByDayOf } from "../model/dayContents";
import { guardDayWrite, invalidateKeys, refetchOnMountAlways, reportDayWriteError, snapshotKeys, throwOn } from "./dayWrites";
import { DAY_TIMELINE_PREFIXES, shootDayEventsKey, shootDayScenesKey, shootDayShotsKey } from "./queryKeys";

const GC_MS = 30 * 60_000;

async function rpc(name: string, args: Record<string, unknown>): Promise<unknown> {
  const { data, error } = await supabase.rpc(name, args);
  throwOn(error);
  return data;
}

/** A mutation that changes the cache first, writes, and on failure puts the cache back. */
export function useOptimisticWrite<Input>(options: {
  projectId: string | null;
  keys: (projectId: string) => readonly QueryKey[];
  apply?: (input: Input) => void;
  write: (projectId: string, input: Input) => Promise<unknown>;
}) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  return useMutation({
    mutationFn: async (input: Input) => {
      const project = await guardDayWrite(isSandbox, options.projectId);
      const keys = options.keys(project);
      const restore = await snapshotKeys(client, keys);
      options.apply?.(input);
      try {
        return await options.write(project, input);
      } catch (error) {
        restore();
        throw error;
      } finally {
        void invalidateKeys(client, [...keys, ...DAY_TIMELINE_PREFIXES]);
      }
    },
    onError: reportDayWriteError,
  });
}

export function useShootDayAssignments(projectId: string | null, scenes: readonly Scene[], shots: readonly Shot[]) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const project = projectId ?? "";
  const stripsKey = shootDayScenesKey(project);
  const shotsKey = shootDayShotsKey(project);
  const query = useQuery({
    queryKey: stripsKey,
    enabled: !!projectId && !isSandbox,
    queryFn: async () => {
      const { data, error } = await supabase.from("shoot_day_scenes").select(STRIP_COLUMNS).eq("project_id", project).order("order_index");
      throwOn(error);
      return (data ?? []) as StripRow[];
    },
    staleTime: 5 * 60_000,
    gcTime: GC_MS,
    ...refetchOnMountAlways,
  });
  const strips = useMemo(() => query.data ?? [], [query.data]);
  const stripsByDay = useMemo(() => stripsByDayOf(scenes, strips), [scenes, strips]);

  const state = () => ({
    strips: client.getQueryData<StripRow[]>(stripsKey) ?? [],
    assignments: client.getQueryData<DayShotRow[]>(shotsKey) ?? [],
  });
  const put = (next: { strips: StripRow[]; assignments: DayShotRow[] }) => {
    client.setQueryData(stripsKey, next.strips);
    client.setQueryData(shotsKey, next.assignments);
  };
  const bothKeys = (id: string) => [shootDayScenesKey(id), shootDayShotsKey(id)] as const;
  const shotById = (id: string) => shots.find((shot) => shot.id === id);

  const addSceneToDay = useOptimisticWrite<{ sceneId: string; dayId: string }>({
    projectId,
    keys: bothKeys,
    apply: (input) => put(addSceneStep(state(), { projectId: project, ...input, shots })),
    write: (id, input) => rpc("assign_scene_to_day", { p_project_id: id, p_shoot_day_id: input.dayId, p_scene_id: input.sceneId }),
  });
  const removeSceneFromDay = useOptimisticWrite<{ sceneId: string; dayId: string }>({
    projectId,
    keys: bothKeys,
    apply: (input) => client.setQueryData(stripsKey, removeSceneStep(state().strips, input.dayId, input.sceneId)),
    write: (id, input) => rpc("remove_scene_from_day", { p_project_id: id, p_shoot_day_id: input.dayId, p_scene_id: input.sceneId }),
  });
  const moveSceneToDay = useOptimisticWrite<{ sceneId: string; fromDayId: string; toDayId: string; toIndex: number }>({
    projectId,
    keys: bothKeys,
    apply: (input) => client.setQueryData(stripsKey, moveSceneStep(state().strips, input)),
    write: (id, input) =>
      rpc("move_scene_to_day", {
        p_project_id: id,
        p_scene_id: input.sceneId,
        p_from_day: input.fromDayId,
        p_to_day: input.toDayId,
        p_to_index: input.toIndex,
      }),
  });
  // Strips share the day's sequence with its events, so a new strip order is sent as the whole
  // timeline with every event kept in its place.
  const reorderScenes = useOptimisticWrite<{ dayId: string; orderedSceneIds: string[] }>({
    projectId,
    keys: (id) => [shootDayScenesKey(id), shootDayEventsKey(id)],
    apply: (input) =>
      client.setQueryData<StripRow[]>(stripsKey, (rows) =>
        rows?.map((row) => {
          const place = input.orderedSceneIds.indexOf(row.scene_id);
          return row.shoot_day_id === input.dayId && place >= 0 ? { ...row, order_index: place } : row;
        }),
      ),
    write: async (id, input) => {
      if (input.orderedSceneIds.length === 0) return null;
      const dayStrips = strips.filter((strip) => strip.shoot_day_id === input.dayId);
      const dayEvents = (client.getQueryData<EventRow[]>(shootDayEventsKey(id)) ?? []).filter(
        (event) => event.shoot_day_id === input.dayId,
      );
      const items = timelineWithSceneOrder(dayStrips, dayEvents, input.orderedSceneIds);
      return rpc("reorder_day_timeline", { p_project_id: id, p_shoot_day_id: input.dayId, p_ordered_items: items });
    },
  });
  const addShotToDay = useOptimisticWrite<{ dayId: string; shotId: string }>({
    projectId,
    keys: bothKeys,
    write: (id, input) => rpc("add_shot_to_day", { p_project_id: id, p_shoot_day_id: input.dayId, p_shot_id: input.shotId }),
  });
  const removeShotFromDay = useOptimisticWrite<{ dayId: string; shotId: string }>({
    projectId,
    keys: bothKeys,
    write: (id, input) => rpc("remove_shot_from_day", { p_project_id: id, p_shoot_day_id: input.dayId, p_shot_id: input.shotId }),
  });
  const moveShotToDay = useOptimisticWrite<{ shotId: string; fromDayId: string; toDayId: string }>({
    projectId,
    keys: bothKeys,
    apply: (input) => {
      const shot = shotById(input.shotId);
      if (shot) put(moveShotStep(state(), { projectId: project, shot, fromDayId: input.fromDayId, toDayId: input.toDayId, shots }));
    },
    write: (id, input) =>
      rpc("move_shot_to_day", { p_project_id: id, p_shot_id: input.shotId, p_from_day: input.fromDayId, p_to_day: input.toDayId }),
  });
  const copyShotToDay = useOptimisticWrite<{ shotId: string; toDayId: string }>({
    projectId,
    keys: bothKeys,
    apply: (input) => {
      const shot = shotById(input.shotId);
      if (shot) put(copyShotStep(state(), { projectId: project, shot, toDayId: input.toDayId }));
    },
    write: (id, input) => rpc("add_shot_to_day", { p_project_id: id, p_shoot_day_id: input.toDayId, p_shot_id: input.shotId }),
  });

  return {
    strips,
    stripsByDay,
    isLoading: query.isLoading,
    addSceneToDay,
    removeSceneFromDay,
    moveSceneToDay,
    reorderScenes,
    addShotToDay,
    removeShotFromDay,
    moveShotToDay,
    copyShotToDay,
  };
}
