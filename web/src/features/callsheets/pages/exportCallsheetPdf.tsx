// A call sheet's PDF: the document drawn in print mode to static markup, wrapped with its page
// rule and print stylesheet, and printed by the PDF service as a "visual-callsheet".
import { renderToStaticMarkup } from "react-dom/server";

import { ANONYMOUS_EXPORTER, getExportedByName } from "@/features/hub/data/exportedByName";
import { generatePdf, type GeneratePdfResult } from "@/features/hub/data/pdfExport";
import type { BrandData } from "@/features/hub/model/brandData";
import type { PdfCaptureTarget } from "@/features/hub/model/pdfRequest";
import { TimeFormatContext } from "@/lib/time/TimeFormatScope";
import type { TimeFormat } from "@/lib/time/timeFormat";

import { qrImagesFor, ReadyQrImagesContext } from "../components/blocks/qrImage";
import { CallsheetDocument } from "../components/document/CallsheetDocument";
import { CALLSHEET_PRINT_STYLESHEET } from "../components/document/printStylesheet";
import { RenderModeContext } from "../components/document/renderMode";
import type { CallsheetLayout, PageOrientation, PageSize } from "../model/layout";
import type { CallsheetLiveData } from "../model/liveData";
import { callsheetPdfFileName, callsheetPrintHtml, callsheetPrintTitle } from "../model/printDocument";

export interface ExportCallsheetPdfInput {
  layout: CallsheetLayout;
  liveData: CallsheetLiveData;
  brandData?: BrandData;
  filename?: string;
  pageSize?: PageSize;
  pageOrientation?: PageOrientation;
  projectId: string | null;
  timeFormat?: TimeFormat;
  /** The capture of a combined export this PDF belongs to. */
  capture?: PdfCaptureTarget;
}

const qrUrlsOf = (layout: CallsheetLayout) =>
  layout.pages.flatMap((page) =>
    page.blocks
      .filter((block) => block.type === "qr_code" && typeof block.config.url === "string")
      .map((block) => block.config.url as string),
  );

/** The sheet as the HTML document the PDF service prints. */
export async function callsheetPrintDocument(
  input: ExportCallsheetPdfInput,
): Promise<{ html: string; title: string; pageSize: PageSize; orientation: PageOrientation }> {
  const pageSize = input.pageSize ?? input.layout.pageSize;
  const orientation = input.pageOrientation ?? input.layout.pageOrientation;
  const layout =
    pageSize === input.layout.pageSize && orientation === input.layout.pageOrientation
      ? input.layout
      : { ...input.layout, pageSize, pageOrientation: orientation };
  const codes = await qrImagesFor(qrUrlsOf(layout));
  const markup = renderToStaticMarkup(
    <TimeFormatContext.Provider value={input.timeFormat ?? "24h"}>
      <RenderModeContext.Provider value="print">
        <ReadyQrImagesContext.Provider value={codes}>
          <CallsheetDocument layout={layout} data={input.liveData} />
        </ReadyQrImagesContext.Provider>
      </RenderModeContext.Provider>
    </TimeFormatContext.Provider>,
  );
  const title = callsheetPrintTitle(input.liveData.callsheet.title);
  return {
    html: callsheetPrintHtml({ markup, title, pageSize, orientation, stylesheet: CALLSHEET_PRINT_STYLESHEET }),
    title,
    pageSize,
    orientation,
  };
}

export async function exportCallsheetPdf(input: ExportCallsheetPdfInput): Promise<GeneratePdfResult> {
  const { html, title, pageSize, orientation } = await callsheetPrintDocument(input);
  const exportedBy = await getExportedByName().catch(() => ANONYMOUS_EXPORTER);
  return generatePdf({
    templateType: "visual-callsheet",
    data: { html, exportedBy, exportDate: new Date().toLocaleDateString() },
    orientation,
    pageSize,
    filename: input.filename ?? callsheetPdfFileName(title),
    brandData: input.brandData,
    projectId: input.projectId,
    ...(input.capture ? { capture: input.capture } : {}),
  });
}
