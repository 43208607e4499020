// The beat board's part of the top bar's Share popover for members: the board's share links,
// and for editors the board's PDF export. Cleared when the board closes.
import { useEffect } from "react";
import type * as Y from "yjs";

import type { BrandData } from "@/features/hub/model/brandData";
import { useShareActions, type ShareActions } from "@/features/collaboration/share/shareActions";
import { readBeatBoardContent } from "../model/beatBoardDoc";
import { exportBeatBoard, type ExportOrientation } from "./exportBeatBoard";

export const UNTITLED_BEAT_BOARD = "Untitled beat board";

export interface BoardShareInput {
  documentId: string;
  projectId: string | null;
  title: string;
  doc: Y.Doc | null;
  canEdit: boolean;
  brandData?: BrandData | undefined;
}

export function boardShareActions({ documentId, projectId, title, doc, canEdit, brandData }: BoardShareInput): ShareActions {
  const sharing: ShareActions = {
    documentShareConfig: { documentId, projectId, documentTitle: title || UNTITLED_BEAT_BOARD },
  };
  if (!canEdit || !doc) return sharing;
  return {
    ...sharing,
    exportLabel: "Export PDF",
    defaultExportOptions: { orientation: "portrait" },
    exportPdfInline: async (options) => {
      const orientation: ExportOrientation = options.orientation === "landscape" ? "landscape" : "portrait";
      await exportBeatBoard({ documentTitle: title, projectId, beats: readBeatBoardContent(doc).beats, orientation, brandData });
    },
  };
}

/** Members only: guests have no top bar of the project. */
export function useBoardShareActions(input: BoardShareInput & { enabled: boolean }): void {
  const { setActions } = useShareActions();
  const { enabled, documentId, projectId, title, doc, canEdit, brandData } = input;
  useEffect(() => {
    if (!enabled) return;
    setActions(boardShareActions({ documentId, projectId, title, doc, canEdit, brandData }));
    return () => setActions({});
  }, [enabled, documentId, projectId, title, doc, canEdit, brandData, setActions]);
}
