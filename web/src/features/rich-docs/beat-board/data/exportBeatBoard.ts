// Boards as one PDF on the "document-boards" template, under the title of the project they belong
// to: the open beat board on its own, or a chosen set of the project's boards.
import { format } from "date-fns";
import { toast } from "sonner";

import { getExportedByName } from "@/features/hub/data/exportedByName";
import { generatePdf } from "@/features/hub/data/pdfExport";
import type { BrandData } from "@/features/hub/model/brandData";
import { getDocumentFileUrl } from "@/lib/storage/documentFiles";
import { resolveBeatColor } from "../model/beatBoardColors";
import type { Beat } from "../model/beatBoardContent";
import { documentExportSource, type BoardRow, type DocumentExportSource } from "../model/boardExport";
import { loadProjectTitle } from "./boardStore";

export const NO_BEATS_TO_EXPORT = "Add a beat before exporting.";
export const UNTITLED_BOARD = "Untitled beat board";
export const UNTITLED_PROJECT = "Untitled Project";
const THUMBNAIL_URL_SECONDS = 600;

export type ExportOrientation = "portrait" | "landscape";

/** A beat as the template prints it: its texts and the print colours of its stored colour. */
export function printedBeat(beat: Beat) {
  const { pdfBgHex, pdfAccentHex } = resolveBeatColor(beat.color, false);
  return { ...beat, pdfBgHex, pdfAccentHex };
}

export interface BoardsPdf {
  projectId: string | null;
  records: readonly DocumentExportSource[];
  orientation: ExportOrientation;
  filename: string;
  brandData?: BrandData | undefined;
}

export async function exportBoardsPdf({ projectId, records, orientation, filename, brandData }: BoardsPdf): Promise<boolean> {
  const [exportedBy, projectTitle] = await Promise.all([getExportedByName(), projectId ? loadProjectTitle(projectId) : null]);
  const result = await generatePdf({
    templateType: "document-boards",
    data: {
      project: { name: projectTitle ?? UNTITLED_PROJECT },
      documents: records.map((record) => (record.beats ? { ...record, beats: record.beats.map(printedBeat) } : record)),
      exportDate: format(new Date(), "yyyy-MM-dd"),
      exportedBy,
    },
    filename,
    orientation,
    projectId,
    ...(brandData ? { brandData } : {}),
  });
  return result.success;
}

export interface BoardExport {
  documentTitle: string;
  projectId: string | null;
  beats: readonly Beat[];
  orientation: ExportOrientation;
  brandData?: BrandData | undefined;
}

export async function exportBeatBoard({ documentTitle, projectId, beats, orientation, brandData }: BoardExport): Promise<boolean> {
  if (beats.length === 0) {
    toast.error(NO_BEATS_TO_EXPORT);
    return false;
  }
  const title = documentTitle.trim() || UNTITLED_BOARD;
  const records = [{ title, docType: "beatboard", beats: [...beats] }];
  return exportBoardsPdf({ projectId, records, orientation, filename: `${title}.pdf`, brandData });
}

async function dataUrlOf(blob: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error ?? new Error("Could not read the thumbnail"));
    reader.readAsDataURL(blob);
  });
}

/** A board's stored thumbnail as a data URL; null when it has none or it cannot be read. */
export async function thumbnailPicture(path: string | null): Promise<string | null> {
  if (!path) return null;
  try {
    const reply = await fetch(await getDocumentFileUrl(path, THUMBNAIL_URL_SECONDS));
    if (!reply.ok) return null;
    return await dataUrlOf(await reply.blob());
  } catch {
    return null;
  }
}

/** The export record of a board as stored, pictured by its thumbnail. */
export async function storedBoardRecord(board: BoardRow): Promise<DocumentExportSource> {
  return documentExportSource(board, board.type === "beatboard" ? null : await thumbnailPicture(board.thumb_path));
}
