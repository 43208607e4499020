// Which component shows a document of each type. Every renderer is loaded on first use and
// takes the same props; a type this version does not know shows a notice.
import type { ComponentType } from "react";

import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

import type { DocumentRow } from "../model/documentRecords";

export interface GuestAccess {
  shareToken: string;
  guestCookieId: string;
  guestId?: string;
  /** Called when the document's service refuses the guest: the link no longer admits it. */
  onRefused?: () => void;
}

export interface DocumentRendererProps {
  document: DocumentRow;
  canEdit: boolean;
  guest?: GuestAccess;
}

export type DocumentRenderer = ComponentType<DocumentRendererProps>;

const unsupported = lazyWithRetry(() => import("./UnsupportedDocument"));
const whiteboard = lazyWithRetry(() => import("@/features/canvases/pages/WhiteboardDocument"));

export const DOCUMENT_RENDERERS: Readonly<Record<string, DocumentRenderer>> = {
  file: lazyWithRetry(() => import("./FileViewer")),
  richdoc: lazyWithRetry(() => import("../editor/DocumentEditorV2")),
  beatboard: lazyWithRetry(() => import("../beat-board/BeatBoardDocument")),
  whiteboard,
  diagram: whiteboard,
  slides: lazyWithRetry(() => import("@/features/canvases/pages/SlidesDocument")),
  markup: lazyWithRetry(() => import("@/features/canvases/pages/MarkupDocument")),
  script: lazyWithRetry(() => import("@/features/script/pages/ScriptDocument")),
};

export function rendererFor(type: string): DocumentRenderer {
  return DOCUMENT_RENDERERS[type] ?? unsupported;
}
