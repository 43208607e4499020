// What the set view's controls offer for each status, and the feedback each gives.
import type { HapticKind } from "@/lib/native/haptics";
import type { BlockStatus, ShotExecutionStatus } from "./onSetIds";

export interface StatusAction<S extends string> {
  label: string;
  next: S;
  haptic: HapticKind;
}

const START: StatusAction<ShotExecutionStatus> = { label: "Start", next: "in_progress", haptic: "heavy" };

/** The main button under a shot; none once it is completed. */
export const SHOT_MAIN_ACTION: Readonly<Record<ShotExecutionStatus, StatusAction<ShotExecutionStatus> | null>> = {
  not_started: START,
  in_progress: { label: "Complete", next: "completed", haptic: "success" },
  completed: null,
  hold: { label: "Resume", next: "in_progress", haptic: "heavy" },
  skipped: START,
};

const SHOT_MENU: readonly (StatusAction<ShotExecutionStatus> & { hiddenWhen: ShotExecutionStatus })[] = [
  { label: "Put on Hold", next: "hold", haptic: "warning", hiddenWhen: "hold" },
  { label: "Skip Shot", next: "skipped", haptic: "light", hiddenWhen: "skipped" },
  { label: "Reset to Not Started", next: "not_started", haptic: "warning", hiddenWhen: "not_started" },
];

/** The "More status options" of a shot in this status. */
export function shotMenuActions(status: ShotExecutionStatus): StatusAction<ShotExecutionStatus>[] {
  return SHOT_MENU.filter((action) => action.hiddenWhen !== status).map(({ hiddenWhen: _hidden, ...action }) => action);
}

export const BLOCK_MAIN_ACTION: Readonly<Record<BlockStatus, StatusAction<BlockStatus> | null>> = {
  not_started: { label: "Start", next: "in_progress", haptic: "heavy" },
  in_progress: { label: "Complete", next: "completed", haptic: "success" },
  completed: null,
};

export const BLOCK_RESET: StatusAction<BlockStatus> = { label: "Reset Block", next: "not_started", haptic: "warning" };
