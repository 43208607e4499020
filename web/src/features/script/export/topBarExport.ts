// The export the editor offers in the top bar's Export panel: the editor's current document in
// the format chosen there, with the panel's PDF options.
import type { ExportOptions } from "@/features/hub/model/exportPrefs";
import type { PdfPageSize } from "@/features/hub/model/pdfRequest";
import { buildExportFileName } from "../model/exportFileName";
import { screenplayToFdx } from "../model/fdxWriter";
import { screenplayToFountain } from "../model/fountainWriter";
import { screenplayOutline } from "../model/outline";
import type { ScreenplayDocument } from "../model/screenplayDocument";
import type { TitlePage } from "../model/titlePage";
import { downloadTextFile, FDX_FILE_TYPE } from "./downloads";
import { exportScriptPdf } from "./exportScriptPdf";

export const SCRIPT_EXPORT_FORMATS = [
  { id: "pdf", label: "PDF" },
  { id: "fountain", label: "Fountain (.fountain)" },
  { id: "fdx", label: "Final Draft (.fdx)" },
  { id: "outline", label: "Outline (.txt)" },
] as const;

/** What the panel starts from before the user's remembered choices. */
export const SCRIPT_EXPORT_DEFAULTS: ExportOptions = {
  format: "pdf",
  pageSize: "letter",
  includeTitlePage: true,
  includeSceneNumbers: true,
  includeContd: true,
  font: "courier-prime",
  watermark: "",
  orientation: "portrait",
};

export const PDF_NOT_MADE = "The screenplay's PDF was not made";

// Without a title page title the PDF is headed "Script".
const TOP_BAR_PROJECT_NAME = "Script";

const flag = (value: unknown, fallback: boolean) => (typeof value === "boolean" ? value : fallback);

export async function exportFromTopBar(options: ExportOptions, document: ScreenplayDocument, titlePage: TitlePage | null): Promise<void> {
  switch (options.format) {
    case "fountain":
      await downloadTextFile(screenplayToFountain(document), "script.fountain");
      return;
    case "fdx":
      await downloadTextFile(screenplayToFdx(document), "script.fdx", FDX_FILE_TYPE);
      return;
    case "outline":
      await downloadTextFile(screenplayOutline(document), "outline.txt");
      return;
    default: {
      const title = titlePage?.title?.trim() || null;
      const made = await exportScriptPdf(screenplayToFountain(document), buildExportFileName(title, null, "pdf"), {
        projectName: title || TOP_BAR_PROJECT_NAME,
        pdfOptions: {
          titlePage: flag(options.includeTitlePage, true),
          sceneNumbers: flag(options.includeSceneNumbers, true),
          contd: flag(options.includeContd, true),
          font: typeof options.font === "string" ? options.font : undefined,
          watermark: typeof options.watermark === "string" ? options.watermark : "",
        },
        titlePageData: titlePage,
        pageSize: options.pageSize === "a4" ? "a4" : ("letter" satisfies PdfPageSize),
      });
      // The PDF client has shown the failure; the panel stays open for another try.
      if (!made.success && !made.cancelled) throw new Error(PDF_NOT_MADE);
    }
  }
}
