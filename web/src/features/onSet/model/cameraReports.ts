// Camera reports as the page holds them: a report of a shoot day, its shot entries and their takes,
// with the rules for numbering and naming reports and for the rows a new report or entry gets.
export type ReportStatus = "draft" | "completed" | "locked";

export interface CameraReport {
  id: string;
  project_id: string;
  shoot_day_id: string | null;
  report_number: number;
  title: string | null;
  status: ReportStatus | null;
  date: string;
  director: string | null;
  camera_operator: string | null;
  first_ac: string | null;
  second_ac: string | null;
  camera_model: string | null;
  notes: string | null;
  created_by: string | null;
  created_at: string;
}

/** The camera settings of a shot entry; a take may override the first five. */
export const ENTRY_TEXT_FIELDS = [
  "scene_number",
  "shot_number",
  "description",
  "roll",
  "lens",
  "focal_length",
  "aperture",
  "shutter_angle",
  "frame_rate",
  "color_temp",
  "iso",
  "filters",
  "focus",
  "lens_height",
  "timecode",
  "tilt",
  "lut",
  "aspect_ratio",
  "format",
  "resolution",
] as const;
export type EntryTextField = (typeof ENTRY_TEXT_FIELDS)[number];

export type CameraReportShotRow = {
  id: string;
  camera_report_id: string;
  project_id: string;
  shot_id: string | null;
  order_index: number;
  created_at: string;
} & Record<EntryTextField, string | null>;

export interface CameraReportShot extends CameraReportShotRow {
  takes: CameraReportTake[];
}

export const TAKE_OVERRIDE_FIELDS = ["lens", "aperture", "shutter_angle", "frame_rate", "iso"] as const;
export type TakeOverrideField = (typeof TAKE_OVERRIDE_FIELDS)[number];

export type CameraReportTake = {
  id: string;
  camera_report_shot_id: string;
  project_id: string;
  take_number: number;
  clip_number: string | null;
  is_good: boolean;
  is_preferred: boolean;
  notes: string | null;
  issue_flags: IssueFlag[];
  created_at: string;
} & Record<TakeOverrideField, string | null>;

export interface CameraReportWithShots {
  report: CameraReport;
  shots: CameraReportShot[];
}

export const ISSUE_FLAGS = [
  { value: "boom_in_shot", label: "Boom in Shot" },
  { value: "lens_flare", label: "Lens Flare" },
  { value: "sound_issue", label: "Sound Issue" },
  { value: "focus_issue", label: "Focus Issue" },
  { value: "camera_bump", label: "Camera Bump" },
  { value: "continuity_issue", label: "Continuity Issue" },
] as const;
export type IssueFlag = (typeof ISSUE_FLAGS)[number]["value"];

export const REPORT_STATUSES: readonly { value: ReportStatus; label: string }[] = [
  { value: "draft", label: "Draft" },
  { value: "completed", label: "Completed" },
  { value: "locked", label: "Locked" },
];

export const REPORT_COLUMNS =
  "id, project_id, shoot_day_id, report_number, title, status, date, director, camera_operator, first_ac, second_ac, camera_model, notes, created_by, created_at";

export const reportStatus = (report: Pick<CameraReport, "status">): ReportStatus => report.status ?? "draft";
export const isLocked = (report: Pick<CameraReport, "status"> | null | undefined) => report?.status === "locked";

export const defaultReportTitle = (reportNumber: number) => `Camera Report #${reportNumber}`;

/** The name a report is shown under: its title, else its number. */
export function reportDisplayTitle(report: Pick<CameraReport, "title" | "report_number">): string {
  const title = report.title?.trim();
  return title ? title : defaultReportTitle(report.report_number);
}

/** What a typed title is stored as: null for an empty one or the report's default name. */
export function storedTitle(typed: string, reportNumber: number): string | null {
  const title = typed.trim();
  return title === "" || title === defaultReportTitle(reportNumber) ? null : title;
}

/** The next report number of a day: one above the day's highest, 1 for the first. */
export function nextReportNumber(reports: readonly Pick<CameraReport, "shoot_day_id" | "report_number">[], shootDayId: string): number {
  return (
    reports.filter((report) => report.shoot_day_id === shootDayId).reduce((highest, report) => Math.max(highest, report.report_number), 0) +
    1
  );
}

