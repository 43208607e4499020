// The camera report as CSV for a digital-imaging tool: one line per take (an entry without takes
// gives one line with the take's columns empty), a take's own lens, stop, shutter, frame rate and
// ISO in place of the entry's. Cells that a spreadsheet would run as a formula are neutralised.
import Papa from "papaparse";

import { fileStem } from "@/features/hub/model/exportFileName";
import type { CameraReportShot, CameraReportTake, TakeOverrideField } from "./cameraReports";

export const CSV_HEADER = [
  "Scene",
  "Shot",
  "Take",
  "Clip #",
  "Roll",
  "Lens",
  "Focal Length",
  "Aperture",
  "Shutter Angle",
  "FPS",
  "ISO",
  "Color Temp",
  "Filters",
  "Good",
  "Best",
  "Notes",
  "Issue Flags",
  "Timecode",
  "Format",
  "Resolution",
  "Aspect Ratio",
  "LUT",
] as const;

export const CSV_CONTENT_TYPE = "text/csv;charset=utf-8";

type Cell = string | number | null;

// Matched on the cell's first character only, so a cell that goes on over several lines is caught too.
const FORMULA_START = /^[=+\-@\t\r]/;

const yesNo = (value: boolean) => (value ? "Y" : "N");

function line(entry: CameraReportShot, take: CameraReportTake | undefined): Cell[] {
  const setting = (field: TakeOverrideField) => take?.[field] || entry[field];
  return [
    entry.scene_number,
    entry.shot_number,
    take?.take_number ?? null,
    take?.clip_number ?? null,
    entry.roll,
    setting("lens"),
    entry.focal_length,
    setting("aperture"),
    setting("shutter_angle"),
    setting("frame_rate"),
    setting("iso"),
    entry.color_temp,
    entry.filters,
    take ? yesNo(take.is_good) : null,
    take ? yesNo(take.is_preferred) : null,
    take?.notes ?? null,
    take ? take.issue_flags.join("; ") : null,
    entry.timecode,
    entry.format,
    entry.resolution,
    entry.aspect_ratio,
    entry.lut,
  ];
}

export function cameraReportCsvRows(shots: readonly CameraReportShot[]): Cell[][] {
  return shots.flatMap((entry) => (entry.takes.length === 0 ? [line(entry, undefined)] : entry.takes.map((take) => line(entry, take))));
}

/**
 * The CSV text: lines joined by a line feed, none after the last, no byte-order mark. A cell that
 * begins with "=", "+", "-" or "@" (or a tab or carriage return) is written with a leading
 * apostrophe and quoted, so that a spreadsheet shows it as text instead of running it.
 */
export function cameraReportCsv(shots: readonly CameraReportShot[]): string {
  return Papa.unparse({ fields: [...CSV_HEADER], data: cameraReportCsvRows(shots) }, { newline: "\n", escapeFormulae: FORMULA_START });
}

const HAS_NAME = /[\p{L}\p{N}]/u;
const LONGEST_STEM = 120;

/**
 * The file's name: the report's title, else the project's name, else "camera-report". Only letters
 * and digits are kept, every other run becoming one hyphen, so a title with slashes, colons or
 * quotation marks still names one file in the chosen folder.
 */
export function cameraReportCsvFileName(reportTitle: string | null | undefined, projectName: string | null | undefined): string {
  const name = [reportTitle, projectName].find(
    (candidate): candidate is string => typeof candidate === "string" && HAS_NAME.test(candidate),
  );
  const stem = name === undefined ? "camera-report" : fileStem(name).slice(0, LONGEST_STEM).replace(/-+$/, "");
  return `${stem}.csv`;
}
