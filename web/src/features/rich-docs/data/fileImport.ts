// Turns an imported Office file into a rich document. The readers are loaded on first use.
import type { DocumentRow, RichDocContent } from "../model/documentRecords";
import { htmlBodyToBlocks } from "../model/docxBlocks";
import { detectImportableType, titleFromFileName } from "../model/incomingFiles";
import type { RichBlock } from "../model/richBlocks";
import { sheetsToBlocks } from "../model/sheetBlocks";
import { createDocument } from "./documents";

export async function parseDocxToBlocknoteBlocks(file: File): Promise<RichBlock[]> {
  const mammoth = await import("mammoth");
  // The reader drops underline unless told to keep it, so that it is not mistaken for a link.
  const { value } = await mammoth.convertToHtml({ arrayBuffer: await file.arrayBuffer() }, { styleMap: ["u => u"] });
  const parsed = new DOMParser().parseFromString(value, "text/html");
  return htmlBodyToBlocks(parsed.body);
}

export async function parseXlsxToBlocknoteBlocks(file: File): Promise<RichBlock[]> {
  const XLSX = await import("@e965/xlsx");
  // A workbook stores dates as day counts: they are read as dates and shown as the sheet shows
  // them, with the locale's short date written as an ISO date. CSV text is kept as written.
  const workbook = XLSX.read(await file.arrayBuffer(), { type: "array", raw: true, cellDates: true, dateNF: "yyyy-mm-dd" });
  return sheetsToBlocks(
    workbook.SheetNames.map((name) => ({
      name,
      rows: XLSX.utils.sheet_to_json<unknown[]>(workbook.Sheets[name]!, {
        header: 1,
        blankrows: false,
        defval: "",
        raw: false,
        rawNumbers: true,
      }),
    })),
  );
}

export async function importDocumentFile(
  file: File,
  { projectId, folderId }: { projectId: string; folderId?: string | null },
): Promise<DocumentRow> {
  const kind = detectImportableType(file);
  if (kind === "pptx") throw new Error("PPTX imports go through startPptxImport (deferred job pipeline)");
  if (kind === null) throw new Error(`Unsupported import type for ${file.name}`);
  const blocks = kind === "docx" ? await parseDocxToBlocknoteBlocks(file) : await parseXlsxToBlocknoteBlocks(file);
  const content: RichDocContent = { blocknote: { version: 1, blocks, snapshotAt: new Date().toISOString() } };
  return createDocument(projectId, { type: "richdoc", title: titleFromFileName(file.name), folderId: folderId ?? null, content });
}
