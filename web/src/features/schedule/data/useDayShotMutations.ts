// Moves of several shots at once, a new order of a scene's shots inside a day, and per-day
// duration overrides.
import { useQueryClient } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import {
  durationOverrideValue,
  planShotMove,
  reorderInSceneRows,
  rowsForColumns,
  UNSCHEDULED_COLUMN,
  type DayShotRow,
} from "../model/dayAssignments";
import { throwOn } from "./dayWrites";
import { shootDayScenesKey, shootDayShotsKey } from "./queryKeys";
import { useOptimisticWrite } from "./useShootDayAssignments";

export interface ShotMove {
  shotIds: string[];
  toDayId: string | null;
  toIndex: number;
  dayShotMap: Record<string, string[]>;
}

// One day function writes the changed days' orders together and keeps the scenes' strips in step.
async function writeColumns(projectId: string, move: ShotMove): Promise<void> {
  const { columns, affected } = planShotMove(move);
  const dayColumns = Object.fromEntries(
    affected.filter((column) => column !== UNSCHEDULED_COLUMN).map((dayId) => [dayId, columns[dayId] ?? []]),
  );
  const { error } = await supabase.rpc("move_shots", {
    p_project_id: projectId,
    p_shot_ids: move.shotIds,
    p_to_day: move.toDayId,
    p_columns: dayColumns,
  });
  throwOn(error);
}

export function useDayShotMutations(projectId: string | null) {
  const client = useQueryClient();
  const key = shootDayShotsKey(projectId ?? "");
  const keys = (id: string) => [shootDayShotsKey(id)] as const;

  const moveShots = useOptimisticWrite<ShotMove>({
    projectId,
    // A move can give a day a strip or take one away.
    keys: (id) => [shootDayShotsKey(id), shootDayScenesKey(id)],
    apply: (move) => {
      const { columns, affected } = planShotMove(move);
      client.setQueryData<DayShotRow[]>(key, (rows) => rowsForColumns(rows ?? [], columns, affected));
    },
    write: writeColumns,
  });

  const reorderShotsInScene = useOptimisticWrite<{ dayId: string; sceneId: string; orderedShotIds: string[] }>({
    projectId,
    keys,
    apply: ({ dayId, orderedShotIds }) =>
      client.setQueryData<DayShotRow[]>(key, (rows) => {
        if (!rows) return rows;
        const mine = rows.filter((row) => row.shoot_day_id === dayId && orderedShotIds.includes(row.shot_id));
        if (mine.length !== orderedShotIds.length) return rows;
        const placed = new Map(reorderInSceneRows(mine, orderedShotIds).map((row) => [row.shot_id, row.position]));
        return rows.map((row) =>
          row.shoot_day_id === dayId && placed.has(row.shot_id) ? { ...row, position: placed.get(row.shot_id) as number } : row,
        );
      }),
    write: async (id, { dayId, sceneId, orderedShotIds }) => {
      if (orderedShotIds.length === 0) return;
      const sceneShots = await supabase.from("shots").select("id").eq("project_id", id).eq("shotlist_scene_id", sceneId);
      throwOn(sceneShots.error);
      const ids = ((sceneShots.data ?? []) as { id: string }[]).map((row) => row.id);
      const dayRows = await supabase.from("shoot_day_shots").select("shot_id, position").eq("shoot_day_id", dayId).in("shot_id", ids);
      throwOn(dayRows.error);
      const rows = reorderInSceneRows((dayRows.data ?? []) as { shot_id: string; position: number }[], orderedShotIds).map((row) => ({
        project_id: id,
        shoot_day_id: dayId,
        ...row,
      }));
      const { error } = await supabase.from("shoot_day_shots").upsert(rows, { onConflict: "shoot_day_id,shot_id" });
      throwOn(error);
    },
  });

  const updateShotDurationOverride = useOptimisticWrite<{ dayId: string; shotId: string; durationMinutes: unknown }>({
    projectId,
    keys,
    apply: ({ dayId, shotId, durationMinutes }) =>
      client.setQueryData<DayShotRow[]>(key, (rows) =>
        rows?.map((row) =>
          row.shoot_day_id === dayId && row.shot_id === shotId
            ? { ...row, duration_override: durationOverrideValue(durationMinutes) }
            : row,
        ),
      ),
    write: async (id, { dayId, shotId, durationMinutes }) => {
      const { error } = await supabase
        .from("shoot_day_shots")
        .update({ duration_override: durationOverrideValue(durationMinutes) })
        .eq("project_id", id)
        .eq("shoot_day_id", dayId)
        .eq("shot_id", shotId);
      throwOn(error);
    },
  });

  return { moveShots, reorderShotsInScene, updateShotDurationOverride };
}
