// The camera report's PDF request: what the PDF service's "camera-report" document is given.
import type { CameraReport, CameraReportShot } from "./cameraReports";

export const CAMERA_REPORT_TEMPLATE = "camera-report";

export interface CameraReportPdfInput {
  report: CameraReport;
  shots: readonly CameraReportShot[];
  projectName: string | null | undefined;
  shootDayLabel: string | null | undefined;
  exportDate: string;
  exportedBy: string;
}

export function cameraReportPdfData(input: CameraReportPdfInput): Record<string, unknown> {
  return {
    project: { name: input.projectName?.trim() || "Untitled Project" },
    report: input.report,
    shots: input.shots,
    shootDayLabel: input.shootDayLabel?.trim() || "Shoot Day",
    exportDate: input.exportDate,
    exportedBy: input.exportedBy,
  };
}

/** The kind the file's name carries after the project's: the report's number and date. */
export const cameraReportPdfKind = (report: Pick<CameraReport, "report_number" | "date">) =>
  `camera-report-${report.report_number}-${report.date}`;
