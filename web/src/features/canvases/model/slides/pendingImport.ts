// Whether a slides document still waits for an imported deck to be laid out on its canvas: the
// page holds an import job for it that has not failed, or its content carries a pending deck.
// While it waits, the editor makes no first slide of its own.
import { isDeckDescriptor } from "../pptx/deckDescriptor";

export interface DocumentContent {
  pendingPptxImport?: unknown;
  importStatus?: unknown;
  [key: string]: unknown;
}

export function isImportPending(content: DocumentContent | null | undefined, jobPhase: string | null): boolean {
  if (jobPhase !== null && jobPhase !== "error") return true;
  return isDeckDescriptor(content?.pendingPptxImport);
}

/** The document's content as the slides editor reads it; anything but a plain object reads as none. */
export const asDocumentContent = (value: unknown): DocumentContent | null =>
  typeof value === "object" && value !== null && !Array.isArray(value) ? (value as DocumentContent) : null;
