// The board's PDF: its beats on the "document-boards" template, under the title of the project
// the board belongs to.
import { toast } from "sonner";
import { format } from "date-fns";

import { getExportedByName } from "@/features/hub/data/exportedByName";
import { generatePdf } from "@/features/hub/data/pdfExport";
import type { BrandData } from "@/features/hub/model/brandData";
import { resolveBeatColor } from "../model/beatBoardColors";
import type { Beat } from "../model/beatBoardContent";
import { loadProjectTitle } from "./boardStore";

export const NO_BEATS_TO_EXPORT = "Add a beat before exporting.";
export const UNTITLED_BOARD = "Untitled beat board";
export const UNTITLED_PROJECT = "Untitled Project";

export type ExportOrientation = "portrait" | "landscape";

/** A beat as the template prints it: its texts and the print colours of its stored colour. */
export function printedBeat(beat: Beat) {
  const { pdfBgHex, pdfAccentHex } = resolveBeatColor(beat.color, false);
  return { ...beat, pdfBgHex, pdfAccentHex };
}

export interface BoardExport {
  documentTitle: string;
  projectId: string | null;
  beats: readonly Beat[];
  orientation: ExportOrientation;
  brandData?: BrandData;
}

export async function exportBeatBoard({ documentTitle, projectId, beats, orientation, brandData }: BoardExport): Promise<boolean> {
  if (beats.length === 0) {
    toast.error(NO_BEATS_TO_EXPORT);
    return false;
  }
  const title = documentTitle.trim() || UNTITLED_BOARD;
  const [exportedBy, projectTitle] = await Promise.all([getExportedByName(), projectId ? loadProjectTitle(projectId) : null]);
  const result = await generatePdf({
    templateType: "document-boards",
    data: {
      project: { name: projectTitle ?? UNTITLED_PROJECT },
      documents: [{ title, docType: "beatboard", beats: beats.map(printedBeat) }],
      exportDate: format(new Date(), "yyyy-MM-dd"),
      exportedBy,
    },
    filename: `${title}.pdf`,
    orientation,
    projectId,
    ...(brandData ? { brandData } : {}),
  });
  return result.success;
}
