// Whether a call sheet follows its shoot day's timeline (on unless switched off locally).
import { readFlagOverride } from "@/lib/flags/flagPolicy";

export const CANONICAL_SCHEDULE_FLAG = "callsheet_schedule_canonical";
export const CANONICAL_SCHEDULE_PARAM = "cs_schedule_canonical";

/** Reads local storage, then the address's query parameter, at every call; on by default. */
export function useCallsheetScheduleCanonicalEnabled(): boolean {
  return readFlagOverride(CANONICAL_SCHEDULE_FLAG, CANONICAL_SCHEDULE_PARAM) !== "off";
}
