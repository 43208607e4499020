// Reading camera reports: a project's list, and one report with its entries and their takes.
import { supabase } from "@/lib/backend/supabase";
import {
  REPORT_COLUMNS,
  type CameraReport,
  type CameraReportShot,
  type CameraReportShotRow,
  type CameraReportTake,
  type CameraReportWithShots,
} from "../model/cameraReports";

export class ReportNotFound extends Error {
  constructor() {
    super("Camera report not found");
    this.name = "ReportNotFound";
  }
}

export function throwOn(error: unknown): void {
  if (error) throw error;
}

export async function readReports(projectId: string): Promise<CameraReport[]> {
  const { data, error } = await supabase
    .from("camera_reports")
    .select(REPORT_COLUMNS)
    .eq("project_id", projectId)
    .order("date", { ascending: false });
  throwOn(error);
  return (data ?? []) as CameraReport[];
}

/** The numbers of a day's reports, read fresh so a new number follows every report made so far. */
export async function readDayReportNumbers(
  projectId: string,
  shootDayId: string,
): Promise<Pick<CameraReport, "shoot_day_id" | "report_number">[]> {
  const { data, error } = await supabase
    .from("camera_reports")
    .select("shoot_day_id, report_number")
    .eq("project_id", projectId)
    .eq("shoot_day_id", shootDayId);
  throwOn(error);
  return (data ?? []) as Pick<CameraReport, "shoot_day_id" | "report_number">[];
}

export async function readReport(reportId: string, projectId: string): Promise<CameraReportWithShots> {
  const report = await supabase.from("camera_reports").select(REPORT_COLUMNS).eq("id", reportId).eq("project_id", projectId).maybeSingle();
  throwOn(report.error);
  if (!report.data) throw new ReportNotFound();
  const entries = await supabase
    .from("camera_report_shots")
    .select("*")
    .eq("camera_report_id", reportId)
    .order("order_index", { ascending: true });
  throwOn(entries.error);
  const rows = (entries.data ?? []) as CameraReportShotRow[];
  const takesByEntry = new Map<string, CameraReportTake[]>(rows.map((row) => [row.id, []]));
  if (rows.length > 0) {
    const takes = await supabase
      .from("camera_report_takes")
      .select("*")
      .in(
        "camera_report_shot_id",
        rows.map((row) => row.id),
      )
      .order("take_number", { ascending: true });
    throwOn(takes.error);
    for (const take of (takes.data ?? []) as CameraReportTake[]) {
      takesByEntry.get(take.camera_report_shot_id)?.push({ ...take, issue_flags: Array.isArray(take.issue_flags) ? take.issue_flags : [] });
    }
  }
  const shots: CameraReportShot[] = rows.map((row) => ({ ...row, takes: takesByEntry.get(row.id) ?? [] }));
  return { report: report.data as CameraReport, shots };
}
