// The screenplay as a PDF, made by the PDF service and saved by the page's one PDF client.
import { format } from "date-fns";

import { getExportedByName } from "@/features/hub/data/exportedByName";
import { generatePdf, type GeneratePdfResult } from "@/features/hub/data/pdfExport";
import { scriptPdfRequest, type ExportScriptPdfOptions } from "./scriptPdfRequest";

export async function exportScriptPdf(
  text: string,
  fileName: string | undefined,
  options: ExportScriptPdfOptions,
): Promise<GeneratePdfResult> {
  const stamp = { exportDate: format(new Date(), "yyyy-MM-dd"), exportedBy: await getExportedByName() };
  return generatePdf(scriptPdfRequest(text, fileName, options, stamp));
}
