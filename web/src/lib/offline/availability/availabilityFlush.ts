// One flush of the availability queue: queued cell edits written to the backend one at a time.
// A lost network ends the flush without counting against any record; a refused write counts a
// failed try, and a record that has used its tries is kept, shown as failed and reported once.
import type { SupabaseClient } from "@supabase/supabase-js";

import { hasFailedForGood, type AvailabilityStore, type QueuedAvailabilityWrite } from "./availabilityStore";

export interface FlushDeps {
  store: AvailabilityStore;
  apply(record: QueuedAvailabilityWrite): Promise<void>;
  invalidateProject(projectId: string): void;
  isNetworkError(error: unknown): boolean;
  notifyFailed(count: number): void;
  now?: () => number;
}

export function availabilityFailedText(count: number): string {
  return `${count} availability change${count > 1 ? "s" : ""} could not be saved`;
}

export async function applyQueuedAvailability(client: SupabaseClient, record: QueuedAvailabilityWrite): Promise<void> {
  const cast = record.type === "cast_availability";
  const table = cast ? "cast_availability" : "crew_availability";
  const personColumn = cast ? "cast_id" : "crew_id";
  const reply =
    record.target_status === "unset"
      ? await client
          .from(table)
          .delete()
          .eq("project_id", record.project_id)
          .eq(personColumn, record.person_id)
          .eq("shoot_day_id", record.shoot_day_id)
      : await client.from(table).upsert(
          {
            project_id: record.project_id,
            [personColumn]: record.person_id,
            shoot_day_id: record.shoot_day_id,
            status: record.target_status,
          },
          { onConflict: `project_id,${personColumn},shoot_day_id` },
        );
  if (reply.error) throw reply.error;
}

export async function flushAvailability(deps: FlushDeps, projectId?: string): Promise<void> {
  const now = (deps.now ?? Date.now)();
  const due = (await deps.store.listQueuedAvailability()).filter(
    (record) =>
      !hasFailedForGood(record) &&
      (projectId === undefined || record.project_id === projectId) &&
      (record.nextAttemptAt === undefined || record.nextAttemptAt <= now),
  );
  const applied: QueuedAvailabilityWrite[] = [];
  const failed: QueuedAvailabilityWrite[] = [];
  for (const record of due) {
    try {
      await deps.apply(record);
      applied.push(record);
    } catch (error) {
      if (deps.isNetworkError(error)) break;
      console.error("[useOfflineSync] availability write failed:", error);
      failed.push(record);
    }
  }
  for (const record of applied) await deps.store.removeQueuedAvailability(record);
  const bumped = await deps.store.bumpAvailabilityRetries(failed);
  const givenUp = bumped.filter(hasFailedForGood).length;
  if (givenUp > 0) deps.notifyFailed(givenUp);
  for (const project of new Set(applied.map((record) => record.project_id))) deps.invalidateProject(project);
}
