// A rich document as a printed PDF: its blocks serialised to one stand-alone HTML page with the
// print stylesheet, images resolved first, sent to the PDF service. The service adds the page
// geometry, the running header and the math fonts, and fetches nothing from outside.
import type { BrandData } from "@/features/hub/model/brandData";
import { generatePdf } from "@/features/hub/data/pdfExport";
import { getExportedByName } from "@/features/hub/data/exportedByName";
import { UNTITLED_DOCUMENT } from "@/features/sharing/model/documentShares";
import { isBlankDocument, type DocumentBlock } from "../model/documentContent";
import { blocksHtml, escapeHtml, externalImageUrlsOf, storagePathsOf } from "../model/htmlSerializer";
import { renderLatex } from "../model/math";
import { DOCUMENT_PRINT_STYLESHEET } from "../model/printStylesheet";
import { assertPublicHttpUrl } from "@/lib/util/publicHttpUrl";
import { getSignedStorageUrl } from "@/lib/storage/signedUrlCache";
import { ASSETS_BUCKET } from "@/lib/storage/limits";

export const DOCUMENT_TEMPLATE = "blocknote-document";

export async function renderBlocksHtml(blocks: readonly DocumentBlock[]): Promise<string> {
  const [signed, external] = await Promise.all([
    Promise.all(storagePathsOf(blocks).map(async (path) => [path, (await getSignedStorageUrl(ASSETS_BUCKET, path)) ?? ""] as const)),
    Promise.all(
      externalImageUrlsOf(blocks).map((url) => {
        try {
          assertPublicHttpUrl(url);
          return url;
        } catch {
          return null;
        }
      }),
    ),
  ]);
  return blocksHtml(blocks, {
    signedUrls: new Map(signed.filter(([, url]) => url !== "")),
    publicImageUrls: new Set(external.filter((url): url is string => url !== null)),
    renderLatex,
  });
}

export interface DocumentPdfOptions {
  documentTitle: string;
  projectName: string | null;
  brandData?: BrandData | undefined;
  filenameStem: string;
  projectId: string | null;
}

export async function exportDocumentHtml(blocks: readonly DocumentBlock[], options: DocumentPdfOptions): Promise<{ success: boolean }> {
  const [body, exportedBy] = await Promise.all([renderBlocksHtml(blocks), getExportedByName().catch(() => "Reelmark User")]);
  const title = options.documentTitle || UNTITLED_DOCUMENT;
  const exportDate = new Date().toLocaleDateString();
  const html =
    `<!doctype html><html lang="en"><head><meta charset="utf-8"><title>${escapeHtml(title)}</title>` +
    `<style>${DOCUMENT_PRINT_STYLESHEET}</style></head><body>${isBlankDocument(blocks) ? "<p>This document is empty.</p>" : body}</body></html>`;
  const result = await generatePdf({
    templateType: DOCUMENT_TEMPLATE,
    data: {
      documentTitle: title,
      ...(options.projectName ? { project: { name: options.projectName } } : {}),
      exportDate,
      exportedBy: exportedBy || "Reelmark User",
      html,
    },
    filename: `${options.filenameStem || "Document"}_${exportDate.replaceAll("/", "-")}.pdf`,
    orientation: "portrait",
    projectId: options.projectId,
    ...(options.brandData ? { brandData: options.brandData } : {}),
  });
  return { success: result.success };
}
