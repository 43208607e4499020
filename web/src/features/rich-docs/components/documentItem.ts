// What every view of the hub hands its document items: the actions of one document, and how a
// click, a double click, the check box and an inline rename reach the page.
import type { MouseEvent } from "react";

import type { DocumentRow } from "../model/documentRecords";
import type { HubViewMode } from "../model/hubViewMode";

export interface DocumentActions {
  open(document: DocumentRow): void;
  openInNewTab(document: DocumentRow): void;
  rename(document: DocumentRow): void;
  duplicate(document: DocumentRow): void;
  move(document: DocumentRow, folderId: string | null): void;
  remove(document: DocumentRow): void;
  togglePin(document: DocumentRow): void;
}

export interface DocumentItemHandlers {
  click(document: DocumentRow, event: MouseEvent, view: HubViewMode): void;
  doubleClick(document: DocumentRow): void;
  toggleSelect(document: DocumentRow, shift: boolean): void;
  /** A changed, non-empty title; null cancels. */
  finishRename(document: DocumentRow, title: string | null): void;
}

export interface DocumentItemState {
  selectedIds: ReadonlySet<string>;
  renamingId: string | null;
  canEdit: boolean;
}

export const untitled = (document: Pick<DocumentRow, "title">) => document.title || "Untitled";
