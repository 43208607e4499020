// The running order a call sheet shows, under either model: the linked day's timeline, or the
// sheet's own schedule timed from its general call; and the figures read off those rows.
import {
  computeScheduleStartTimes,
  DEFAULT_CALL_TIME,
  formatClock,
  minutesToClock,
  parseScheduleMinutes,
} from "@/features/schedule/model/scheduleTiming";
import { describeShotCoverage } from "@/features/schedule/model/shotCoverage";
import type { TimeFormat } from "@/lib/time/timeFormat";
import type { CallsheetScheduleItem } from "./callsheetMeta";
import type { CallsheetLiveData, ScheduleRow } from "./liveData";
import { groupShotsByScene } from "./scheduledShots";

export interface ScheduleModel {
  rows: ScheduleRow[];
  /** True when the rows are the day's timeline. */
  fromTimeline: boolean;
}

const sceneName = (data: Pick<CallsheetLiveData, "scenes">, sceneId: string) => data.scenes.find((scene) => scene.id === sceneId)?.name;

export function timelineScheduleRows(
  data: Pick<CallsheetLiveData, "currentDayTimeline" | "scenes">,
  timeFormat: TimeFormat,
): ScheduleRow[] {
  const timeline = data.currentDayTimeline;
  if (!timeline) return [];
  return timeline.entries.map((entry): ScheduleRow => {
    const timing = {
      durationMinutes: entry.durationMinutes,
      _startTime: formatClock(entry.startTime, timeFormat),
      _startMinutes: entry.startMinutes,
      _effectiveDuration: entry.durationMinutes,
    };
    if (entry.kind === "strip") {
      const name = entry.strip.scene?.name ?? sceneName(data, entry.sceneId);
      return { id: entry.key, type: "scene", sceneId: entry.sceneId, label: name || "Scene", ...timing };
    }
    const row: ScheduleRow = { id: entry.key, type: entry.event.kind, label: entry.event.label, ...timing };
    if (entry.event.notes) row.scheduleDescription = entry.event.notes;
    return row;
  });
}

export function metaScheduleRows(
  data: Pick<CallsheetLiveData, "meta" | "shots" | "scenes" | "callsheet">,
  timeFormat: TimeFormat,
): ScheduleRow[] {
  const grouped = Object.fromEntries(groupShotsByScene(data.shots, data.scenes));
  return computeScheduleStartTimes<CallsheetScheduleItem>(
    data.meta.schedule,
    data.callsheet.general_call_time || DEFAULT_CALL_TIME,
    grouped,
    data.meta.durationOverrides,
    { timeFormat },
  );
}

/** The timeline when the live data holds one and the switch is on (or the sheet is shared). */
export function scheduleModel(
  data: CallsheetLiveData,
  options: { timeFormat: TimeFormat; canonical: boolean; shareMode?: boolean },
): ScheduleModel {
  if (data.currentDayTimeline && (options.canonical || options.shareMode)) {
    return { rows: timelineScheduleRows(data, options.timeFormat), fromTimeline: true };
  }
  return { rows: metaScheduleRows(data, options.timeFormat), fromTimeline: false };
}

export const rowDuration = (row: Partial<Pick<ScheduleRow, "_effectiveDuration" | "durationMinutes">>) =>
  row._effectiveDuration ?? row.durationMinutes ?? 0;

export const totalScheduleMinutes = (rows: readonly ScheduleRow[]) => rows.reduce((sum, row) => sum + rowDuration(row), 0);

/** The latest row end in minutes after the call's midnight; none without rows. */
export function estimatedWrapMinutes(rows: readonly ScheduleRow[]): number | null {
  if (rows.length === 0) return null;
  return Math.max(...rows.map((row) => row._startMinutes + rowDuration(row)));
}

/** The wrap as a clock in the time format (wrapping past midnight), "—" without rows. */
export function estimatedWrapText(rows: readonly ScheduleRow[], timeFormat: TimeFormat): string {
  const minutes = estimatedWrapMinutes(rows);
  return minutes === null ? "—" : formatClock(minutesToClock(minutes), timeFormat);
}

export function scheduleDayLabel(callsheet: { day_number?: number | null; total_days?: number | null }): string {
  if (!callsheet.day_number) return "";
  return callsheet.total_days ? `Day ${callsheet.day_number} of ${callsheet.total_days}` : `Day ${callsheet.day_number}`;
}

