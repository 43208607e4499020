// The width a dragged column edge gives, from where the drag started.

export interface ResizeStart {
  /** The cell's rendered width when the drag began. */
  rendered: number;
  /** The stored width when the drag began. */
  stored: number;
  minWidth: number;
  maxWidth: number;
  /** "rendered": widths follow the pointer; "stored": a stored width scaled to the rendered one. */
  resizeBase: "stored" | "rendered";
}

export const DEFAULT_COLUMN_WIDTH = 120;

export function resizedWidth(start: ResizeStart, dx: number): number {
  const { rendered, stored, minWidth, maxWidth, resizeBase } = start;
  const scale = resizeBase === "rendered" || rendered <= 0 ? 1 : stored / rendered;
  const next = Math.min(maxWidth, Math.max(minWidth, rendered + dx));
  const width = Math.max(minWidth, Math.round(next * scale));
  if (resizeBase !== "rendered") return width;
  // Moving left never widens past the stored width, moving right never narrows below it.
  const floor = Math.max(minWidth, stored);
  return dx < 0 ? Math.min(width, floor) : Math.max(width, floor);
}
