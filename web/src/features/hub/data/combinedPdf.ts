// Joining several of a project's exports into one PDF: each part is rendered by the PDF service
// as usual but captured instead of saved, a cover with the table of contents goes in front, and
// the pages are joined in order.
import { format } from "date-fns";
import { PDFDocument } from "pdf-lib";

import { exportCallsheetPdf } from "@/features/callsheets/pages/exportCallsheetPdf";
import { saveFile, type SaveOutcome } from "@/lib/desktop/saveFile";
import type { BrandData } from "../model/brandData";
import {
  bundleCoverRequest,
  combineJobRequest,
  combinedFileName,
  coverEntries,
  type CombineJob,
  type CombineSectionType,
  type CoverEntry,
} from "../model/combineSections";
import type { PdfOrientation, PdfPageSize } from "../model/pdfRequest";
import { capturePdf } from "./pdfCapture";
import { capturePdfRequest } from "./pdfExport";

export interface CombinedJob {
  type: CombineSectionType;
  job: CombineJob;
  cover: CoverEntry;
}

export interface CombineOptions {
  /** The project the contents page is recorded under in the export history. */
  projectId: string | null;
  projectTitle: string;
  pageSize: PdfPageSize;
  orientation: PdfOrientation;
  exportedBy: string;
  brand: BrandData | undefined;
}

export interface CombineResult {
  downloaded: boolean;
  included: CombineSectionType[];
  failed: CombineSectionType[];
}

/** How a part and the cover are rendered; the service's client unless a caller brings its own. */
export interface CombineRenderer {
  render: (job: CombineJob, options: { pageSize: PdfPageSize; orientation: PdfOrientation; exportedBy: string }) => Promise<Blob | null>;
  cover: (request: ReturnType<typeof bundleCoverRequest>) => Promise<Blob | null>;
  save: (blob: Blob, fileName: string) => Promise<SaveOutcome>;
}

export const serviceRenderer: CombineRenderer = {
  render: (job, options) => {
    if (job.kind === "callsheet") {
      // The sheet is drawn to markup first, so it goes through its own exporter.
      const { kind: _kind, brandData, ...sheet } = job;
      return capturePdf((capture) =>
        exportCallsheetPdf({
          ...sheet,
          ...(brandData ? { brandData } : {}),
          pageSize: options.pageSize,
          pageOrientation: options.orientation,
          capture,
        }),
      );
    }
    return capturePdfRequest(combineJobRequest(job, { ...options, scriptExportDate: format(new Date(), "yyyy-MM-dd") }));
  },
  cover: (request) => capturePdfRequest(request),
  save: (blob, fileName) => saveFile(blob, fileName, "application/pdf"),
};

// A cover longer than one page moves every part back; rendering it again with its real length
// settles the numbers. Two more tries are plenty: a list of five parts never grows a third page
// because its numbers got longer.
const COVER_TRIES = 3;

async function loadPdf(blob: Blob): Promise<PDFDocument> {
  return PDFDocument.load(new Uint8Array(await blob.arrayBuffer()));
}

async function renderCover(
  renderer: CombineRenderer,
  options: CombineOptions,
  parts: readonly { cover: CoverEntry; pdf: PDFDocument }[],
): Promise<PDFDocument | null> {
  let coverPages = 1;
  let cover: PDFDocument | null = null;
  for (let attempt = 0; attempt < COVER_TRIES; attempt += 1) {
    const { entries, totalPages } = coverEntries(
      coverPages,
      parts.map((part) => ({ cover: part.cover, pages: part.pdf.getPageCount() })),
    );
    const blob = await renderer.cover(
      bundleCoverRequest({
        projectTitle: options.projectTitle || "Untitled Project",
        pageSize: options.pageSize,
        orientation: options.orientation,
        entries,
        totalPages,
        exportedBy: options.exportedBy,
        brand: options.brand,
        exportDate: new Date().toLocaleDateString(),
        projectId: options.projectId,
      }),
    );
    if (!blob) return null;
    cover = await loadPdf(blob);
    if (cover.getPageCount() === coverPages) return cover;
    coverPages = cover.getPageCount();
  }
  return cover;
}

/** Joins the documents' pages in order into one file. */
export async function joinPdfs(documents: readonly PDFDocument[]): Promise<Uint8Array> {
  const joined = await PDFDocument.create();
  for (const document of documents) {
    const pages = await joined.copyPages(document, document.getPageIndices());
    for (const page of pages) joined.addPage(page);
  }
  return joined.save();
}

export async function buildCombinedPdf(
  jobs: readonly CombinedJob[],
  options: CombineOptions,
  renderer: CombineRenderer = serviceRenderer,
): Promise<CombineResult> {
  // One capture at a time, so the parts render strictly one after another.
  const parts: { type: CombineSectionType; cover: CoverEntry; pdf: PDFDocument; blob: Blob }[] = [];
  const failed: CombineSectionType[] = [];
  for (const { type, job, cover } of jobs) {
    const blob = await renderer.render(job, {
      pageSize: options.pageSize,
      orientation: options.orientation,
      exportedBy: options.exportedBy,
    });
    if (blob) parts.push({ type, cover, pdf: await loadPdf(blob), blob });
    else failed.push(type);
  }
  const included = parts.map((part) => part.type);
  if (parts.length === 0) return { downloaded: false, included, failed };

  const fileName = combinedFileName(options.projectTitle);
  const [only] = parts;
  let file: Blob;
  if (parts.length === 1 && only) {
    file = only.blob;
  } else {
    // Without a cover the parts are still joined.
    const cover = await renderCover(renderer, options, parts);
    const bytes = await joinPdfs([...(cover ? [cover] : []), ...parts.map((part) => part.pdf)]);
    file = new Blob([bytes as BlobPart], { type: "application/pdf" });
  }
  const outcome = await renderer.save(file, fileName);
  return { downloaded: outcome === "saved", included, failed };
}
