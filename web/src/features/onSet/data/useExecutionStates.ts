// The day's shot progress on set, and changing a shot's status. A change shows at once and is put
// back silently if the backend refuses it; other devices see it through the table's changes.
import { useMutation, useQuery, useQueryClient, type QueryClient } from "@tanstack/react-query";

import { refetchOnMountAlways, throwOn } from "@/features/schedule/data/dayWrites";
import { supabase } from "@/lib/backend/supabase";
import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import { executionUpsertRow, withStatusChange, type StatusChange } from "../model/executionChange";
import { SHOT_EXECUTION_CONFLICT, shotListStatusFor } from "../model/onSetIds";
import type { ExecutionState } from "../model/setViewItems";
import { executionStatesKey, executionStatesPrefix, shotProgressKeys } from "./setViewKeys";

// The shot list follows a shot started or completed on set. Someone who may run the set but not
// edit the shot list still gets their status change; only the shot list stays as it was.
async function markShotInShotList(client: QueryClient, project: string, change: StatusChange): Promise<void> {
  const status = shotListStatusFor(change.status);
  if (!status) return;
  const patch = status === "completed" ? { status, completed_at: new Date().toISOString() } : { status };
  const { error } = await supabase.from("shots").update(patch).eq("id", change.shotId).eq("project_id", project);
  if (error) console.warn("[SetView] shot list status not updated:", error.message);
  for (const queryKey of shotProgressKeys(project)) void client.invalidateQueries({ queryKey });
}

const COLUMNS = "id, project_id, shot_id, shoot_day_id, execution_status, started_at, completed_at, on_set_notes, updated_at";
export const NO_PROJECT_TEXT = "No project ID";

export function useExecutionStates(projectId: string | null, dayId: string | null) {
  const client = useQueryClient();
  const key = executionStatesKey(projectId ?? "", dayId ?? "");
  const enabled = !!projectId && !!dayId;
  const query = useQuery({
    queryKey: key,
    enabled,
    ...refetchOnMountAlways,
    queryFn: async (): Promise<ExecutionState[]> => {
      const { data, error } = await supabase
        .from("shot_execution_state")
        .select(COLUMNS)
        .eq("project_id", projectId as string)
        .eq("shoot_day_id", dayId as string);
      throwOn(error);
      return (data ?? []) as ExecutionState[];
    },
  });
  useRealtimeRoom("shot_execution_state", [key, executionStatesPrefix(projectId ?? "")], projectId ? `project_id=eq.${projectId}` : null);

  const setShotStatus = useMutation({
    mutationFn: async (change: StatusChange): Promise<ExecutionState> => {
      if (!projectId) throw new Error(NO_PROJECT_TEXT);
      const { data, error } = await supabase
        .from("shot_execution_state")
        .upsert(executionUpsertRow(projectId, change, new Date().toISOString()), { onConflict: SHOT_EXECUTION_CONFLICT })
        .select(COLUMNS)
        .single();
      throwOn(error);
      return data as ExecutionState;
    },
    onMutate: async (change) => {
      const changedKey = executionStatesKey(projectId ?? "", change.shootDayId);
      await client.cancelQueries({ queryKey: changedKey });
      const previous = client.getQueryData<ExecutionState[]>(changedKey);
      client.setQueryData<ExecutionState[]>(changedKey, withStatusChange(previous ?? [], change, new Date().toISOString()));
      return { changedKey, previous };
    },
    onError: (_error, _change, context) => {
      if (context) client.setQueryData(context.changedKey, context.previous);
    },
    onSuccess: (_row, change) => {
      if (projectId) void markShotInShotList(client, projectId, change);
    },
    onSettled: (_row, _error, change) => client.invalidateQueries({ queryKey: executionStatesKey(projectId ?? "", change.shootDayId) }),
  });

  return { states: query.data ?? [], isLoading: enabled && query.isLoading, setShotStatus };
}
