// The schedule as it leaves the application: the chosen days with their timelines resolved and
// their times written out, for the PDF service and for share links' snapshots.
import type { Scene, Shot } from "@/features/shotlist/data/shotlistRows";
import { fieldIdOfColumn, isCustomColumnKey, type CustomFieldValue } from "@/features/shotlist/model/customFields";
import { formatTimeOfDay, type TimeFormat } from "@/lib/time/timeFormat";

import type { DayShotRow, EventRow } from "./dayAssignments";
import { resolveDayTimeline, type TimelineStrip } from "./dayTimeline";
import { eventExportColor, eventKindPreset } from "./eventKinds";
import { resolveSceneNumber, shotSceneNumber } from "./sceneNumbers";
import { formatScheduleDuration } from "./scheduleTiming";

export type DetailLevel = "compact" | "detailed";

export interface ExportDetailColumn {
  key: string;
  label: string;
  width: string;
}

export interface ExportCustomField {
  id: string;
  field_type: string;
  options: readonly { key: string; label: string }[];
}

export interface ScheduleExportInputs {
  stripsByDay: Readonly<Record<string, readonly TimelineStrip<Scene>[]>>;
  eventsByDay: Readonly<Record<string, readonly EventRow[]>>;
  assignments: readonly DayShotRow[];
  scenes: readonly Scene[];
  customFields?: readonly ExportCustomField[];
  customFieldValues?: Readonly<Record<string, Readonly<Record<string, CustomFieldValue>>>>;
}

export interface ExportDayInput {
  id: string;
  dayNumber: number;
  date: string;
  label: string | null;
  general_call_time: string | null;
  shots: readonly Shot[];
}

// The stored forms of a yes/no column that read as yes or as no; anything else is unknown.
const TRUE_LIKE: ReadonlySet<string> = new Set(["true", "t", "yes", "y", "1", "on"]);
const FALSE_LIKE: ReadonlySet<string> = new Set(["false", "f", "no", "n", "0", "off"]);

export function yesNoText(value: unknown): "Yes" | "No" | null {
  if (value === null || value === undefined) return null;
  const text = String(value).trim().toLowerCase();
  if (TRUE_LIKE.has(text)) return "Yes";
  if (FALSE_LIKE.has(text)) return "No";
  return null;
}

const textOf = (value: unknown) => (value === null || value === undefined || String(value).trim() === "" ? null : String(value));

/** The schedule PDF's file name: the project's title with its runs of white space as hyphens. */
export const scheduleFileName = (title: string) => `${title.replace(/\s+/g, "-")}-schedule.pdf`;

export function selectScheduleDays<D extends { id: string }>(days: readonly D[], scope: string, selectedDayIds: readonly string[]): D[] {
  if (scope === "all") return [...days];
  const chosen = new Set(selectedDayIds);
  return days.filter((day) => chosen.has(day.id));
}

function exportTime(time: string, format: TimeFormat): string {
  return format === "24h" ? time : formatTimeOfDay(time, "12h");
}

/** 7 AM, 7:30 AM in the 12-hour form; the 24-hour form as it is. */
function shortClock(time: string, format: TimeFormat): string {
  if (format === "24h") return time;
  const [clock = "", half = ""] = formatTimeOfDay(time, "12h").split(" ");
  return `${clock.endsWith(":00") ? clock.slice(0, -3) : clock} ${half.toUpperCase()}`;
}

const FIXED_FIELDS: readonly [string, (shot: Shot) => unknown][] = [
  ["status", (shot) => shot.status],
  ["description", (shot) => shot.description],
  ["type", (shot) => shot.type],
  ["angle", (shot) => shot.angle],
  ["move", (shot) => shot.movement],
  ["lens", (shot) => shot.lens],
  ["cast", (shot) => shot.cast_members],
  ["camera", (shot) => shot.camera],
  ["frame_rate", (shot) => shot.frame_rate],
  ["aspect_ratio", (shot) => shot.aspect_ratio],
  ["notes", (shot) => shot.notes],
];

function customText(field: ExportCustomField | undefined, value: CustomFieldValue | undefined): string | null {
  if (!field || !value) return null;
  if (field.field_type === "text") return textOf(value.value_text);
  if (!value.value_option) return null;
  return field.options.find((option) => option.key === value.value_option)?.label ?? value.value_option;
}

