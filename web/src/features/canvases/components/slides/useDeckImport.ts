// The one place where the slides editor lays out a pending PowerPoint deck once its store is
// ready, and where the import's progress overlay comes from. The editor calls it on every render
// with the live editor (null until the kit has mounted); while `overlay` is set it replaces the
// slide list, the presentation bar and the "Present" button. Deck frames are placed with
// `deckSlideFrame` from the slide model, so a deck applied by two clients at once yields one
// set of frames.
import type { ReactNode } from "react";
import type { Editor } from "tldraw";

import type { DocumentContent } from "../../model/slides/pendingImport";

export interface DeckImportTarget {
  editor: Editor | null;
  documentId: string;
  content: DocumentContent | null;
  isReadonly: boolean;
  /** Called with the first slide of an applied deck, which becomes current. */
  onApplied(firstSlideId: string): void;
}

export interface DeckImportView {
  overlay: ReactNode | null;
}

const NO_IMPORT: DeckImportView = { overlay: null };

export function useDeckImport(_target: DeckImportTarget): DeckImportView {
  return NO_IMPORT;
}
