// The row a status change on set writes, and the cached rows it shows at once.
import type { ShotExecutionStatus } from "./onSetIds";
import type { ExecutionState } from "./setViewItems";

export interface StatusChange {
  shotId: string;
  shootDayId: string;
  status: ShotExecutionStatus;
}

/** Starting stamps a new start, completing a completion, a reset clears both; hold and skip keep them. */
export function executionUpsertRow(projectId: string, change: StatusChange, now: string): Record<string, unknown> {
  const row: Record<string, unknown> = {
    project_id: projectId,
    shot_id: change.shotId,
    shoot_day_id: change.shootDayId,
    execution_status: change.status,
    updated_at: now,
  };
  if (change.status === "in_progress") row.started_at = now;
  if (change.status === "completed") row.completed_at = now;
  if (change.status === "not_started") {
    row.started_at = null;
    row.completed_at = null;
  }
  return row;
}

export function withStatusChange(rows: readonly ExecutionState[], change: StatusChange, now: string): ExecutionState[] {
  const patch = executionUpsertRow("", change, now);
  const times = {
    ...("started_at" in patch ? { started_at: patch.started_at as string | null } : {}),
    ...("completed_at" in patch ? { completed_at: patch.completed_at as string | null } : {}),
  };
  const existing = rows.find((row) => row.shot_id === change.shotId && row.shoot_day_id === change.shootDayId);
  if (existing) return rows.map((row) => (row === existing ? { ...row, execution_status: change.status, ...times } : row));
  return [
    ...rows,
    {
      id: `optimistic-${change.shotId}`,
      shot_id: change.shotId,
      shoot_day_id: change.shootDayId,
      execution_status: change.status,
      started_at: null,
      completed_at: null,
      on_set_notes: null,
      ...times,
    },
  ];
}