function shotFields(shot: Shot, minutes: number, columns: readonly ExportDetailColumn[], inputs: ScheduleExportInputs) {
  const fields: Record<string, string | null> = {};
  for (const [key, read] of FIXED_FIELDS) fields[key] = textOf(read(shot));
  fields.sound = yesNoText(shot.sound);
  fields.vfx = yesNoText(shot.vfx);
  fields.duration = minutes > 0 ? formatScheduleDuration(minutes) : null;
  for (const column of columns) {
    if (column.key in fields) continue;
    if (!isCustomColumnKey(column.key)) {
      fields[column.key] = null;
      continue;
    }
    const id = fieldIdOfColumn(column.key);
    fields[column.key] = customText(
      inputs.customFields?.find((field) => field.id === id),
      inputs.customFieldValues?.[shot.id]?.[id],
    );
  }
  return fields;
}

export function buildScheduleExportDays(
  days: readonly ExportDayInput[],
  inputs: ScheduleExportInputs,
  detailLevel: DetailLevel = "compact",
  detailColumns: readonly ExportDetailColumn[] = [],
  timeFormat: TimeFormat = "12h",
) {
  const placeOf = new Map(inputs.scenes.map((scene, index) => [scene.id, index + 1]));
  return days.map((day) => {
    const timeline = resolveDayTimeline({
      dayCallTime: day.general_call_time,
      strips: inputs.stripsByDay[day.id] ?? [],
      events: inputs.eventsByDay[day.id] ?? [],
      dayShots: day.shots,
      assignments: inputs.assignments.filter((row) => row.shoot_day_id === day.id),
    });
    let stripNumber = 0;
    const entries = timeline.entries.map((entry) => {
      const times = {
        startTime: exportTime(entry.startTime, timeFormat),
        endTime: exportTime(entry.endTime, timeFormat),
        durationMinutes: entry.durationMinutes,
      };
      if (entry.kind === "event") {
        const preset = eventKindPreset(entry.event.kind);
        const start = shortClock(entry.startTime, timeFormat);
        return {
          kind: "event" as const,
          ...times,
          label: entry.event.label,
          eventKind: entry.event.kind,
          color: eventExportColor(entry.event.color ?? preset?.color),
          iconId: entry.event.icon_id ?? preset?.icon ?? null,
          timeLabel: entry.durationMinutes > 0 ? `${start} - ${shortClock(entry.endTime, timeFormat)}` : start,
        };
      }
      stripNumber += 1;
      const scene = entry.strip.scene;
      const place = placeOf.get(entry.sceneId);
      return {
        kind: "strip" as const,
        ...times,
        sceneNumber: shotSceneNumber(scene),
        sceneNumberDisplay: scene ? resolveSceneNumber(scene, String(place ?? stripNumber)) : String(stripNumber),
        heading: scene?.name ?? null,
        setting: scene?.setting ?? null,
        timeOfDay: scene?.time_of_day ?? null,
        location: scene?.location_name ?? null,
        pageEighths: scene?.page_eighths ?? null,
        shotCount: entry.shots.length,
        shots:
          detailLevel === "detailed"
            ? entry.shots.map((timed) => ({
                shotNumber: timed.shot.shot_number ?? null,
                type: timed.shot.type ?? null,
                description: timed.shot.description ?? null,
                durationMinutes: timed.durationMinutes,
                fields: shotFields(timed.shot, timed.durationMinutes, detailColumns, inputs),
              }))
            : [],
      };
    });
    return {
      dayNumber: day.dayNumber,
      date: day.date,
      label: day.label || null,
      callTime: exportTime(timeline.callTime, timeFormat),
      wrapTime: exportTime(timeline.wrapTime, timeFormat),
      totalMinutes: timeline.totalMinutes,
      entries,
    };
  });
}

export type ScheduleExportDay = ReturnType<typeof buildScheduleExportDays>[number];

export interface ExportBranding {
  logo_url: string | null;
  primary_color: string | null;
  font_family: string | null;
  name: string | null;
}

export function buildScheduleExport(
  days: readonly ExportDayInput[],
  inputs: ScheduleExportInputs,
  detailLevel: DetailLevel,
  meta: { projectName: string | null | undefined; branding: ExportBranding | null },
  detailColumns: readonly ExportDetailColumn[] = [],
  timeFormat: TimeFormat = "12h",
) {
  const columns = detailLevel === "detailed" && detailColumns.length > 0 ? { detailColumns: [...detailColumns] } : {};
  return {
    project: { name: meta.projectName || "Untitled Project" },
    detailLevel,
    days: buildScheduleExportDays(days, inputs, detailLevel, detailColumns, timeFormat),
    branding: meta.branding,
    ...columns,
  };
}
