// Where the keyboard moves the active cell of a grid. Positions are indices into the visible
// rows and columns; `null` means the key does not move inside the grid (focus may leave it).

export interface CellPosition {
  row: number;
  col: number;
}

export interface GridKey {
  key: string;
  ctrl?: boolean;
  shift?: boolean;
}

export interface GridShape {
  rows: number;
  cols: number;
  /** Rows one Page Up or Page Down moves. */
  pageSize: number;
}

const clamp = (value: number, max: number) => Math.min(Math.max(value, 0), max);

export function nextCell(
  position: CellPosition,
  { key, ctrl = false, shift = false }: GridKey,
  { rows, cols, pageSize }: GridShape,
): CellPosition | null {
  if (rows <= 0 || cols <= 0) return null;
  const lastRow = rows - 1;
  const lastCol = cols - 1;
  const { row, col } = { row: clamp(position.row, lastRow), col: clamp(position.col, lastCol) };
  switch (key) {
    case "ArrowUp":
      return { row: ctrl ? 0 : clamp(row - 1, lastRow), col };
    case "ArrowDown":
      return { row: ctrl ? lastRow : clamp(row + 1, lastRow), col };
    case "ArrowLeft":
      return { row, col: ctrl ? 0 : clamp(col - 1, lastCol) };
    case "ArrowRight":
      return { row, col: ctrl ? lastCol : clamp(col + 1, lastCol) };
    case "Home":
      return ctrl ? { row: 0, col: 0 } : { row, col: 0 };
    case "End":
      return ctrl ? { row: lastRow, col: lastCol } : { row, col: lastCol };
    case "PageUp":
      return { row: clamp(row - Math.max(1, pageSize), lastRow), col };
    case "PageDown":
      return { row: clamp(row + Math.max(1, pageSize), lastRow), col };
    case "Tab":
      if (shift) {
        if (col > 0) return { row, col: col - 1 };
        return row > 0 ? { row: row - 1, col: lastCol } : null;
      }
      if (col < lastCol) return { row, col: col + 1 };
      return row < lastRow ? { row: row + 1, col: 0 } : null;
    default:
      return null;
  }
}
