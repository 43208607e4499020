// The board as a one-page PDF on the boards template, from the same picture as its thumbnail.
import { format } from "date-fns";
import { toast } from "sonner";
import type { Editor } from "tldraw";

import { getExportedByName } from "@/features/hub/data/exportedByName";
import { generatePdf } from "@/features/hub/data/pdfExport";
import type { BrandData } from "@/features/hub/model/brandData";

import { captureThumbnailFromStore } from "./captureTldrawThumbnail";

export const NOT_READY = "Board is not ready yet.";
export const EMPTY_BOARD = "Add something to the board before exporting.";
export const CAPTURE_FAILED = "Could not capture the board.";

function dataUrlOf(blob: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => (typeof reader.result === "string" ? resolve(reader.result) : reject(new Error("no data URL")));
    reader.onerror = () => reject(reader.error ?? new Error("unreadable"));
    reader.readAsDataURL(blob);
  });
}

export interface BoardPdf {
  editor: Editor | null;
  title: string;
  mode: string;
  projectId: string;
  brandName: string | null | undefined;
  brandData: BrandData | undefined;
  orientation?: "portrait" | "landscape";
}

export async function exportBoardPdf({ editor, title, mode, projectId, brandName, brandData, orientation }: BoardPdf): Promise<void> {
  if (!editor) return void toast.error(NOT_READY);
  let snapshotDataUrl: string;
  try {
    const blob = await captureThumbnailFromStore(editor.store, "all-shapes");
    if (!blob) return void toast.error(EMPTY_BOARD);
    snapshotDataUrl = await dataUrlOf(blob);
  } catch (error) {
    console.warn("[canvas export] capture failed:", error instanceof Error ? error.message : error);
    return void toast.error(CAPTURE_FAILED);
  }
  const name = title || "Untitled";
  await generatePdf({
    templateType: "document-boards",
    data: {
      project: { name: brandName || "Reelmark" },
      documents: [{ title: name, docType: mode, snapshotDataUrl }],
      exportDate: format(new Date(), "yyyy-MM-dd"),
      exportedBy: await getExportedByName(),
    },
    filename: `${name}.pdf`,
    orientation: orientation ?? "landscape",
    projectId: projectId || null,
    ...(brandData ? { brandData } : {}),
  });
}
