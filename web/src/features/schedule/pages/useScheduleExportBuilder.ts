// Builds the schedule export record of chosen days from the page's current data, as both the PDF
// export and share links need it.
import { useProjectBrand } from "@/features/branding/data/useProjectBrand";
import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { useCustomFields, useCustomFieldValues } from "@/features/shotlist/data/useCustomFields";
import type { Scene, Shot } from "@/features/shotlist/data/shotlistRows";
import { useTimeFormat } from "@/lib/time/TimeFormatScope";

import { useScheduleDetailColumns } from "../data/useScheduleDetailColumns";
import { useShootDayAssignments } from "../data/useShootDayAssignments";
import { useShootDayEvents } from "../data/useShootDayEvents";
import type { DayShotRow } from "../model/dayAssignments";
import { scheduleDetailColumnWidths } from "../model/detailColumns";
import { buildScheduleExport, type DetailLevel, type ExportDayInput } from "../model/scheduleExport";

export interface ScheduleSources {
  projectId: string;
  days: readonly ExportDayInput[];
  scenes: readonly Scene[];
  shots: readonly Shot[];
  assignments: readonly DayShotRow[];
}

export type ScheduleRecord = ReturnType<typeof buildScheduleExport>;

export function useScheduleExportBuilder(input: ScheduleSources) {
  const { projectId } = input;
  const { projects } = useProjects();
  const title = projects.find((entry) => entry.id === projectId)?.title || "Untitled Project";
  const brand = useProjectBrand(projectId).data;
  const { stripsByDay, isLoading: stripsLoading } = useShootDayAssignments(projectId, input.scenes, input.shots);
  const { eventsByDay, isLoading: eventsLoading } = useShootDayEvents(projectId);
  const { fields } = useCustomFields(projectId);
  const { valuesMap } = useCustomFieldValues(projectId);
  const { columns } = useScheduleDetailColumns(projectId);
  const timeFormat = useTimeFormat();

  const build = (days: readonly ExportDayInput[], detailLevel: DetailLevel): ScheduleRecord =>
    buildScheduleExport(
      days,
      {
        stripsByDay,
        eventsByDay,
        assignments: input.assignments,
        scenes: input.scenes,
        customFields: fields,
        customFieldValues: valuesMap,
      },
      detailLevel,
      {
        projectName: title,
        branding: brand
          ? {
              logo_url: brand.logo_url ?? null,
              primary_color: brand.primary_color ?? null,
              font_family: brand.font_family ?? null,
              name: brand.name ?? null,
            }
          : null,
      },
      detailLevel === "detailed" ? scheduleDetailColumnWidths(columns, fields) : [],
      timeFormat,
    );
  return { title, brand, build, isLoading: stripsLoading || eventsLoading };
}

export type ScheduleExportBuilder = ReturnType<typeof useScheduleExportBuilder>;