export function totalSchedulePages(rows: readonly ScheduleRow[], scenes: CallsheetLiveData["scenes"]): number {
  const eighths = new Map(scenes.map((scene) => [scene.id, scene.page_eighths]));
  return rows.reduce((sum, row) => {
    const value = row.sceneId ? eighths.get(row.sceneId) : null;
    return sum + (typeof value === "number" && value > 0 ? value : 0);
  }, 0);
}

/** Cast ids to their numbers: the day roster's cast in the timeline model, else the talent calls. */
export function castNumbering(data: Pick<CallsheetLiveData, "currentDayRoster" | "meta">, fromTimeline: boolean): Map<string, number> {
  const ids = fromTimeline
    ? (data.currentDayRoster?.cast ?? []).filter((entry) => !entry.removed).map((entry) => entry.castId)
    : data.meta.talentCalls.map((call) => call.castId);
  const numbers = new Map<string, number>();
  for (const id of ids) if (!numbers.has(id)) numbers.set(id, numbers.size + 1);
  return numbers;
}

/**
 * The numbers of a scene row's cast, ascending, joined with ", "; "—" when none. Who plays in a
 * scene comes from the shot-cast links of its shots: the shots' cast text holds names, which
 * could match the wrong person or none.
 */
export function sceneCastIds(
  row: Pick<ScheduleRow, "sceneId" | "shotId" | "id">,
  data: Pick<CallsheetLiveData, "shots" | "scenes" | "shotCastLinks" | "currentDayTimeline">,
): string[] {
  const strip = data.currentDayTimeline?.entries.find((entry) => entry.key === row.id && entry.kind === "strip");
  const shotIds =
    strip && strip.kind === "strip"
      ? strip.shots.map((timed) => timed.shot.id)
      : row.shotId
        ? [row.shotId]
        : row.sceneId
          ? (groupShotsByScene(data.shots, data.scenes).get(row.sceneId) ?? []).map((shot) => shot.id)
          : [];
  const onScene = new Set(shotIds);
  return [...new Set(data.shotCastLinks.filter((link) => onScene.has(link.shot_id)).map((link) => link.cast_id))];
}

export function sceneCastNumbersText(castIds: readonly string[], numbering: ReadonlyMap<string, number>): string {
  const numbers = castIds.flatMap((id) => {
    const number = numbering.get(id);
    return number === undefined ? [] : [number];
  });
  return numbers.length === 0 ? "—" : [...new Set(numbers)].sort((a, b) => a - b).join(", ");
}

/** A scene row's split note, only under the day timeline and only for a split scene. */
export function sceneSplitNote(
  row: Pick<ScheduleRow, "sceneId" | "type">,
  data: Pick<CallsheetLiveData, "currentDaySceneSplit">,
  fromTimeline: boolean,
): { state: "covered" | "partial"; text: string } | null {
  if (!fromTimeline || row.type !== "scene" || !row.sceneId) return null;
  const coverage = data.currentDaySceneSplit?.find((entry) => entry.sceneId === row.sceneId);
  return coverage?.isSplit ? describeShotCoverage(coverage) : null;
}

export function shotCountText(count: number): string | null {
  if (count <= 0) return null;
  return `${count} ${count === 1 ? "shot" : "shots"}`;
}

/** The advance schedule: the next day's assigned shots, timed from its call when it has one. */
export function nextDayScheduleRows(
  assignments: readonly {
    id: string;
    shot: {
      id: string;
      shot_number: string | null;
      description: string | null;
      duration: unknown;
      shotlist_scene_id: string | null;
    } | null;
  }[],
  nextDayCall: string | null | undefined,
  timeFormat: TimeFormat,
): ScheduleRow[] {
  const items = assignments.flatMap((row) => {
    if (!row.shot) return [];
    const minutes = parseScheduleMinutes(row.shot.duration);
    const item: CallsheetScheduleItem = {
      id: row.id,
      type: "scene",
      sceneId: row.shot.shotlist_scene_id,
      shotId: row.shot.id,
      label: row.shot.description || row.shot.shot_number || "",
      durationMinutes: minutes,
    };
    return [item];
  });
  if (!nextDayCall) return items.map((item) => ({ ...item, _startTime: "—", _startMinutes: 0, _effectiveDuration: item.durationMinutes }));
  return computeScheduleStartTimes(items, nextDayCall.slice(0, 5), {}, {}, { timeFormat });
}
