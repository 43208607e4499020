// The schedule's PDF export: the chosen days with their resolved timelines, as the "schedule"
// template of the PDF service.
import { toast } from "sonner";

import { getExportedByName } from "@/features/hub/data/exportedByName";
import { generatePdf } from "@/features/hub/data/pdfExport";
import { toBrandData } from "@/features/hub/model/brandData";
import type { ExportOptions } from "@/features/hub/model/exportPrefs";

import { scheduleFileName, selectScheduleDays } from "../model/scheduleExport";
import type { ScheduleExportBuilder, ScheduleSources } from "./useScheduleExportBuilder";

export const SCHEDULE_EXPORT_DEFAULTS: ExportOptions = {
  orientation: "landscape",
  pageSize: "letter",
  detailLevel: "compact",
  dayScope: "all",
  selectedDayIds: [],
};

export const NO_DAY_CHOSEN = "Select at least one day to export";

export function schedulePdfExport(input: ScheduleSources, { title, brand, build }: ScheduleExportBuilder) {
  return async (options: ExportOptions) => {
    const chosen = selectScheduleDays(
      input.days,
      options.dayScope === "custom" ? "custom" : "all",
      Array.isArray(options.selectedDayIds) ? (options.selectedDayIds as string[]) : [],
    );
    if (chosen.length === 0) {
      toast.error(NO_DAY_CHOSEN);
      return;
    }
    const record = build(chosen, options.detailLevel === "detailed" ? "detailed" : "compact");
    const made = await generatePdf({
      templateType: "schedule",
      data: {
        project: record.project,
        days: record.days,
        detailLevel: record.detailLevel,
        ...("detailColumns" in record ? { detailColumns: record.detailColumns } : {}),
        exportDate: new Date().toLocaleDateString(),
        exportedBy: await getExportedByName(),
      },
      filename: scheduleFileName(title),
      orientation: options.orientation === "portrait" ? "portrait" : "landscape",
      pageSize: options.pageSize === "a4" ? "a4" : "letter",
      brandData: toBrandData(brand),
      projectId: input.projectId,
    });
    if (!made.success && !made.cancelled) throw new Error("The schedule's PDF was not made");
  };
}
