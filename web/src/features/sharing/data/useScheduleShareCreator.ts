// A schedule link made from the share dashboard: the whole schedule, read as the schedule page
// reads it, frozen into the link at the chosen detail level.
import { useScheduleData } from "@/features/schedule/data/useScheduleData";
import type { DetailLevel } from "@/features/schedule/model/scheduleExport";
import { useScheduleExportBuilder } from "@/features/schedule/pages/useScheduleExportBuilder";

export function useScheduleShareCreator(projectId: string) {
  const data = useScheduleData(projectId);
  const builder = useScheduleExportBuilder({
    projectId,
    days: data.days,
    scenes: data.scenes,
    shots: data.shots,
    assignments: data.assignments,
  });
  return {
    isLoading: data.isLoading || builder.isLoading,
    dayCount: data.days.length,
    snapshot: (detailLevel: DetailLevel) => builder.build(data.days, detailLevel),
  };
}
