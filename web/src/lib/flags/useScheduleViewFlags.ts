// Whether the schedule offers its timeline (Gantt) view: the local or query override first, else
// the remote flag, which stays off until it is decided.
import { useFeatureFlag } from "./featureFlags";
import { isFlagOnByPolicy, withOverride } from "./flagPolicy";

export const SCHEDULE_TIMELINE_FLAG = "schedule_timeline_enabled";

export function useScheduleViewFlags(): boolean {
  return isFlagOnByPolicy(SCHEDULE_TIMELINE_FLAG, withOverride(SCHEDULE_TIMELINE_FLAG, useFeatureFlag(SCHEDULE_TIMELINE_FLAG)));
}
