// The progress of a day's blocks, and the block controls of the set view. Another device's block
// change reaches the day's block states and its call-sheet schedule through the table's changes.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { refetchOnMountAlways, throwOn } from "@/features/schedule/data/dayWrites";
import { supabase } from "@/lib/backend/supabase";
import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import type { BlockStatus } from "../model/onSetIds";
import type { BlockState, SetViewBlock } from "../model/setViewItems";
import { completeBlock, resetBlock, startBlock } from "./blockStateWrites";
import { dayBlockStatesKey, SET_VIEW_SCHEDULE_PREFIX, setViewScheduleKey } from "./setViewKeys";

export interface BlockChange {
  block: SetViewBlock;
  next: BlockStatus;
}

export function useBlockStates(projectId: string | null, dayId: string | null, enabled: boolean) {
  const client = useQueryClient();
  const key = dayBlockStatesKey(projectId ?? "", dayId ?? "");
  const on = enabled && !!projectId && !!dayId;
  const query = useQuery({
    queryKey: key,
    enabled: on,
    ...refetchOnMountAlways,
    queryFn: async (): Promise<BlockState[]> => {
      const { data, error } = await supabase
        .from("schedule_block_state")
        .select("block_id, status, started_at, completed_at")
        .eq("shoot_day_id", dayId as string);
      throwOn(error);
      return (data ?? []) as BlockState[];
    },
  });
  useRealtimeRoom(
    "schedule_block_state",
    [setViewScheduleKey(projectId ?? "", dayId ?? ""), key],
    projectId && dayId ? `shoot_day_id=eq.${dayId}` : null,
  );

  const changeBlock = useMutation({
    mutationFn: async ({ block, next }: BlockChange) => {
      if (!projectId || !dayId) throw new Error("No shoot day");
      if (next === "in_progress") await startBlock(block.id, projectId, dayId, block.type, block.label, block.durationMinutes);
      else if (next === "completed") await completeBlock(block.id, projectId, dayId);
      else await resetBlock(block.id, projectId, dayId);
    },
    onSettled: () => {
      void client.invalidateQueries({ queryKey: key });
      void client.invalidateQueries({ queryKey: SET_VIEW_SCHEDULE_PREFIX });
    },
  });

  return { blockStates: query.data ?? [], changeBlock };
}
