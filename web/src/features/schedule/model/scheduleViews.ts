// Which presentation the schedule page shows: the stored view when it is offered, and whether the
// board view is the stripboard or the shot board.
import { readFlagOverride } from "@/lib/flags/flagPolicy";

export type ScheduleView = "board" | "timeline";

export const STRIPBOARD_SWITCH = "schedule_stripboard_enabled";
const STRIPBOARD_QUERY = "stripboard";

export const scheduleViewScope = (projectId: string) => `schedule:${projectId || "global"}`;

/** The stored view when it names an offered view; "board" for anything else. */
export function resolveScheduleView(stored: string | null | undefined, ganttOffered: boolean): ScheduleView {
  return stored === "timeline" && ganttOffered ? "timeline" : "board";
}

/** The stripboard unless the local switch, else the `stripboard` query parameter, turns it off. */
export function stripboardSwitchOn(): boolean {
  return readFlagOverride(STRIPBOARD_SWITCH, STRIPBOARD_QUERY) !== "off";
}
