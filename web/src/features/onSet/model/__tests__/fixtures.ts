// Small camera-report records for the model tests.
import { ENTRY_TEXT_FIELDS, type CameraReportShot, type CameraReportTake, type EntryTextField } from "../cameraReports";

export function entry(
  id: string,
  fields: Partial<Record<EntryTextField, string>>,
  takes: CameraReportTake[] = [],
  orderIndex = 0,
): CameraReportShot {
  const texts = Object.fromEntries(ENTRY_TEXT_FIELDS.map((field) => [field, fields[field] ?? null])) as Record<
    EntryTextField,
    string | null
  >;
  return {
    id,
    camera_report_id: "r1",
    project_id: "p1",
    shot_id: null,
    order_index: orderIndex,
    created_at: "2031-06-10T08:00:00Z",
    ...texts,
    takes,
  };
}

export function take(number: number, fields: Partial<CameraReportTake> = {}): CameraReportTake {
  return {
    id: `t${number}`,
    camera_report_shot_id: "e1",
    project_id: "p1",
    take_number: number,
    clip_number: null,
    is_good: false,
    is_preferred: false,
    notes: null,
    issue_flags: [],
    lens: null,
    aperture: null,
    shutter_angle: null,
    frame_rate: null,
    iso: null,
    created_at: "2031-06-10T08:00:00Z",
    ...fields,
  };
}
