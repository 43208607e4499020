// The schedule's PDF export: the chosen days with their resolved timelines, as the "schedule"
// template of the PDF service.
import { toast } from "sonner";

import { useProjectBrand } from "@/features/branding/data/useProjectBrand";
import { getExportedByName } from "@/features/hub/data/exportedByName";
import { generatePdf } from "@/features/hub/data/pdfExport";
import { toBrandData } from "@/features/hub/model/brandData";
import type { ExportOptions } from "@/features/hub/model/exportPrefs";
import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { useCustomFields, useCustomFieldValues } from "@/features/shotlist/data/useCustomFields";
import type { Scene } from "@/features/shotlist/data/shotlistRows";
import { useTimeFormat } from "@/lib/time/TimeFormatScope";

import { useScheduleDetailColumns } from "../data/useScheduleDetailColumns";
import { useShootDayAssignments } from "../data/useShootDayAssignments";
import { useShootDayEvents } from "../data/useShootDayEvents";
import type { DayShotRow } from "../model/dayAssignments";
import { scheduleDetailColumnWidths } from "../model/detailColumns";
import { buildScheduleExportDays, selectScheduleDays, type ExportDayInput } from "../model/scheduleExport";
import type { Shot } from "@/features/shotlist/data/shotlistRows";

export const SCHEDULE_EXPORT_DEFAULTS: ExportOptions = {
  orientation: "landscape",
  pageSize: "letter",
  detailLevel: "compact",
  dayScope: "all",
  selectedDayIds: [],
};

export const NO_DAY_CHOSEN = "Select at least one day to export";

export const scheduleFileName = (title: string) => `${title.replace(/\s+/g, "-")}-schedule.pdf`;

export function useSchedulePdfExport(input: {
  projectId: string;
  days: readonly ExportDayInput[];
  scenes: readonly Scene[];
  shots: readonly Shot[];
  assignments: readonly DayShotRow[];
}) {
  const { projectId } = input;
  const { projects } = useProjects();
  const title = projects.find((entry) => entry.id === projectId)?.title || "Untitled Project";
  const brand = useProjectBrand(projectId);
  const { stripsByDay } = useShootDayAssignments(projectId, input.scenes, input.shots);
  const { eventsByDay } = useShootDayEvents(projectId);
  const { fields } = useCustomFields(projectId);
  const { valuesMap } = useCustomFieldValues(projectId);
  const { columns } = useScheduleDetailColumns(projectId);
  const timeFormat = useTimeFormat();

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
    const detailLevel = options.detailLevel === "detailed" ? "detailed" : "compact";
    const detailColumns = detailLevel === "detailed" ? scheduleDetailColumnWidths(columns, fields) : [];
    const days = buildScheduleExportDays(
      chosen,
      {
        stripsByDay,
        eventsByDay,
        assignments: input.assignments,
        scenes: input.scenes,
        customFields: fields,
        customFieldValues: valuesMap,
      },
      detailLevel,
      detailColumns,
      timeFormat,
    );
    const made = await generatePdf({
      templateType: "schedule",
      data: {
        project: { name: title },
        days,
        detailLevel,
        ...(detailLevel === "detailed" ? { detailColumns } : {}),
        exportDate: new Date().toLocaleDateString(),
        exportedBy: await getExportedByName(),
      },
      filename: scheduleFileName(title),
      orientation: options.orientation === "portrait" ? "portrait" : "landscape",
      pageSize: options.pageSize === "a4" ? "a4" : "letter",
      brandData: toBrandData(brand.data),
      projectId,
    });
    if (!made.success && !made.cancelled) throw new Error("The schedule's PDF was not made");
  };
}
