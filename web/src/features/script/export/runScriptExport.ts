// The workspace page's export of the dialog's choices: the editor's document when it has text,
// else the page's copy, cut to the chosen scope and written in the chosen format.
import { toast } from "sonner";

import { toBrandData, type BrandRow } from "@/features/hub/model/brandData";
import type { PdfPageSize } from "@/features/hub/model/pdfRequest";
import { buildExportFileName } from "../model/exportFileName";
import { blocksToFdx } from "../model/fdxBlocks";
import { screenplayToFountain } from "../model/fountainWriter";
import { textOutline } from "../model/outline";
import { plainText, type ScreenplayDocument, type ScreenplayNode } from "../model/screenplayDocument";
import type { TitlePage } from "../model/titlePage";
import { downloadFountain, downloadTextFile, FDX_FILE_TYPE } from "./downloads";
import type { ScriptExportChoices } from "./exportChoices";
import { scopedScriptText } from "./exportScope";
import { exportScriptPdf } from "./exportScriptPdf";

export const NO_CONTENT_TO_EXPORT = "No script content to export";
export const EXPORT_FAILED = "Export failed";
export const EXPORTED_TOASTS = {
  fountain: "Fountain file exported",
  fdx: "Final Draft file exported",
  outline: "Outline exported",
} as const;

export interface ScriptExportContext {
  /** The page's plain-text copy of the script. */
  pageText: string;
  /** The document the editor last reported, if any. */
  document: ScreenplayDocument | null;
  titlePage: TitlePage | null;
  brand: BrandRow | null;
  projectId: string | null;
  pageSize?: PdfPageSize;
  /** The text selected in the editor, for the "Selected text" scope. */
  selectionText: () => string;
}

function hasText(node: ScreenplayNode): boolean {
  return node.type === "dualDialogue" ? (node.content ?? []).some(hasText) : plainText(node).trim() !== "";
}

/** The Fountain text an export starts from. */
export function exportSourceText(context: Pick<ScriptExportContext, "pageText" | "document">): string {
  const { document } = context;
  return document && (document.content ?? []).some(hasText) ? screenplayToFountain(document) : context.pageText;
}

async function exportChoices(choices: ScriptExportChoices, context: ScriptExportContext): Promise<void> {
  const text = scopedScriptText(exportSourceText(context), choices, context.selectionText);
  const title = context.titlePage?.title?.trim() || null;
  const fallback = context.brand?.name ?? null;
  switch (choices.tab) {
    case "pdf":
      await exportScriptPdf(text, buildExportFileName(title, fallback, "pdf"), {
        projectName: title || fallback,
        pdfOptions: choices.pdfOptions,
        titlePageData: context.titlePage,
        pageSize: context.pageSize,
        brandData: toBrandData(context.brand),
        projectId: context.projectId,
      });
      return;
    case "fountain":
      if ((await downloadFountain(text, buildExportFileName(title, fallback, "fountain"))) === "saved")
        toast.success(EXPORTED_TOASTS.fountain);
      return;
    case "fdx":
      if ((await downloadTextFile(blocksToFdx(text), buildExportFileName(title, fallback, "fdx"), FDX_FILE_TYPE)) === "saved")
        toast.success(EXPORTED_TOASTS.fdx);
      return;
    case "outline":
      if ((await downloadTextFile(textOutline(text), "outline.txt")) === "saved") toast.success(EXPORTED_TOASTS.outline);
      return;
  }
}

export async function runScriptExport(choices: ScriptExportChoices, context: ScriptExportContext): Promise<void> {
  if (!context.pageText.trim()) {
    toast.error(NO_CONTENT_TO_EXPORT);
    return;
  }
  try {
    await exportChoices(choices, context);
  } catch (error) {
    toast.error((error instanceof Error && error.message) || EXPORT_FAILED);
  }
}
