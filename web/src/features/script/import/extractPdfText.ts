// The text of a PDF script, page by page, read with the PDF reader in its worker.
import { getDocument, PermissionFlag, type PDFDocumentProxy, type PDFPageProxy } from "pdfjs-dist";

import { installPdfWorker } from "@/lib/pdf/pdfWorker";

import { newBlockId } from "../model/blockId";
import { parseFountain, type ScriptBlock } from "../model/parseFountain";
import { importFailure } from "./importErrors";
import { pdfPageText, type PdfTextItem } from "./pdfLines";
import { createPdfWorkerGate, isWorkerFailure } from "./pdfWorker";

const worker = createPdfWorkerGate(installPdfWorker);

function positionedItems(items: readonly unknown[]): PdfTextItem[] {
  return items.filter((item): item is PdfTextItem => {
    const text = item as Partial<PdfTextItem>;
    return typeof text.str === "string" && text.str.trim() !== "" && Array.isArray(text.transform);
  });
}

async function pageItems(page: PDFPageProxy): Promise<PdfTextItem[]> {
  const items = positionedItems((await page.getTextContent()).items);
  if (items.length) return items;
  // Some writers put their text only inside marked content.
  return positionedItems((await page.getTextContent({ includeMarkedContent: true, disableNormalization: false })).items);
}

async function openPdf(bytes: Uint8Array): Promise<PDFDocumentProxy> {
  try {
    // The reader takes the buffer over; the caller's bytes stay usable. The page's policy allows
    // no code made from strings, so the reader is told not to try.
    return await getDocument({ data: bytes.slice(), isEvalSupported: false }).promise;
  } catch (error) {
    if (isWorkerFailure(error)) throw worker.fail(error);
    throw importFailure("pdfDecode", error);
  }
}

export async function extractPdfText(bytes: Uint8Array): Promise<string> {
  worker.ensure();
  const pdf = await openPdf(bytes);
  try {
    const pages: string[] = [];
    for (let number = 1; number <= pdf.numPages; number += 1) {
      const text = pdfPageText(await pageItems(await pdf.getPage(number)));
      if (text) pages.push(text);
    }
    const text = pages.join("\n");
    if (text.trim()) return text;
    const permissions = await pdf.getPermissions();
    if (permissions && !permissions.includes(PermissionFlag.COPY)) throw importFailure("pdfCopyProtected");
    throw importFailure("pdfNoText");
  } finally {
    void pdf.destroy();
  }
}

/** The script's elements; text that reads as no element at all is kept as one action. */
export async function extractPdfBlocks(bytes: Uint8Array): Promise<ScriptBlock[]> {
  const text = await extractPdfText(bytes);
  const blocks = parseFountain(text);
  return blocks.length ? blocks : [{ id: newBlockId(), type: "action", content: text }];
}
