// What the boards PDF carries of each board: its title, type, a beat board's beats and, for the
// other boards, a picture.
import { normalizeBeats, type Beat } from "./beatBoardContent";

export const BOARD_TYPES = ["whiteboard", "diagram", "beatboard"] as const;

const TYPE_LABELS: Readonly<Record<string, string>> = {
  whiteboard: "Whiteboard",
  diagram: "Diagram",
  beatboard: "Beat Board",
  file: "File",
  richdoc: "Document",
  slides: "Slides",
  script: "Script",
};

export function boardTypeLabel(type: string): string {
  return Object.hasOwn(TYPE_LABELS, type) ? (TYPE_LABELS[type] as string) : type;
}

export function isExportableBoard(type: string): boolean {
  return (BOARD_TYPES as readonly string[]).includes(type);
}

export interface BoardRow {
  id: string;
  title: string | null;
  type: string;
  content: unknown;
  thumb_path: string | null;
}

export interface DocumentExportSource {
  title: string;
  docType: string;
  beats?: Beat[];
  snapshotDataUrl?: string;
}

/** The record of one board; a beat board carries its beats and never a picture. */
export function documentExportSource(board: BoardRow, picture: string | null): DocumentExportSource {
  const title = board.title?.trim() || "Untitled";
  if (board.type === "beatboard") {
    const beats = normalizeBeats((board.content as { beats?: unknown } | null)?.beats);
    return { title, docType: board.type, beats };
  }
  return picture ? { title, docType: board.type, snapshotDataUrl: picture } : { title, docType: board.type };
}

/** The boards selected when the dialog opens: the preselected ones, else every offered one. */
export function initialSelection(offered: readonly { id: string }[], preSelectedIds: ReadonlySet<string> | undefined): string[] {
  if (preSelectedIds && preSelectedIds.size > 0) return offered.filter((board) => preSelectedIds.has(board.id)).map((board) => board.id);
  return offered.map((board) => board.id);
}
