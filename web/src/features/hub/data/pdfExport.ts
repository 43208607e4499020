// The page's one client of the PDF service: posts a template's data to generate-pdf and saves the
// PDF that comes back, or hands it to the capture the export belongs to. Never throws: failures
// are shown (outside a capture) and reported as {success: false}.
import { toast } from "sonner";

import { AnalyticsEvent } from "@/lib/analytics/analyticsEvents";
import { trackEvent } from "@/lib/analytics/analytics";
import { supabase } from "@/lib/backend/supabase";
import { saveFile } from "@/lib/desktop/saveFile";
import { browserTimeZone, buildPdfRequestBody, exportAssetCount, pdfDownloadName, type GeneratePdfArgs } from "../model/pdfRequest";
import { EXPORT_FAILED, failedCallMessage, pdfOfReply, PdfExportError, userFacingMessage } from "../model/pdfReply";
import { capturePdf } from "./pdfCapture";

export const PDF_FUNCTION = "generate-pdf";
export const GENERATING_TOAST = "Generating PDF…";
export const EXPORTED_TOAST = "PDF exported";

export interface GeneratePdfResult {
  success: boolean;
  /** The PDF was made but the user closed the save dialog without saving it. */
  cancelled?: boolean;
}

async function requestPdf(args: GeneratePdfArgs): Promise<Blob> {
  const { data, error, response } = await supabase.functions.invoke(PDF_FUNCTION, {
    body: buildPdfRequestBody(args, browserTimeZone()),
    headers: { Accept: "application/pdf" },
  });
  if (error) {
    console.error("generate-pdf invoke error:", error);
    const message = await failedCallMessage(error as { message?: string; context?: unknown }, data, response);
    console.error("generate-pdf error detail:", message);
    throw new PdfExportError(userFacingMessage(message));
  }
  return pdfOfReply(data);
}

export async function generatePdf(args: GeneratePdfArgs): Promise<GeneratePdfResult> {
  const captured = args.capture;
  const toastId = captured ? undefined : toast.loading(GENERATING_TOAST);
  try {
    const pdf = await requestPdf(args);
    const analytics = {
      template_type: args.templateType,
      export_format: "pdf",
      asset_count: exportAssetCount(args.templateType, args.data),
      project_id: args.projectId ?? null,
    };
    if (captured) {
      captured.receive(pdf);
      trackEvent(AnalyticsEvent.EXPORT_COMPLETED, { ...analytics, mode: "capture" });
      return { success: true };
    }
    const outcome = await saveFile(pdf, pdfDownloadName(args, Date.now()), "application/pdf");
    if (outcome === "cancelled") {
      toast.dismiss(toastId);
      return { success: false, cancelled: true };
    }
    toast.success(EXPORTED_TOAST, { id: toastId });
    trackEvent(AnalyticsEvent.EXPORT_COMPLETED, { ...analytics, mode: "download" });
    return { success: true };
  } catch (error) {
    console.error("PDF export error:", error);
    if (!captured) toast.error((error instanceof Error && error.message) || EXPORT_FAILED, { id: toastId });
    return { success: false };
  }
}

/** One request's PDF, captured instead of saved. */
export function capturePdfRequest(args: Omit<GeneratePdfArgs, "capture">): Promise<Blob | null> {
  return capturePdf((capture) => generatePdf({ ...args, capture }));
}
