// The keyboard of a data grid: arrow, Home, End, Page and Tab keys move the active cell; Enter,
// F2 or a typed character start an edit; Space picks the row, Ctrl/Cmd+A all rows, Escape none.
import type { KeyboardEvent } from "react";

import { nextCell, type CellPosition, type GridShape } from "./gridNavigation";

export interface GridKeyboardActions {
  shape: GridShape;
  move: (to: CellPosition) => void;
  canEdit: (at: CellPosition) => boolean;
  startEdit: (at: CellPosition, typed?: string) => void;
  /** Absent when rows cannot be selected. */
  selection?: { toggleRow: (row: number, shift: boolean) => void; selectAll: () => void; clear: () => void };
}

/** The cell an event happened in, from its `data-cell-id` ("row:col"). */
export function cellOfEvent(target: EventTarget): CellPosition | null {
  const id = (target as Element).closest?.("[data-cell-id]")?.getAttribute("data-cell-id");
  if (!id) return null;
  const [row, col] = id.split(":").map(Number);
  return row === undefined || col === undefined ? null : { row, col };
}

export function handleGridKey(event: KeyboardEvent<HTMLElement>, actions: GridKeyboardActions): void {
  // Keys typed into a control of the grid (the header, a check box, an editor) are the control's.
  const active = cellOfEvent(event.target);
  if (!active) return;
  const { shape, move, canEdit, startEdit, selection } = actions;
  const ctrl = event.ctrlKey || event.metaKey;
  if ((event.key === "Enter" || event.key === "F2") && canEdit(active)) {
    event.preventDefault();
    startEdit(active);
    return;
  }
  if (selection) {
    if (event.key === " ") {
      event.preventDefault();
      selection.toggleRow(active.row, event.shiftKey);
      return;
    }
    if (ctrl && event.key.toLowerCase() === "a") {
      event.preventDefault();
      selection.selectAll();
      return;
    }
    if (event.key === "Escape") {
      selection.clear();
      return;
    }
  }
  if (event.key.length === 1 && !ctrl && !event.altKey && canEdit(active)) {
    event.preventDefault();
    startEdit(active, event.key);
    return;
  }
  const to = nextCell(active, { key: event.key, ctrl, shift: event.shiftKey }, shape);
  if (!to) return;
  event.preventDefault();
  move(to);
}
