// The camera report's two exports: the CSV for a digital-imaging tool, saved at once, and the PDF
// made by the PDF service.
import { toast } from "sonner";

import type { BrandData } from "@/features/hub/model/brandData";
import { getExportedByName } from "@/features/hub/data/exportedByName";
import { generatePdf } from "@/features/hub/data/pdfExport";
import type { PdfOrientation } from "@/features/hub/model/pdfRequest";
import { saveFile } from "@/lib/desktop/saveFile";
import { cameraReportCsv, cameraReportCsvFileName, CSV_CONTENT_TYPE } from "../model/cameraReportCsv";
import { CAMERA_REPORT_TEMPLATE, cameraReportPdfData, cameraReportPdfKind } from "../model/cameraReportPdf";
import type { CameraReport, CameraReportShot } from "../model/cameraReports";

export async function exportCameraReportCsv({
  shots,
  reportTitle,
  projectName,
}: {
  shots: readonly CameraReportShot[];
  reportTitle: string | null | undefined;
  projectName: string | null | undefined;
}): Promise<void> {
  try {
    const blob = new Blob([cameraReportCsv(shots)], { type: CSV_CONTENT_TYPE });
    const outcome = await saveFile(blob, cameraReportCsvFileName(reportTitle, projectName), "text/csv");
    if (outcome === "saved") toast.success("CSV exported");
  } catch (error) {
    toast.error("CSV export failed", { description: error instanceof Error ? error.message : String(error) });
  }
}

/** Resolves true when the PDF was made; the PDF client shows how it went. */
export async function exportCameraReportPdf({
  report,
  shots,
  projectName,
  shootDayLabel,
  orientation,
  brandData,
  projectId,
  now = new Date(),
}: {
  report: CameraReport | null | undefined;
  shots: readonly CameraReportShot[];
  projectName: string | null | undefined;
  shootDayLabel: string | null | undefined;
  orientation: PdfOrientation;
  brandData: BrandData | undefined;
  projectId: string;
  now?: Date;
}): Promise<boolean> {
  if (!report) {
    toast.error("Report not loaded");
    return false;
  }
  const exportedBy = await getExportedByName();
  const made = await generatePdf({
    templateType: CAMERA_REPORT_TEMPLATE,
    data: cameraReportPdfData({ report, shots, projectName, shootDayLabel, exportDate: now.toLocaleDateString(), exportedBy }),
    docTypeLabel: cameraReportPdfKind(report),
    orientation,
    brandData,
    projectId,
  });
  return made.success;
}
