// The screenplay's PDF request for the PDF service's "script" template, from the text and the
// options an export was given. The lines come from the Fountain reader, so what does not print
// (title page, sections, synopses, notes, boneyard) never reaches the page.
import type { BrandData } from "@/features/hub/model/brandData";
import type { GeneratePdfArgs, PdfPageSize } from "@/features/hub/model/pdfRequest";
import { fountainToScreenplay } from "../model/fountainReader";
import { stripHtmlToText } from "../model/htmlText";
import { screenplayPrintLines } from "../model/scriptPrintLines";
import { hasTitlePageContent, type TitlePage } from "../model/titlePage";

export const SCRIPT_FONTS = ["Courier", "Courier Prime", "Courier New"] as const;
export type ScriptFont = (typeof SCRIPT_FONTS)[number];

// The top bar remembers fonts by id; the service takes their names.
const FONT_IDS: Readonly<Record<string, ScriptFont>> = {
  courier: "Courier",
  "courier-prime": "Courier Prime",
  "courier-new": "Courier New",
};

export function scriptFont(value: unknown): ScriptFont {
  if (typeof value !== "string") return "Courier";
  if ((SCRIPT_FONTS as readonly string[]).includes(value)) return value as ScriptFont;
  return FONT_IDS[value] ?? "Courier";
}

export interface ScriptPdfOptions {
  titlePage?: boolean;
  sceneNumbers?: boolean;
  font?: string;
  watermark?: string;
  /** A speech split across pages ends in (MORE) and goes on with (CONT'D). */
  contd?: boolean;
}

export interface ExportScriptPdfOptions {
  projectName?: string | null;
  pdfOptions?: ScriptPdfOptions;
  titlePageData?: TitlePage | null;
  pageSize?: PdfPageSize;
  brandData?: BrandData;
  projectId?: string | null;
}

/** What the request carries besides the options: when and by whom it was made. */
export interface ExportStamp {
  exportDate: string;
  exportedBy: string;
}

export const UNTITLED_SCRIPT = "Untitled Script";

export function scriptPdfRequest(
  text: string,
  fileName: string | undefined,
  options: ExportScriptPdfOptions,
  stamp: ExportStamp,
): GeneratePdfArgs {
  const pdf = options.pdfOptions ?? {};
  const titlePage = options.titlePageData ?? null;
  const lines = screenplayPrintLines(fountainToScreenplay(stripHtmlToText(text)));
  return {
    templateType: "script",
    data: {
      project: { name: options.projectName?.trim() || UNTITLED_SCRIPT },
      lines,
      pdfOptions: {
        titlePage: pdf.titlePage === true && hasTitlePageContent(titlePage),
        sceneNumbers: pdf.sceneNumbers ?? true,
        font: scriptFont(pdf.font),
        watermark: pdf.watermark?.trim() ?? "",
        contd: pdf.contd ?? true,
      },
      titlePage,
      exportDate: stamp.exportDate,
      exportedBy: stamp.exportedBy,
    },
    filename: fileName || "script.pdf",
    // A script is saved under its title page's title, not under the project-named form.
    exactFileName: true,
    orientation: "portrait",
    pageSize: options.pageSize ?? "letter",
    ...(options.brandData ? { brandData: options.brandData } : {}),
    ...(options.projectId ? { projectId: options.projectId } : {}),
  };
}
