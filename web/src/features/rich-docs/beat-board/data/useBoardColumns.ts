// The board's column count, kept per board in the browser; boards last shown in the older grid
// view start with that view's column count.
import { useState } from "react";

export type BoardColumns = 1 | 2 | 3 | 4;

const COUNTS = new Set(["1", "2", "3", "4"]);

function read(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function storedColumns(documentId: string): BoardColumns {
  const stored = read(`beatboard-board-cols:${documentId}`);
  if (stored !== null && COUNTS.has(stored)) return Number(stored) as BoardColumns;
  const view = read(`beatboard-view:${documentId}`);
  const gridColumns = read(`beatboard-grid-cols:${documentId}`);
  if (view === "grid" && gridColumns !== null && gridColumns !== "1" && COUNTS.has(gridColumns)) return Number(gridColumns) as BoardColumns;
  return 1;
}

export function useBoardColumns(documentId: string): [BoardColumns, (columns: BoardColumns) => void] {
  const [columns, setColumns] = useState<BoardColumns>(() => storedColumns(documentId));
  const choose = (next: BoardColumns) => {
    setColumns(next);
    try {
      localStorage.setItem(`beatboard-board-cols:${documentId}`, String(next));
    } catch {
      // A browser without storage keeps the choice for this visit only.
    }
  };
  return [columns, choose];
}