/**
 * Today's calendar date ("yyyy-MM-dd") where the user is: the device's own time zone unless one
 * is given. A report made in the evening west of Greenwich belongs to that evening's day, not to
 * tomorrow's UTC date.
 */
export function calendarDate(now: Date, timeZone?: string): string {
  // This locale writes a date as yyyy-MM-dd.
  return new Intl.DateTimeFormat("en-CA", { timeZone, year: "numeric", month: "2-digit", day: "2-digit" }).format(now);
}

export interface NewReportInput {
  shootDayId: string;
  date?: string;
  director?: string | null;
  camera_operator?: string | null;
}

/** The row of a new report; without a date it is dated today on the user's own calendar. */
export function newReportRow(
  projectId: string,
  userId: string,
  input: NewReportInput,
  dayReports: readonly Pick<CameraReport, "shoot_day_id" | "report_number">[],
  now: Date,
  timeZone?: string,
) {
  return {
    project_id: projectId,
    shoot_day_id: input.shootDayId,
    report_number: nextReportNumber(dayReports, input.shootDayId),
    date: input.date || calendarDate(now, timeZone),
    director: input.director ?? null,
    camera_operator: input.camera_operator ?? null,
    created_by: userId,
  };
}

/** The copy of a report's settings for another day: crew and camera, no notes, dated today. */
export function duplicateReportRow(
  source: CameraReport,
  targetShootDayId: string,
  userId: string,
  dayReports: readonly Pick<CameraReport, "shoot_day_id" | "report_number">[],
  now: Date,
  timeZone?: string,
) {
  return {
    project_id: source.project_id,
    shoot_day_id: targetShootDayId,
    report_number: nextReportNumber(dayReports, targetShootDayId),
    date: calendarDate(now, timeZone),
    director: source.director,
    camera_operator: source.camera_operator,
    first_ac: source.first_ac,
    second_ac: source.second_ac,
    camera_model: source.camera_model,
    notes: null,
    created_by: userId,
  };
}

/** Reports newest date first; one day's reports by number, highest first. */
export function byDateDescending<T extends Pick<CameraReport, "date" | "report_number">>(reports: readonly T[]): T[] {
  return [...reports].sort((a, b) => b.date.localeCompare(a.date) || b.report_number - a.report_number);
}

/** The day's report with the highest number, if any. */
export function latestDayReport<T extends Pick<CameraReport, "shoot_day_id" | "report_number">>(
  reports: readonly T[],
  dayId: string,
): T | undefined {
  return reports.filter((report) => report.shoot_day_id === dayId).sort((a, b) => b.report_number - a.report_number)[0];
}

export type NewEntryInput = Partial<Record<EntryTextField, string | null>> & { shot_id?: string | null };

/** A new entry's row: absent values null, placed after the report's last entry. */
export function newEntryRow(
  id: string,
  projectId: string,
  reportId: string,
  input: NewEntryInput,
  existing: readonly Pick<CameraReportShotRow, "order_index">[],
): Omit<CameraReportShotRow, "created_at"> {
  const fields = Object.fromEntries(ENTRY_TEXT_FIELDS.map((field) => [field, input[field] ?? null])) as Record<
    EntryTextField,
    string | null
  >;
  const orderIndex = existing.reduce((highest, entry) => Math.max(highest, entry.order_index), -1) + 1;
  return { id, project_id: projectId, camera_report_id: reportId, shot_id: input.shot_id ?? null, order_index: orderIndex, ...fields };
}

/** Keeps only the keys a write may change. */
export function without<T extends object>(values: T, fields: readonly string[]): Partial<T> {
  return Object.fromEntries(Object.entries(values).filter(([key]) => !fields.includes(key))) as Partial<T>;
}

export const REPORT_PROTECTED = ["id", "project_id", "created_at", "created_by"] as const;
export const SHOT_PROTECTED = ["id", "camera_report_id", "project_id", "created_at", "takes"] as const;
export const TAKE_PROTECTED = ["id", "camera_report_shot_id", "project_id", "created_at", "take_number"] as const;

/** A take added offline carries this id until the queue replays it and the report reloads. */
export const PROVISIONAL_TAKE_PREFIX = "offline-";
export const isProvisionalTake = (take: Pick<CameraReportTake, "id">) => take.id.startsWith(PROVISIONAL_TAKE_PREFIX);
