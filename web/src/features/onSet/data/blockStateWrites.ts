// Starting, completing and resetting one block of a shoot day. A start upserts the block's row (it
// may be the first write for that block); completing and resetting change the row that a start
// made. Refusals are raised with the backend's own message.
import { supabase } from "@/lib/backend/supabase";
import { BLOCK_STATE_CONFLICT, type OnSetBlockType } from "../model/onSetIds";

function raise(error: { message: string } | null): void {
  if (error) throw new Error(error.message);
}

export async function startBlock(
  blockId: string,
  projectId: string,
  dayId: string,
  type: OnSetBlockType,
  label: string,
  minutes: number,
): Promise<void> {
  const now = new Date().toISOString();
  const { error } = await supabase.from("schedule_block_state").upsert(
    {
      shoot_day_id: dayId,
      project_id: projectId,
      block_id: blockId,
      block_type: type,
      block_label: label,
      duration_minutes: Math.max(0, Math.round(minutes)),
      status: "in_progress",
      started_at: now,
      completed_at: null,
      updated_at: now,
    },
    { onConflict: BLOCK_STATE_CONFLICT },
  );
  raise(error);
}

async function updateBlock(blockId: string, projectId: string, dayId: string, patch: Record<string, unknown>): Promise<void> {
  const { error } = await supabase
    .from("schedule_block_state")
    .update(patch)
    .eq("shoot_day_id", dayId)
    .eq("project_id", projectId)
    .eq("block_id", blockId);
  raise(error);
}

export function completeBlock(blockId: string, projectId: string, dayId: string): Promise<void> {
  const now = new Date().toISOString();
  return updateBlock(blockId, projectId, dayId, { status: "completed", completed_at: now, updated_at: now });
}

export function resetBlock(blockId: string, projectId: string, dayId: string): Promise<void> {
  return updateBlock(blockId, projectId, dayId, {
    status: "not_started",
    started_at: null,
    completed_at: null,
    updated_at: new Date().toISOString(),
  });
}
