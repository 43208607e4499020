// The estimated wrap of the schedule in force, as the cast table's Wrap column shows it.
import { useTimeFormat } from "@/lib/time/TimeFormatScope";

import { useCallsheetScheduleCanonicalEnabled } from "../../model/canonicalSchedule";
import type { CallsheetLiveData } from "../../model/liveData";
import { estimatedWrapText, scheduleModel } from "../../model/scheduleRows";
import { useRenderMode } from "../document/renderMode";

export function useScheduleWrap(data: CallsheetLiveData): string {
  const format = useTimeFormat();
  const canonical = useCallsheetScheduleCanonicalEnabled();
  const mode = useRenderMode();
  return estimatedWrapText(scheduleModel(data, { timeFormat: format, canonical, shareMode: mode === "share" }).rows, format);
}
